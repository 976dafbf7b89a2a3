// SPDX-License-Identifier: GPL-3.0-or-later
// planox-cli floor book: the calculation book read back from its PDF. Every page carries its
// footer with "صفحه n از N" counted across the book and the floor's name (and the mark's on its
// pages); the contents give each mark's first page; the schedule holds every mark's row and the
// totals; each mark's pages hold its whole printout line by line; the book ends with the order
// list and its cutting plan; and the refusals of the floor commands.
#include "support/clirun.h"
#include "support/pdftext.h"
#include "support/testfiles.h"
#include "text/codepage.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kExample = QStringLiteral(PLANOX_EXAMPLES) + u"/floor-apartment.plxf"_s;
const QString kFloorName = u"طبقه اول آپارتمان مسکوني"_s;

QString fixture(const QString& name) { return QStringLiteral(PLANOX_TEST_DATA) + u'/' + name + u"/project.plx"; }

// A book's pages as text, each as its lines laid out as on the page.
QList<QStringList> pagesOf(const QString& pdf) {
    const std::optional<QString> text = pdfText(pdf, 1, 0, true);
    QList<QStringList> pages;
    if (!text)
        return pages;
    QStringList all = text->split(u'\f');
    // pdftotext ends the last page with a form feed too.
    if (!all.isEmpty() && all.last().trimmed().isEmpty())
        all.removeLast();
    for (const QString& page : all)
        pages << page.split(u'\n');
    return pages;
}

QString footerOf(const QStringList& page) {
    for (const QString& line : page)
        if (isPageFooter(line))
            return line;
    return QString();
}

// Whether a line names the mark: its name whole, not a part of a longer one ("M1" in "M10").
bool namesMark(const QString& line, const QString& mark) {
    return QRegularExpression(u"(?<![A-Za-z0-9])"_s + mark + u"(?![A-Za-z0-9])").match(line).hasMatch();
}

QStringList linesNaming(const QStringList& lines, const QString& mark) {
    QStringList found;
    for (const QString& line : lines)
        if (namesMark(line, mark))
            found << line;
    return found;
}

// The first page (from 1) whose footer names the mark; 0 for none.
int firstPageOfMark(const QList<QStringList>& pages, const QString& mark) {
    for (qsizetype i = 0; i < pages.size(); ++i)
        if (namesMark(footerOf(pages[i]), mark))
            return int(i + 1);
    return 0;
}

// "صفحه n از N" as the footer gives it: the page's number and the book's count. Text extraction
// gives a right-to-left run's words in either order, so both are read.
std::pair<int, int> pageNumbersOf(const QString& footer) {
    const QStringList words = wordsOf(footer);
    const qsizetype at = words.indexOf(u"صفحه"_s);
    if (at >= 0 && at + 3 < words.size() && words[at + 2] == u"از")
        return {words[at + 1].toInt(), words[at + 3].toInt()};
    if (at >= 3 && words[at - 2] == u"از")
        return {words[at - 1].toInt(), words[at - 3].toInt()};
    return {0, 0};
}

const QString kOrderTitle = u"فهرست سفارش شاخه ها"_s;

// The first page (from 1) after the contents headed by `title`; 0 for none.
int firstPageHeaded(const QList<QStringList>& pages, const QString& title) {
    for (qsizetype i = 2; i < pages.size(); ++i)
        if (holdsWordsOf(pages[i].value(0) + u' ' + pages[i].value(1), title))
            return int(i + 1);
    return 0;
}

QStringList withoutFooters(QStringList lines) {
    lines.removeIf(isPageFooter);
    return lines;
}

} // namespace

class TestFloorBook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyPageHasItsFooter();
    void contentsGiveEachMarksFirstPage();
    void scheduleHoldsEveryMarkAndTheTotals();
    void eachMarkHoldsItsWholePrintout();
    void marksThatDoNotPassAreShown();
    void longFloorCountsEveryPage();
    void bookEndsWithTheOrderList();
    void refusals_data();
    void refusals();
    void fullDiskLeavesNoBook();

private:
    CliResult cli(const QStringList& arguments) { return runCli(arguments, dir_.path()); }
    // The example's book, made once.
    const QList<QStringList>& exampleBook();

    QTemporaryDir dir_;
    QList<QStringList> example_;
};

void TestFloorBook::initTestCase() {
    QVERIFY(dir_.isValid());
    if (!canReadPdfText())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's text");
}

const QList<QStringList>& TestFloorBook::exampleBook() {
    if (example_.isEmpty()) {
        const QString pdf = dir_.filePath(u"example.pdf"_s);
        const CliResult result = cli({u"floor"_s, u"book"_s, kExample, u"--output"_s, pdf});
        if (result.exitCode != 0)
            qWarning("floor book: %d %s", result.exitCode, qPrintable(result.err));
        if (contentsOf(pdf).startsWith("%PDF-"))
            example_ = pagesOf(pdf);
    }
    return example_;
}

void TestFloorBook::everyPageHasItsFooter() {
    const QList<QStringList>& pages = exampleBook();
    // A cover, the contents, the schedule, and for each of the five marks its drawing and at
    // least one page of its printout.
    QVERIFY(pages.size() >= 3 + 5 * 2);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        QStringList footers = pages[i];
        footers.removeIf([](const QString& line) { return !isPageFooter(line); });
        QCOMPARE(footers.size(), 1);
        const QString footer = footers.first();
        // The floor's name, the date, and "صفحه n از N" with this page's number.
        QVERIFY2(holdsWordsOf(footer, kFloorName) && footer.contains(today), qPrintable(footer));
        QCOMPARE(pageNumbersOf(footer), std::pair(int(i + 1), int(pages.size())));
        // The footer is the page's last line.
        QCOMPARE(pages[i].indexOf(footer), pages[i].lastIndexOf(QRegularExpression(u".*\\S.*"_s)));
    }
    // The cover, the contents and the schedule name no mark in their footers.
    for (int i = 0; i < 3; ++i)
        for (const QString& mark : {u"J1"_s, u"J2"_s, u"J3"_s, u"J4"_s, u"B1"_s})
            QVERIFY(!namesMark(footerOf(pages[i]), mark));
}

void TestFloorBook::contentsGiveEachMarksFirstPage() {
    const QList<QStringList>& pages = exampleBook();
    QVERIFY(pages.size() > 3);
    const QString cover = pages[0].join(u'\n');
    for (const QString& entry : {kFloorName, u"تهران، خيابان نمونه، پلاک 12"_s, u"دفتر فني PLANOX"_s, u"151"_s,
                                 QDate::currentDate().toString(Qt::ISODate)})
        QVERIFY2(holdsWordsOf(cover, entry), qPrintable(entry));

    const QStringList contents = withoutFooters(pages[1]);
    QVERIFY(holdsWordsOf(contents.join(u' '), u"فهرست"_s));
    for (const QString& mark : {u"J1"_s, u"J2"_s, u"J3"_s, u"J4"_s, u"B1"_s}) {
        const int first = firstPageOfMark(pages, mark);
        QVERIFY2(first > 3, qPrintable(mark));
        // The mark's line names its first page, and that page is the one headed by the mark.
        const QStringList lines = linesNaming(contents, mark);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(wordsOf(lines.first()).contains(QString::number(first)), qPrintable(lines.first()));
        QVERIFY(holdsWordsOf(pages[first - 1].join(u' '), u"PLANOX "_s + mark));
    }
    // The schedule is on the third page, and the contents say so.
    QVERIFY(holdsWordsOf(pages[2].join(u' '), u"جدول تيرچه ها"_s));
    const qsizetype line = std::find_if(contents.begin(), contents.end(),
                                        [](const QString& l) { return holdsWordsOf(l, u"جدول تيرچه ها"_s); }) -
                           contents.begin();
    QVERIFY(line < contents.size());
    QVERIFY2(wordsOf(contents[line]).contains(u"3"_s), qPrintable(contents[line]));
}

void TestFloorBook::scheduleHoldsEveryMarkAndTheTotals() {
    const QList<QStringList>& pages = exampleBook();
    QVERIFY(pages.size() > 3);
    const CliResult json = cli({u"floor"_s, u"schedule"_s, kExample, u"--json"_s});
    QCOMPARE(json.exitCode, 0);
    const QJsonObject schedule = QJsonDocument::fromJson(json.out).object();
    const QStringList lines = withoutFooters(pages[2]);
    for (const auto& value : schedule.value(u"marks"_s).toArray()) {
        const QJsonObject mark = value.toObject();
        const QString name = mark.value(u"mark"_s).toString();
        const QStringList rows = linesNaming(lines, name);
        QCOMPARE(rows.size(), 1);
        // The same figures as the schedule, to the decimals it prints them with.
        QStringList figures{QString::number(mark.value(u"count"_s).toInt()),
                            QString::number(mark.value(u"span"_s).toDouble(), 'f', 2),
                            QString::number(mark.value(u"height"_s).toDouble(), 'f', 1),
                            QString::number(mark.value(u"ratio"_s).toDouble(), 'f', 3),
                            QString::number(mark.value(u"weight"_s).toDouble(), 'f', 3),
                            QString::number(mark.value(u"weightPerJoist"_s).toDouble(), 'f', 2),
                            QString::number(mark.value(u"weightTotal"_s).toDouble(), 'f', 1),
                            u"قابل قبول"_s};
        for (const auto& member : mark.value(u"section"_s).toArray())
            figures << member.toString();
        figures << mark.value(u"governing"_s).toString();
        for (const QString& figure : figures)
            QVERIFY2(holdsWordsOf(rows.first(), figure), qPrintable(name + u": "_s + figure));
    }
    const QJsonObject totals = schedule.value(u"totals"_s).toObject();
    const QString page = lines.join(u'\n');
    const QStringList expected{u"تعداد تيرچه ها: "_s + QString::number(totals.value(u"joists"_s).toInt()),
                               u"وزن کل فولاد: "_s + QString::number(totals.value(u"weightTotal"_s).toDouble(), 'f', 1),
                               u"مساحت کف: "_s + QString::number(totals.value(u"area"_s).toDouble(), 'f', 2),
                               QString::number(totals.value(u"weightPerArea"_s).toDouble(), 'f', 2),
                               QString::number(totals.value(u"cost"_s).toDouble(), 'f', 0),
                               QString::number(totals.value(u"costPerArea"_s).toDouble(), 'f', 0)};
    for (const QString& total : expected)
        QVERIFY2(holdsWordsOf(page, total), qPrintable(total));
}

void TestFloorBook::eachMarkHoldsItsWholePrintout() {
    const QList<QStringList>& pages = exampleBook();
    QVERIFY(pages.size() > 3);
    const QStringList marks{u"J1"_s, u"J2"_s, u"J3"_s, u"J4"_s, u"B1"_s};
    for (qsizetype m = 0; m < marks.size(); ++m) {
        const QString& mark = marks[m];
        const QString project = dir_.filePath(mark + u".plx");
        const QString printout = dir_.filePath(mark + u".txt");
        QCOMPARE(cli({u"floor"_s, u"extract"_s, kExample, mark, u"--output"_s, project}).exitCode, 0);
        QCOMPARE(
            cli({u"print"_s, project, u"--output"_s, printout, u"--sections"_s, u"input,elastic,ultimate"_s}).exitCode,
            0);
        // The mark's pages: its drawing, then its printout up to the next mark's first page.
        const int first = firstPageOfMark(pages, mark);
        const int next =
            m + 1 < marks.size() ? firstPageOfMark(pages, marks[m + 1]) : firstPageHeaded(pages, kOrderTitle);
        QVERIFY(first > 0 && next > first + 1);
        for (int page = first; page < next; ++page)
            QVERIFY2(namesMark(footerOf(pages[page - 1]), mark), qPrintable(footerOf(pages[page - 1])));
        QStringList lines;
        for (int page = first + 1; page < next; ++page)
            lines += withoutFooters(pages[page - 1]);
        QCOMPARE(comparableLines(lines), comparableLines(codepage::decodeLines(contentsOf(printout))));
        // The drawing's page: the member labels and the bars of the checks.
        const QString drawing = pages[first - 1].join(u'\n');
        for (const QString& label : {u"ورق پايين"_s, u"نبشي بالا"_s, u"تنش کششي در عناصر کششي پايين تيرچه"_s})
            QVERIFY2(holdsWordsOf(drawing, label), qPrintable(mark + u": "_s + label));
    }
}

void TestFloorBook::marksThatDoNotPassAreShown() {
    const QString floor = dir_.filePath(u"mixed.plxf"_s);
    QCOMPARE(cli({u"floor"_s, u"add"_s, floor, fixture(u"acceptable"_s), u"--mark"_s, u"OK1"_s}).exitCode, 0);
    QCOMPARE(
        cli({u"floor"_s, u"add"_s, floor, fixture(u"startup"_s), u"--mark"_s, u"F1"_s, u"--count"_s, u"3"_s}).exitCode,
        0);
    QCOMPARE(cli({u"floor"_s, u"add"_s, floor, fixture(u"slab-too-thin"_s), u"--mark"_s, u"R1"_s}).exitCode, 0);
    const QString pdf = dir_.filePath(u"mixed.pdf"_s);
    const CliResult result = cli({u"floor"_s, u"book"_s, floor, u"--output"_s, pdf});
    QCOMPARE(result.exitCode, 1);
    // Each mark that does not pass is named, a refused one with why.
    QVERIFY2(result.err.contains(u"mark F1 does not pass (fails)"_s), qPrintable(result.err));
    QVERIFY2(result.err.contains(u"mark R1 does not pass (refused)"_s), qPrintable(result.err));
    QVERIFY(!result.err.contains(u"mark OK1"_s));

    const QList<QStringList> pages = pagesOf(pdf);
    QVERIFY(pages.size() > 4);
    const QString contents = pages[1].join(u'\n');
    QVERIFY(holdsWordsOf(contents, u"F1 تعداد 3 غير قابل قبول"_s));
    QVERIFY(holdsWordsOf(contents, u"R1 داده ها پذيرفته نشد"_s));
    // The refused mark's page: its verdict and the validation's message, as the schedule has it.
    const CliResult schedule = cli({u"floor"_s, u"schedule"_s, floor});
    QCOMPARE(schedule.exitCode, 1);
    const QString reason = schedule.messages().filter(u"mark R1: "_s).value(0).section(u": "_s, 2);
    QVERIFY(!reason.isEmpty());
    const int refused = firstPageOfMark(pages, u"R1"_s);
    QVERIFY(refused > 0);
    QCOMPARE(firstPageHeaded(pages, kOrderTitle), refused + 1);
    QVERIFY2(holdsWordsOf(pages[refused - 1].join(u'\n'), reason), qPrintable(reason));
    // The failing mark's printout ends with its verdict, in the book as in its print file.
    const int failing = firstPageOfMark(pages, u"F1"_s);
    QVERIFY(holdsWordsOf(pages[failing].join(u'\n') + pages.value(failing + 1).join(u'\n'), u"غير قابل قبول"_s));
}

void TestFloorBook::longFloorCountsEveryPage() {
    // Enough marks for the contents and the schedule to run over a page each.
    const QString floor = dir_.filePath(u"long.plxf"_s);
    QByteArray text = contentsOf(kExample);
    const qsizetype firstMark = text.indexOf("[mark J1]");
    const QByteArray mark = text.mid(firstMark, text.indexOf("[mark J2]") - firstMark);
    QByteArray bytes = text.left(firstMark);
    constexpr int kMarks = 70;
    for (int i = 1; i <= kMarks; ++i)
        bytes += QByteArray(mark).replace("[mark J1]", QByteArray(QByteArray("[mark M") + QByteArray::number(i) + "]"));
    writeFile(floor, bytes);
    const QString pdf = dir_.filePath(u"long.pdf"_s);
    QCOMPARE(cli({u"floor"_s, u"book"_s, floor, u"--output"_s, pdf}).exitCode, 0);
    const QList<QStringList> pages = pagesOf(pdf);
    QVERIFY(pages.size() > qsizetype(kMarks) * 2);
    for (qsizetype i = 0; i < pages.size(); ++i)
        QCOMPARE(pageNumbersOf(footerOf(pages[i])), std::pair(int(i + 1), int(pages.size())));
    // Every mark's first page as the contents give it, wherever on the contents' pages it stands.
    QStringList contents;
    int page = 2;
    for (; page <= pages.size() && holdsWordsOf(pages[page - 1].join(u' '), u"فهرست"_s); ++page)
        contents += withoutFooters(pages[page - 1]);
    QVERIFY2(page > 3, "the contents of 70 marks take more than a page");
    for (int i = 1; i <= kMarks; ++i) {
        const QString name = u"M"_s + QString::number(i);
        const QStringList lines = linesNaming(contents, name);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(wordsOf(lines.first()).contains(QString::number(firstPageOfMark(pages, name))),
                 qPrintable(lines.first()));
    }
    // The schedule's rows, on as many pages as they take, each mark once.
    QStringList schedule;
    for (; page <= pages.size() && holdsWordsOf(pages[page - 1].join(u' '), u"جدول تيرچه ها"_s); ++page)
        schedule += withoutFooters(pages[page - 1]);
    for (int i = 1; i <= kMarks; ++i)
        QCOMPARE(linesNaming(schedule, u"M"_s + QString::number(i)).size(), 1);
    QVERIFY(holdsWordsOf(schedule.join(u'\n'), u"تعداد تيرچه ها: "_s + QString::number(kMarks * 8)));
}

void TestFloorBook::bookEndsWithTheOrderList() {
    const QList<QStringList>& pages = exampleBook();
    QVERIFY(pages.size() > 3);
    const int order = firstPageHeaded(pages, kOrderTitle);
    const int plan = firstPageHeaded(pages, u"نقشه برش"_s);
    // After the last mark's pages, the order list and then its cutting plan to the book's end.
    QVERIFY(order > firstPageOfMark(pages, u"B1"_s));
    QVERIFY(plan > order);
    const QStringList contents = withoutFooters(pages[1]);
    for (const auto& [heading, page] : {std::pair(kOrderTitle, order), std::pair(u"نقشه برش"_s, plan)}) {
        // Named afresh: clang 14 cannot capture a structured binding in a lambda, as C++20 allows.
        const QString& title = heading;
        const auto line = std::find_if(contents.begin(), contents.end(),
                                       [&title](const QString& l) { return holdsWordsOf(l, title); });
        QVERIFY(line != contents.end());
        QVERIFY2(wordsOf(*line).contains(QString::number(page)), qPrintable(*line));
    }
    // Every profile to buy, as planox-cli order gives it for the floor: its profile, grade, pieces
    // and stock lengths.
    const CliResult json = cli({u"order"_s, kExample, u"--json"_s});
    QCOMPARE(json.exitCode, 0);
    QStringList lines;
    for (int page = order; page < plan; ++page)
        lines += withoutFooters(pages[page - 1]);
    const QJsonArray profiles = QJsonDocument::fromJson(json.out).object().value(u"profiles"_s).toArray();
    QVERIFY(!profiles.isEmpty());
    for (const auto& value : profiles) {
        const QJsonObject profile = value.toObject();
        const QString name = profile.value(u"profile"_s).toString();
        const QString grade = profile.value(u"grade"_s).toString();
        const auto row = std::find_if(lines.begin(), lines.end(),
                                      [&](const QString& l) { return l.contains(name) && holdsWordsOf(l, grade); });
        QVERIFY2(row != lines.end(), qPrintable(name + u' ' + grade));
        for (const char* key : {"count", "stockLengths"})
            QVERIFY2(wordsOf(*row).contains(QString::number(profile.value(QLatin1StringView(key)).toInt())),
                     qPrintable(*row));
    }
    QStringList planLines;
    for (int page = plan; page <= pages.size(); ++page)
        planLines += withoutFooters(pages[page - 1]);
    QVERIFY(holdsWordsOf(planLines.join(u' '), u"باقيمانده"_s));
}

void TestFloorBook::refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no output") << QStringList{u"floor"_s, u"book"_s, kExample} << u"--output"_s;
    QTest::newRow("output is the floor") << QStringList{u"floor"_s, u"book"_s, kExample, u"--output"_s, kExample}
                                         << u"is an input of the command"_s;
    QTest::newRow("no floor") << QStringList{u"floor"_s, u"book"_s, u"missing.plxf"_s, u"--output"_s, u"x.pdf"_s}
                              << u"missing.plxf"_s;
    QTest::newRow("not a floor") << QStringList{u"floor"_s, u"book"_s, fixture(u"acceptable"_s), u"--output"_s,
                                                u"x.pdf"_s}
                                 << u"PLANOX floor 1"_s;
    QTest::newRow("folder missing") << QStringList{u"floor"_s, u"book"_s, kExample, u"--output"_s,
                                                   u"no/such/folder/x.pdf"_s}
                                    << u"x.pdf"_s;
    QTest::newRow("bad price") << QStringList{u"floor"_s, u"book"_s,    kExample, u"--output"_s,
                                              u"x.pdf"_s, u"--price"_s, u"-1"_s}
                               << u"--price"_s;
}

void TestFloorBook::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliResult result = cli(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QVERIFY(!QFile::exists(dir_.filePath(u"x.pdf"_s)));
    QCOMPARE(contentsOf(kExample).left(14), QByteArray("PLANOX floor 1"));
}

void TestFloorBook::fullDiskLeavesNoBook() {
    const QString pdf = dir_.filePath(u"full.pdf"_s);
    writeFile(pdf, "the book before");
    CliRun run;
    run.arguments = {u"floor"_s, u"book"_s, kExample, u"--output"_s, pdf};
    run.workingDirectory = dir_.path();
    run.fileSizeLimit = 20000;
    const CliResult result = runCli(run);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(u"full.pdf"_s), qPrintable(result.err));
    // The old file is whole.
    QCOMPARE(contentsOf(pdf), QByteArray("the book before"));
}

QTEST_GUILESS_MAIN(TestFloorBook)
#include "tst_floorbook.moc"
