// SPDX-License-Identifier: GPL-3.0-or-later
// The floor file: marks and their joists written and read back whole, the names of marks, every
// refusal, and a project taken into a floor and out again byte for byte.
#include "floor/floorfile.h"
#include "floor/markname.h"
#include "project/projectfile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Three marks chosen for what a text file loses easily: blanks and tabs around a value, a
// non-joiner in a name, an equals sign and backslashes in a file name, and a list without a
// selection. The tests compare whole documents with it, so each call has to build the same floor.
FloorDocument sampleFloor() {
    FloorDocument floor;
    floor.settings.set(u"name"_s, u"آپارتمان ونک"_s);
    floor.settings.set(u"price"_s, u"38000"_s);
    FloorMark first{u"J1"_s, 12, FormState::startup()};
    FloorMark balcony{u"بالکن\u200C2"_s, 3, FormState::newProject()};
    balcony.form.text(Field::LiveLoad) = u" 350 "_s;
    balcony.form.text(Field::Span) = u"2.4\t"_s;
    // -1 stands for a list with nothing selected and has to come back as -1, not as the first
    // entry.
    balcony.form.selection(List::Angle) = -1;
    balcony.form.selection(List::TopBar) = 9;
    balcony.form.print.fileName = u"C:\\چاپ\\J=2.txt"_s;
    balcony.form.print.inputData = 1;
    balcony.form.print.okEnabled = false;
    balcony.form.vibration = VibrationSettings::of(Occupancy::Residence);
    balcony.form.vibration.floorWidth = 6.5;
    // 100000 is the largest count a file accepts; 100001 is among the refused rows.
    FloorMark refused{u"J-3_b"_s, 100000, FormState::startup()};
    // The floor file stores a field's text as it is, number or not, so this mark still has to be
    // written and read back.
    refused.form.text(Field::Span) = u"abc"_s;
    floor.marks << first << balcony << refused;
    return floor;
}

// A floor file of one mark, the start-up joist, with `extra` lines after its keys.
QByteArray oneMarkFile(const QByteArray& extra = {}) {
    // The mark's section is the last in the file, so `extra` lands inside it unless it opens a
    // section of its own. The result of the encoder is dereferenced unchecked, which relies on
    // this floor being valid.
    FloorDocument floor;
    floor.marks << FloorMark{u"J1"_s, 2, FormState::startup()};
    return *encodeFloor(floor, nullptr) + extra;
}

} // namespace

// The tests share no fields; they build their input from the helpers above, so changing one of
// those changes the line numbers and bytes that several tests expect.
class TestFloorFile : public QObject {
    Q_OBJECT
private slots:
    void roundTrip();
    void settingsInAnyOrder();
    void bytesOfAMark();
    void lineEndsAndByteOrderMark();
    void projectThroughFloor_data();
    void projectThroughFloor();
    void manyProjectsThroughFloor();
    void markNames_data();
    void markNames();
    void sameMark_data();
    void sameMark();
    void refused_data();
    void refused();
    void refusedFieldIsKept();
    void tooManyMarks();
    void tooLarge();
    void unwritableFloorKeepsOldFile();
};

void TestFloorFile::roundTrip() {
    const FloorDocument floor = sampleFloor();
    FloorError error;
    const std::optional<QByteArray> bytes = encodeFloor(floor, &error);
    QVERIFY2(bytes, qPrintable(error.message));
    const std::optional<FloorDocument> read = decodeFloor(*bytes, &error);
    QVERIFY2(read, qPrintable(error.message));
    // Compared ahead of the whole document, since a wrong number of marks is easier to read in a
    // failure than a plain false.
    QCOMPARE(read->marks.size(), 3);
    QVERIFY(*read == floor);
    // Writing what was read must give the same bytes, so opening and saving a floor unchanged
    // leaves its file as it was.
    QCOMPARE(*encodeFloor(*read, nullptr), *bytes);
}

void TestFloorFile::settingsInAnyOrder() {
    FloorDocument floor;
    floor.settings.set(u"price"_s, u"38000"_s);
    floor.settings.set(u"site"_s, u"ونک"_s);
    floor.settings.set(u"name"_s, u"A"_s);
    // The input has its keys out of order and no blank line before the section, and both are
    // accepted. Only the writer is strict: it puts the name first and the blank line back.
    const std::optional<FloorDocument> read =
        decodeFloor("PLANOX floor 1\n[floor]\nsite=ونک\nprice=38000\nname=A\n", nullptr);
    QVERIFY(read);
    QVERIFY(read->settings == floor.settings);
    QCOMPARE(*encodeFloor(*read, nullptr), QByteArray("PLANOX floor 1\n\n[floor]\nname=A\nsite=ونک\nprice=38000\n"));
}

void TestFloorFile::bytesOfAMark() {
    FloorDocument floor;
    floor.settings.set(u"price"_s, u"38000"_s);
    floor.settings.set(u"name"_s, u"A"_s);
    FloorMark mark{u"J1"_s, 4, FormState::startup()};
    // Only the occupancy line is expected at the end, because the other vibration values are left
    // as the occupancy gives them.
    mark.form.vibration = VibrationSettings::of(Occupancy::Shopping);
    floor.marks << mark;
    // Spells out the whole format, so a renamed key, a changed order or a new line fails here.
    // Settings of the floor come in the writer's order, though the price was set first.
    const QByteArray expected = "PLANOX floor 1\n"
                                "\n"
                                "[floor]\n"
                                "name=A\n"
                                "price=38000\n"
                                "\n"
                                "[mark J1]\n"
                                "count=4\n"
                                "span=4.0\n"
                                "spacing=70\n"
                                "load.dead=500\n"
                                "load.live=200\n"
                                "load.construction=300\n"
                                "joist.height=22.5\n"
                                "floor.thickness=25\n"
                                "slab.thickness=5.0\n"
                                "web.angle=60\n"
                                "concrete.strength=210\n"
                                "plate.width=10\n"
                                "plate.thickness=4\n"
                                "angle=L3*3*0.3\n"
                                "bar.top=ندارد\n"
                                "bar.diagonal=8\n"
                                "bar.bottom=ندارد\n"
                                "steel.bars=AII\n"
                                "steel.plate=ST37\n"
                                "print.inputData=0\n"
                                "print.elasticDesign=0\n"
                                "print.ultimateDesign=0\n"
                                "print.toTextFile=0\n"
                                "print.elasticEnabled=true\n"
                                "print.ultimateEnabled=true\n"
                                "print.fileName=\n"
                                "print.fileNameEnabled=false\n"
                                "print.okEnabled=true\n"
                                "print.browseEnabled=false\n"
                                "vibration.occupancy=shopping\n";
    // Both sides are turned into QString so that a failure prints the Persian entries as text
    // instead of escaped bytes.
    QCOMPARE(QString::fromUtf8(*encodeFloor(floor, nullptr)), QString::fromUtf8(expected));
}

void TestFloorFile::lineEndsAndByteOrderMark() {
    const QByteArray bytes = *encodeFloor(sampleFloor(), nullptr);
    QByteArray crlf = bytes;
    // All line ends are changed at once. If a carriage return stayed on a value, the comparison
    // with the sample would fail.
    crlf.replace("\n", "\r\n");
    const std::optional<FloorDocument> fromCrlf = decodeFloor(crlf, nullptr);
    QVERIFY(fromCrlf);
    QVERIFY(*fromCrlf == sampleFloor());
    // The three bytes are the UTF-8 byte order mark, which has to be skipped before the first line
    // is compared with the format's name.
    const std::optional<FloorDocument> withMark = decodeFloor("\xEF\xBB\xBF" + bytes, nullptr);
    QVERIFY(withMark);
    QVERIFY(*withMark == sampleFloor());
}

void TestFloorFile::projectThroughFloor_data() {
    QTest::addColumn<QByteArray>("project");
    // Every project kept with the tests, and projects written from forms that reach every kind
    // of line: lists without a selection, each print state, each extra setting.
    QDirIterator data(QStringLiteral(PLANOX_TEST_DATA), {u"*.plx"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (data.hasNext()) {
        const QString path = data.next();
        const QByteArray bytes = contentsOf(path);
        // Only projects that already survive their own reading and writing become rows. For the
        // others a difference in bytes would say nothing about the floor file.
        if (decodeProject(bytes, nullptr) && encodeProject(*decodeProject(bytes, nullptr), nullptr) == bytes)
            QTest::newRow(qPrintable(QDir(QStringLiteral(PLANOX_TEST_DATA)).relativeFilePath(path))) << bytes;
    }
    // Clears the selection in all lists, so each one is written in its form without an entry.
    FormState none = FormState::startup();
    for (int& selection : none.selections)
        selection = -1;
    FormState printed = FormState::newProject();
    // The values go into the print state by position, so a field added or moved there changes the
    // meaning of this row.
    printed.print = {1, 0, 1, 1, false, true, u"natayej = چاپ.txt"_s, true, false, true};
    FormState vibration = FormState::startup();
    vibration.vibration = VibrationSettings::of(Occupancy::Outdoor);
    vibration.vibration.damping = 0.015;
    vibration.vibration.liveLoad = 12.5;
    vibration.vibration.floorWidth = 4;
    FormState bearing = FormState::startup();
    bearing.fabrication.bearing = 7.5;
    bearing.vibration = VibrationSettings::of(Occupancy::Residence);
    FormState odd = FormState::startup();
    odd.text(Field::Span) = u"  4,5 متر"_s;
    odd.text(Field::DeadLoad) = QString();
    // The value itself begins with an equals sign, so the line reads `load.live==200=` and a tab.
    // Only the first sign may separate the key from the value.
    odd.text(Field::LiveLoad) = u"=200=\t"_s;
    const std::pair<const char*, FormState> forms[] = {{"no selections", none},
                                                       {"printed", printed},
                                                       {"vibration settings", vibration},
                                                       {"bearing", bearing},
                                                       {"odd texts", odd}};
    // `encodeProject` has to accept all of these forms, as its result is dereferenced unchecked.
    for (const auto& [name, form] : forms)
        QTest::newRow(name) << *encodeProject(form, nullptr);
}

void TestFloorFile::projectThroughFloor() {
    QFETCH(QByteArray, project);
    FloorDocument floor;
    // The project's bytes are decoded, put into a mark, written as a floor, read back and encoded
    // as a project again. Comparing bytes at the end covers whatever a project file can hold,
    // without a list of fields here.
    floor.marks << FloorMark{u"J1"_s, 1, *decodeProject(project, nullptr)};
    const std::optional<FloorDocument> read = decodeFloor(*encodeFloor(floor, nullptr), nullptr);
    QVERIFY(read);
    QCOMPARE(*encodeProject(read->marks[0].form, nullptr), project);
}

void TestFloorFile::manyProjectsThroughFloor() {
    // Projects as the window may save them: any texts the code page holds, any selection, any
    // print state and any accepted setting, drawn from a fixed seed.
    QRandomGenerator random(22);
    // Besides ordinary text the fragments include what has a meaning in the floor file: equals
    // signs, a complete section header, blanks and the empty string. Within a value they must stay
    // plain text.
    const QStringList pieces{u"4.0"_s, u" "_s,   u"\t"_s, u"="_s, u"[mark J1]"_s, u"ميلگرد"_s, u"«»"_s,
                             u"-0"_s,  u"1e3"_s, u"#"_s,  u";"_s, u"\\"_s,        QString()};
    // Joins 0 to 3 fragments, so empty texts and combinations such as a header after a tab both
    // occur.
    auto text = [&] {
        QString t;
        for (int n = int(random.bounded(4)); n > 0; --n)
            t += pieces[random.bounded(int(pieces.size()))];
        return t;
    };
    const Occupancy occupancies[] = {Occupancy::Office, Occupancy::Residence, Occupancy::Shopping, Occupancy::Outdoor};
    for (int i = 0; i < 300; ++i) {
        FormState form = FormState::startup();
        for (QString& field : form.texts)
            field = text();
        // One more than the number of entries is drawn and 1 taken off. A list of five gives -1 to
        // 4, where -1 is no selection.
        for (int l = 0; l < kListCount; ++l)
            form.selections[std::size_t(l)] =
                int(random.bounded(int(listEntries(static_cast<List>(l)).size()) + 1)) - 1;
        PrintState& p = form.print;
        p = {int(random.bounded(2)),
             int(random.bounded(2)),
             int(random.bounded(2)),
             int(random.bounded(2)),
             random.bounded(2) == 1,
             random.bounded(2) == 1,
             text(),
             random.bounded(2) == 1,
             random.bounded(2) == 1,
             random.bounded(2) == 1};
        form.vibration = VibrationSettings::of(occupancies[random.bounded(4)]);
        // Each optional value is changed in about half of the rounds, so changed and unchanged
        // values occur in many combinations. The `1 +` keeps damping and floor width above zero,
        // while live load and bearing may be zero.
        if (random.bounded(2) == 1)
            form.vibration.damping = 0.005 * (1 + random.bounded(100));
        if (random.bounded(2) == 1)
            form.vibration.liveLoad = 2.5 * random.bounded(100);
        if (random.bounded(2) == 1)
            form.vibration.floorWidth = 0.25 * (1 + random.bounded(100));
        if (random.bounded(2) == 1)
            form.fabrication.bearing = 0.5 * random.bounded(200);
        const std::optional<QByteArray> project = encodeProject(form, nullptr);
        // Checked before it is dereferenced: a text that the project file cannot hold would fail
        // here and not in the floor file.
        QVERIFY(project);
        FloorDocument floor;
        // The mark takes the form as decoded from the project, not the one drawn above, so the
        // comparison concerns only what the floor file adds or loses.
        floor.marks << FloorMark{u"J"_s + QString::number(i), 1 + i, *decodeProject(*project, nullptr)};
        const std::optional<FloorDocument> read = decodeFloor(*encodeFloor(floor, nullptr), nullptr);
        QVERIFY(read);
        QCOMPARE(*encodeProject(read->marks[0].form, nullptr), *project);
    }
}

void TestFloorFile::markNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("latin and digit") << u"J1"_s << true;
    QTest::newRow("dash and underscore") << u"J-2_a"_s << true;
    QTest::newRow("persian") << u"تیر۳"_s << true;
    QTest::newRow("with non-joiner") << u"بالکن\u200Cها"_s << true;
    // Sixteen characters is the longest name accepted; the row of seventeen shows the other side
    // of the limit.
    QTest::newRow("sixteen") << u"ABCDEFGHIJKLMNOP"_s << true;
    // The non-joiner is not counted, so 17 code units still make a name of sixteen.
    QTest::newRow("sixteen and a non-joiner") << u"ABCDEFGH\u200CIJKLMNOP"_s << true;
    QTest::newRow("seventeen") << u"ABCDEFGHIJKLMNOPQ"_s << false;
    QTest::newRow("empty") << QString() << false;
    // As the non-joiner counts for nothing, a name made of it alone is refused like an empty one.
    QTest::newRow("non-joiner alone") << u"\u200C"_s << false;
    QTest::newRow("space") << u"J 1"_s << false;
    QTest::newRow("bracket") << u"J1]"_s << false;
    // An equals sign or a bracket would clash with the syntax of keys and section headers.
    QTest::newRow("equals") << u"J=1"_s << false;
    QTest::newRow("greek") << u"Jα"_s << false;
}

void TestFloorFile::markNames() {
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QString problem;
    QCOMPARE(markname::isValid(name, &problem), valid);
    // The problem text is filled exactly when the name is refused, so a caller may show it without
    // a second test.
    QCOMPARE(problem.isEmpty(), valid);
}

void TestFloorFile::sameMark_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    QTest::newRow("case") << u"j1"_s << u"J1"_s << true;
    // The two words look alike but use the Arabic and the Persian yeh, which are different code
    // points. The next row does the same with kaf.
    QTest::newRow("yeh") << u"تير"_s << u"تیر"_s << true;
    QTest::newRow("kaf") << u"كف"_s << u"کف"_s << true;
    QTest::newRow("non-joiner") << u"بالکن\u200Cها"_s << u"بالکنها"_s << true;
    QTest::newRow("persian digit") << u"J۱"_s << u"J1"_s << true;
    QTest::newRow("other digit") << u"J1"_s << u"J2"_s << false;
    QTest::newRow("dash and underscore") << u"J-1"_s << u"J_1"_s << false;
}

void TestFloorFile::sameMark() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    // The key is what decides whether two names mean one mark; the names themselves are kept as
    // typed.
    QCOMPARE(markname::key(first) == markname::key(second), same);
    // A floor file with both is refused at the second exactly when they name one mark.
    const QByteArray firstHeader = QByteArray("[mark ") + first.toUtf8() + "]";
    const QByteArray secondHeader = QByteArray("[mark ") + second.toUtf8() + "]";
    QByteArray bytes = oneMarkFile();
    // The file's only mark gets the first name. The section is then copied from its header on and
    // the copy renamed, so the two marks differ in nothing but their names.
    bytes.replace(QByteArray("[mark J1]"), firstHeader);
    QByteArray again = bytes.mid(bytes.indexOf("[mark"));
    again.replace(firstHeader, secondHeader);
    const std::optional<FloorDocument> read = decodeFloor(bytes + "\n" + again, nullptr);
    // Read without a value means refused, so the result has to be the opposite of `same`: j1 and
    // J1 are refused together, J-1 and J_1 are both kept.
    QCOMPARE(!read.has_value(), same);
}

void TestFloorFile::refused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("says");
    const QByteArray good = oneMarkFile();
    // Returns a changed copy and leaves `good` as it is for the next row. If `from` is not found
    // the copy is the good file, which decodes, so a row gone stale fails instead of passing
    // unnoticed.
    auto replaced = [&](const QByteArray& from, const QByteArray& to) {
        QByteArray bytes = good;
        bytes.replace(from, to);
        return bytes;
    };
    // The one mark's section starts at line 5: its count, then the fields from line 7, the lists from
    // 17, the print dialog's state from 25; the file has 34 lines.
    QTest::newRow("empty file") << QByteArray() << 1 << u"PLANOX floor 1"_s;
    QTest::newRow("project file") << *encodeProject(FormState::startup(), nullptr) << 1 << u"PLANOX floor 1"_s;
    QTest::newRow("other first line") << replaced("PLANOX floor 1", "PLANOX flor 1") << 1 << u"PLANOX floor 1"_s;
    QTest::newRow("version 0") << replaced("PLANOX floor 1", "PLANOX floor 0") << 1 << u"PLANOX floor 1"_s;
    // A later version gets its own message, saying that the file is newer, instead of the one for
    // a file that is no floor at all.
    QTest::newRow("version 2") << replaced("PLANOX floor 1", "PLANOX floor 2") << 1 << u"نسخه جديدتري"_s;
    // The version has to be read as a whole number: compared only as a prefix, `PLANOX floor 10`
    // would pass for version 1.
    QTest::newRow("version 10") << replaced("PLANOX floor 1", "PLANOX floor 10") << 1 << u"نسخه جديدتري"_s;
    QTest::newRow("unknown section") << good + "[beam J2]\n" << 35 << u"بخش ناشناخته"_s;
    QTest::newRow("floor after a mark") << good + "[floor]\n" << 35 << u"[floor]"_s;
    QTest::newRow("floor twice") << replaced("[floor]\n", "[floor]\n[floor]\n") << 4 << u"[floor]"_s;
    QTest::newRow("key before a section") << replaced("\n[floor]", "name=A\n[floor]") << 2 << u"پيش از هر بخشي"_s;
    QTest::newRow("unknown floor key") << replaced("[floor]\n", "[floor]\ncolour=red\n") << 4 << u"colour"_s;
    QTest::newRow("bad price") << replaced("[floor]\n", "[floor]\nprice=-3\n") << 4 << u"price"_s;
    QTest::newRow("floor key twice") << replaced("[floor]\n", "[floor]\nname=A\nname=B\n") << 5 << u"بيش از يک بار"_s;
    QTest::newRow("unknown mark key") << good + "colour=red\n" << 35 << u"colour"_s;
    QTest::newRow("not key=value") << good + "span 4.0\n" << 35 << u"کليد=مقدار"_s;
    QTest::newRow("key twice") << good + "span=4.0\n" << 35 << u"span"_s;
    QTest::newRow("setting twice") << good + "vibration.live=20\nvibration.live=30\n" << 36 << u"vibration.live"_s;
    QTest::newRow("missing field") << replaced("span=4.0\n", "") << 5 << u"span"_s;
    QTest::newRow("missing list") << replaced("bar.bottom=ندارد\n", "") << 5 << u"bar.bottom"_s;
    QTest::newRow("missing count") << replaced("count=2\n", "") << 5 << u"count"_s;
    QTest::newRow("count 0") << replaced("count=2", "count=0") << 6 << u"تعداد"_s;
    QTest::newRow("count 100001") << replaced("count=2", "count=100001") << 6 << u"تعداد"_s;
    QTest::newRow("count signed") << replaced("count=2", "count=+2") << 6 << u"تعداد"_s;
    QTest::newRow("count decimal") << replaced("count=2", "count=2.0") << 6 << u"تعداد"_s;
    QTest::newRow("bad name") << replaced("[mark J1]", "[mark J 1]") << 5 << u"نام تير"_s;
    // J with sixteen digits makes seventeen characters, one over the limit, and the message has to
    // name that limit.
    QTest::newRow("long name") << replaced("[mark J1]", "[mark J1234567890123456]") << 5 << u"16"_s;
    QTest::newRow("empty name") << replaced("[mark J1]", "[mark ]") << 5 << u"خالي"_s;
    QTest::newRow("angle not in its list") << replaced("angle=L3*3*0.3", "angle=L3*3*0.4") << 19 << u"L3*3*0.4"_s;
    // Lists are stored by the text of their entry. A bare position such as 2 is not an entry of
    // this list and is refused.
    QTest::newRow("list by index") << replaced("plate.width=10", "plate.width=2") << 17 << u"plate.width"_s;
    QTest::newRow("tick 2") << replaced("print.inputData=0", "print.inputData=2") << 25 << u"0 يا 1"_s;
    QTest::newRow("enabled yes") << replaced("print.okEnabled=true", "print.okEnabled=yes") << 33 << u"true"_s;
    QTest::newRow("bad setting") << good + "vibration.damping=1.5\n" << 35 << u"vibration.damping"_s;
    QTest::newRow("bad occupancy") << good + "vibration.occupancy=cinema\n" << 35 << u"vibration.occupancy"_s;
    QTest::newRow("control character") << replaced("span=4.0", "span=4.0\x01") << 7 << u"متن نيست"_s;
    QTest::newRow("not UTF-8") << replaced("span=4.0", "span=4.0\xFF") << 7 << u"UTF-8"_s;
    // The byte opens a two-byte sequence, but the line ends before the second one. The error has
    // to stay with this line and not move to the one after.
    QTest::newRow("cut sequence at a line's end") << replaced("span=4.0", "span=4.0\xC3") << 7 << u"UTF-8"_s;
    // The same cut at the end of the file, on a last line without a newline, which still has its
    // own number.
    QTest::newRow("cut sequence at the end") << good + "\xD9" << 35 << u"UTF-8"_s;
    QTest::newRow("windows-1256 text") << replaced("bar.top=ندارد", "bar.top=\xE4\xCF\xC7\xD1\xCF") << 20 << u"UTF-8"_s;
}

void TestFloorFile::refused() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, says);
    FloorError error;
    QVERIFY(!decodeFloor(bytes, &error));
    // Lines are counted from 1, as an editor shows them.
    QCOMPARE(error.line, line);
    QVERIFY2(error.message.contains(says), qPrintable(error.message));

    // From a file, the message names the file and the line, and the file stays as it was.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"floor.plxf"_s);
    // The same bytes are now read through the file function, which has to add the file's name and
    // the line to its message.
    writeFile(path, bytes);
    QString message;
    QVERIFY(!readFloorFile(path, &message));
    QVERIFY2(message.contains(u"floor.plxf"_s) && message.contains(u"سطر "_s + QString::number(line)),
             qPrintable(message));
    // A refused read must leave the file untouched, as it may be the only copy of the user's work.
    QCOMPARE(contentsOf(path), bytes);
}

void TestFloorFile::refusedFieldIsKept() {
    QByteArray bytes = oneMarkFile();
    // Unlike the count or a list entry, a field's text is not judged when the file is read. The
    // reader accepts `four`, and writing it again gives the same bytes.
    bytes.replace("span=4.0", "span=four");
    const std::optional<FloorDocument> read = decodeFloor(bytes, nullptr);
    QVERIFY(read);
    QCOMPARE(read->marks[0].form.text(Field::Span), u"four"_s);
    QCOMPARE(*encodeFloor(*read, nullptr), bytes);
}

void TestFloorFile::tooManyMarks() {
    FloorDocument floor;
    for (int i = 0; i < kMostMarks; ++i)
        floor.marks << FloorMark{u"J"_s + QString::number(i), 1, FormState::startup()};
    const QByteArray thousand = *encodeFloor(floor, nullptr);
    // A floor with exactly the greatest number of marks still has to be read, so the refusal below
    // concerns the one added.
    QVERIFY(decodeFloor(thousand, nullptr));
    QByteArray more = oneMarkFile();
    // Only the section is taken from the second file, since a repeated first line would be an
    // error of its own. Its new name differs from J0 to J999, so it cannot be refused as a
    // duplicate.
    more = thousand + more.mid(more.indexOf("[mark")).replace("[mark J1]", "[mark J1000]");
    FloorError error;
    QVERIFY(!decodeFloor(more, &error));
    // Three lines come before the marks, and each mark takes 31: a blank line, its header and 29
    // keys. The added section follows without a blank line, so its header is the very next line.
    QCOMPARE(error.line, 3 + kMostMarks * 31 + 1);
    QVERIFY(error.message.contains(u"1000"_s));
}

void TestFloorFile::tooLarge() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"large.plxf"_s);
    QByteArray bytes = oneMarkFile();
    // Newlines fill the file to one byte over the limit. They are blank lines, which the reader
    // ignores, so only the size can be the reason for refusing it.
    bytes += QByteArray(kLargestFloorFile + 1 - bytes.size(), '\n');
    writeFile(path, bytes);
    QString message;
    QVERIFY(!readFloorFile(path, &message));
    QVERIFY(message.contains(u"بزرگتر"_s));
    // One byte fewer is exactly the limit and has to be read, which fixes the limit as inclusive.
    bytes.chop(1);
    writeFile(path, bytes);
    QVERIFY(readFloorFile(path, &message));
}

void TestFloorFile::unwritableFloorKeepsOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"floor.plxf"_s);
    QString message;
    QVERIFY(saveFloorFile(path, sampleFloor(), &message));
    const QByteArray before = contentsOf(path);
    FloorDocument broken = sampleFloor();
    // Written as it is, the newline would end the value and open a new section in the file, so the
    // writer has to refuse the floor and name the file.
    broken.marks[0].form.text(Field::Span) = u"4\n[mark X]"_s;
    QVERIFY(!saveFloorFile(path, broken, &message));
    QVERIFY(message.contains(u"floor.plxf"_s));
    broken = sampleFloor();
    broken.marks << broken.marks[0];
    // j1 and J1 are one mark by their key. The writer refuses the pair just as the reader does, so
    // it does not produce a file that cannot be opened again.
    broken.marks.back().name = u"j1"_s;
    QVERIFY(!saveFloorFile(path, broken, &message));
    // Compared after both failed saves, so neither may have emptied, shortened or replaced the
    // file written at the start.
    QCOMPARE(contentsOf(path), before);
}

// Runs the tests without a GUI application, although they handle the window's form states: those
// are plain data here.
QTEST_GUILESS_MAIN(TestFloorFile)
#include "tst_floorfile.moc"
