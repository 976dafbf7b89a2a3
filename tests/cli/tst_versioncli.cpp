// SPDX-License-Identifier: GPL-3.0-or-later
// planox-cli --version: the program's name and release as the build declares it, and its licence.
#include "support/clirun.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Runs the real program through runCli and judges it by exit code, standard error and the raw
// bytes of standard output. The expected first line is joined at compile time from two adjacent
// literals, so PLANOX_EXPECTED_VERSION must be a string literal.
class TestVersionCli : public QObject {
    Q_OBJECT
private slots:
    void version_data();
    void version();
    void versionToClosedOutput();
};

void TestVersionCli::version_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("alone") << QStringList{u"--version"_s};
    QTest::newRow("after a command") << QStringList{u"design"_s, u"--version"_s};
}

void TestVersionCli::version() {
    QFETCH(QStringList, arguments);
    const CliResult result = runCli(arguments);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QString());
    const QList<QByteArray> lines = result.out.split('\n');
    // split keeps the empty piece after a final newline, so two finished lines already give three;
    // this also guards the indexing below.
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines[0], "planox-cli " PLANOX_EXPECTED_VERSION);
    QCOMPARE(lines[1], "License GPLv3+: GNU GPL version 3 or later");
    QVERIFY(result.out.endsWith('\n'));
}

void TestVersionCli::versionToClosedOutput() {
    CliRun run;
    run.arguments = {u"--version"_s};
    run.closeStandardOutput = true;
    const CliResult result = runCli(run);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(!result.err.isEmpty());
}

QTEST_GUILESS_MAIN(TestVersionCli)
#include "tst_versioncli.moc"
