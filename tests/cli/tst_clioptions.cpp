// SPDX-License-Identifier: GPL-3.0-or-later
// The rules every option of planox-cli keeps: an option's name is never the value of the one
// before it, every numeric option reads numbers as the fields do, a span range is refused before
// any work when it is degenerate, too long or beyond what the design can compute, what the
// command line prints stays bounded in width, and a text from the user is echoed with its control
// characters made visible.
#include "model/formstate.h"
#include "project/projectfile.h"
#include "support/clirun.h"
#include "support/testfiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// PLANOX_TEST_DATA must be a string literal set by the build, since QStringLiteral takes nothing
// else. The name picks a folder and the project inside it is project.plx in each, so
// fixture(u"startup"_s) ends in /startup/project.plx. Tests pass this path straight to the
// program; a test that needs other contents writes its own copy through project().
QString fixture(const QString& name) { return QStringLiteral(PLANOX_TEST_DATA) + u'/' + name + u"/project.plx"; }

} // namespace

// Qt Test finds the private slots through the meta-object and calls a slot ending in _data before
// its namesake, which then runs once per row. Each function fetches columns by the exact names and
// types its _data slot added, so a renamed column must change in both. The helpers below stay
// outside the slots section so that they are not run as tests.
class TestCliOptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void optionNameIsNoValue_data();
    void optionNameIsNoValue();
    void numberSyntax_data();
    void numberSyntax();
    void refusedNumbers_data();
    void refusedNumbers();
    void spanRanges_data();
    void spanRanges();
    void absurdPriceIsRefused();
    void boundedWidths_data();
    void boundedWidths();
    void controlCharactersShown_data();
    void controlCharactersShown();

private:
    // Every run is handed the temporary directory, the same one optionNameIsNoValue searches for
    // stray files and the one the relative output names in the rows depend on.
    CliResult run(const QStringList& arguments) { return runCli(arguments, dir_.path()); }
    QString project(const QString& name, const QByteArray& extraLines);

    // Created with the test object and removed with it, so files made by one row are still there
    // for later rows and functions. Names reused between rows must therefore tolerate an existing
    // file.
    QTemporaryDir dir_;
};

// When this check fails, Qt Test runs none of the other test functions, so they can use dir_
// without testing it again.
void TestCliOptions::initTestCase() { QVERIFY(dir_.isValid()); }

// The extra lines go directly after the fixture's last byte with no separator, so the fixture has
// to end in a line break and the caller supplies the line endings of what it adds.
QString TestCliOptions::project(const QString& name, const QByteArray& extraLines) {
    QString path = dir_.filePath(name);
    writeFile(path, contentsOf(fixture(u"startup"_s)) + extraLines);
    return path;
}

void TestCliOptions::optionNameIsNoValue_data() {
    QTest::addColumn<QStringList>("arguments"); // after the command and its project
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    // Were --csv taken as the value, the table would go to a file of that name; the search for
    // "--*" at the end of the test looks for exactly that.
    QTest::newRow("--output --csv") << QStringList{u"--spans"_s, u"3:4:1"_s,    u"--live"_s,
                                                   u"200"_s,     u"--output"_s, u"--csv"_s}
                                    << u"table"_s << u"planox-cli: option --output needs a value"_s;
    QTest::newRow("--spans --live 150") << QStringList{u"--spans"_s, u"--live"_s, u"150"_s} << u"table"_s
                                        << u"planox-cli: option --spans needs a value"_s;
    QTest::newRow("--report --summary") << QStringList{u"--report"_s, u"--summary"_s} << u"design"_s
                                        << u"planox-cli: option --report needs a value"_s;
    // Here nothing at all follows the option, so the list of arguments ends where a value is
    // expected.
    QTest::newRow("--top at the end") << QStringList{u"--top"_s} << u"size"_s
                                      << u"planox-cli: option --top needs a value"_s;
    // A negative number is a value, judged by its option's own range.
    QTest::newRow("--damping -0.1") << QStringList{u"--damping"_s, u"-0.1"_s} << u"vibration"_s
                                    << u"planox-cli: --damping needs a fraction above 0 and below 1, such as 0.03, "
                                       u"not \"-0.1\""_s;
}

void TestCliOptions::optionNameIsNoValue() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, command);
    QFETCH(QString, message);
    // The command comes first and its project second, which is why the rows carry only what
    // follows them.
    const CliResult cli = run(QStringList{command, fixture(u"startup"_s)} + arguments);
    // Exit code 2 is what these tests expect of a refused command line, as opposed to the 0 or 1
    // of a run that did its work.
    QCOMPARE(cli.exitCode, 2);
    QCOMPARE(cli.messages().first(), message);
    QVERIFY(cli.out.isEmpty());
    // Nothing named after an option was made.
    QCOMPARE(QDir(dir_.path()).entryList({u"--*"_s}, QDir::Files), QStringList());
}

void TestCliOptions::numberSyntax_data() {
    QTest::addColumn<QStringList>("plain");   // the numbers in Latin digits without an exponent
    QTest::addColumn<QStringList>("written"); // the same numbers as a field would also take them
    const QString p = fixture(u"startup"_s);
    QTest::newRow("vibration --live 1e3") << QStringList{u"vibration"_s, p, u"--live"_s, u"1000"_s, u"--json"_s}
                                          << QStringList{u"vibration"_s, p, u"--live"_s, u"1e3"_s, u"--json"_s};
    // The decimal point in the second list is the Arabic decimal separator, not a full stop, so
    // both the digits and the separator have to be understood.
    QTest::newRow("vibration, Persian digits")
        << QStringList{u"vibration"_s, p, u"--live"_s, u"200"_s, u"--floor-width"_s, u"6.5"_s, u"--json"_s}
        << QStringList{u"vibration"_s, p, u"--live"_s, u"۲۰۰"_s, u"--floor-width"_s, u"۶٫۵"_s, u"--json"_s};
    QTest::newRow("vibration --damping 3e-2") << QStringList{u"vibration"_s, p, u"--damping"_s, u"0.03"_s, u"--json"_s}
                                              << QStringList{u"vibration"_s, p, u"--damping"_s, u"3e-2"_s, u"--json"_s};
    // The colons and the comma stay ASCII while the numbers between them change script, so each
    // list must be split first and its parts read afterwards. The load list mixes both spellings:
    // its second entry, 3e2, is 300.
    QTest::newRow("table, Arabic-Indic digits and an exponent")
        << QStringList{u"table"_s,     p,       u"--spans"_s, u"3:4:0.5"_s, u"--live"_s, u"200,300"_s,
                       u"--heights"_s, u"25"_s, u"--price"_s, u"2000"_s,    u"--json"_s}
        << QStringList{u"table"_s,     p,       u"--spans"_s, u"٣:٤:٠٫٥"_s, u"--live"_s, u"٢٠٠,3e2"_s,
                       u"--heights"_s, u"۲۵"_s, u"--price"_s, u"2e3"_s,     u"--json"_s};
    const QString floor = QStringLiteral(PLANOX_EXAMPLES) + u"/floor-apartment.plxf";
    // Both runs write the same output name, so a message that mentions the file is the same in
    // each. The second run finds the file of the first already there.
    QTest::newRow("floor size --types") << QStringList{u"floor"_s,      u"size"_s,    floor, u"--output"_s,
                                                       u"sized.plxf"_s, u"--types"_s, u"2"_s}
                                        << QStringList{u"floor"_s,      u"size"_s,    floor, u"--output"_s,
                                                       u"sized.plxf"_s, u"--types"_s, u"۲"_s};
    QTest::newRow("size --top and --price") << QStringList{u"size"_s, p, u"--top"_s, u"3"_s, u"--price"_s, u"1500"_s}
                                            << QStringList{u"size"_s, p, u"--top"_s, u"۳"_s, u"--price"_s, u"1.5e3"_s};
}

void TestCliOptions::numberSyntax() {
    QFETCH(QStringList, plain);
    QFETCH(QStringList, written);
    const CliResult expected = run(plain);
    const CliResult got = run(written);
    // Without this guard two identical refusals would compare equal and the row would pass with no
    // number ever read. Both 0 and 1 count as a run that was carried out.
    QVERIFY2(expected.exitCode == 0 || expected.exitCode == 1, qPrintable(expected.err));
    QCOMPARE(got.exitCode, expected.exitCode);
    QCOMPARE(got.err, expected.err);
    QCOMPARE(got.out, expected.out);
}

void TestCliOptions::refusedNumbers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // the whole first line
    const QString p = fixture(u"startup"_s);
    // The fraction is refused and not cut down to 2.
    QTest::newRow("--top of a fraction") << QStringList{u"size"_s, p, u"--top"_s, u"2.5"_s}
                                         << u"planox-cli: --top needs a whole number from 1 to 1000000000, not "
                                            u"\"2.5\""_s;
    QTest::newRow("--top in words") << QStringList{u"size"_s, p, u"--top"_s, u"ten"_s}
                                    << u"planox-cli: --top needs a whole number from 1 to 1000000000, not \"ten\""_s;
    // The leading 50 must not be enough: the whole text has to be a number.
    QTest::newRow("--live with a unit") << QStringList{u"vibration"_s, p, u"--live"_s, u"50kg"_s}
                                        << u"planox-cli: --live needs a finite load of 0 kg/m2 or more, such as 50, "
                                           u"not \"50kg\""_s;
    // The largest double is about 1.8e308, so 1e400 has no finite value.
    QTest::newRow("--floor-width too large for a double")
        << QStringList{u"vibration"_s, p, u"--floor-width"_s, u"1e400"_s}
        << u"planox-cli: --floor-width needs a finite width above 0 in metres, such as 6.5, not \"1e400\""_s;
    // The comma separates loads, so "2,5;3" splits into "2" and "5;3". The first is a good number,
    // and the message quotes only the part that failed.
    QTest::newRow("--live of a table, a decimal comma")
        << QStringList{u"table"_s, p, u"--spans"_s, u"3:4:1"_s, u"--live"_s, u"2,5;3"_s}
        << u"planox-cli: --live \"5;3\" is not a number: needs numbers in kg/m² separated by commas, such as "
           u"200,300,400"_s;
    // The exponent itself is fine here: 1e9 is a whole number and the very top of the range of
    // --top. It is refused because each option has its own range, and this one ends at 1000.
    QTest::newRow("--types beyond the marks a floor holds")
        << QStringList{u"floor"_s,    u"size"_s,       QStringLiteral(PLANOX_EXAMPLES) + u"/floor-apartment.plxf",
                       u"--output"_s, u"sized.plxf"_s, u"--types"_s,
                       u"1e9"_s}
        << u"planox-cli: --types needs a whole number from 1 to 1000, not \"1e9\""_s;
    // Zero lies just outside the range, while the upper end belongs to it: absurdPriceIsRefused
    // runs with 1e12 itself.
    QTest::newRow("--price of nothing") << QStringList{u"size"_s, p, u"--price"_s, u"0"_s}
                                        << u"planox-cli: --price needs a positive price of steel per kg, at most "
                                           u"1e+12, not \"0\""_s;
}

void TestCliOptions::refusedNumbers() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliResult cli = run(arguments);
    QCOMPARE(cli.exitCode, 2);
    QCOMPARE(cli.messages().first(), message);
    QVERIFY(cli.out.isEmpty());
}

void TestCliOptions::spanRanges_data() {
    QTest::addColumn<QString>("spans");
    QTest::addColumn<QString>("message"); // the whole first line
    const QString why = u"با مقادير وارد شده محاسبه ممکن نيست (تقسيم بر صفر يا عددي بي نهايت). لطفا ورودي ها را "
                        u"اصلاح نماييد"_s;
    // The count is harmless, (1e301 - 1e300) / 1e299 + 1 = 91 spans, so the limit of 1000 does not
    // stop it. The refusal has to come from trying the design at the first span.
    QTest::newRow("spans the design cannot compute")
        << u"1e300:1e301:1e299"_s
        << u"planox-cli: --spans 1e300:1e301:1e299: the design cannot be computed at a span of 1e+300 m: "_s + why;
    // A count this large fits no integer type, so the message gives it as an approximate number.
    QTest::newRow("too many to count") << u"1:1e300:1"_s
                                       << u"planox-cli: --spans gives about 1e+300 spans; a table holds at most "
                                          u"1000"_s;
    // Both ends are counted: (20.01 - 1) / 0.01 + 1 = 1902.
    QTest::newRow("too many, counted") << u"1:20.01:0.01"_s
                                       << u"planox-cli: --spans gives 1902 spans; a table holds at most 1000"_s;
    // TO is kept as the span field keeps it, 11, and the count checked is the count computed.
    QTest::newRow("one span beyond the limit")
        << u"1:10.99999:0.01"_s << u"planox-cli: --spans gives 1001 spans; a table holds at most 1000"_s;
    QTest::newRow("TO below FROM") << u"5:3:0.5"_s << u"planox-cli: --spans TO 3 is below FROM 5"_s;
    QTest::newRow("STEP of zero") << u"1:2:0"_s << u"planox-cli: --spans STEP must be a positive number of metres"_s;
    // The step is above zero, so the check for a positive step lets it through; the message
    // expected is about the step and not about the huge count it would give.
    QTest::newRow("STEP finer than the field")
        << u"1:2:1e-300"_s << u"planox-cli: --spans STEP 1e-300 is finer than the span field's 0.01 m"_s;
    // Number parsers commonly accept nan and inf as doubles, so reading the text is not enough and
    // finiteness must be checked for each of the three parts.
    QTest::newRow("FROM not a number")
        << u"nan:2:1"_s
        << u"planox-cli: --spans FROM \"nan\" is not a finite number; FROM:TO:STEP are three numbers in metres such "
           u"as 3:8:0.25"_s;
    QTest::newRow("TO not finite")
        << u"1:inf:1"_s
        << u"planox-cli: --spans TO \"inf\" is not a finite number; FROM:TO:STEP are three numbers in metres such "
           u"as 3:8:0.25"_s;
    QTest::newRow("STEP beyond a double")
        << u"1:2:1e999"_s
        << u"planox-cli: --spans STEP \"1e999\" is not a finite number; FROM:TO:STEP are three numbers in metres "
           u"such as 3:8:0.25"_s;
    QTest::newRow("one number") << u"nan"_s
                                << u"planox-cli: --spans needs FROM:TO:STEP, three numbers in metres such as "
                                   u"3:8:0.25"_s;
}

void TestCliOptions::spanRanges() {
    QFETCH(QString, spans);
    QFETCH(QString, message);
    // The load is fixed and valid, so the span range is the only thing left to refuse.
    const CliResult cli = run({u"table"_s, fixture(u"startup"_s), u"--spans"_s, spans, u"--live"_s, u"200"_s});
    QCOMPARE(cli.exitCode, 2);
    QCOMPARE(cli.messages().first(), message);
    QVERIFY(cli.out.isEmpty());
    // The usage follows, and nothing says that no section passes.
    QVERIFY(cli.err.contains(u"usage:"_s));
    QVERIFY(!cli.err.contains(u"no section"_s));
}

void TestCliOptions::absurdPriceIsRefused() {
    // A price so high that a cost per m² would not be a finite number is refused up front; the
    // dearest price taken still makes exports that every reader takes.
    const QStringList table{u"table"_s, fixture(u"startup"_s), u"--spans"_s, u"3:4:1"_s, u"--live"_s, u"200"_s};
    // 3e307 is itself a finite double, so it reads as a number, but at 6 kg/m² the cost would be
    // 1.8e308, just past the largest double.
    const CliResult refused = run(table + QStringList{u"--price"_s, u"3e307"_s, u"--json"_s});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.messages().first().contains(u"--price"_s), qPrintable(refused.err));

    const CliResult dearest = run(table + QStringList{u"--price"_s, u"1e12"_s, u"--json"_s});
    QCOMPARE(dearest.exitCode, 0);
    QJsonParseError error{};
    // JSON has no way to write an infinity or a NaN, so parsing without an error also shows that
    // the costs stayed finite.
    const QJsonArray cells = QJsonDocument::fromJson(dearest.out, &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // A cost above the price of one kilogram shows that the price really entered the result.
    QVERIFY(cells.first().toObject()[u"costPerArea"].toDouble() > 1e12);
    const CliResult size = run({u"size"_s, fixture(u"startup"_s), u"--price"_s, u"1e12"_s, u"--json"_s});
    // The parse fills error again, so the check below speaks of this second export.
    QCOMPARE(QJsonDocument::fromJson(size.out, &error).array().size(), 10);
    QCOMPARE(error.error, QJsonParseError::NoError);
}

void TestCliOptions::boundedWidths_data() {
    QTest::addColumn<QStringList>("arguments"); // after the command and its project
    QTest::addColumn<QString>("command");
    QTest::newRow("design --summary") << QStringList{u"--summary"_s} << u"design"_s;
    QTest::newRow("vibration") << QStringList{} << u"vibration"_s;
    QTest::newRow("table, priced") << QStringList{u"--spans"_s, u"3:4:1"_s,   u"--live"_s,
                                                  u"200"_s,     u"--price"_s, u"1e12"_s}
                                   << u"table"_s;
    QTest::newRow("size, priced") << QStringList{u"--price"_s, u"1e12"_s} << u"size"_s;
}

void TestCliOptions::boundedWidths() {
    // A damping written out in full, three hundred zeros after the point: accepted, as it lies
    // above 0 and below 1, and its ratios are far beyond any column.
    QFETCH(QStringList, arguments);
    QFETCH(QString, command);
    // The value is 1e-301, still above the smallest normal double of about 2.2e-308, so it does
    // not turn into zero when read.
    const QByteArray damping = "vibration.damping=0." + QByteArray(300, '0') + "1\r\n";
    const QString path = project(u"tiny-damping.plx"_s, damping);
    const CliResult cli = run(QStringList{command, path} + arguments);
    QVERIFY2(cli.exitCode == 0 || cli.exitCode == 1, qPrintable(cli.err));
    // Decoding first makes size() count characters of text and not UTF-8 bytes, so non-ASCII units
    // such as m² do not inflate the width.
    const QStringList lines = QString::fromUtf8(cli.out).split(u'\n', Qt::SkipEmptyParts);
    // Guards against a loop over nothing and makes lines[1] below safe to index.
    QVERIFY(lines.size() > 2);
    for (const QString& line : lines)
        QVERIFY2(line.size() <= 130, qPrintable(line));
    if (command == u"design") {
        // The columns stay aligned: the three numbers of every check end where the first check's do.
        auto ends = [](const QString& line) {
            // Collects the index of the space after each run of non-space characters, three at
            // most: "ab  1.0 x" gives 2 and 7. A run that reaches the end of the line has no space
            // after it and is not recorded.
            QList<qsizetype> at;
            for (qsizetype i = 1; i < line.size() && at.size() < 3; ++i)
                if (line[i] == u' ' && line[i - 1] != u' ')
                    at << i;
            return at;
        };
        // The first line is left out and the second sets the pattern. The lists are compared
        // whole, so a line with fewer ends than the pattern fails too.
        const QList<qsizetype> first = ends(lines[1]);
        for (const QString& line : lines.mid(1))
            if (!line.startsWith(u"estimates"_s))
                QVERIFY2(ends(line) == first, qPrintable(line));
        // Shows that the row did produce numbers large enough for exponent form; otherwise the
        // width limit would have been met without being tried.
        QVERIFY(cli.out.contains("e+"));
    }
    if (command == u"vibration") {
        // JSON keeps the full double.
        const CliResult json = run({u"vibration"_s, path, u"--json"_s});
        // The bound of 1e290 leaves room below the roughly 1e301 that dividing by the damping
        // brings in, while a value shortened or capped for a column would fall short.
        const QJsonObject object = QJsonDocument::fromJson(json.out).object();
        QVERIFY(object[u"acceleration"].toDouble() > 1e290);
    }
}

void TestCliOptions::controlCharactersShown_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("shown"); // what the message shows of the text
    const QString p = fixture(u"startup"_s);
    // The escape character is expected back as the four visible characters \x1b, with the rest of
    // the text unchanged.
    QTest::newRow("a project's path") << QStringList{u"design"_s, dir_.filePath(u"no\x1b[2Jsuch.plx"_s)}
                                      << u"no\\x1b[2Jsuch.plx"_s;
    QTest::newRow("an output's path") << QStringList{u"print"_s,      p,         u"--output"_s, u"missing\x07/out"_s,
                                                     u"--sections"_s, u"input"_s}
                                      << u"missing\\x07/out"_s;
    QTest::newRow("an unknown option") << QStringList{u"size"_s, p, u"--to\x1bp"_s} << u"--to\\x1bp"_s;
    QTest::newRow("an unknown command") << QStringList{u"si\x08ze"_s, p} << u"si\\x08ze"_s;
    // The literal is split because a hex escape takes every hex digit that follows: in one piece,
    // the c and e would become part of the character's code. The load list below is split before
    // its zeros for the same reason.
    QTest::newRow("a value") << QStringList{u"vibration"_s, p, u"--occupancy"_s,
                                            u"off\x1b"
                                            "ce"_s}
                             << u"off\\x1bce"_s;
    // FLOOR stands for a copy of the example floor.
    QTest::newRow("a floor's mark") << QStringList{u"floor"_s, u"remove"_s, u"FLOOR"_s, u"J\x1b[1m"_s}
                                    << u"J\\x1b[1m"_s;
    QTest::newRow("a list of live loads") << QStringList{u"table"_s,
                                                         p,
                                                         u"--spans"_s,
                                                         u"3:4:1"_s,
                                                         u"--live"_s,
                                                         u"2\x7f"
                                                         "00"_s}
                                          << u"2\\x7f00"_s;
}

void TestCliOptions::controlCharactersShown() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, shown);
    const QString floor = dir_.filePath(u"floor.plxf"_s);
    if (arguments.contains(u"FLOOR"_s)) {
        // The command under test removes something from a floor, so it gets a fresh copy and the
        // shared example is left alone.
        writeFile(floor, contentsOf(QStringLiteral(PLANOX_EXAMPLES) + u"/floor-apartment.plxf"));
        arguments.replaceInStrings(u"FLOOR"_s, floor);
    }
    const CliResult cli = run(arguments);
    // The rows fail for different reasons, some on the command line and some on a file, so any
    // code from 2 up is accepted.
    QVERIFY(cli.exitCode >= 2);
    QVERIFY2(cli.messages().first().contains(shown), qPrintable(cli.err));
    // Checks the whole error text and not just the first message, since the usage or a later line
    // could repeat the raw characters. Line breaks are the one exception.
    for (const QChar c : cli.err)
        QVERIFY2(c == u'\n' || c.unicode() >= 0x20, qPrintable(cli.err));
}

// Runs under QCoreApplication, so the test needs no display. The .moc include after it is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCliOptions)
#include "tst_clioptions.moc"
