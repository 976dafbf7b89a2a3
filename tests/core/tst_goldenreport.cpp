// The whole design report "natayej", byte for byte, against lines assembled from the report's own
// texts and the worked numbers of each joist.
#include "startupreport.h"
#include "model/application.h"
#include "support/recordingprompter.h"

#include "design/design.h"
#include "design/rundesign.h"
#include "model/formstate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace startup;

class TestGoldenReport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startupReport();
    void heavierAngleWithBars();
    void nodeSpacingBeyondLimit();

private:
    QByteArray reportBytes() const;

    std::unique_ptr<QTemporaryDir> dir_;
    QString previousDir_;
};

void TestGoldenReport::init() {
    previousDir_ = QDir::currentPath();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir::setCurrent(dir_->path()));
}

void TestGoldenReport::cleanup() {
    QDir::setCurrent(previousDir_);
    dir_.reset();
}

QByteArray TestGoldenReport::reportBytes() const {
    QFile file(kReportFileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TestGoldenReport::startupReport() {
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();

    const RunOutcome outcome = runDesign(design, form);

    // The diagonal bars fail their buckling check under the construction load, so the section
    // verdict closes the report and is the run's only message.
    const QStringList expected = bareJoistLines() + compositeLines() + stressControlLines() +
                                 slendernessLines() + shearLines() + deflectionLines() + ultimateLines() +
                                 slabAndTieLines() + QStringList{sectionVerdict()};
    QVERIFY(QFile::exists(kReportFileName));
    const QString difference = fileDifference(expected, reportBytes());
    QVERIFY2(difference.isEmpty(), qUtf8Printable(difference));
    QCOMPARE(outcome, RunOutcome::SectionInadequate);
    QCOMPARE(prompter.texts(), QStringList{sectionVerdict()});
    QCOMPARE(prompter.messages.first().title, kAppTitle);
}

void TestGoldenReport::heavierAngleWithBars() {
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();
    form.selection(List::Angle) = 1;       // "L4*4*0.4"
    form.selection(List::TopBar) = 3;      // "10"
    form.selection(List::DiagonalBar) = 3; // "10"
    form.selection(List::BottomBar) = 3;   // "10"
    QCOMPARE(form.selectedText(List::Angle), u"L4*4*0.4"_qs);
    QCOMPARE(form.selectedText(List::DiagonalBar), u"10"_qs);

    const RunOutcome outcome = runDesign(design, form);

    // The heavier chords and the 10 mm diagonals carry the construction load: every check of the
    // bare joist passes. The diagonal force depends only on the load and the angle, so it is the
    // start-up joist's 485 kg.
    const QStringList bare = bareJoistOpening(u" 9.75"_qs, u" 416"_qs, u" 485"_qs, u" 618"_qs) +
                             bareJoistTail({u" 25"_qs, u" 515"_qs, u" 1309"_qs, true, u" 985"_qs, u" 618"_qs,
                                            true, u" 958"_qs, u" 98"_qs});
    const QStringList lines = fileLines(reportBytes());
    QVERIFY2(lines.size() > bare.size(), qUtf8Printable(u"only %1 lines"_qs.arg(lines.size())));
    const QString difference = fileDifference(bare, fileBytes(lines.mid(0, bare.size())));
    QVERIFY2(difference.isEmpty(), qUtf8Printable(difference));
    QCOMPARE(lines.at(bare.size()), hyphens(54));

    // Nothing fails after hardening either: no verdict, and the report ends with the tie count.
    QCOMPARE(outcome, RunOutcome::Acceptable);
    QCOMPARE(prompter.texts(), QStringList());
    QCOMPARE(lines.last(), tieCountLine());
}

void TestGoldenReport::nodeSpacingBeyondLimit() {
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();
    useFlatDiagonals(form);

    const RunOutcome outcome = runDesign(design, form);

    // The report stops after the shape factor, with no verdict line and no verdict message.
    const QString difference = fileDifference(flatDiagonalsOpening(), reportBytes());
    QVERIFY2(difference.isEmpty(), qUtf8Printable(difference));
    QCOMPARE(outcome, RunOutcome::OutOfScope);
    QCOMPARE(prompter.texts(), QStringList{nodeSpacingMessage()});
    QCOMPARE(prompter.messages.first().title, kAppTitle);
}

QTEST_GUILESS_MAIN(TestGoldenReport)
#include "tst_goldenreport.moc"
