// SPDX-License-Identifier: GPL-3.0-or-later
// planox-cli(1) against the program: every command of the usage text is in the manual's synopsis
// and described, with the same options, and the manual names no command or option the program
// does not take.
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
    QStringList words;
    for (const QString& word : rest.split(u' ', Qt::SkipEmptyParts)) {
        static const QRegularExpression commandWord(u"^[a-z]+$"_s);
        if (!commandWord.match(word).hasMatch())
            break;
        words << word;
    }
    return words.join(u' ');
}

QSet<QString> optionsIn(const QString& text) {
    QSet<QString> options;
    static const QRegularExpression option(u"(?<![\\w-])--[a-z][a-z-]*"_s);
    for (const QRegularExpressionMatch& match : option.globalMatch(text))
        options.insert(match.captured());
    return options;
}

// The commands of `planox-cli --help` and the options each takes; continuation lines belong to
// the command above them.
OptionsByCommand usageCommands(const QString& usage) {
    OptionsByCommand commands;
    QString current;
    for (const QString& line : usage.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u"planox-cli ")) {
            current = commandOf(trimmed.mid(11));
            if (current.isEmpty())
                continue; // --help, --version
            commands[current] += optionsIn(trimmed);
        } else if (trimmed.startsWith(u'[') && !current.isEmpty()) {
            commands[current] += optionsIn(trimmed);
        } else {
            current.clear();
        }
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

QString sectionOf(const QString& manual, const QString& name) {
    const qsizetype start = manual.indexOf(u"\n.SH "_s + name + u'\n');
    if (start < 0)
        return {};
    const qsizetype end = manual.indexOf(u"\n.SH "_s, start + 1);
    return manual.mid(start, end < 0 ? -1 : end - start);
}

// The synopsis: one command a paragraph, between line breaks, each opening with the program's name.
OptionsByCommand synopsisCommands(const QString& manual) {
    OptionsByCommand commands;
    for (const QString& entry : sectionOf(manual, u"SYNOPSIS"_s).split(u"\n.br\n"_s)) {
        const qsizetype at = entry.indexOf(u".B planox-cli"_s);
        if (at < 0)
            continue;
        const QString firstLine = entry.mid(at + 13).section(u'\n', 0, 0);
        const QString command = commandOf(firstLine);
        if (!command.isEmpty())
            commands[command] += optionsIn(entry);
    }
    return commands;
}

// The descriptions: a tagged paragraph naming the command, its options in the indented block
// that follows.
OptionsByCommand describedCommands(const QString& manual) {
    OptionsByCommand commands;
    const QString section = sectionOf(manual, u"COMMANDS"_s);
    static const QRegularExpression entry(u"\\n\\.TP\\n\\.B ([a-z ]+)\\n((?:(?!\\n\\.TP\\n\\.B [a-z]).)*)"_s,
                                          QRegularExpression::DotMatchesEverythingOption);
    for (const QRegularExpressionMatch& match : entry.globalMatch(section)) {
        const QString body = match.captured(2);
        const qsizetype block = body.indexOf(u".RS\n"_s);
        QSet<QString> options;
        if (block >= 0)
            for (const QString& line : body.mid(block, body.indexOf(u".RE"_s, block) - block).split(u'\n'))
                if (line.startsWith(u".B") && optionsIn(line.section(u' ', 1, 1)).size() == 1)
                    options += optionsIn(line.section(u' ', 1, 1));
        commands[match.captured(1).trimmed()] = options;
    }
    return commands;
}

} // namespace

class TestManualPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void synopsisHoldsEveryCommand();
    void everyCommandDescribed();
    void globalOptions();

private:
    OptionsByCommand program_;
    QString manual_;
};

void TestManualPage::initTestCase() {
    const CliResult help = runCli({u"--help"_s});
    QCOMPARE(help.exitCode, 0);
    program_ = usageCommands(QString::fromUtf8(help.out));
    QVERIFY(program_.contains(u"design"_s));
    QVERIFY(program_.contains(u"floor add"_s));
    manual_ = manualText();
    QVERIFY(!manual_.isEmpty());
}

void TestManualPage::synopsisHoldsEveryCommand() {
    const OptionsByCommand synopsis = synopsisCommands(manual_);
    QCOMPARE(QStringList(synopsis.keys()), QStringList(program_.keys()));
    for (auto it = program_.begin(); it != program_.end(); ++it)
        QVERIFY2(synopsis.value(it.key()) == it.value(), qPrintable(it.key()));
}

void TestManualPage::everyCommandDescribed() {
    const OptionsByCommand described = describedCommands(manual_);
    QCOMPARE(QStringList(described.keys()), QStringList(program_.keys()));
    for (auto it = program_.begin(); it != program_.end(); ++it) {
        QStringList expected(it.value().begin(), it.value().end());
        QStringList found(described.value(it.key()).begin(), described.value(it.key()).end());
        expected.sort();
        found.sort();
        QCOMPARE(found.join(u' ') + u" (" + it.key() + u')', expected.join(u' ') + u" (" + it.key() + u')');
    }
}

void TestManualPage::globalOptions() {
    const QString options = sectionOf(manual_, u"OPTIONS"_s);
    for (const QString& option : {u"--help"_s, u"--version"_s}) {
        QVERIFY2(options.contains(option), qPrintable(option));
        QCOMPARE(runCli({option}).exitCode, 0);
    }
}

QTEST_GUILESS_MAIN(TestManualPage)
#include "tst_manualpage.moc"
