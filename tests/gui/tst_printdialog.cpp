// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog as a user drives it: the text-file tick and its rule, SELECT ALL and DESELECT
// ALL, CANCEL back to the state of the opening, OK writing the print file of the ticked sections
// and showing it, the printer path (printed to PDF files here), and the failures that bring the
// dialog back.
#include "dialogsession.h"
#include "outputwindow.h"
#include "windowcontrols.h"

#include "design/design.h"
#include "design/validateall.h"
#include "model/application.h"
#include "report/printfile.h"
#include "support/pdftext.h"
#include "support/qtwarnings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The program-output window is on screen (it is built at the first printout to a text file).
bool outputShown() {
    const Form5* output = outputWindow();
    return output && output->isVisible();
}

const QString kEmptyNameMessage = u"لطفا نام فايل متني خروجي را وارد نماييد"_s;

void setTick(QCheckBox* box, bool ticked) {
    if (box->isChecked() != ticked)
        box->click();
}

// Replaces the file-name field's text by typing, as a user does; the field must be enabled.
void typeName(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// The joist that passes every check: the start-up joist with a lighter live load and other members.
FormState passingJoist() {
    FormState form = FormState::startup();
    form.text(Field::LiveLoad) = u"200"_s;
    form.selections = {2, 0, 0, 9, 4, 3, 1, 0};
    return form;
}

// The text a view shows for a file: its lines, one paragraph each.
QString shownText(const QByteArray& bytes) { return linesOfFile(bytes).join(u'\n'); }

// The pages of a PDF, counted by their page objects.
qsizetype pageCount(const QByteArray& pdf) {
    static const QRegularExpression page(u"/Type\\s*/Page(?!s)"_s);
    return QString::fromLatin1(pdf).count(page);
}

} // namespace

class TestPrintDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void textFileTickRule_data();
    void textFileTickRule();
    void browse_data();
    void browse();
    void selectAllAndDeselectAll();
    void cancelRestoresTheOpeningState_data();
    void cancelRestoresTheOpeningState();
    void stateKeptBetweenOpenings();
    void designOptionsAfterRun_data();
    void designOptionsAfterRun();
    void okWithNothingTicked_data();
    void okWithNothingTicked();
    void sectionsToTextFile_data();
    void sectionsToTextFile();
    void printerPathToPdf();
    void printingTwiceGivesTwoJobs();
    void cancelledPrinterDialogBringsDialogBack();
    void failedPrintJobIsReported();
    void unwritablePrintPath_data();
    void unwritablePrintPath();

private:
    // Opens the dialog as PRINT TABLES does.
    void open();
    void ok() { button(session_->print(), "OK")->click(); }

    std::unique_ptr<DialogSession> session_;
    QString browseResult_;
    int printerCalls_ = 0;
    bool printerAccepts_ = true;
    QString printerFile_; // the PDF file the chosen printer prints to
};

void TestPrintDialog::init() {
    session_ = std::make_unique<DialogSession>();
    QVERIFY(session_->ready());
    browseResult_.clear();
    printerCalls_ = 0;
    printerAccepts_ = true;
    printerFile_.clear();
    Form3& dialog = session_->print();
    dialog.chooseTextFile = [this](QWidget*) { return browseResult_; };
    dialog.choosePrinter = [this](QPrinter& printer, QWidget*) {
        ++printerCalls_;
        // The printer chosen prints to a PDF file, which needs no printer on the machine.
        if (!printerFile_.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printerFile_);
        }
        return printerAccepts_;
    };
}

void TestPrintDialog::cleanup() { session_.reset(); }

void TestPrintDialog::open() {
    QVERIFY(session_->window->printTablesCommand());
    QVERIFY(session_->print().isVisible());
    QVERIFY(!session_->window->isEnabled());
}

void TestPrintDialog::textFileTickRule_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("okWhenTickedAgain");
    QTest::newRow("no file name") << QString() << false;
    QTest::newRow("a file name") << u"out.txt"_s << true;
}

void TestPrintDialog::textFileTickRule() {
    QFETCH(QString, typed);
    QFETCH(bool, okWhenTickedAgain);
    open();
    Form3& d = session_->print();
    QVERIFY(!lineEdit(d, "Text1")->isEnabled());
    QVERIFY(!button(d, "Command3")->isEnabled());
    QVERIFY(button(d, "OK")->isEnabled());

    // Ticking with an empty name disables OK and opens the name field and BROWSE.
    check(d, "Check11")->click();
    QVERIFY(lineEdit(d, "Text1")->isEnabled());
    QVERIFY(button(d, "Command3")->isEnabled());
    QVERIFY(!button(d, "OK")->isEnabled());

    // Typing a name leaves OK as it is.
    typeName(lineEdit(d, "Text1"), typed);
    QVERIFY(!button(d, "OK")->isEnabled());

    // Clearing the tick enables OK whatever the name, and closes the name field and BROWSE.
    check(d, "Check11")->click();
    QVERIFY(!lineEdit(d, "Text1")->isEnabled());
    QVERIFY(!button(d, "Command3")->isEnabled());
    QVERIFY(button(d, "OK")->isEnabled());
    QCOMPARE(lineEdit(d, "Text1")->text(), typed);

    check(d, "Check11")->click();
    QCOMPARE(button(d, "OK")->isEnabled(), okWhenTickedAgain);
}

void TestPrintDialog::browse_data() {
    QTest::addColumn<QString>("chosen");
    QTest::newRow("a file chosen") << u"report.txt"_s;
    QTest::newRow("cancelled") << QString();
}

void TestPrintDialog::browse() {
    QFETCH(QString, chosen);
    open();
    Form3& d = session_->print();
    check(d, "Check11")->click();
    QVERIFY(!button(d, "OK")->isEnabled());
    browseResult_ = chosen.isEmpty() ? QString() : session_->path(chosen);
    button(d, "Command3")->click();
    QCOMPARE(lineEdit(d, "Text1")->text(), browseResult_);
    QCOMPARE(button(d, "OK")->isEnabled(), !chosen.isEmpty());
}

void TestPrintDialog::selectAllAndDeselectAll() {
    open();
    Form3& d = session_->print();
    check(d, "Check11")->click();
    check(d, "Check2")->click();
    button(d, "Command1")->click();
    for (QCheckBox* box : {check(d, "Check1"), check(d, "Check2"), check(d, "Check3")})
        QVERIFY(box->isChecked());
    QVERIFY(check(d, "Check11")->isChecked());
    button(d, "Command2")->click();
    for (QCheckBox* box : {check(d, "Check1"), check(d, "Check2"), check(d, "Check3")})
        QVERIFY(!box->isChecked());
    QVERIFY(check(d, "Check11")->isChecked());
}

void TestPrintDialog::cancelRestoresTheOpeningState_data() {
    QTest::addColumn<bool>("toTextFile"); // at the opening
    QTest::addColumn<QString>("name");    // at the opening
    QTest::newRow("printer") << false << QString();
    QTest::newRow("text file with a name") << true << u"first.txt"_s;
    QTest::newRow("text file without a name") << true << QString();
}

void TestPrintDialog::cancelRestoresTheOpeningState() {
    QFETCH(bool, toTextFile);
    QFETCH(QString, name);
    Form3& d = session_->print();
    // The state the dialog is opened with, as an opened project leaves it.
    PrintState earlier;
    earlier.inputData = 1;
    earlier.ultimateDesign = 1;
    earlier.toTextFile = toTextFile;
    earlier.fileName = name.isEmpty() ? QString() : session_->path(name);
    earlier.fileNameEnabled = earlier.browseEnabled = toTextFile;
    earlier.okEnabled = !(toTextFile && name.isEmpty());
    session_->print().setState(earlier);
    open();
    const PrintState opening = d.state();
    QCOMPARE(opening, earlier);

    // Every change a user can make: ticks, the target, the name chosen and then typed over...
    button(d, "Command2")->click();
    check(d, "Check2")->click();
    if (!toTextFile)
        check(d, "Check11")->click();
    browseResult_ = session_->path(u"second.txt"_s);
    button(d, "Command3")->click();
    typeName(lineEdit(d, "Text1"), u"typed.txt"_s);
    if (toTextFile)
        check(d, "Check11")->click();
    QVERIFY(d.state() != opening);

    // ...is undone by CANCEL, OK's state included.
    button(d, "CANCEL")->click();
    QVERIFY(!d.isVisible());
    QVERIFY(session_->window->isEnabled());
    QCOMPARE(check(d, "Check1")->isChecked(), opening.inputData != 0);
    QCOMPARE(check(d, "Check2")->isChecked(), opening.elasticDesign != 0);
    QCOMPARE(check(d, "Check3")->isChecked(), opening.ultimateDesign != 0);
    QCOMPARE(check(d, "Check11")->isChecked(), opening.toTextFile != 0);
    QCOMPARE(lineEdit(d, "Text1")->text(), opening.fileName);
    QCOMPARE(lineEdit(d, "Text1")->isEnabled(), opening.fileNameEnabled);
    QCOMPARE(button(d, "OK")->isEnabled(), opening.okEnabled);
    QCOMPARE(d.state(), opening);
    QVERIFY(session_->prompter.messages.isEmpty());
}

void TestPrintDialog::stateKeptBetweenOpenings() {
    Form3& d = session_->print();
    open();
    check(d, "Check1")->click();
    check(d, "Check11")->click();
    browseResult_ = session_->path(u"kept.txt"_s);
    button(d, "Command3")->click();
    const PrintState chosen = d.state();
    ok();
    QVERIFY(QFileInfo::exists(browseResult_));

    // OK keeps the state; the next opening starts from it and its CANCEL returns to it.
    open();
    QCOMPARE(d.state(), chosen);
    button(d, "Command1")->click();
    button(d, "CANCEL")->click();
    open();
    QCOMPARE(d.state(), chosen);
}

void TestPrintDialog::designOptionsAfterRun_data() {
    QTest::addColumn<bool>("passing");
    QTest::newRow("a check fails") << false;
    QTest::newRow("every check passes") << true;
}

void TestPrintDialog::designOptionsAfterRun() {
    QFETCH(bool, passing);
    // A project saved after a failed design keeps both options disabled.
    PrintState disabled;
    disabled.elasticEnabled = false;
    disabled.ultimateEnabled = false;
    session_->print().setState(disabled);
    session_->window->document().setInputs(passing ? passingJoist() : FormState::startup());
    session_->window->runCommand();
    QCOMPARE(check(session_->print(), "Check2")->isEnabled(), passing);
    QCOMPARE(check(session_->print(), "Check3")->isEnabled(), passing);
}

void TestPrintDialog::okWithNothingTicked_data() {
    QTest::addColumn<bool>("toTextFile");
    QTest::newRow("text file") << true;
    QTest::newRow("printer") << false;
}

void TestPrintDialog::okWithNothingTicked() {
    QFETCH(bool, toTextFile);
    Form3& d = session_->print();
    open();
    const QString name = session_->path(u"nothing.txt"_s);
    if (toTextFile) {
        check(d, "Check11")->click();
        browseResult_ = name;
        button(d, "Command3")->click();
    }
    ok();
    QVERIFY(!d.isVisible());
    QVERIFY(session_->window->isEnabled());
    QVERIFY(!QFileInfo::exists(name));
    QVERIFY(!QFileInfo::exists(session_->path(kPrintFileName)));
    QVERIFY(!outputShown());
    QCOMPARE(printerCalls_, 0);
    QVERIFY(session_->prompter.messages.isEmpty());
}

void TestPrintDialog::sectionsToTextFile_data() {
    QTest::addColumn<bool>("inputData");
    QTest::addColumn<bool>("elastic");
    QTest::addColumn<bool>("ultimate");
    QTest::newRow("input data") << true << false << false;
    QTest::newRow("input data, elastic") << true << true << false;
    QTest::newRow("all three") << true << true << true;
    QTest::newRow("elastic, ultimate") << false << true << true;
    QTest::newRow("elastic") << false << true << false;
    QTest::newRow("ultimate") << false << false << true;
    QTest::newRow("input data, ultimate") << true << false << true;
}

void TestPrintDialog::sectionsToTextFile() {
    QFETCH(bool, inputData);
    QFETCH(bool, elastic);
    QFETCH(bool, ultimate);
    Form3& d = session_->print();
    open();
    setTick(check(d, "Check1"), inputData);
    setTick(check(d, "Check2"), elastic);
    setTick(check(d, "Check3"), ultimate);
    check(d, "Check11")->click();
    browseResult_ = session_->path(u"tables.txt"_s);
    button(d, "Command3")->click();
    // The inputs as PRINT TABLES left them, for the same print written by the core elsewhere.
    const FormState shown = session_->window->document().inputs();
    ok();

    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    RecordingPrompter quiet;
    Design reference(quiet);
    FormState form = shown;
    validateAll(reference, form);
    const QString expectedPath = elsewhere.filePath(u"tables.txt"_s);
    QCOMPARE(writePrintFile(reference, form, expectedPath, {inputData, elastic, ultimate}), PrintOutcome::Written);
    const QByteArray expected = fileBytes(expectedPath);
    QVERIFY(expected.startsWith(QByteArray(92, '-').append("\r\n")));

    const QByteArray written = fileBytes(browseResult_);
    QCOMPARE(linesOfFile(written), linesOfFile(expected));
    QCOMPARE(written, expected);
    QVERIFY(!QFileInfo::exists(session_->path(kPrintFileName)));

    QVERIFY(outputWindow());
    Form5& output = *outputWindow();
    QVERIFY(output.isVisible());
    QCOMPARE(output.windowTitle(), u"خروجي برنامه"_s);
    QCOMPARE(output.plainText(), shownText(written));
    QCOMPARE(printerCalls_, 0);
    QVERIFY(!d.isVisible());
    QVERIFY(session_->window->isEnabled());
    QVERIFY(quiet.messages.isEmpty());
    QVERIFY(session_->prompter.messages.isEmpty());
}

void TestPrintDialog::printerPathToPdf() {
    Form3& d = session_->print();
    QSignalSpy printed(&d, &Form3::printed);
    open();
    check(d, "Check1")->click();
    check(d, "Check2")->click();
    printerFile_ = session_->path(u"job.pdf"_s);
    ok();

    QCOMPARE(printerCalls_, 1);
    QCOMPARE(printed.count(), 1);
    QCOMPARE(printed.first().first().toBool(), true);
    QVERIFY(!d.isVisible());
    QVERIFY(!outputShown());
    QVERIFY(session_->window->isEnabled());
    // The printer path prints "printfile", which stays on disk, and the view holds its text.
    const QByteArray printFile = fileBytes(session_->path(kPrintFileName));
    QVERIFY(printFile.startsWith(QByteArray(92, '-')));
    QCOMPARE(outputWindow()->plainText(), shownText(printFile));
    QVERIFY(fileBytes(printerFile_).startsWith("%PDF"));

    const std::optional<QString> text = pdfText(printerFile_, 1, 0, true);
    if (!text)
        QSKIP("pdftotext (poppler-utils) is not installed, so the printed text cannot be read back");
    // Every line of the print file, with every one of its words, in the file's order.
    const QStringList expected = comparableLines(linesOfFile(printFile));
    QVERIFY(expected.size() > 50);
    QCOMPARE(comparableLines(text->split(u'\n')), expected);
}

void TestPrintDialog::printingTwiceGivesTwoJobs() {
    Form3& d = session_->print();
    const QStringList pdfs{session_->path(u"first.pdf"_s), session_->path(u"second.pdf"_s)};
    QList<int> pages;
    for (const QString& pdf : pdfs) {
        open();
        setTick(check(d, "Check1"), true);
        printerFile_ = pdf;
        ok();
        const QByteArray bytes = fileBytes(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        pages << int(pageCount(bytes));
    }
    QCOMPARE(printerCalls_, 2);
    // Each job starts on fresh pages of its own: the second is not the first one continued.
    QVERIFY(pages[0] >= 1);
    QCOMPARE(pages[1], pages[0]);
    const std::optional<QString> first = pdfText(pdfs[0]);
    if (first)
        QCOMPARE(*pdfText(pdfs[1]), *first);
}

void TestPrintDialog::cancelledPrinterDialogBringsDialogBack() {
    Form3& d = session_->print();
    QSignalSpy printed(&d, &Form3::printed);
    open();
    button(d, "Command1")->click();
    printerFile_ = session_->path(u"never.pdf"_s);
    printerAccepts_ = false;
    const PrintState atOk = d.state();
    ok();

    QCOMPARE(printerCalls_, 1);
    QCOMPARE(printed.count(), 1);
    QCOMPARE(printed.first().first().toBool(), false);
    QVERIFY(d.isVisible());
    QVERIFY(d.isEnabled());
    QVERIFY(!session_->window->isEnabled());
    QCOMPARE(d.state(), atOk);
    QVERIFY(QFileInfo::exists(session_->path(kPrintFileName)));
    QVERIFY(!QFileInfo::exists(printerFile_));

    // The dialog that came back works: a second try prints.
    printerAccepts_ = true;
    ok();
    QCOMPARE(printed.count(), 2);
    QCOMPARE(printed.last().first().toBool(), true);
    QVERIFY(QFileInfo::exists(printerFile_));
    QVERIFY(session_->window->isEnabled());
}

void TestPrintDialog::failedPrintJobIsReported() {
    Form3& d = session_->print();
    QSignalSpy printed(&d, &Form3::printed);
    open();
    button(d, "Command1")->click();
    // The printer takes the job and then cannot write it.
    printerFile_ = session_->path(u"missing/out.pdf"_s);
    ok();

    QCOMPARE(printed.count(), 1);
    QCOMPARE(printed.first().first().toBool(), false);
    QCOMPARE(session_->prompter.messages.size(), 1);
    QVERIFY(session_->prompter.messages.first().text.contains(printerFile_));
    QVERIFY(d.isVisible());
}

void TestPrintDialog::unwritablePrintPath_data() {
    QTest::addColumn<bool>("toTextFile");
    QTest::addColumn<QString>("name");        // the file name the user gives, inside the working folder
    QTest::addColumn<QString>("folderNamed"); // a folder made where the file should go
    QTest::newRow("text file in a missing folder") << true << u"missing/out.txt"_s << QString();
    QTest::newRow("text file named as a folder") << true << u"taken"_s << u"taken"_s;
    QTest::newRow("name emptied after OK was enabled") << true << QString() << QString();
    QTest::newRow("printfile named as a folder") << false << QString() << kPrintFileName;
}

void TestPrintDialog::unwritablePrintPath() {
    QFETCH(bool, toTextFile);
    QFETCH(QString, name);
    QFETCH(QString, folderNamed);
    if (!folderNamed.isEmpty())
        QVERIFY(QDir(session_->dir.path()).mkdir(folderNamed));
    Form3& d = session_->print();
    open();
    button(d, "Command1")->click();
    if (toTextFile) {
        check(d, "Check11")->click();
        browseResult_ = session_->path(u"chosen.txt"_s);
        button(d, "Command3")->click();
        QVERIFY(button(d, "OK")->isEnabled());
        typeName(lineEdit(d, "Text1"), name.isEmpty() ? QString() : session_->path(name));
    }
    printerFile_ = session_->path(u"never.pdf"_s);
    const PrintState atOk = d.state();
    ok();

    QCOMPARE(session_->prompter.messages.size(), 1);
    const RecordingPrompter::Message message = session_->prompter.messages.first();
    QCOMPARE(message.title, kAppTitle);
    if (name.isEmpty() && toTextFile)
        QCOMPARE(message.text, kEmptyNameMessage);
    else
        QVERIFY2(message.text.contains(
                     QFileInfo(toTextFile ? session_->path(name) : session_->path(kPrintFileName)).absoluteFilePath()),
                 qPrintable(message.text));
    QVERIFY(d.isVisible());
    QVERIFY(!session_->window->isEnabled());
    QCOMPARE(d.state(), atOk);
    QVERIFY(!outputShown());
    QCOMPARE(printerCalls_, 0);
    QVERIFY(!QFileInfo::exists(printerFile_));
}

PLANOX_GUI_TEST_MAIN(TestPrintDialog)
#include "tst_printdialog.moc"
