// SPDX-License-Identifier: GPL-3.0-or-later
// The golden cases of tests/data: for each folder, its project designed and printed as RUN and
// PRINT TABLES do, the report "natayej" and each print file compared byte for byte with the files
// the folder holds, and the messages of the run line by line.
#include "design/design.h"
#include "design/rundesign.h"
#include "design/validateall.h"
#include "model/application.h"
#include "project/projectfile.h"
#include "report/printfile.h"
#include "support/golden.h"
#include "support/recordingprompter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QDir dataFolder() { return QDir(QStringLiteral(PLANOX_TEST_DATA)); }

// "printfile-input-elastic" prints the input data and the elastic design.
PrintSections sectionsNamed(const QString& fileName) {
    const QStringList names = fileName.split(u'-').mid(1);
    return {names.contains(u"input"_s), names.contains(u"elastic"_s), names.contains(u"ultimate"_s)};
}

// The messages a run of the folder's project shows, one a line.
QStringList messagesOf(const QString& folder) {
    return QString::fromUtf8(contentsOf(folder + u"/messages")).split(u'\n', Qt::SkipEmptyParts);
}

FormState projectOf(const QString& folder) {
    QString message;
    const std::optional<FormState> form = readProjectFile(folder + u"/project.plx", &message);
    if (!form)
        qFatal("%s", qPrintable(message));
    return *form;
}

} // namespace

class TestGolden : public QObject {
    Q_OBJECT
private slots:
    void design_data();
    void design();
    void print_data();
    void print();
};

void TestGolden::design_data() {
    QTest::addColumn<QString>("folder");
    for (const QString& name : dataFolder().entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = dataFolder().filePath(name);
        if (QFileInfo::exists(folder + u"/natayej") || QFileInfo::exists(folder + u"/messages"))
            QTest::newRow(qPrintable(name)) << folder;
    }
}

void TestGolden::design() {
    QFETCH(QString, folder);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    RecordingPrompter prompter;
    Design session(prompter);
    FormState form = projectOf(folder);
    const QString report = work.filePath(kReportFileName);
    runDesign(session, form, report);

    // A case without a report ends before one is written.
    const QString expected = folder + u"/natayej";
    if (updatingGolden()) {
        QVERIFY(refreshGolden(expected, contentsOf(report), QFileInfo::exists(report)));
        const QStringList texts = prompter.texts();
        QVERIFY(refreshGolden(folder + u"/messages", (texts.join(u'\n') + u'\n').toUtf8(), !texts.isEmpty()));
    }
    QCOMPARE(QFileInfo::exists(report), QFileInfo::exists(expected));
    QCOMPARE(contentsOf(report), contentsOf(expected));
    QCOMPARE(prompter.texts(), messagesOf(folder));
    for (const RecordingPrompter::Message& message : prompter.messages)
        QCOMPARE(message.title, kAppTitle);
}

void TestGolden::print_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    for (const QString& name : dataFolder().entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir folder(dataFolder().filePath(name));
        for (const QString& file : folder.entryList({u"printfile-*"_s}, QDir::Files))
            QTest::newRow(qPrintable(name + u' ' + file)) << folder.path() << file;
    }
}

void TestGolden::print() {
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    RecordingPrompter prompter;
    Design session(prompter);
    FormState form = projectOf(folder);
    // PRINT TABLES validates the inputs before the dialog opens.
    QVERIFY(validateInputs(session, form));
    const QString printFile = work.filePath(kPrintFileName);
    QCOMPARE(writePrintFile(session, form, printFile, sectionsNamed(file)), PrintOutcome::Written);
    PLANOX_COMPARE_GOLDEN(contentsOf(printFile), folder + u'/' + file);
    // A printout closes with its verdict lines and shows no verdict box; a step's own message
    // (the node-spacing limit) it shows as a run does.
    QStringList shown = messagesOf(folder);
    shown.removeIf([](const QString& text) {
        return text == sectionVerdictText() || text == elasticVerdictText() || text == ultimateVerdictText();
    });
    QCOMPARE(prompter.texts(), shown);
}

QTEST_GUILESS_MAIN(TestGolden)
#include "tst_golden.moc"
