#include "platform/checked_output.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace vantrel {

CheckedOutput::CheckedOutput(int fd, bool closed) : fd_(fd) {
    if (closed) error_ = std::strerror(EBADF);
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

CheckedOutput::~CheckedOutput() {
    drain();
}

bool CheckedOutput::drain() {
    const char* at = pbase();
    while (at < pptr() && error_.empty()) {
        const ssize_t n = write(fd_, at, static_cast<std::size_t>(pptr() - at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = std::strerror(n < 0 ? errno : EIO);
            break;
        }
        at += n;
    }
    // After a failure the rest is dropped: the run goes on, its status will tell.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_.empty();
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
    if (!drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int CheckedOutput::sync() {
    return drain() ? 0 : -1;
}

const std::string& CheckedOutput::finish() {
    drain();
    return error_;
}

int plug_closed_standard_descriptors() {
    int closed = 0;
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        closed |= 1 << fd;
        const int null = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
    return closed;
}

} // namespace vantrel
