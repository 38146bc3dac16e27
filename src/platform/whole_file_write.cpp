#include "platform/whole_file_write.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vantrel {

namespace {

std::string system_reason() {
    return std::strerror(errno);
}

// Writes everything or says why not.
std::string write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return system_reason();
        if (n == 0) return std::strerror(EIO);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

// A device or FIFO: opened without creating or truncating anything, and without waiting for a
// reader that may never come.
std::string write_special(const std::string& path, std::string_view bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return system_reason();
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::string why = write_all(fd, bytes);
    if (close(fd) != 0 && why.empty()) why = system_reason();
    return why;
}

mode_t creation_mode() {
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

std::string write_replacing(const std::string& target, std::string_view bytes) {
    const std::size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temp = folder + (folder.back() == '/' ? "" : "/") + "." + base + ".XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return system_reason();
    temp = name.data();
    std::string why = write_all(fd, bytes);
    if (why.empty() && fchmod(fd, creation_mode()) != 0) why = system_reason();
    if (why.empty() && fsync(fd) != 0) why = system_reason();
    if (close(fd) != 0 && why.empty()) why = system_reason();
    if (why.empty() && rename(temp.c_str(), target.c_str()) != 0) why = system_reason();
    if (!why.empty()) unlink(temp.c_str());
    return why;
}

} // namespace

std::string write_whole_file(const std::string& path, std::string_view bytes) {
    if (path.empty()) return "no file name";
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
        if (!S_ISREG(st.st_mode)) return write_special(path, bytes);
        // A link to a regular file: the file it names is replaced and the link kept.
        char real[PATH_MAX];
        if (realpath(path.c_str(), real)) return write_replacing(real, bytes);
    }
    if (path.back() == '/') return std::strerror(EISDIR);
    return write_replacing(path, bytes);
}

std::string replace_whole_file(const std::string& path, std::string_view bytes) {
    if (path.empty()) return "no file name";
    if (path.back() == '/') return std::strerror(EISDIR);
    return write_replacing(path, bytes);
}

} // namespace vantrel
