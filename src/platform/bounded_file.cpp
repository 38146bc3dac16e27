#include "platform/bounded_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

FileRead fail(FileRead result, std::string& out, std::string& reason, std::string why) {
    out.clear();
    out.shrink_to_fit();
    reason = std::move(why);
    return result;
}

} // namespace

FileRead read_bounded_file(const std::string& path, std::string& out, std::string& reason,
                           std::size_t limit, bool follow_links) {
    out.clear();
    reason.clear();
    // A look before opening keeps device nodes from being opened at all; the check on the open
    // descriptor below is the one that counts, should the name change in between.
    struct stat st {};
    if ((follow_links ? stat(path.c_str(), &st) : lstat(path.c_str(), &st)) != 0)
        return fail(FileRead::cannot_open, out, reason, std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return fail(FileRead::not_regular, out, reason, "not a regular file");
    // Non-blocking, so that a FIFO put in place meanwhile cannot hold the open.
    const int no_link = follow_links ? 0 : O_NOFOLLOW;
    Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | no_link)};
    if (file.fd < 0 && errno == ELOOP && !follow_links)
        return fail(FileRead::not_regular, out, reason, "not a regular file");
    if (file.fd < 0) return fail(FileRead::cannot_open, out, reason, std::strerror(errno));
    if (fstat(file.fd, &st) != 0)
        return fail(FileRead::read_failed, out, reason, std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return fail(FileRead::not_regular, out, reason, "not a regular file");
    const std::string too_large = "larger than " + std::to_string(limit) + " bytes";
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > limit)
        return fail(FileRead::too_large, out, reason, too_large);
    // The size is only a hint (the file may grow while it is read): one byte past the bound is
    // read to tell a file that grew too large.
    out.resize(std::min(static_cast<std::size_t>(st.st_size), limit) + 1);
    std::size_t have = 0;
    for (;;) {
        if (have == out.size()) {
            if (out.size() > limit) break;
            out.resize(std::min(out.size() * 2, limit + 1));
        }
        const ssize_t n = read(file.fd, out.data() + have, out.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(FileRead::read_failed, out, reason, std::strerror(errno));
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    if (have > limit) return fail(FileRead::too_large, out, reason, too_large);
    out.resize(have);
    return FileRead::ok;
}

} // namespace vantrel
