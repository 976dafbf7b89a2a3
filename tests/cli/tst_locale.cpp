// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's locale plays no part: the report, the print file and the project file have the
// same bytes, and a number field reads the same, in the "C", German and Persian locales. German
// writes a decimal comma, Persian its own digits and decimal separator, so any number written or
// read through a locale shows.
//
// Qt's default locale is set in-process everywhere. The C library's locale needs the locale's
// data: the system's where it is installed, otherwise data built here with localedef from the
// locale sources; where neither can be had, only that part is skipped.
#include "design/design.h"
#include "design/rundesign.h"
#include "model/readoperations.h"
#include "project/projectfile.h"
#include "report/printfile.h"
#include "support/clirun.h"
#include "support/recordingprompter.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// A joist whose report shows numbers of every kind: fractions, thousands and negative values;
// its floor-vibration settings are fractions too.
FormState joist() {
    FormState form = FormState::startup();
    form.text(Field::Span) = u"4.567"_s;
    form.text(Field::DeadLoad) = u"512.5"_s;
    form.vibration.damping = 0.045;
    form.vibration.liveLoad = 37.5;
    form.vibration.floorWidth = 7.25;
    return form;
}

// What the core writes and reads for the same inputs; compared whole between locales.
struct Written {
    QByteArray project;
    QByteArray report;
    QByteArray print;
    QStringList fieldTexts;
    QList<double> fieldValues;

    bool operator==(const Written&) const = default;
};

const QStringList kTyped = {u"4.567"_s, u"22.56"_s, u"1,5"_s, u"1.234,5"_s, u"۲۲٫۵"_s, u"1e3"_s, u"-0.25"_s};

Written writeEverything() {
    Written written;
    QTemporaryDir dir;
    RecordingPrompter prompter;
    Design design(prompter);
    FormState form = joist();
    const QString project = dir.filePath(u"beam.plx"_s);
    saveProjectFile(project, form, nullptr);
    // A project read back designs the same joist.
    std::optional<FormState> opened = readProjectFile(project, nullptr);
    if (opened) {
        written.project = contentsOf(project);
        runDesign(design, *opened, dir.filePath(kReportFileName));
        writePrintFile(design, *opened, dir.filePath(kPrintFileName), {true, true, true});
        written.report = contentsOf(dir.filePath(kReportFileName));
        written.print = contentsOf(dir.filePath(kPrintFileName));
    }
    for (const QString& typed : kTyped) {
        Design reader(prompter);
        FormState field = FormState::startup();
        field.text(Field::DeadLoad) = typed;
        readField(reader.input, reader.prompter, field, Field::DeadLoad);
        written.fieldTexts << field.text(Field::DeadLoad);
        written.fieldValues << reader.input.deadLoad;
    }
    return written;
}

// The C library's name of a locale, and whether its data can be had.
QByteArray cName(const QString& name) { return (name + u".UTF-8").toLatin1(); }

} // namespace

class TestLocale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void qtLocale_data();
    void qtLocale();
    void cLibraryLocale_data();
    void cLibraryLocale();
    void commandLine_data();
    void commandLine();

private:
    // A folder for LOCPATH when the system lacks a locale but its sources are there.
    bool haveCLocale(const QString& name);
    QByteArray runInLocale(const QString& name, const QStringList& arguments, const QString& output,
                           bool standardOutput = false);

    Written reference_;
    QByteArray vibrationReference_; // planox-cli vibration --json in the "C" locale
    QTemporaryDir work_;
    QString localePath_;
};

void TestLocale::initTestCase() {
    QVERIFY(work_.isValid());
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    reference_ = writeEverything();
    QVERIFY(!reference_.report.isEmpty() && !reference_.print.isEmpty() && !reference_.project.isEmpty());
    // The number of each text is the same whatever the locale; this is what it is.
    QCOMPARE(reference_.fieldTexts,
             (QStringList{u"4.6"_s, u"22.6"_s, u"1."_s, u"1.2"_s, u"22.5"_s, u"1000."_s, u"-.3"_s}));
    QVERIFY(reference_.project.endsWith("vibration.damping=0.045\r\nvibration.live=37.5\r\n"
                                        "vibration.floorWidth=7.25\r\n"));
    const QString project = work_.filePath(u"reference.plx"_s);
    writeFile(project, reference_.project);
    vibrationReference_ =
        runInLocale(u"C"_s, {u"vibration"_s, project, u"--json"_s}, work_.filePath(u"vibration-reference"_s), true);
    QVERIFY2(vibrationReference_.contains("\"limit\": 0.005,"), vibrationReference_.constData());
}

void TestLocale::cleanup() {
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
}

bool TestLocale::haveCLocale(const QString& name) {
    const QByteArray locale = cName(name);
    if (name == u"C")
        return true;
    if (localePath_.isEmpty() && std::setlocale(LC_ALL, locale.constData())) {
        std::setlocale(LC_ALL, "C");
        return true;
    }
    // Built once per build tree: localedef takes a few seconds.
    const QString cache = QStringLiteral(PLANOX_LOCALE_CACHE);
    const QString built = cache + u'/' + QString::fromLatin1(locale);
    if (!QFile::exists(built + u"/LC_NUMERIC")) {
        const QString localedef = QStandardPaths::findExecutable(u"localedef"_s);
        if (localedef.isEmpty() || !QFile::exists(u"/usr/share/i18n/locales/"_s + name))
            return false;
        QDir().mkpath(cache);
        const QString partial = built + u".partial";
        QDir(partial).removeRecursively();
        QProcess::execute(localedef, {u"-i"_s, name, u"-f"_s, u"UTF-8"_s, partial});
        if (!QFile::exists(partial + u"/LC_NUMERIC") || !QDir().rename(partial, built))
            return false;
    }
    localePath_ = cache;
    qputenv("LOCPATH", QFile::encodeName(cache));
    const bool loaded = std::setlocale(LC_ALL, locale.constData()) != nullptr;
    std::setlocale(LC_ALL, "C");
    return loaded;
}

void TestLocale::qtLocale_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("C") << u"C"_s;
    QTest::newRow("de_DE") << u"de_DE"_s;
    QTest::newRow("fa_IR") << u"fa_IR"_s;
}

void TestLocale::qtLocale() {
    QFETCH(QString, name);
    QLocale::setDefault(QLocale(name));
    // The locale is in force: it would write these numbers differently.
    if (name != u"C")
        QVERIFY(QLocale().toString(1.5) != u"1.5");
    QCOMPARE(writeEverything(), reference_);
}

void TestLocale::cLibraryLocale_data() { qtLocale_data(); }

void TestLocale::cLibraryLocale() {
    QFETCH(QString, name);
    if (!haveCLocale(name))
        QSKIP("the C library has no data for this locale on this machine");
    QVERIFY(std::setlocale(LC_ALL, cName(name).constData()) || name == u"C");
    QLocale::setDefault(QLocale(name));
    if (name == u"de_DE") {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 1.5);
        QCOMPARE(QByteArray(text), QByteArray("1,5"));
    }
    QCOMPARE(writeEverything(), reference_);
}

QByteArray TestLocale::runInLocale(const QString& name, const QStringList& arguments, const QString& output,
                                   bool standardOutput) {
    CliRun run;
    run.arguments = arguments;
    run.workingDirectory = work_.path();
    if (standardOutput)
        run.standardOutputFile = output;
    const QString locale = name == u"C" ? name : QString::fromLatin1(cName(name));
    for (const char* variable : {"LC_ALL", "LANG", "LC_NUMERIC", "LANGUAGE"})
        run.environment.insert(QString::fromLatin1(variable), locale);
    if (!localePath_.isEmpty())
        run.environment.insert(u"LOCPATH"_s, localePath_);
    if (runCli(run).crashed)
        return {};
    return contentsOf(output);
}

void TestLocale::commandLine_data() { qtLocale_data(); }

void TestLocale::commandLine() {
    QFETCH(QString, name);
    // Qt takes its locale from the environment, so the run means something even where the C
    // library lacks the locale; where it has it, both are in force.
    if (!haveCLocale(name))
        qInfo("the C library has no data for %s: only Qt's locale is in force", qPrintable(name));
    const QString project = work_.filePath(u"beam.plx"_s);
    QFile file(project);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reference_.project);
    file.close();

    const QString report = work_.filePath(u"report-"_s + name);
    const QString print = work_.filePath(u"print-"_s + name);
    QCOMPARE(runInLocale(name, {u"design"_s, project, u"--report"_s, report}, report), reference_.report);
    QCOMPARE(runInLocale(name,
                         {u"print"_s, project, u"--output"_s, print, u"--sections"_s, u"input,elastic,ultimate"_s},
                         print),
             reference_.print);
    const QString vibration = work_.filePath(u"vibration-"_s + name);
    QCOMPARE(runInLocale(name, {u"vibration"_s, project, u"--json"_s}, vibration, true), vibrationReference_);
}

QTEST_GUILESS_MAIN(TestLocale)
#include "tst_locale.moc"
