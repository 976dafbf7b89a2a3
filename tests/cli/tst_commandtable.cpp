// SPDX-License-Identifier: GPL-3.0-or-later
// The command table is the one source of the command line's usage, help and parsing: what
// planox-cli prints for --help, help COMMAND and COMMAND --help is what the table makes, every
// option of an entry is in its command's usage and is taken by the parser, and commands of
// several words are found by their longest name.
#include "commandtable.h"

#include "support/clirun.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString fixture(const QString& name) { return QStringLiteral(PLANOX_TEST_DATA) + u'/' + name + u"/project.plx"; }

// Each word of a name goes to the program as an argument of its own, as a shell would pass it:
// "floor add" becomes "floor" and "add".
QStringList words(const commandtable::Command& command) { return command.name().split(u' '); }

// A value an option takes: a number inside its range, 1 for any other kind.
QString inRange(const commandtable::Option& option) {
    // Options with choices get their first choice in everyOptionIsParsed() and don't come here, so
    // 1 only has to do for free values such as file names.
    if (option.kind != commandtable::ValueKind::Number && option.kind != commandtable::ValueKind::Count)
        return u"1"_s;
    const commandtable::NumberRange& r = option.range;
    // This start value is kept when the range has no finite lower bound.
    double value = 0.5;
    // The middle is taken rather than an end, because an end may itself be excluded: from 0 to 1
    // it gives 0.5. With a lower bound alone, half a unit above it serves the same purpose.
    if (std::isfinite(r.least) && std::isfinite(r.most))
        value = (r.least + r.most) / 2;
    else if (std::isfinite(r.least))
        value = r.least + 0.5;
    // A count has to be whole, so the value is rounded up: a range from 1 to 4 gives 2.5 and then
    // 3, and a lower bound of 1 alone gives 1.5 and then 2.
    if (option.kind == commandtable::ValueKind::Count)
        value = std::ceil(value);
    // The default format writes a whole double without a decimal point, 3.0 as "3", so a count
    // reads as an integer.
    return QString::number(value);
}

} // namespace

class TestCommandTable : public QObject {
    Q_OBJECT
private slots:
    void usageIsTheTables();
    void helpOfEveryCommand();
    void everyOptionInItsUsage();
    void everyOptionIsParsed();
    void longestNameFound();
    void choicesAndRanges();
};

void TestCommandTable::usageIsTheTables() {
    const CliResult result = runCli({u"--help"_s});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QString::fromUtf8(result.out), commandtable::usage());
    // The comparison above would also pass if usage() itself left a command out; this loop looks
    // for each of them by name.
    for (const commandtable::Command& command : commandtable::commands())
        QVERIFY2(result.out.contains(QByteArray("planox-cli " + command.name().toUtf8())), qPrintable(command.name()));
}

void TestCommandTable::helpOfEveryCommand() {
    for (const commandtable::Command& command : commandtable::commands()) {
        // The command named help is not asked to explain itself here, in either form.
        if (command.name() == u"help")
            continue;
        const QString expected = commandtable::help(command);
        const CliResult asked = runCli(QStringList{u"help"_s} + words(command));
        QCOMPARE(asked.exitCode, 0);
        QCOMPARE(QString::fromUtf8(asked.out), expected);
        // No project or other argument is given, so --help has to be answered before a missing
        // argument is complained about.
        const CliResult after = runCli(words(command) + QStringList{u"--help"_s});
        QCOMPARE(after.exitCode, 0);
        QCOMPARE(QString::fromUtf8(after.out), expected);
        // Each option has its line.
        for (const commandtable::Option& option : command.options)
            QVERIFY2(expected.contains(u"\n  "_s + QString::fromUtf8(option.name) + u' '), option.name);
    }
    // The first word of commands of several words explains each of them.
    const CliResult group = runCli({u"help"_s, u"floor"_s});
    QCOMPARE(group.exitCode, 0);
    QCOMPARE(QString::fromUtf8(group.out), commandtable::groupHelp({u"floor"_s}));
    // Each synopsis must appear exactly as synopsis() lays it out, line breaks included.
    for (const commandtable::Command* command : commandtable::startingWith({u"floor"_s}))
        QVERIFY(group.out.contains(commandtable::synopsis(*command).toUtf8()));
    QCOMPARE(runCli({u"floor"_s, u"--help"_s}).out, group.out);
    // No command is called build, which longestNameFound() checks on the table itself; here the
    // program has to say so on its error output.
    const CliResult unknown = runCli({u"help"_s, u"build"_s});
    QCOMPARE(unknown.exitCode, 2);
    QVERIFY(unknown.err.startsWith(u"planox-cli: no command build to explain"_s));
}

void TestCommandTable::everyOptionInItsUsage() {
    for (const commandtable::Command& command : commandtable::commands()) {
        const QString synopsis = commandtable::synopsis(command);
        // The space after the name means that a synopsis never ends with the bare name: something
        // to give the command follows.
        QVERIFY(synopsis.startsWith(u"planox-cli "_s + command.name() + u' '));
        for (const commandtable::Option& option : command.options) {
            QString shown = QString::fromUtf8(option.name);
            if (option.takesValue())
                shown += u' ' + commandtable::valueText(option);
            // A long synopsis is broken into lines and may part an option from its value.
            // simplified() turns each break and its indentation into one space, so the pair is
            // still found.
            QVERIFY2(synopsis.simplified().contains(shown), qPrintable(shown));
        }
        // The width is measured on the synopsis as laid out, before any folding of spaces.
        for (const QString& line : synopsis.split(u'\n'))
            QVERIFY2(line.size() <= 100, qPrintable(line));
    }
}

void TestCommandTable::everyOptionIsParsed() {
    // Each option of each command given twice is refused as given twice: the parser knows it by
    // its entry alone.
    for (const commandtable::Command& command : commandtable::commands()) {
        for (const commandtable::Option& option : command.options) {
            QStringList once{QString::fromUtf8(option.name)};
            // The value has to be acceptable, or the first message could be about the value and
            // not about the repetition.
            if (option.takesValue())
                once << (!option.choices.empty() ? QString::fromUtf8(option.choices.front()) : inRange(option));
            // The same project is passed whatever arguments the command takes, so the repetition
            // must be reported ahead of anything about them. An option with a value adds four
            // arguments here, a flag two.
            const CliResult result = runCli(words(command) + QStringList{fixture(u"startup"_s)} + once + once);
            QCOMPARE(result.exitCode, 2);
            QVERIFY2(result.messages().first() == u"planox-cli: "_s + once.first() + u" given twice",
                     qPrintable(result.err));
        }
    }
}

void TestCommandTable::longestNameFound() {
    // Starting from -1, which is no count of words, shows that find() wrote the result.
    qsizetype used = -1;
    const commandtable::Command* table = commandtable::find({u"table"_s, u"beam.plx"_s}, &used);
    QVERIFY(table);
    QCOMPARE(table->name(), u"table"_s);
    // Only the word of the name is counted; beam.plx is left over as the command's argument.
    QCOMPARE(used, 1);
    QVERIFY(!commandtable::find({u"build"_s}, &used));
    // A failed search sets the count as well: the 1 from the search before must not remain.
    QCOMPARE(used, 0);
    // Words are matched from the start of a name, so "floor size" does not count among the
    // commands starting with size.
    QCOMPARE(commandtable::startingWith({u"size"_s}).size(), std::size_t(1));
    QVERIFY(commandtable::startingWith({u"build"_s}).empty());
}

void TestCommandTable::choicesAndRanges() {
    // A caller that does not need the count of words passes null for it.
    const commandtable::Command* vibration = commandtable::find({u"vibration"_s}, nullptr);
    QVERIFY(vibration);
    const commandtable::Option* damping = commandtable::option(*vibration, u"--damping");
    QVERIFY(damping && damping->kind == commandtable::ValueKind::Number);
    QVERIFY(damping->range.contains(0.03));
    // Both ends are refused: the damping is a fraction strictly between 0 and 1.
    QVERIFY(!damping->range.contains(0));
    QVERIFY(!damping->range.contains(1));
    const commandtable::Option* occupancy = commandtable::option(*vibration, u"--occupancy");
    QVERIFY(occupancy && occupancy->choices.size() == 4);
    // A bar between the choices stands for one of them; the commas of --sections below stand for a
    // list, in which several can be given together.
    QCOMPARE(commandtable::valueText(*occupancy), u"office|residence|shopping|outdoor"_s);
    const commandtable::Command* print = commandtable::find({u"print"_s}, nullptr);
    QVERIFY(print && print->arguments.front().project);
    QCOMPARE(commandtable::valueText(*commandtable::option(*print, u"--sections")), u"input,elastic,ultimate"_s);
}

// The guiless main needs no display. The moc file is included after the class because a Q_OBJECT
// class defined in a .cpp file has its generated code compiled in that same file.
QTEST_GUILESS_MAIN(TestCommandTable)
#include "tst_commandtable.moc"
