// The print file: the opening rule, the input-data section and the design reruns that the ticked
// sections call for, with the closing lines of the adequacy flags.
#include "startupreport.h"
#include "support/recordingprompter.h"

#include "design/design.h"
#include "model/formstate.h"
#include "design/validateall.h"
#include "report/printfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace startup;

class TestPrintFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sections_data();
    void sections();
    void closingLines_data();
    void closingLines();
    void nodeSpacingStopsRerun_data();
    void nodeSpacingStopsRerun();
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

const QString compositeHeading = u"بررسي مقطع براي حالت پس از سخت شدن بتن:"_qs;
const QString stressHeading = u":کنترل تنش ها"_qs;
const QString ultimateHeading = u"طراحي به روش حد نهايي براي حالت بعد از گرفتن بتن"_qs;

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

void TestPrintFile::sections_data() {
    QTest::addColumn<bool>("inputData");
    QTest::addColumn<bool>("elastic");
    QTest::addColumn<bool>("ultimate");
    QTest::newRow("input data") << true << false << false;
    QTest::newRow("input data and elastic") << true << true << false;
    QTest::newRow("everything") << true << true << true;
    QTest::newRow("elastic and ultimate") << false << true << true;
    QTest::newRow("elastic") << false << true << false;
    QTest::newRow("ultimate") << false << false << true;
    QTest::newRow("input data and ultimate") << true << false << true;
}

void TestPrintFile::sections() {
    QFETCH(bool, inputData);
    QFETCH(bool, elastic);
    QFETCH(bool, ultimate);
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();

    QCOMPARE(printTables(design, form, {inputData, elastic, ultimate}), PrintOutcome::Written);

    const QStringList lines = fileLines(printFileBytes());
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first(), hyphens(92));
    if (inputData)
        QCOMPARE(lines.mid(1, 21), inputSectionLines());
    else
        QCOMPARE(lines.value(1), bareJoistLines().first());
    QCOMPARE(lines.contains(compositeHeading), elastic);
    QCOMPARE(lines.contains(stressHeading), elastic);
    QCOMPARE(lines.contains(ultimateHeading), ultimate);

    // The start-up diagonals fail their buckling check, so every design rerun closes with the
    // section line; the ultimate rerun finds the composite section of these inputs without
    // writing it, so its deflections are those of the full report.
    QStringList expected{hyphens(92)};
    if (inputData)
        expected += inputSectionLines();
    if (elastic || ultimate) {
        expected += bareJoistLines();
        if (elastic)
            expected += compositeLines() + stressControlLines();
        expected += slendernessLines() + shearLines() + deflectionLines();
        if (ultimate)
            expected += ultimateLines();
        expected += slabAndTieLines();
        expected << sectionVerdict();
    }
    const QString difference = fileDifference(expected, printFileBytes());
    QVERIFY2(difference.isEmpty(), qUtf8Printable(difference));
    QCOMPARE(prompter.texts(), QStringList());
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
    const QString light = u"100"_qs, heavy = u"900"_qs, wet = u"200"_qs;
    // A 2000 kg/m² live load on the start-up joist overloads everything: the diagonals and the
    // shear (section), the bottom of the composite section (elastic) and the ultimate moment.
    const QString dead = u"500"_qs, overload = u"2000"_qs, startupWet = u"300"_qs;
    const QStringList none;

    QTest::newRow("full, only the ultimate check fails")
        << light << heavy << wet << true << true << QStringList{ultimatePrintVerdict()};
    QTest::newRow("full, diagonals and ultimate fail")
        << light << heavy << startupWet << true << true
        << QStringList{sectionVerdict(), ultimatePrintVerdict()};
    QTest::newRow("full, every flag fails")
        << dead << overload << startupWet << true << true
        << QStringList{sectionVerdict(), elasticVerdict(), ultimatePrintVerdict()};
    QTest::newRow("ultimate, only the ultimate check fails")
        << light << heavy << wet << false << true << QStringList{ultimatePrintVerdict()};
    // Without the stress controls the ultimate rerun has no elastic line to write.
    QTest::newRow("ultimate, diagonals and ultimate fail")
        << dead << overload << startupWet << false << true
        << QStringList{sectionVerdict(), ultimatePrintVerdict()};
    QTest::newRow("elastic, the ultimate check is not run") << light << heavy << wet << true << false << none;
    QTest::newRow("elastic, every check fails")
        << dead << overload << startupWet << true << false << QStringList{sectionVerdict(), elasticVerdict()};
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
    const QStringList lines = fileLines(printFileBytes());
    const qsizetype tieCount = lines.lastIndexOf(tieCountLine());
    QVERIFY2(tieCount > 0, "the print file has no tie-count line");
    QCOMPARE(lines.mid(tieCount + 1), closing);
    QCOMPARE(lines.contains(ultimateHeading), ultimate);
    QCOMPARE(prompter.texts(), QStringList());
    // Each closing line puts its flag back, so the printout leaves no flag cleared.
    QVERIFY(design.state.sectionAdequate);
    QVERIFY(design.state.elasticAdequate);
    QVERIFY(design.state.ultimateAdequate);
}

void TestPrintFile::nodeSpacingStopsRerun_data() {
    QTest::addColumn<bool>("elastic");
    QTest::addColumn<bool>("ultimate");
    QTest::newRow("elastic") << true << false;
    QTest::newRow("elastic and ultimate") << true << true;
    QTest::newRow("ultimate") << false << true;
}

void TestPrintFile::nodeSpacingStopsRerun() {
    QFETCH(bool, elastic);
    QFETCH(bool, ultimate);
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = FormState::startup();
    useFlatDiagonals(form);

    QCOMPARE(printTables(design, form, {true, elastic, ultimate}), PrintOutcome::Written);

    // A rerun stops as a run does: after the shape factor, with no closing line.
    QStringList inputs = inputSectionLines();
    inputs[10] = u"زاويه ميلگرد قطري با افق بر حسب درجه="_qs + u"35."_qs;
    inputs[16] = u"قطر ميلگرد قطري برحسب ميليمتر="_qs + u"12"_qs;
    const QStringList expected = QStringList{hyphens(92)} + inputs + flatDiagonalsOpening();
    const QString difference = fileDifference(expected, printFileBytes());
    QVERIFY2(difference.isEmpty(), qUtf8Printable(difference));
    QCOMPARE(prompter.texts(), QStringList{nodeSpacingMessage()});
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

    // The deflections and the ultimate moment are those of the start-up joist's own composite section.
    const QStringList expected = QStringList{hyphens(92)} + bareJoistLines() + slendernessLines() +
                                 shearLines() + deflectionLines() + ultimateLines() + slabAndTieLines() +
                                 QStringList{sectionVerdict()};
    const QString difference = fileDifference(expected, printFileBytes());
    QVERIFY2(difference.isEmpty(), qUtf8Printable(difference));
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
