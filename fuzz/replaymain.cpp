// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzztarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <memory>

// Runs a fuzz target over every file of the folders (or the files) it is given, as an ordinary
// program: the seed corpus and every input that once broke a property are replayed by each
// normal test run, without libFuzzer.
int main(int argc, char* argv[]) {
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const QFileInfo info(path);
        if (info.isDir()) {
            const QDir dir(path);
            for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
                files << dir.filePath(name);
        } else if (info.isFile()) {
            files << path;
        } else {
            std::fprintf(stderr, "no such input: %s\n", argv[i]);
            return 2;
        }
    }
    // A corpus that went missing must not pass as a replay of nothing.
    if (files.isEmpty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 2;
    }
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 2;
        }
        const QByteArray bytes = file.readAll();
        std::fprintf(stderr, "replaying %s\n", qPrintable(QFileInfo(path).fileName()));
        // A buffer of exactly the input's size, as libFuzzer gives, so that the address sanitizer
        // sees a read past its end.
        const std::size_t size = std::size_t(bytes.size());
        const auto data = std::make_unique<std::uint8_t[]>(size);
        if (size > 0)
            std::memcpy(data.get(), bytes.constData(), size);
        fuzzOneInput(data.get(), size);
    }
    std::printf("%lld inputs replayed\n", static_cast<long long>(files.size()));
    return 0;
}
