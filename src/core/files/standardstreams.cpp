// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/standardstreams.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace standardstreams {

namespace {

int outputErrno = 0;

bool writeAll(int fd, const QByteArray& bytes, int* failure) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            if (failure)
                *failure = errno;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

bool writeOut(const QByteArray& bytes) {
    if (outputErrno != 0)
        return false;
    return writeAll(STDOUT_FILENO, bytes, &outputErrno);
}

void writeErr(const QByteArray& bytes) { writeAll(STDERR_FILENO, bytes, nullptr); }

QString outputError() { return outputErrno == 0 ? QString() : QString::fromLocal8Bit(std::strerror(outputErrno)); }

bool outputPipeClosed() { return outputErrno == EPIPE; }

void reserveClosedStreams() {
    // Opened the other way round (an output stream for reading), so that writes to it fail with
    // "Bad file descriptor" as they would have on the closed stream.
    const struct {
        int fd;
        int flags;
    } streams[] = {{STDIN_FILENO, O_WRONLY}, {STDOUT_FILENO, O_RDONLY}, {STDERR_FILENO, O_RDONLY}};
    for (const auto& stream : streams) {
        if (::fcntl(stream.fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int fd = ::open("/dev/null", stream.flags | O_CLOEXEC);
        if (fd >= 0 && fd != stream.fd) {
            ::dup2(fd, stream.fd);
            ::close(fd);
        }
    }
}

} // namespace standardstreams
