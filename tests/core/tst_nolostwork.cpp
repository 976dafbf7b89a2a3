// SPDX-License-Identifier: GPL-3.0-or-later
// No lost work: a process killed (SIGKILL) at any moment while it saves a project file, a report
// or a print file over an existing one leaves each file either whole as it was or whole as new.
#include "savedjoists.h"

#include "design/design.h"
#include "design/rundesign.h"
#include "project/projectfile.h"
#include "report/printfile.h"
#include "support/recordingprompter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

// The bytes each file has once a joist is saved whole.
struct Saved {
    QByteArray project;
    QByteArray report;
    QByteArray print;
};

Saved savedWhole(const FormState& joist) {
    QTemporaryDir dir;
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = joist;
    saveProjectFile(dir.filePath(kSavedProjectName), form, nullptr);
    runDesign(design, form, dir.filePath(kReportFileName));
    writePrintFile(design, form, dir.filePath(kPrintFileName), {true, true, true});
    return {contentsOf(dir.filePath(kSavedProjectName)), contentsOf(dir.filePath(kReportFileName)),
            contentsOf(dir.filePath(kPrintFileName))};
}

QString describe(const QByteArray& bytes, const QByteArray& earlier, const QByteArray& first,
                 const QByteArray& second) {
    if (bytes == earlier)
        return u"earlier"_s;
    if (bytes == first || bytes == second)
        return u"new"_s;
    return u"broken (%1 bytes, earlier %2, new %3 or %4)"_s.arg(bytes.size())
        .arg(earlier.size())
        .arg(first.size())
        .arg(second.size());
}

} // namespace

class TestNoLostWork : public QObject {
    Q_OBJECT
private slots:
    void killedWhileSaving();
};

void TestNoLostWork::killedWhileSaving() {
    const Saved first = savedWhole(savedJoist(0));
    const Saved second = savedWhole(savedJoist(1));
    QVERIFY(first.project != second.project && first.report != second.report && first.print != second.print);
    QVERIFY(!first.report.isEmpty() && !first.print.isEmpty());
    const QByteArray earlier = "a file saved by an earlier session\r\n";

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString project = dir.filePath(kSavedProjectName);
    const QString report = dir.filePath(kReportFileName);
    const QString print = dir.filePath(kPrintFileName);

    bool sawNewFile = false;
    for (int attempt = 0; attempt < 200; ++attempt) {
        writeFile(project, earlier);
        writeFile(report, earlier);
        writeFile(print, earlier);
        QProcess helper;
        helper.start(QStringLiteral(PLANOX_SAVE_HELPER), {dir.path()});
        QVERIFY(helper.waitForStarted());
        QVERIFY(helper.waitForReadyRead(10000));
        // A moment anywhere in the first few save rounds.
        QThread::usleep(QRandomGenerator::global()->bounded(4000));
        helper.kill();
        QVERIFY(helper.waitForFinished(10000));

        const QString states[] = {describe(contentsOf(project), earlier, first.project, second.project),
                                  describe(contentsOf(report), earlier, first.report, second.report),
                                  describe(contentsOf(print), earlier, first.print, second.print)};
        for (const QString& state : states) {
            QVERIFY2(state == u"earlier" || state == u"new",
                     qPrintable(u"attempt "_s + QString::number(attempt) + u": " + state));
            sawNewFile = sawNewFile || state == u"new";
        }
    }
    // Some kills came after a save was done, so the test saw saving at work.
    QVERIFY(sawNewFile);
}

QTEST_GUILESS_MAIN(TestNoLostWork)
#include "tst_nolostwork.moc"
