// SPDX-License-Identifier: GPL-3.0-or-later
// CUT LIST and ORDER LIST of a whole floor from the FLOOR window's menu: every mark with its
// count, the order's fields starting at the floor's own stock settings, and the CSV export
// byte for byte what the command line writes for the same floor file.
#include "dialogsession.h"
#include "floorwindow.h"
#include "workshopdialog.h"

#include "support/clirun.h"
#include "support/qtwarnings.h"

#include <QAction>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray exampleFloor() { return fileBytes(QStringLiteral(PLANOX_EXAMPLES) + u"/floor-apartment.plxf"_s); }

// The example floor with `settings` ("key=value" lines) at the end of its [floor] section.
QByteArray floorWith(const QByteArray& settings) {
    // Needs an empty line somewhere before the first mark, and settings that end in a newline.
    // Otherwise the last setting would run into the line ending that follows it.
    QByteArray bytes = exampleFloor();
    const qsizetype firstMark = bytes.indexOf("\n[mark ");
    const QByteArray end = bytes.contains("\r\n") ? "\r\n" : "\n";
    QByteArray lines = settings;
    // The settings come with bare newlines. They take on the file's own line ending so that the
    // result does not mix two kinds.
    lines.replace("\n", end);
    // Searches backwards from the first mark for an empty line, so comment lines directly above
    // that mark stay with it. With the mark's preceding newline at 100 and plain newlines, the
    // pair is found at 99 and the settings go in at 100: after the section's last line, before the
    // empty one.
    const qsizetype blank = bytes.lastIndexOf(QByteArray(end + end), firstMark + 1);
    bytes.insert(blank + end.size(), lines);
    return bytes;
}

// Null means that the action is missing or that no such window came up. A test expecting null
// therefore also checks the recorded message, which shows that the action ran.
WorkshopDialog* openFromMenu(FloorWindow& floor, const QString& action, const QString& dialog) {
    QAction* item = floor.findChild<QAction*>(action);
    if (!item)
        return nullptr;
    item->trigger();
    return windowNamed<WorkshopDialog>(dialog);
}

// The names in the table's first column, each once, in order of first appearance: rows J1, J1,
// blank, J2 give J1, J2. A missing table gives an empty list, which fails the caller's comparison
// instead of crashing.
QStringList listedMarks(const WorkshopDialog& dialog) {
    QStringList marks;
    const QTableWidget* table = control<QTableWidget>(dialog, u"Table"_s);
    for (int row = 0; table && row < table->rowCount(); ++row)
        if (const QTableWidgetItem* item = table->item(row, 0);
            item && !item->text().isEmpty() && !marks.contains(item->text()))
            marks << item->text();
    return marks;
}

} // namespace

class TestFloorLists : public QObject {
    Q_OBJECT
private slots:
    void wholeFloorAsTheCommandLineLists_data();
    void wholeFloorAsTheCommandLineLists();
    void floorWithoutMarksOpensNoList();
    void stockThatCannotBeUsedOpensNoList();
};

void TestFloorLists::wholeFloorAsTheCommandLineLists_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("settings");
    // Empty settings mean the example floor as it stands; empty fields mean that no field is
    // checked.
    QTest::addColumn<QStringList>("fields");
    // Each field named by its key, with the text it starts with.
    const QStringList defaults{u"stock.angle=6"_s, u"stock.plate=6"_s, u"stock.bar=12"_s, u"fabrication.kerf=3"_s,
                               u"stock.reuse=1"_s};
    // Leaves out stock.plate, so its field must still start at the default 6 while the other four
    // follow the floor.
    const QByteArray own = "stock.angle=12\nstock.bar=6\nfabrication.kerf=2\nstock.reuse=0.5\n";
    const QStringList owned{u"stock.angle=12"_s, u"stock.plate=6"_s, u"stock.bar=6"_s, u"fabrication.kerf=2"_s,
                            u"stock.reuse=0.5"_s};
    QTest::newRow("cut list") << u"CUTLIST"_s << u"CutListDialog"_s << u"cutlist"_s << QByteArray() << QStringList();
    QTest::newRow("order, stock at its defaults")
        << u"ORDERLIST"_s << u"OrderListDialog"_s << u"order"_s << QByteArray() << defaults;
    QTest::newRow("order, the floor's own stock")
        << u"ORDERLIST"_s << u"OrderListDialog"_s << u"order"_s << own << owned;
}

void TestFloorLists::wholeFloorAsTheCommandLineLists() {
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QFETCH(QString, command);
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, fields);
    DialogSession session;
    QVERIFY(session.ready());
    const QString path = session.path(u"floor.plxf"_s);
    // The window and the command line both read this one copy in the session's folder, so their
    // outputs can be compared.
    QVERIFY(writeBytes(path, settings.isEmpty() ? exampleFloor() : floorWith(settings)));
    FloorWindow* floor = session.window->openFloorFile(path);
    QVERIFY(floor);
    // Also shows that inserted settings have not cost the floor any of its marks.
    QCOMPARE(floor->floor().marks.size(), 5);

    WorkshopDialog* opened = openFromMenu(*floor, action, dialog);
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->parentWidget(), floor);
    QCOMPARE(opened->layoutDirection(), Qt::RightToLeft);
    QStringList names;
    for (const FloorMark& mark : floor->floor().marks)
        names << mark.name;
    const FloorCutList& cutList = opened->cutList();
    QCOMPARE(cutList.refused.size(), 0);
    // Equal sizes are checked first, since the loop indexes both lists with the same i.
    QCOMPARE(cutList.marks.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(cutList.marks[i].mark, names[i]);
        QCOMPARE(cutList.marks[i].count, floor->floor().marks[i].count);
    }
    if (action == u"CUTLIST"_s)
        QCOMPARE(listedMarks(*opened), names);
    for (const QString& wanted : fields) {
        // The key is the field's object name: "stock.angle=12" looks up "stock.angle" and expects
        // the text "12".
        const QString key = wanted.section(u'=', 0, 0);
        const QLineEdit* field = control<QLineEdit>(*opened, key);
        QVERIFY2(field, qPrintable(key));
        QCOMPARE(field->text(), wanted.section(u'=', 1));
    }

    const QString csv = session.path(u"window.csv"_s);
    QVERIFY(opened->exportCsv(csv));
    const CliResult cli = runCli({command, path, u"--csv"_s}, session.folder());
    QVERIFY2(!cli.crashed && (cli.exitCode == 0 || cli.exitCode == 1), qPrintable(cli.err));
    // Without this, two empty outputs would compare as equal.
    QVERIFY(cli.out.size() > 100);
    QCOMPARE(fileBytes(csv), cli.out);
    QCOMPARE(session.prompter.messages.size(), 0);
    opened->close();
}

// Tries both ways in, the menu action and the direct call. Each must leave one message, hence two.
void TestFloorLists::floorWithoutMarksOpensNoList() {
    DialogSession session;
    QVERIFY(session.ready());
    FloorWindow* floor = session.window->newFloorCommand();
    QVERIFY(floor);
    QVERIFY(!openFromMenu(*floor, u"CUTLIST"_s, u"CutListDialog"_s));
    QVERIFY(!floor->openWorkshopList(WorkshopDialog::List::Order));
    QCOMPARE(session.prompter.messages.size(), 2);
    QCOMPARE(session.prompter.messages[0].text, u"اين طبقه تيري ندارد"_s);
}

void TestFloorLists::stockThatCannotBeUsedOpensNoList() {
    // Each setting reads on its own; together they do not: no offcut longer than the shortest
    // stock length can be kept. Said as the command line says it, and no list is shown.
    DialogSession session;
    QVERIFY(session.ready());
    const QString path = session.path(u"floor.plxf"_s);
    // The shortest stock length is the angle's 2, and an offcut of 3 is longer than that. The file
    // itself still opens; the refusal comes when the list is asked for.
    QVERIFY(writeBytes(path, floorWith("stock.angle=2\nstock.reuse=3\n")));
    FloorWindow* floor = session.window->openFloorFile(path);
    QVERIFY(floor);
    QVERIFY(!openFromMenu(*floor, u"ORDERLIST"_s, u"OrderListDialog"_s));
    QVERIFY(!windowNamed<WorkshopDialog>(u"OrderListDialog"_s));
    const CliResult cli = runCli({u"order"_s, path, u"--csv"_s}, session.folder());
    QCOMPARE(cli.exitCode, 2);
    QCOMPARE(session.prompter.messages.size(), 1);
    QVERIFY(session.prompter.messages[0].text.contains(u"stock.reuse"_s));
    // value(0) gives an empty string when the command line said nothing, so the comparison fails
    // without reading past the end.
    QCOMPARE(session.prompter.messages[0].text, cli.messages().value(0));
}

PLANOX_GUI_TEST_MAIN(TestFloorLists)
#include "tst_floorlists.moc"
