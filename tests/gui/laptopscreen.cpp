// SPDX-License-Identifier: GPL-3.0-or-later
// A test that links this sees, headless, a laptop's screen of 1366×768 in place of the offscreen
// platform's default square, so that what fits on a laptop is tested at a laptop's size. It is
// set before the program's first window; under a real display it changes nothing.
#include <QFile>
#include <QTemporaryDir>

namespace {

struct LaptopScreen {
    LaptopScreen() {
        if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
            return;
        static QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("screen.json"));
        QFile config(path);
        if (!config.open(QIODevice::WriteOnly) ||
            config.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})") < 0)
            return;
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    }
} laptopScreen;

} // namespace
