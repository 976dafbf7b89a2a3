// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Core program does: start its application object and end. The command line is
// measured beside it.
#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return 0;
}
