// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/standardstreams.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace standardstreams {

namespace {

// Writes to descriptors 1 and 2 without buffering and keeps the first failure on standard output,
// which decides what later calls do. reserveClosedStreams has to run before the program opens its
// files, because it fills the empty descriptor slots and records a closed standard output.
// writeOut and closeOut then record failures in outputErrno, which outputError and
// outputPipeClosed read back.
int outputErrno = 0;
bool outputClosedAtStart = false;

// A name that leads to the program's own descriptor 1 through the system's links ("/dev/stdout",
// "/dev/fd/1", "/proc/self/fd/1"), followed link by link.
bool leadsThroughDescriptorOne(const QString& path) {
    QString current = path;
    // The bound on hops makes links that form a loop end in false instead of being followed
    // forever.
    for (int hop = 0; hop < 16; ++hop) {
        if (current == u"/dev/fd/1" || current == u"/proc/self/fd/1" ||
            current == u"/proc/" + QString::number(::getpid()) + u"/fd/1")
            return true;
        const QString target = QFile::symLinkTarget(current);
        if (target.isEmpty())
            return false;
        current = target;
    }
    return false;
}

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
        // write may take fewer bytes than offered: 4 taken of 10 leaves 6 for the next round.
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

bool writeOut(const QByteArray& bytes) {
    // Set at the first write, so that a command which prints nothing still ends well in closeOut.
    if (outputClosedAtStart && outputErrno == 0)
        outputErrno = EBADF;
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
    // open gives the lowest free descriptor, so going 0, 1, 2 normally lands on the wanted one;
    // dup2 covers any other result.
    for (const auto& stream : streams) {
        if (::fcntl(stream.fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (stream.fd == STDOUT_FILENO)
            outputClosedAtStart = true;
        const int fd = ::open("/dev/null", stream.flags | O_CLOEXEC);
        if (fd >= 0 && fd != stream.fd) {
            ::dup2(fd, stream.fd);
            ::close(fd);
        }
    }
}

bool namesStandardOutput(const QString& path) {
    if (path == u"-")
        return true;
    // Descriptor 1 now stands on /dev/null, so comparing device and inode would take the path
    // /dev/null for standard output.
    if (outputClosedAtStart)
        return leadsThroughDescriptorOne(path);
    struct stat named {};
    struct stat out {};
    return ::stat(QFile::encodeName(path).constData(), &named) == 0 && ::fstat(STDOUT_FILENO, &out) == 0 &&
           named.st_dev == out.st_dev && named.st_ino == out.st_ino;
}

bool closeOut() {
    if (outputClosedAtStart)
        return outputErrno == 0;
    // An earlier write error is kept, as it came first; an interrupted close does not count as a
    // failure.
    if (::close(STDOUT_FILENO) != 0 && errno != EINTR && outputErrno == 0)
        outputErrno = errno;
    return outputErrno == 0;
}

} // namespace standardstreams
