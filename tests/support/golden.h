// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Expected files of tests/data, compared byte for byte; refreshed on request. With
// PLANOX_UPDATE_GOLDEN=1 in the environment (scripts/test --update-golden sets it for every test)
// a comparison writes what the program gave as the expected file instead, so that a deliberate
// change is one command and a reviewed diff; without it the tests only compare.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QTest>

inline bool updatingGolden() { return qEnvironmentVariableIntValue("PLANOX_UPDATE_GOLDEN") == 1; }

// Writes `bytes` as the expected file, or removes it when `exists` is false (a case that writes
// no such file); false when the file cannot be written.
inline bool refreshGolden(const QString& expected, const QByteArray& bytes, bool exists = true) {
    if (!exists)
        return !QFile::exists(expected) || QFile::remove(expected);
    // Replaced whole, since another test may be reading the same expected file at that moment.
    QDir().mkpath(QFileInfo(expected).path());
    QSaveFile file(expected);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Compares the bytes with the expected file, or refreshes it when asked to.
#define PLANOX_COMPARE_GOLDEN(actual, expectedPath)                                                                    \
    do {                                                                                                               \
        const QByteArray goldenActual = (actual);                                                                      \
        const QString& goldenPath = (expectedPath);                                                                    \
        if (updatingGolden()) {                                                                                        \
            QVERIFY2(refreshGolden(goldenPath, goldenActual), qPrintable(goldenPath));                                 \
        } else {                                                                                                       \
            QVERIFY2(QFile::exists(goldenPath),                                                                        \
                     qPrintable(goldenPath + u" is missing: scripts/test --update-golden writes it"));                 \
            QFile goldenFile(goldenPath);                                                                              \
            QVERIFY(goldenFile.open(QIODevice::ReadOnly));                                                             \
            QCOMPARE(goldenActual, goldenFile.readAll());                                                              \
        }                                                                                                              \
    } while (false)
