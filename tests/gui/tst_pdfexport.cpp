// SPDX-License-Identifier: GPL-3.0-or-later
// EXPORT PDF REPORT of the TOOLS menu: the window's PDF is the command line's, page for page; a
// refused field writes none and is said before any name is asked; the name offered is the
// project's; a written file is said.
#include "dialogsession.h"
#include "toolsmenu.h"

#include "files/filemessage.h"
#include "project/projectfile.h"
#include "support/clirun.h"
#include "support/pdftext.h"
#include "support/qtwarnings.h"
#include "support/testfiles.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestPdfExport : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheCommandLine();
    void refusedFieldWritesNothing();
    void refusedFieldIsSaidBeforeAnyNameIsAsked();
    void offersTheProjectsNameAndSaysWhenWritten();
    void printoutToATextFileKeepsTheProjectsName();
    void cancelledChoiceWritesNothing();
    void pagesAreA4_data();
    void pagesAreA4();
};

namespace {

// Opens `name`, saved with the start-up inputs in the session's folder, as OPEN does.
void openProject(DialogSession& session, const QString& name) {
    QVERIFY(saveProjectFile(session.path(name), FormState::startup(), nullptr));
    session.window->openCommand();
    lineEdit(session.files(), "Text1")->setText(name);
    button(session.files(), "OK")->click();
    QCOMPARE(session.window->document().projectName(), QFileInfo(name).fileName());
}

// Whether every page of the PDF at `pdf` is A4 (210 × 297 mm) to within half a point; `failure`
// names the first that is not.
bool everyPageIsA4(const QString& pdf, QString* failure) {
    const QList<PdfPageBoxes> pages = pdfWordBoxes(pdf);
    if (pages.isEmpty()) {
        *failure = u"no pages"_s;
        return false;
    }
    const QSizeF a4(210 / 25.4 * 72, 297 / 25.4 * 72);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (qAbs(pages[i].size.width() - a4.width()) > 0.5 || qAbs(pages[i].size.height() - a4.height()) > 0.5) {
            *failure = u"page %1 is %2 × %3 pt"_s.arg(i + 1).arg(pages[i].size.width()).arg(pages[i].size.height());
            return false;
        }
    }
    return true;
}

// Stands for the file dialog: remembers what it was offered and answers `answer`.
struct RecordingChooser {
    QString answer;
    QStringList offered;
    PdfPathChooser chooser() {
        return [this](QWidget*, const QString& proposed) {
            offered << proposed;
            return answer;
        };
    }
};

} // namespace

void TestPdfExport::sameAsTheCommandLine() {
    DialogSession session;
    QVERIFY(session.ready());
    // A project opened from its file, so that both PDFs are headed by its name.
    openProject(session, u"beam.plx"_s);
    const QString project = session.path(u"beam.plx"_s);

    const QString fromWindow = session.path(u"window.pdf"_s);
    QVERIFY(exportPdfReport(*session.window, fromWindow));
    QVERIFY(contentsOf(fromWindow).startsWith("%PDF-"));

    const QString fromCommandLine = session.path(u"cli.pdf"_s);
    const CliResult cli = runCli(
        {u"print"_s, project, u"--output"_s, fromCommandLine, u"--sections"_s, u"input,elastic,ultimate"_s, u"--pdf"_s},
        session.dir.path());
    QCOMPARE(cli.exitCode, 1);
    if (!canReadPdfText())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's text");
    QCOMPARE(pdfText(fromWindow, 1, 0, true), pdfText(fromCommandLine, 1, 0, true));
}

void TestPdfExport::refusedFieldWritesNothing() {
    DialogSession session;
    QVERIFY(session.ready());
    fieldOf(*session.window, Field::Span)->setText(u"abc"_s);
    const QString refused = session.path(u"refused.pdf"_s);
    QVERIFY(!exportPdfReport(*session.window, refused));
    QVERIFY(!QFileInfo::exists(refused));
    QVERIFY(!session.prompter.messages.isEmpty());
}

void TestPdfExport::refusedFieldIsSaidBeforeAnyNameIsAsked() {
    DialogSession session;
    QVERIFY(session.ready());
    fieldOf(*session.window, Field::Span)->setText(u"abc"_s);
    RecordingChooser chooser{session.path(u"refused.pdf"_s), {}};
    askAndExportPdfReport(*session.window, chooser.chooser());
    QVERIFY(chooser.offered.isEmpty());
    QCOMPARE(session.prompter.messages.size(), 1);
    QCOMPARE(session.prompter.focused.value(0), Field::Span);
    QVERIFY(!QFileInfo::exists(chooser.answer));
}

void TestPdfExport::offersTheProjectsNameAndSaysWhenWritten() {
    DialogSession session;
    QVERIFY(session.ready());
    // Before any project has a name, the report's own name in the working folder.
    RecordingChooser unnamed;
    askAndExportPdfReport(*session.window, unnamed.chooser());
    QCOMPARE(unnamed.offered, QStringList{QDir(session.dir.path()).absoluteFilePath(u"natayej.pdf"_s)});
    QCOMPARE(session.prompter.messages.size(), 0);

    QVERIFY(QDir(session.dir.path()).mkdir(u"floors"_s));
    openProject(session, u"floors/level 2.v1.plx"_s);
    const QString chosen = session.path(u"floors/level 2.v1.pdf"_s);
    RecordingChooser named{chosen, {}};
    askAndExportPdfReport(*session.window, named.chooser());
    QCOMPARE(named.offered, QStringList{QDir(session.dir.path()).absoluteFilePath(u"floors/level 2.v1.pdf"_s)});
    QVERIFY(contentsOf(chosen).startsWith("%PDF-"));
    QCOMPARE(session.prompter.texts(), QStringList{filemessage::written(chosen)});
    QVERIFY(session.prompter.messages.value(0).text.contains(QFileInfo(chosen).absoluteFilePath()));
}

void TestPdfExport::printoutToATextFileKeepsTheProjectsName() {
    DialogSession session;
    QVERIFY(session.ready());
    openProject(session, u"beam.plx"_s);
    QVERIFY(session.window->printTablesCommand());
    Form3& print = session.print();
    const QString tables = session.path(u"tables.txt"_s);
    lineEdit(print, "Text1")->setText(tables);
    check(print, "Check11")->setChecked(true);
    check(print, "Check1")->setChecked(true);
    button(print, "OK")->click();
    QVERIFY(QFileInfo::exists(tables));

    // The printout's file is not the project's: the PDF is still named and headed by the project.
    QCOMPARE(session.window->document().projectName(), u"beam.plx"_s);
    RecordingChooser chooser;
    askAndExportPdfReport(*session.window, chooser.chooser());
    QCOMPARE(chooser.offered, QStringList{QDir(session.dir.path()).absoluteFilePath(u"beam.pdf"_s)});
}

void TestPdfExport::cancelledChoiceWritesNothing() {
    DialogSession session;
    QVERIFY(session.ready());
    RecordingChooser cancelled;
    askAndExportPdfReport(*session.window, cancelled.chooser());
    QCOMPARE(cancelled.offered.size(), 1);
    QVERIFY(QDir(session.dir.path()).entryList(QDir::Files).isEmpty());
    QCOMPARE(session.prompter.messages.size(), 0);
}

void TestPdfExport::pagesAreA4_data() {
    QTest::addColumn<bool>("fromWindow");
    QTest::newRow("EXPORT PDF REPORT") << true;
    QTest::newRow("print --pdf") << false;
}

void TestPdfExport::pagesAreA4() {
    // The offices' paper: every page of a PDF report, its cover and its report pages alike.
    QFETCH(bool, fromWindow);
    if (!canReadPdfText())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's pages");
    DialogSession session;
    QVERIFY(session.ready());
    const QString pdf = session.path(u"report.pdf"_s);
    if (fromWindow) {
        QVERIFY(exportPdfReport(*session.window, pdf));
    } else {
        const QString project = session.path(u"beam.plx"_s);
        QVERIFY(saveProjectFile(project, FormState::startup(), nullptr));
        const CliResult cli =
            runCli({u"print"_s, project, u"--output"_s, pdf, u"--sections"_s, u"input,elastic,ultimate"_s, u"--pdf"_s},
                   session.dir.path());
        QCOMPARE(cli.exitCode, 1);
    }
    QVERIFY(pdfWordBoxes(pdf).size() > 2);
    QString failure;
    QVERIFY2(everyPageIsA4(pdf, &failure), qPrintable(failure));
}

PLANOX_GUI_TEST_MAIN(TestPdfExport)
#include "tst_pdfexport.moc"
