// SPDX-License-Identifier: GPL-3.0-or-later
// planox-cli(1) against the command table: every command is in the manual's synopsis, with its
// arguments and options, and described with the same options; the manual names no command or
// option that the table does not hold.
#include "commandtable.h"

#include "support/clirun.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using OptionsByCommand = QMap<QString, QSet<QString>>;

// The command of a synopsis line: the lower-case words after the program's name ("floor add").
QString commandOf(const QString& rest) {
    // Reading stops at the first word that is not all lower-case letters, so " floor add FLOOR
    // [--json]" gives "floor add", and a text that opens with an option gives an empty name.
    QStringList words;
    for (const QString& word : rest.split(u' ', Qt::SkipEmptyParts)) {
        static const QRegularExpression commandWord(u"^[a-z]+$"_s);
        if (!commandWord.match(word).hasMatch())
            break;
        words << word;
    }
    return words.join(u' ');
}

// Collects the long options of a text, each once however often it is named. The lookbehind refuses
// dashes that follow a letter, digit, underscore or dash, so the inner dash of "--stock-angle"
// starts no second match. Dashes must already be unescaped, as manualText() leaves them.
QSet<QString> optionsIn(const QString& text) {
    QSet<QString> options;
    static const QRegularExpression option(u"(?<![\\w-])--[a-z][a-z-]*"_s);
    for (const QRegularExpressionMatch& match : option.globalMatch(text))
        options.insert(match.captured());
    return options;
}

// The commands of the table and the options each takes.
OptionsByCommand tableCommands() {
    OptionsByCommand commands;
    for (const commandtable::Command& command : commandtable::commands()) {
        // operator[] makes the entry even for a command without options, so its name still takes
        // part in the comparisons of keys.
        QSet<QString>& options = commands[command.name()];
        for (const commandtable::Option& option : command.options)
            options.insert(QString::fromUtf8(option.name));
    }
    return commands;
}

// The manual's roff with its escaped dashes read as dashes.
QString manualText() {
    QFile file(QStringLiteral(PLANOX_MANUAL));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).replace(u"\\-"_s, u"-"_s);
}

// Cuts a section from its heading up to the next one, or to the end of the text for the last; an
// unknown name gives an empty string. The newline after the heading stays in the result, and
// describedCommands() needs it to match an entry that follows the heading directly.
QString sectionOf(const QString& manual, const QString& name) {
    const qsizetype start = manual.indexOf(u"\n.SH "_s + name + u'\n');
    if (start < 0)
        return {};
    // Searching from start + 1 steps over this section's own heading.
    const qsizetype end = manual.indexOf(u"\n.SH "_s, start + 1);
    return manual.mid(start, end < 0 ? -1 : end - start);
}

// The synopsis: one command a paragraph, between line breaks, each opening with the program's
// name; the entries' text by command.
QMap<QString, QString> synopsisEntries(const QString& manual) {
    QMap<QString, QString> entries;
    for (const QString& entry : sectionOf(manual, u"SYNOPSIS"_s).split(u"\n.br\n"_s)) {
        const qsizetype at = entry.indexOf(u".B planox-cli"_s);
        if (at < 0)
            continue;
        // 13 is the length of ".B planox-cli"; what follows on that line holds the command's
        // words.
        const QString command = commandOf(entry.mid(at + 13).section(u'\n', 0, 0));
        // A line without a command, such as one with program options alone, is left out. Several
        // entries of one command are joined, so their options count together.
        if (!command.isEmpty())
            entries[command] += entry;
    }
    return entries;
}

// The descriptions: a tagged paragraph naming the command, its options in the indented block
// that follows.
OptionsByCommand describedCommands(const QString& manual) {
    OptionsByCommand commands;
    const QString section = sectionOf(manual, u"COMMANDS"_s);
    // The body runs over line ends up to the next tagged paragraph whose name starts with a
    // lower-case letter. An option's own ".TP" paragraph starts with a dash after ".B ", so it
    // stays inside its command's body.
    static const QRegularExpression entry(u"\\n\\.TP\\n\\.B ([a-z ]+)\\n((?:(?!\\n\\.TP\\n\\.B [a-z]).)*)"_s,
                                          QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& match : entry.globalMatch(section)) {
        const QString body = match.captured(2);
        const qsizetype block = body.indexOf(u".RS\n"_s);
        QSet<QString> options;
        // Only the first argument of a bold macro line counts: ".BI --price VALUE" gives --price,
        // while an option mentioned in running text gives nothing.
        if (block >= 0)
            for (const QString& line : body.mid(block, body.indexOf(u".RE"_s, block) - block).split(u'\n'))
                if (line.startsWith(u".B") && optionsIn(line.section(u' ', 1, 1)).size() == 1)
                    options += optionsIn(line.section(u' ', 1, 1));
        commands[match.captured(1).trimmed()] = options;
    }
    return commands;
}

} // namespace

// Both sides are reduced to options by command name, and the maps' sorted keys make the order of
// the table and of the manual irrelevant. The tests only read what initTestCase() has loaded.
class TestManualPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void synopsisHoldsEveryCommand();
    void synopsisNamesArgumentsAndValues();
    void everyCommandDescribed();
    void globalOptions();

private:
    OptionsByCommand program_;
    QString manual_;
};

// These checks keep the later ones from passing on nothing: an empty table and an unreadable
// manual would give equal, empty lists of commands. "floor add" also shows that names of two words
// come through.
void TestManualPage::initTestCase() {
    program_ = tableCommands();
    QVERIFY(program_.contains(u"design"_s));
    QVERIFY(program_.contains(u"floor add"_s));
    manual_ = manualText();
    QVERIFY(!manual_.isEmpty());
}

void TestManualPage::synopsisHoldsEveryCommand() {
    const QMap<QString, QString> synopsis = synopsisEntries(manual_);
    // Equal keys catch a command absent from either side; a failure ends the test here, before the
    // options are compared.
    QCOMPARE(QStringList(synopsis.keys()), QStringList(program_.keys()));
    for (auto it = program_.begin(); it != program_.end(); ++it)
        QVERIFY2(optionsIn(synopsis.value(it.key())) == it.value(), qPrintable(it.key()));
}

// Looks from the table to the manual only, for plain text within the command's own entry.
void TestManualPage::synopsisNamesArgumentsAndValues() {
    const QMap<QString, QString> synopsis = synopsisEntries(manual_);
    for (const commandtable::Command& command : commandtable::commands()) {
        const QString entry = synopsis.value(command.name());
        for (const commandtable::Argument& argument : command.arguments)
            QVERIFY2(entry.contains(QString::fromUtf8(argument.name)), argument.name);
        for (const commandtable::Option& option : command.options) {
            // An option with fixed choices must show each of them; another kind must show its
            // value's name, if it has one.
            if (option.kind == commandtable::ValueKind::Choice) {
                for (const char* choice : option.choices)
                    QVERIFY2(entry.contains(QString::fromUtf8(choice)), choice);
            } else if (option.valueName) {
                QVERIFY2(entry.contains(QString::fromUtf8(option.valueName)), option.valueName);
            }
        }
    }
}

void TestManualPage::everyCommandDescribed() {
    const OptionsByCommand described = describedCommands(manual_);
    QCOMPARE(QStringList(described.keys()), QStringList(program_.keys()));
    for (auto it = program_.begin(); it != program_.end(); ++it) {
        QStringList expected(it.value().begin(), it.value().end());
        QStringList found(described.value(it.key()).begin(), described.value(it.key()).end());
        // A QSet has no fixed order, so both lists are sorted before they are joined.
        expected.sort();
        found.sort();
        // The command's name is added to both texts so that a failure shows which command differs,
        // as in "--csv --json (cutlist)".
        QCOMPARE(found.join(u' ') + u" (" + it.key() + u')', expected.join(u' ') + u" (" + it.key() + u')');
    }
}

void TestManualPage::globalOptions() {
    const QString options = sectionOf(manual_, u"OPTIONS"_s);
    for (const commandtable::Option& option : commandtable::programOptions()) {
        QVERIFY2(options.contains(QString::fromUtf8(option.name)), option.name);
        // Each program option must also work alone, with no command after it, and exit with 0.
        QCOMPARE(runCli({QString::fromUtf8(option.name)}).exitCode, 0);
    }
}

QTEST_GUILESS_MAIN(TestManualPage)
#include "tst_manualpage.moc"
