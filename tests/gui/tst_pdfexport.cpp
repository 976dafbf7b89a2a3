// EXPORT PDF REPORT of the TOOLS menu: the window's PDF is the command line's, page for page, and
// a refused field writes none.
#include "dialogsession.h"
#include "toolsmenu.h"

#include "project/projectfile.h"
#include "support/clirun.h"
#include "support/pdftext.h"
#include "support/testfiles.h"

#include <QTest>

class TestPdfExport : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheCommandLine();
    void refusedFieldWritesNothing();
};

void TestPdfExport::sameAsTheCommandLine() {
    DialogSession session;
    QVERIFY(session.ready());
    // A project opened from its file, so that both PDFs are headed by its name.
    const QString project = session.path(u"beam.plx"_qs);
    QVERIFY(saveProjectFile(project, FormState::startup(), nullptr));
    session.window->openCommand();
    lineEdit(session.files(), "Text1")->setText(u"beam.plx"_qs);
    button(session.files(), "OK")->click();
    QCOMPARE(session.window->projectName(), u"beam.plx"_qs);

    const QString fromWindow = session.path(u"window.pdf"_qs);
    QVERIFY(exportPdfReport(*session.window, fromWindow));
    QVERIFY(contentsOf(fromWindow).startsWith("%PDF-"));
    QCOMPARE(session.prompter.messages.size(), 0);

    const QString fromCommandLine = session.path(u"cli.pdf"_qs);
    const CliResult cli = runCli({u"print"_qs, project, u"--output"_qs, fromCommandLine, u"--sections"_qs,
                                  u"input,elastic,ultimate"_qs, u"--pdf"_qs},
                                 session.dir.path());
    QCOMPARE(cli.exitCode, 1);
    if (!canReadPdfText())
        QSKIP("pdftotext (poppler-utils) is needed to read a PDF's text");
    QCOMPARE(pdfText(fromWindow, 1, 0, true), pdfText(fromCommandLine, 1, 0, true));
}

void TestPdfExport::refusedFieldWritesNothing() {
    DialogSession session;
    QVERIFY(session.ready());
    fieldOf(*session.window, Field::Span)->setText(u"abc"_qs);
    const QString refused = session.path(u"refused.pdf"_qs);
    QVERIFY(!exportPdfReport(*session.window, refused));
    QVERIFY(!QFileInfo::exists(refused));
    QVERIFY(!session.prompter.messages.isEmpty());
}

QTEST_MAIN(TestPdfExport)
#include "tst_pdfexport.moc"
