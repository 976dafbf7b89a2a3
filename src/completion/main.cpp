// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the bash completion of planox-cli from its command table, at build time, into a static
// script: completing a line never runs the program. planox-completion FILE
#include "bashcompletion.h"

#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: planox-completion FILE\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray script = bashCompletion().toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script) != script.size() ||
        !file.flush()) {
        std::fprintf(stderr, "planox-completion: %s: %s\n", argv[1], qPrintable(file.errorString()));
        return 2;
    }
    return 0;
}
