// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files that are not regular files, made in the test's own temporary folder (never the system's
// /dev): FIFOs with a reader or a writer on a thread of their own, device nodes (as root only),
// and a tiny file system that fills at once (as root only).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

inline bool runsAsRoot() { return ::geteuid() == 0; }

inline bool makeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

// The kernel's memory devices: null takes everything, zero never ends, full is always full.
enum class MemoryDevice { Null = 3, Zero = 5, Full = 7 };

// A character device node; false unless the test runs as root.
inline bool makeDeviceNode(const QString& path, MemoryDevice device) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, int(device))) == 0;
}

inline bool isFifo(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

inline bool isCharacterDevice(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

// Reads a FIFO to its end on a thread of its own, from the moment it is made.
class FifoReader {
public:
    explicit FifoReader(const QString& path)
        : thread_([this, name = QFile::encodeName(path)] {
              const int fd = ::open(name.constData(), O_RDONLY);
              if (fd < 0)
                  return;
              char buffer[4096];
              for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
                  if (n < 0 && errno == EINTR)
                      continue;
                  if (n < 0)
                      break;
                  bytes_.append(buffer, n);
              }
              ::close(fd);
          }) {}
    // Waits until the writer has closed its end.
    QByteArray bytes() {
        if (thread_.joinable())
            thread_.join();
        return bytes_;
    }
    ~FifoReader() {
        if (thread_.joinable())
            thread_.join();
    }

private:
    QByteArray bytes_;
    std::thread thread_;
};

// Writes bytes into a FIFO on a thread of its own: `bytes` once, or without end until the reader
// goes away.
class FifoWriter {
public:
    FifoWriter(const QString& path, QByteArray bytes, bool endless)
        : thread_([name = QFile::encodeName(path), bytes = std::move(bytes), endless] {
              // A reader that goes away must end the writing, not the test.
              std::signal(SIGPIPE, SIG_IGN);
              const int fd = ::open(name.constData(), O_WRONLY);
              if (fd < 0)
                  return;
              do {
                  qsizetype done = 0;
                  while (done < bytes.size()) {
                      const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
                      if (n < 0 && errno == EINTR)
                          continue;
                      if (n <= 0) {
                          ::close(fd);
                          return;
                      }
                      done += n;
                  }
              } while (endless);
              ::close(fd);
          }) {}
    ~FifoWriter() {
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::thread thread_;
};

// A tmpfs of a few kilobytes mounted on a folder of the test's own, and unmounted again; only
// root may mount one, so mounted() tells whether the test can use it.
class TinyFileSystem {
public:
    TinyFileSystem(const QString& folder, int kilobytes) : folder_(QFile::encodeName(folder)) {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        mounted_ = runsAsRoot() && ::mount("tmpfs", folder_.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~TinyFileSystem() {
        if (mounted_)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    QByteArray folder_;
    bool mounted_ = false;
};
