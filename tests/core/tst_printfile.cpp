// SPDX-License-Identifier: GPL-3.0-or-later
// The print file's closing lines of the adequacy flags, a rerun that follows the design of
// another joist, and a printout of nothing. The sections themselves are golden cases of
// tests/data (tst_golden).
#include "design/design.h"
#include "design/rundesign.h"
#include "design/validateall.h"
#include "model/formstate.h"
#include "report/printfile.h"
#include "support/recordingprompter.h"
#include "support/testfiles.h"
#include "text/codepage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestPrintFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void closingLines_data();
    void closingLines();
    void ultimateRerunAfterAnotherJoist();
    void nothingTicked();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString previousDir_;
};

namespace {

QByteArray printFileBytes() {
    QFile file(kPrintFileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// PRINT TABLES validates the inputs before the dialog opens, so the fields show their rewritten
// texts when OK writes the file.
PrintOutcome printTables(Design& design, FormState& form, PrintSections sections) {
    if (!validateAll(design, form))
        return PrintOutcome::NotWritten;
    return writePrintFile(design, form, kPrintFileName, sections);
}

const QString ultimateHeading = u"طراحي به روش حد نهايي براي حالت بعد از گرفتن بتن"_s;
// The last line of every design section: the least number of transverse ties.
const QString tieCountLine = u"تعداد کلافها حداقل برابر 1 ميباشد"_s;

} // namespace

void TestPrintFile::init() {
    previousDir_ = QDir::currentPath();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir::setCurrent(dir_->path()));
}

void TestPrintFile::cleanup() {
    QDir::setCurrent(previousDir_);
    dir_.reset();
}

void TestPrintFile::closingLines_data() {
    QTest::addColumn<QString>("deadLoad");
    QTest::addColumn<QString>("liveLoad");
    QTest::addColumn<QString>("constructionLoad");
    QTest::addColumn<bool>("elastic");
    QTest::addColumn<bool>("ultimate");
    QTest::addColumn<QStringList>("closing");

    // A light dead load with a heavy live load: the service moment of 140000 kg·cm stays within
    // the composite section (1521 against 1584 kg/cm²), the factored 1.2D+1.6L moment of 218400
    // exceeds the section's ultimate 207751, and a 200 kg/m² construction load lets the 8 mm
    // diagonals carry the wet concrete (644 against 662 kg/cm²).
    const QString light = u"100"_s, heavy = u"900"_s, wet = u"200"_s;
    // A 2000 kg/m² live load on the start-up joist overloads everything: the diagonals and the
    // shear (section), the bottom of the composite section (elastic) and the ultimate moment.
    const QString dead = u"500"_s, overload = u"2000"_s, startupWet = u"300"_s;
    const QStringList none;

    QTest::newRow("full, only the ultimate check fails")
        << light << heavy << wet << true << true << QStringList{ultimatePrintVerdictText()};
    QTest::newRow("full, diagonals and ultimate fail") << light << heavy << startupWet << true << true
                                                       << QStringList{sectionVerdictText(), ultimatePrintVerdictText()};
    QTest::newRow("full, every flag fails")
        << dead << overload << startupWet << true << true
        << QStringList{sectionVerdictText(), elasticVerdictText(), ultimatePrintVerdictText()};
    QTest::newRow("ultimate, only the ultimate check fails")
        << light << heavy << wet << false << true << QStringList{ultimatePrintVerdictText()};
    // Without the stress controls the ultimate rerun has no elastic line to write.
    QTest::newRow("ultimate, diagonals and ultimate fail")
        << dead << overload << startupWet << false << true
        << QStringList{sectionVerdictText(), ultimatePrintVerdictText()};
    QTest::newRow("elastic, the ultimate check is not run") << light << heavy << wet << true << false << none;
    QTest::newRow("elastic, every check fails")
        << dead << overload << startupWet << true << false << QStringList{sectionVerdictText(), elasticVerdictText()};
}

void TestPrintFile::closingLines() {
    QFETCH(QString, deadLoad);
    QFETCH(QString, liveLoad);
    QFETCH(QString, constructionLoad);
    QFETCH(bool, elastic);
    QFETCH(bool, ultimate);
    QFETCH(QStringList, closing);
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();
    form.text(Field::DeadLoad) = deadLoad;
    form.text(Field::LiveLoad) = liveLoad;
    form.text(Field::ConstructionLoad) = constructionLoad;

    QCOMPARE(printTables(design, form, {false, elastic, ultimate}), PrintOutcome::Written);

    // The closing lines follow the slab and tie section, which ends every rerun.
    const QStringList lines = codepage::decodeLines(printFileBytes());
    const qsizetype tieCount = lines.lastIndexOf(tieCountLine);
    QVERIFY2(tieCount > 0, "the print file has no tie-count line");
    QCOMPARE(lines.mid(tieCount + 1), closing);
    QCOMPARE(lines.contains(ultimateHeading), ultimate);
    QCOMPARE(prompter.texts(), QStringList());
    // Each closing line puts its flag back, so the printout leaves no flag cleared.
    QVERIFY(design.state.sectionAdequate);
    QVERIFY(design.state.elasticAdequate);
    QVERIFY(design.state.ultimateAdequate);
}

void TestPrintFile::ultimateRerunAfterAnotherJoist() {
    RecordingPrompter prompter;
    Design design(prompter);
    // A design of a heavier joist first leaves its composite section in the session.
    FormState other = FormState::startup();
    other.selection(List::Angle) = 1;
    other.selection(List::TopBar) = 3;
    other.selection(List::BottomBar) = 3;
    QVERIFY(validateAll(design, other));
    QCOMPARE(writePrintFile(design, other, kPrintFileName, {false, true, true}), PrintOutcome::Written);

    FormState form = FormState::startup();
    QCOMPARE(printTables(design, form, {false, false, true}), PrintOutcome::Written);

    // The deflections and the ultimate moment are those of the start-up joist's own composite
    // section: the printout is the start-up joist's golden one.
    QCOMPARE(printFileBytes(), contentsOf(QStringLiteral(PLANOX_TEST_DATA) + u"/startup/printfile-ultimate"));
}

void TestPrintFile::nothingTicked() {
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();

    QCOMPARE(printTables(design, form, {false, false, false}), PrintOutcome::NothingChosen);

    QVERIFY(!QFile::exists(kPrintFileName));
    QCOMPARE(prompter.texts(), QStringList());
}

QTEST_GUILESS_MAIN(TestPrintFile)
#include "tst_printfile.moc"
