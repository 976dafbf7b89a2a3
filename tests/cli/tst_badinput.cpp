// SPDX-License-Identifier: GPL-3.0-or-later
// Bad input everywhere a user or a file can put it: every typed field with texts that are not
// numbers, not positive or not holdable, and project files that do not fit their form. Each case
// gives its exact message, ends as it should and leaves the files already on disk as they were.
#include "design/design.h"
#include "design/rundesign.h"
#include "model/readoperations.h"
#include "project/projectfile.h"
#include "support/clirun.h"
#include "support/recordingprompter.h"
#include "support/testfiles.h"
#include "text/codepage.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kRefusals[kFieldCount] = {
    u"مقدار دهانه تير بايد يک مقدار مثبت باشد"_s,
    u"مقدار فاصله محور تا محور تيرچه ها بايد يک عدد مثبت باشد"_s,
    u"مقدار بار مرده بايد يک مقدار مثبت باشد"_s,
    u"مقدار بار زنده بايد يک مقدار مثبت باشد"_s,
    u"مقدار بار موقت قبل از گرفتن بتن بايد يک مقدار مثبت باشد"_s,
    u"مقدار ارتفاع تيرچه بايد يک مقدار مثبت باشد"_s,
    u"مقدار ضخامت سقف بايد يک مقدار مثبت باشد"_s,
    u"مقدار ضخامت بتن دال سقف بايد يک مقدار مثبت باشد"_s,
    u"مقدار زاويه ميلگرد قطري با افق بايد يک مقدار مثبت کوچکتر از 90 باشد"_s,
    u"مقدار مقاومت فشاري بتن بايد يک مقدار مثبت باشد"_s,
};

const QString kTooLarge = u"عدد وارد شده بيش از حد بزرگ است و قابل خواندن نيست. لطفا مقدار را اصلاح نماييد"_s;

const QString kPlateRule10 = u"مقدار عرض بال پايين نميتواند از 10 سانتيمتر و دوهفتم ضخامت سقف کمتر باشد"_s;
const QString kSlabRule = u"ضخامت دال بتني نبايد از يک دوازدهم فاصله آزاد بين تيرچه ها و يا 5 سانتيمتر کمتر باشد"_s;
const QString kDiagonalRule =
    u"سطح مقطع ميلگرد قطري نميتواند از 0/0015 حاصلضرب عرض متوسط جان در فاصله دو عضو قطري متوالي کمتر باشد"_s;
const QString kHeightRule = u"مقدار ارتفاع تيرچه نمي تواند از ارتفاع سقف بيشتر باشد"_s;
const QString kSlabFloorRule = u"صخامت دال نميتواند از ضخامت سقف بيشتر باشد"_s;
const QString kPlateThicknessRule = u"ضخامت ورق پايين نميتواند بيشتر از ارتفاع تيرچه باشد"_s;
const QString kLoadRule = u"بارهاي موقت قبل از گرفتن بتن نميتوانند از مجموع بارهاي مرده و زنده بيشتر باشند"_s;
const QString kAngleInSlabRule = u"قسمت بالايي نبشي بالا نميتواند در خارج از دال بتني سقف قرار گيرد"_s;

const QString kSectionVerdict = u"مقطع با مشخصات وارد شده جوابگو نميباشد"_s;
const QString kUltimateVerdict = u"مقطع با مشخصات وارد شده جوابگوي بارهاي وارده براي روش طراحي حد نهايي  نميباشد"_s;

// The cross-field rule that a field breaks when it has never held an accepted value (so its
// value is 0) and every other field has its start-up value.
QStringList ruleAtZero(Field field) {
    switch (field) {
    case Field::DeadLoad:
        return {kLoadRule}; // 200 + 0 < 300
    case Field::JoistHeight:
        return {kPlateThicknessRule}; // 0.4 > 0
    case Field::FloorThickness:
        return {kHeightRule}; // 0 < 22.5
    case Field::SlabThickness:
        return {kSlabRule}; // 0 < 5
    case Field::DiagonalAngle:
        return {kDiagonalRule}; // tan 0 = 0: the distance between diagonals is unbounded
    default:
        return {};
    }
}

struct Expected {
    QStringList messages;
    RunOutcome outcome;
    bool focusBack;
};

// "1,5" reads as 1 in every field, which the field accepts; the run then meets the rules or
// designs that joist.
Expected withOne(Field field) {
    switch (field) {
    case Field::Span:
        return {{}, RunOutcome::Acceptable, false};
    case Field::Spacing:
        return {{kUltimateVerdict}, RunOutcome::UltimateInadequate, false};
    case Field::DeadLoad:
        return {{kLoadRule}, RunOutcome::InputInvalid, false}; // 200 + 1 < 300
    case Field::LiveLoad:
        return {{kSectionVerdict}, RunOutcome::SectionInadequate, false};
    case Field::ConstructionLoad:
        return {{}, RunOutcome::Acceptable, false};
    case Field::JoistHeight:
        return {{kAngleInSlabRule}, RunOutcome::InputInvalid, false}; // 25 - 1 > 5
    case Field::FloorThickness:
        return {{kHeightRule}, RunOutcome::InputInvalid, false}; // 1 < 22.5
    case Field::SlabThickness:
        return {{kSlabRule}, RunOutcome::InputInvalid, false}; // 1 < 5
    case Field::DiagonalAngle:
        return {{kDiagonalRule}, RunOutcome::InputInvalid, false}; // 45 / tan 1° × 0.015 > 0.5024
    case Field::ConcreteStrength:
        return {{kSectionVerdict}, RunOutcome::SectionInadequate, false};
    }
    Q_UNREACHABLE();
}

// 99999999999 is accepted by every field but the angle; a rule that it breaks speaks first,
// otherwise the joist is designed like any other (and fails its checks).
Expected withElevenNines(Field field, bool fresh) {
    switch (field) {
    case Field::Span:
        return {{kSectionVerdict}, RunOutcome::SectionInadequate, false};
    case Field::Spacing:
        return {{kSlabRule}, RunOutcome::InputInvalid, false};
    case Field::DeadLoad:
        return {{kSectionVerdict}, RunOutcome::SectionInadequate, false};
    case Field::LiveLoad:
        return {{kSectionVerdict}, RunOutcome::SectionInadequate, false};
    case Field::ConstructionLoad:
        return {{kLoadRule}, RunOutcome::InputInvalid, false};
    case Field::JoistHeight:
        return {{kDiagonalRule}, RunOutcome::InputInvalid, false};
    case Field::FloorThickness:
        return {{kPlateRule10}, RunOutcome::InputInvalid, false};
    case Field::SlabThickness:
        return {{kSlabFloorRule}, RunOutcome::InputInvalid, false};
    case Field::DiagonalAngle:
        return {QStringList{kRefusals[int(field)]} + (fresh ? ruleAtZero(field) : QStringList()),
                RunOutcome::InputInvalid, true};
    case Field::ConcreteStrength:
        return {{kSectionVerdict}, RunOutcome::SectionInadequate, false};
    }
    Q_UNREACHABLE();
}

// A report's lines are whole lines with no number text that is not a number.
void verifyReport(const QByteArray& bytes) {
    QVERIFY(bytes.endsWith("\r\n"));
    const QString text = codepage::decode(bytes).toLower();
    QVERIFY(!text.contains(u"nan"_s));
    QVERIFY(!text.contains(u"inf"_s));
}

QByteArray startupProject() {
    const std::optional<QByteArray> bytes = encodeProject(FormState::startup(), nullptr);
    return bytes ? *bytes : QByteArray();
}

// The start-up project with one line replaced.
QByteArray withLine(int line, const QByteArray& text) {
    QList<QByteArray> lines = startupProject().split('\n');
    lines[line - 1] = text + '\r';
    return lines.join('\n');
}

QString fieldName(Field field) {
    static const char* names[] = {"span",         "spacing", "dead load", "live load",      "construction",
                                  "joist height", "floor",   "slab",      "diagonal angle", "concrete"};
    return QString::fromLatin1(names[int(field)]);
}

} // namespace

Q_DECLARE_METATYPE(RunOutcome)

class TestBadInput : public QObject {
    Q_OBJECT
private slots:
    void typedField_data();
    void typedField();
    void projectFile_data();
    void projectFile();
    void unwritableText_data();
    void unwritableText();
};

void TestBadInput::typedField_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("rewritten");
    // A session whose fields were all accepted before, and a session that has never read them.
    QTest::addColumn<QStringList>("warmMessages");
    QTest::addColumn<QStringList>("freshMessages");
    QTest::addColumn<RunOutcome>("outcome");
    QTest::addColumn<bool>("focusBack");

    struct Refused {
        const char* tag;
        QString typed;
        QString rewritten; // empty: the text stays as typed
        bool tooLarge;
    };
    const QString nines(10000, u'9');
    const Refused refused[] = {
        {"empty", QString(), u"."_s, false},
        {"abc", u"abc"_s, u"."_s, false},
        {"point", u"."_s, u"."_s, false},
        {"-5", u"-5"_s, u"-5."_s, false},
        {"0", u"0"_s, u"."_s, false},
        {"1e999", u"1e999"_s, QString(), true},
        {"-1e999", u"-1e999"_s, QString(), true},
        {"nan", u"nan"_s, u"."_s, false},
        {"inf", u"inf"_s, u"."_s, false},
        {"10000 nines", nines, QString(), true},
        {".00001", u".00001"_s, u"."_s, false},
    };
    for (int i = 0; i < kFieldCount; ++i) {
        const Field field = static_cast<Field>(i);
        const QString name = fieldName(field);
        for (const Refused& r : refused) {
            const QString message = r.tooLarge ? kTooLarge : kRefusals[i];
            QTest::newRow(qPrintable(name + u' ' + QString::fromLatin1(r.tag)))
                << i << r.typed << (r.rewritten.isEmpty() ? r.typed : r.rewritten) << QStringList{message}
                << (QStringList{message} + ruleAtZero(field)) << RunOutcome::InputInvalid << true;
        }
        const Expected one = withOne(field);
        QTest::newRow(qPrintable(name + u" 1,5"))
            << i << u"1,5"_s << u"1."_s << one.messages << one.messages << one.outcome << one.focusBack;
        const Expected warm = withElevenNines(field, false);
        const Expected fresh = withElevenNines(field, true);
        QTest::newRow(qPrintable(name + u" 99999999999")) << i << u"99999999999"_s << u"99999999999."_s << warm.messages
                                                          << fresh.messages << warm.outcome << warm.focusBack;
    }
}

void TestBadInput::typedField() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, rewritten);
    QFETCH(QStringList, warmMessages);
    QFETCH(QStringList, freshMessages);
    QFETCH(RunOutcome, outcome);
    QFETCH(bool, focusBack);
    const Field f = static_cast<Field>(field);
    const QList<Field> focus = focusBack ? QList<Field>{f} : QList<Field>{};

    // A session that designed the start-up joist, so that "natayej" holds its report; then the
    // field is changed and the run is tried again.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString report = dir.filePath(u"natayej"_s);
    RecordingPrompter prompter;
    Design session(prompter);
    FormState form = FormState::startup();
    QCOMPARE(runDesign(session, form, report), RunOutcome::SectionInadequate);
    const QByteArray earlier = contentsOf(report);
    prompter.clear();
    form.text(f) = typed;
    QCOMPARE(runDesign(session, form, report), outcome);
    QCOMPARE(prompter.texts(), warmMessages);
    QCOMPARE(prompter.focused, focus);
    QCOMPARE(form.text(f), rewritten);
    if (hasReport(outcome))
        verifyReport(contentsOf(report));
    else
        QCOMPARE(contentsOf(report), earlier);

    // A session that has never read the field: the rules then see it as 0, and a run that ends
    // at validation creates no report at all.
    QTemporaryDir freshDir;
    QVERIFY(freshDir.isValid());
    const QString freshReport = freshDir.filePath(u"natayej"_s);
    RecordingPrompter freshPrompter;
    Design fresh(freshPrompter);
    FormState freshForm = FormState::startup();
    freshForm.text(f) = typed;
    QCOMPARE(runDesign(fresh, freshForm, freshReport), outcome);
    QCOMPARE(freshPrompter.texts(), freshMessages);
    QCOMPARE(freshForm.text(f), rewritten);
    QCOMPARE(QFileInfo::exists(freshReport), hasReport(outcome));
    // Nothing else lies in the folder: no temporary file is left behind.
    QCOMPARE(QDir(freshDir.path()).entryList(QDir::Files | QDir::Hidden).size(), hasReport(outcome) ? 1 : 0);
}

void TestBadInput::projectFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    // What follows the file's name in the message; empty when the file is read.
    QTest::addColumn<QString>("refusal");
    // For a file that is read: its 28 lines as they would be saved again.
    QTest::addColumn<QStringList>("lines");

    const QString listMessage = u"شماره انتخاب فهرست بايد عددي از -1 تا "_s;
    auto refusedAt = [](int line, const QString& problem) -> QString {
        return u"قابل باز کردن نيست. سطر "_s + QString::number(line) + u": " + problem;
    };
    const QStringList startup = projectLines(FormState::startup());
    auto linesWith = [&](int line, const QString& text) {
        QStringList lines = startup;
        lines[line - 1] = text;
        return lines;
    };

    // Every list, one position below "none" and one past its last entry, and the two ends.
    for (int i = 0; i < kListCount; ++i) {
        const int line = kFieldCount + 1 + i;
        const int last = int(listEntries(static_cast<List>(i)).size()) - 1;
        const QString tag = u"line "_s + QString::number(line);
        const QString problem = listMessage + QString::number(last) + u" باشد";
        QTest::newRow(qPrintable(tag + u" -2")) << withLine(line, "-2") << refusedAt(line, problem) << QStringList();
        QTest::newRow(qPrintable(tag + u" past the end"))
            << withLine(line, QByteArray::number(last + 1)) << refusedAt(line, problem) << QStringList();
        QTest::newRow(qPrintable(tag + u" -1")) << withLine(line, "-1") << QString() << linesWith(line, u"-1"_s);
        QTest::newRow(qPrintable(tag + u" last"))
            << withLine(line, QByteArray::number(last)) << QString() << linesWith(line, QString::number(last));
    }
    // Index lines are numbers taken to the nearest integer, halves to even.
    const QString plateWidths = listMessage + u"12 باشد";
    QTest::newRow("index 12.5 is 12") << withLine(11, "12.5") << QString() << linesWith(11, u"12"_s);
    QTest::newRow("index 13.5 is 14") << withLine(11, "13.5") << refusedAt(11, plateWidths) << QStringList();
    QTest::newRow("index -1.5 is -2") << withLine(11, "-1.5") << refusedAt(11, plateWidths) << QStringList();
    QTest::newRow("index 1e999") << withLine(11, "1e999") << refusedAt(11, plateWidths) << QStringList();
    QTest::newRow("index abc is 0") << withLine(13, "abc") << QString() << linesWith(13, u"0"_s);

    const QString tickProblem = u"وضعيت علامت بايد 0 يا 1 باشد"_s;
    for (int line = 19; line <= 22; ++line)
        QTest::newRow(qPrintable(u"tick 2 on line "_s + QString::number(line)))
            << withLine(line, "2") << refusedAt(line, tickProblem) << QStringList();
    QTest::newRow("tick -1") << withLine(19, "-1") << refusedAt(19, tickProblem) << QStringList();
    QTest::newRow("tick 1") << withLine(20, "1") << QString() << linesWith(20, u"1"_s);

    const QString enabledProblem = u"وضعيت فعال بودن بايد True يا False باشد"_s;
    for (int line : {23, 24, 26, 27, 28})
        QTest::newRow(qPrintable(u"Maybe on line "_s + QString::number(line)))
            << withLine(line, "Maybe") << refusedAt(line, enabledProblem) << QStringList();
    QTest::newRow("enabled empty") << withLine(26, "") << refusedAt(26, enabledProblem) << QStringList();
    QTest::newRow("enabled -1") << withLine(23, "-1") << refusedAt(23, enabledProblem) << QStringList();
    QTest::newRow("enabled in any letter case") << withLine(26, "tRUE") << QString() << linesWith(26, u"True"_s);

    const QByteArray project = startupProject();
    const QString endsEarly = u"فايل پيش از سطر 28 تمام شده است"_s;
    QTest::newRow("27 lines") << project.left(project.lastIndexOf("False\r\n")) << refusedAt(28, endsEarly)
                              << QStringList();
    QTest::newRow("empty file") << QByteArray() << refusedAt(1, endsEarly) << QStringList();
    QTest::newRow("29 lines") << project + "anything\r\n" << QString() << startup;
    QTest::newRow("binary after line 28") << project + QByteArray("\x00\x01\x02\xff", 4) << QString() << startup;
    QTest::newRow("28th line without its line end") << project.chopped(2) << QString() << startup;
    QTest::newRow("LF only") << QByteArray(project).replace("\r\n", "\n") << QString() << startup;
    QTest::newRow("UTF-8 byte-order mark")
        << "\xEF\xBB\xBF" + project
        << refusedAt(1, u"فايل با نشانه UTF-8 شروع ميشود؛ فايل پروژه بايد با کدگذاري Windows-1256 باشد"_s)
        << QStringList();

    const QString notText = u"اين سطر نويسه اي دارد که متن نيست"_s;
    QTest::newRow("NUL in a text line") << withLine(5, QByteArray("30\x00", 3)) << refusedAt(5, notText)
                                        << QStringList();
    QTest::newRow("escape in the file name line")
        << withLine(25, "a\x1b[2Jb") << refusedAt(25, notText) << QStringList();
    QByteArray everyByte;
    for (int round = 0; round < 4; ++round)
        for (int b = 0; b < 256; ++b)
            everyByte += char(b);
    QTest::newRow("every byte") << everyByte << refusedAt(1, notText) << QStringList();
    QTest::newRow("picture file") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << refusedAt(2, notText)
                                  << QStringList();
    QTest::newRow("larger than any project")
        << QByteArray(qsizetype(17) * 1024 * 1024, '7') << u"بزرگتر از آن است که فايل پروژه باشد"_s << QStringList();
}

void TestBadInput::projectFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    QFETCH(QStringList, lines);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"beam.plx"_s);
    writeFile(path, bytes);
    QString message;
    const std::optional<FormState> form = readProjectFile(path, &message);
    QCOMPARE(contentsOf(path), bytes);
    if (refusal.isEmpty()) {
        QVERIFY2(form.has_value(), qPrintable(message));
        QCOMPARE(projectLines(*form), lines);
    } else {
        QVERIFY(!form.has_value());
        QCOMPARE(message, u"فايل «"_s + QFileInfo(path).absoluteFilePath() + u"» " + refusal);
    }

    // The command line applies nothing of a refused file: it says the same, one line, and the
    // report of an earlier run stays as it was.
    const QString report = dir.filePath(u"natayej"_s);
    const QByteArray earlier = "an earlier report\r\n";
    writeFile(report, earlier);
    const CliResult cli = runCli({u"design"_s, path}, dir.path());
    QVERIFY(!cli.crashed);
    if (refusal.isEmpty()) {
        // A file read whole is designed: a verdict, or an end at validation that leaves the report.
        QVERIFY(cli.exitCode == 0 || cli.exitCode == 1 || cli.exitCode == 3);
        if (cli.exitCode == 3)
            QCOMPARE(contentsOf(report), earlier);
        else
            verifyReport(contentsOf(report));
    } else {
        QCOMPARE(cli.exitCode, 2);
        QCOMPARE(cli.err, message + u'\n');
        QCOMPARE(contentsOf(report), earlier);
    }
    QCOMPARE(contentsOf(path), bytes);
}

void TestBadInput::unwritableText_data() {
    QTest::addColumn<int>("line");
    // The Persian yeh and keheh of modern keyboards are not in the code page; the Arabic forms are.
    QTest::newRow("span text") << 1;
    QTest::newRow("print-file name") << 25;
}

void TestBadInput::unwritableText() {
    QFETCH(int, line);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"beam.plx"_s);
    const QByteArray earlier = startupProject();
    writeFile(path, earlier);

    FormState form = FormState::startup();
    const QString text = u"C:\\\u06CCک\\report.txt"_s;
    if (line == 25)
        form.print.fileName = text;
    else
        form.text(Field::Span) = text;
    QString message;
    QVERIFY(!saveProjectFile(path, form, &message));
    QCOMPARE(message, u"فايل «"_s + QFileInfo(path).absoluteFilePath() + u"» ذخيره نشد. سطر " + QString::number(line) +
                          u": اين متن حرفي دارد که در کدگذاري فايل پروژه (Windows-1256) نيست");
    QCOMPARE(contentsOf(path), earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"beam.plx"_s});
}

QTEST_GUILESS_MAIN(TestBadInput)
#include "tst_badinput.moc"
