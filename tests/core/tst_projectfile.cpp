// SPDX-License-Identifier: GPL-3.0-or-later
// The 28-line project file: its path, its bytes, reading it back and refusing a damaged one.
#include "project/projectfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The start-up window and the print dialog in its starting state, line by line.
const QStringList kStartupLines{u"4.0"_s, u"70"_s,   u"500"_s,  u"200"_s,  u"300"_s,   u"22.5"_s, u"25"_s,
                                u"5.0"_s, u"60"_s,   u"210"_s,  u"2"_s,    u"1"_s,     u"0"_s,    u"9"_s,
                                u"2"_s,   u"9"_s,    u"1"_s,    u"0"_s,    u"0"_s,     u"0"_s,    u"0"_s,
                                u"0"_s,   u"True"_s, u"True"_s, QString(), u"False"_s, u"True"_s, u"False"_s};

// Puts lineEnd after each line, the last included, so an empty string becomes a bare line end and
// an empty list gives no bytes. The lines passed here are plain ASCII; Persian text would not
// survive toLatin1().
QByteArray linesToBytes(const QStringList& lines, const char* lineEnd = "\r\n") {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + lineEnd;
    return bytes;
}

// A file that cannot be opened gives an empty array, the same as an empty file; compared with the
// expected lines, which are not empty, either one fails the test.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test calls the private slots by name: a slot ending in _data fills the table for the slot of
// the same name without it, and that slot then runs once per row. The tests share nothing but the
// constant kStartupLines, so their order does not matter.
class TestProjectFile : public QObject {
    Q_OBJECT
private slots:
    void paths_data();
    void paths();
    void startupFileByteForByte();
    void roundTrip();
    void indexLinesRound_data();
    void indexLinesRound();
    void lenientForms();
    void refused_data();
    void refused();
    void unencodableTextRefused();
    void failedSaveKeepsOldFile();
    void settingsAfterLine28_data();
    void settingsAfterLine28();
    void settingsReadAsWritten_data();
    void settingsReadAsWritten();
    void settingRefused_data();
    void settingRefused();
    void unreadableSettingNotSaved();
    void bearingAfterLine28_data();
    void bearingAfterLine28();
};

void TestProjectFile::paths_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("path");
    QTest::newRow("beam") << u"C:\\work"_s << u"beam"_s << u"\\"_s << u"C:\\work\\beam.plx"_s;
    QTest::newRow("beam.plx") << u"C:\\work"_s << u"beam.plx"_s << u"\\"_s << u"C:\\work\\beam.plx"_s;
    // The suffix is recognised in lower case alone: beam.PLX counts as a bare name and gets .plx
    // added, while beam.plx stays as it is.
    QTest::newRow("beam.PLX") << u"C:\\work"_s << u"beam.PLX"_s << u"\\"_s << u"C:\\work\\beam.PLX.plx"_s;
    QTest::newRow("drive root") << u"C:\\"_s << u"beam"_s << u"\\"_s << u"C:\\beam.plx"_s;
    QTest::newRow("this platform") << u"/home/eng/work"_s << u"beam"_s << u"/"_s << u"/home/eng/work/beam.plx"_s;
    QTest::newRow("file-system root") << u"/"_s << u"beam.plx"_s << u"/"_s << u"/beam.plx"_s;
}

void TestProjectFile::paths() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, separator);
    QFETCH(QString, path);
    QCOMPARE(formProjectPath(folder, name, separator.front()), path);
}

void TestProjectFile::startupFileByteForByte() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"TEXT1.plx"_s);
    QString message;
    QVERIFY(saveProjectFile(path, FormState::startup(), &message));
    QCOMPARE(readAll(path), linesToBytes(kStartupLines));
}

void TestProjectFile::roundTrip() {
    FormState form = FormState::startup();
    form.text(Field::Span) = u"5.25"_s;
    form.text(Field::LiveLoad) = QString(); // an empty field is saved as an empty line
    // 8 is the highest angle index the reader takes, as refused_data() has 9 refused; the -1 on
    // the next line stands for no selection and has to survive the trip too.
    form.selection(List::Angle) = 8;
    form.selection(List::TopBar) = -1;
    form.print.inputData = 1;
    form.print.toTextFile = 1;
    form.print.fileName = u"جدول.txt"_s;
    form.print.fileNameEnabled = true;
    form.print.browseEnabled = true;
    form.print.elasticEnabled = false;

    QTemporaryDir dir;
    const QString path = dir.filePath(u"beam.plx"_s);
    QString message;
    QVERIFY(saveProjectFile(path, form, &message));
    const std::optional<FormState> read = readProjectFile(path, &message);
    QVERIFY2(read, qPrintable(message));
    QCOMPARE(*read, form);
    // Saving what was opened writes the same bytes.
    const QByteArray first = readAll(path);
    QVERIFY(saveProjectFile(path, *read, &message));
    QCOMPARE(readAll(path), first);
}

void TestProjectFile::indexLinesRound_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("selection");
    QTest::newRow("1.5 to even") << u"1.5"_s << 2;
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, where rounding halves up would
    // give 3 for this one.
    QTest::newRow("2.5 to even") << u"2.5"_s << 2;
    QTest::newRow("no selection") << u"-1"_s << -1;
    // An index line is read for its leading number: "3 cm" gives 3, and "x", which has none, gives
    // 0 instead of an error.
    QTest::newRow("not a number reads 0") << u"x"_s << 0;
    QTest::newRow("trailing text") << u"3 cm"_s << 3;
}

void TestProjectFile::indexLinesRound() {
    QFETCH(QString, line);
    QFETCH(int, selection);
    QStringList lines = kStartupLines;
    lines[10] = line; // plate width
    ProjectError error;
    const std::optional<FormState> form = decodeProject(linesToBytes(lines), &error);
    QVERIFY2(form, qPrintable(error.message));
    QCOMPARE(form->selection(List::PlateWidth), selection);
}

void TestProjectFile::lenientForms() {
    // Other letter cases of the enabled state, LF-only line ends and lines past the 28th.
    QStringList lines = kStartupLines;
    lines[22] = u"TRUE"_s;
    lines[25] = u"false"_s;
    // This line has no key that the reader knows, so it changes nothing; a line such as
    // vibration.damping=3 in the same place would be refused.
    lines << u"a 29th line is never read"_s;
    ProjectError error;
    const std::optional<FormState> form = decodeProject(linesToBytes(lines, "\n"), &error);
    QVERIFY2(form, qPrintable(error.message));
    QVERIFY(form->print.elasticEnabled);
    QVERIFY(!form->print.fileNameEnabled);
    QCOMPARE(form->texts, FormState::startup().texts);
}

void TestProjectFile::refused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    // Takes a line number counted from 1 and turns it into an index: changed(11, ...) replaces
    // lines[10], the plate width, in a copy of the start-up lines.
    auto changed = [](int line, const QString& text) {
        QStringList lines = kStartupLines;
        lines[line - 1] = text;
        return linesToBytes(lines);
    };
    QTest::newRow("ends before line 28") << linesToBytes(kStartupLines.mid(0, 27)) << 28;
    QTest::newRow("empty file") << QByteArray() << 1;
    QTest::newRow("plate width past its list") << changed(11, u"13"_s) << 11;
    // -1 is a valid selection, meaning none, so the first value refused below the list is -2.
    QTest::newRow("plate thickness below -1") << changed(12, u"-2"_s) << 12;
    QTest::newRow("angle past its list") << changed(13, u"9"_s) << 13;
    QTest::newRow("diagonal bar past its list") << changed(15, u"9"_s) << 15;
    QTest::newRow("plate steel past its list") << changed(18, u"2"_s) << 18;
    // Tick states take 0 and 1. Unlike a list selection they have no -1, so that is refused as
    // well.
    QTest::newRow("tick state 2") << changed(20, u"2"_s) << 20;
    QTest::newRow("tick state -1") << changed(22, u"-1"_s) << 22;
    QTest::newRow("enabled state Yes") << changed(23, u"Yes"_s) << 23;
    QTest::newRow("enabled state 1") << changed(28, u"1"_s) << 28;
    QTest::newRow("byte-order mark") << (QByteArray("\xEF\xBB\xBF") + linesToBytes(kStartupLines)) << 1;
    QTest::newRow("binary bytes") << changed(3, QString(QChar(0)) + u"500"_s) << 3;
}

void TestProjectFile::refused() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    ProjectError error;
    QVERIFY(!decodeProject(bytes, &error));
    QCOMPARE(error.line, line);
    QVERIFY(!error.message.isEmpty());

    // Read from disk, the message names the file and the line.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"broken.plx"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out what QFile still buffers; without it the reader could meet a shorter file
    // and blame another line.
    file.close();
    QString message;
    QVERIFY(!readProjectFile(path, &message));
    QVERIFY(message.contains(QFileInfo(path).absoluteFilePath()));
    QVERIFY(message.contains(u"سطر "_s + QString::number(line)));
}

void TestProjectFile::unencodableTextRefused() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"beam.plx"_s);
    QString message;
    QVERIFY(saveProjectFile(path, FormState::startup(), &message));
    const QByteArray before = readAll(path);

    FormState form = FormState::startup();
    form.print.fileName = u"جدول\u06CC.txt"_s; // Persian yeh, which the code page lacks
    QVERIFY(!saveProjectFile(path, form, &message));
    QVERIFY(message.contains(u"سطر 25"_s));
    QCOMPARE(readAll(path), before);
}

// The folder must not exist in the temporary directory: that is what makes both the save and the
// read fail. Each has to return failure and name the file in its message.
void TestProjectFile::failedSaveKeepsOldFile() {
    QString message;
    QVERIFY(
        !saveProjectFile(QDir::tempPath() + u"/no-such-folder-for-planox/beam.plx"_s, FormState::startup(), &message));
    QVERIFY(message.contains(u"beam.plx"_s));
    QVERIFY(!readProjectFile(QDir::tempPath() + u"/no-such-folder-for-planox/beam.plx"_s, &message));
    QVERIFY(message.contains(u"beam.plx"_s));
}

namespace {

// Starts from the occupancy's own values and replaces those that are given. Presence decides, not
// the value: settings(Occupancy::Office, {}, 0) sets a live load of 0, while {} in its place
// leaves the office's own.
VibrationSettings settings(Occupancy occupancy, std::optional<double> damping = {}, std::optional<double> live = {},
                           std::optional<double> floorWidth = {}) {
    VibrationSettings v = VibrationSettings::of(occupancy);
    if (damping)
        v.damping = *damping;
    if (live)
        v.liveLoad = *live;
    v.floorWidth = floorWidth;
    return v;
}

} // namespace

void TestProjectFile::settingsAfterLine28_data() {
    QTest::addColumn<VibrationSettings>("settings");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("defaults: the 28 lines alone") << VibrationSettings() << QStringList();
    QTest::newRow("another occupancy") << settings(Occupancy::Shopping)
                                       << QStringList{u"vibration.occupancy=shopping"_s};
    QTest::newRow("an office's damping set")
        << settings(Occupancy::Office, 0.05) << QStringList{u"vibration.damping=0.05"_s};
    // Damping and live load equal to the residence's own are not written.
    QTest::newRow("residence at its defaults")
        << settings(Occupancy::Residence, 0.03, 25) << QStringList{u"vibration.occupancy=residence"_s};
    // 0.03 is an office's damping, not a shop's.
    QTest::newRow("a shop with an office's damping")
        << settings(Occupancy::Shopping, 0.03)
        << QStringList{u"vibration.occupancy=shopping"_s, u"vibration.damping=0.03"_s};
    // 0 is a real load, not a missing one. Left out, it would come back as the office's own live
    // load.
    QTest::newRow("no live load present in an office")
        << settings(Occupancy::Office, {}, 0) << QStringList{u"vibration.live=0"_s};
    QTest::newRow("every setting, in file order")
        << settings(Occupancy::Outdoor, 0.015, 12.5, 7.25)
        << QStringList{u"vibration.occupancy=outdoor"_s, u"vibration.damping=0.015"_s, u"vibration.live=12.5"_s,
                       u"vibration.floorWidth=7.25"_s};
    QTest::newRow("a floor width alone") << settings(Occupancy::Office, {}, {}, 12)
                                         << QStringList{u"vibration.floorWidth=12"_s};
}

// The fetched variable settings hides the helper function of that name inside this slot, so the
// helper cannot be called here.
void TestProjectFile::settingsAfterLine28() {
    QFETCH(VibrationSettings, settings);
    QFETCH(QStringList, lines);
    FormState form = FormState::startup();
    form.vibration = settings;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"floor.plx"_s);
    QString message;
    QVERIFY2(saveProjectFile(path, form, &message), qPrintable(message));
    const QByteArray bytes = readAll(path);
    QCOMPARE(bytes, linesToBytes(kStartupLines + lines));

    const std::optional<FormState> read = readProjectFile(path, &message);
    QVERIFY2(read, qPrintable(message));
    QCOMPARE(*read, form);
    QVERIFY(saveProjectFile(path, *read, &message));
    QCOMPARE(readAll(path), bytes);
}

void TestProjectFile::settingsReadAsWritten_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<VibrationSettings>("settings");
    // What is not given follows the occupancy, wherever the occupancy stands.
    QTest::newRow("damping before the occupancy")
        << QStringList{u"vibration.damping=0.04"_s, u"vibration.occupancy=residence"_s}
        << settings(Occupancy::Residence, 0.04, 25);
    // Keys are matched whole and with their letter case: vibration=on and Vibration.damping=9 are
    // passed over like the note and the empty line, so the damping stays the office's own and the
    // live load alone changes, to 30.
    QTest::newRow("other lines passed over") << QStringList{u"notes: a joist of the third floor"_s,
                                                            u"table.spans=3:6:0.5"_s,
                                                            QString(),
                                                            u"vibration.live=30"_s,
                                                            u"vibration=on"_s,
                                                            u"Vibration.damping=9"_s}
                                             << settings(Occupancy::Office, {}, 30);
    QTest::newRow("blanks around key and value")
        << QStringList{u" vibration.floorWidth = 4.5 "_s, u"vibration.occupancy=\toutdoor"_s}
        << settings(Occupancy::Outdoor, {}, {}, 4.5);
    QTest::newRow("a point without digits after it")
        << QStringList{u"vibration.floorWidth=6."_s} << settings(Occupancy::Office, {}, {}, 6);
    QTest::newRow("no digit before the point")
        << QStringList{u"vibration.damping=.025"_s} << settings(Occupancy::Office, 0.025);
}

void TestProjectFile::settingsReadAsWritten() {
    QFETCH(QStringList, lines);
    QFETCH(VibrationSettings, settings);
    ProjectError error;
    for (const char* lineEnd : {"\r\n", "\n"}) {
        const std::optional<FormState> form = decodeProject(linesToBytes(kStartupLines + lines, lineEnd), &error);
        QVERIFY2(form, qPrintable(error.message));
        QCOMPARE(form->vibration, settings);
        QCOMPARE(form->texts, FormState::startup().texts);
    }
}

void TestProjectFile::settingRefused_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("key");
    QTest::newRow("damping in percent") << QStringList{u"vibration.damping=3"_s} << 29 << u"vibration.damping"_s;
    QTest::newRow("no damping") << QStringList{u"vibration.damping=0"_s} << 29 << u"vibration.damping"_s;
    QTest::newRow("decimal comma") << QStringList{u"vibration.damping=0,03"_s} << 29 << u"vibration.damping"_s;
    // 3e-2 has the same value as the accepted 0.03; it is the form that is refused.
    QTest::newRow("exponent") << QStringList{u"vibration.damping=3e-2"_s} << 29 << u"vibration.damping"_s;
    QTest::newRow("empty value") << QStringList{u"vibration.live="_s} << 29 << u"vibration.live"_s;
    QTest::newRow("negative live load") << QStringList{u"vibration.live=-5"_s} << 29 << u"vibration.live"_s;
    // 400 nines make a number near 1e400, past the largest double of about 1.8e308, so no finite
    // value can hold it.
    QTest::newRow("live load too large to hold")
        << QStringList{u"vibration.live="_s + QString(400, u'9')} << 29 << u"vibration.live"_s;
    QTest::newRow("no floor width") << QStringList{u"x"_s, u"vibration.floorWidth=0"_s} << 30
                                    << u"vibration.floorWidth"_s;
    QTest::newRow("occupancy in capitals")
        << QStringList{u"vibration.occupancy=Office"_s} << 29 << u"vibration.occupancy"_s;
    QTest::newRow("unknown occupancy") << QStringList{u"vibration.occupancy=hospital"_s} << 29
                                       << u"vibration.occupancy"_s;
    // A repeat is refused even with the same value, and the second line is blamed, not the first.
    QTest::newRow("a key twice") << QStringList{u"vibration.live=20"_s, u"vibration.live=20"_s} << 30
                                 << u"vibration.live"_s;
    QTest::newRow("bearing beyond 100 cm")
        << QStringList{u"fabrication.bearing=100.5"_s} << 29 << u"fabrication.bearing"_s;
    QTest::newRow("negative bearing") << QStringList{u"fabrication.bearing=-1"_s} << 29 << u"fabrication.bearing"_s;
    QTest::newRow("bearing in metres with a unit")
        << QStringList{u"fabrication.bearing=0.1m"_s} << 29 << u"fabrication.bearing"_s;
    QTest::newRow("bearing twice") << QStringList{u"fabrication.bearing=5"_s, u"vibration.live=20"_s,
                                                  u"fabrication.bearing=5"_s}
                                   << 31 << u"fabrication.bearing"_s;
}

void TestProjectFile::settingRefused() {
    QFETCH(QStringList, lines);
    QFETCH(int, line);
    QFETCH(QString, key);
    ProjectError error;
    QVERIFY(!decodeProject(linesToBytes(kStartupLines + lines), &error));
    QCOMPARE(error.line, line);
    QVERIFY2(error.message.contains(key), qPrintable(error.message));

    QTemporaryDir dir;
    const QString path = dir.filePath(u"floor.plx"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(linesToBytes(kStartupLines + lines));
    file.close();
    QString message;
    QVERIFY(!readProjectFile(path, &message));
    QVERIFY(message.contains(u"سطر "_s + QString::number(line)));
    QVERIFY(message.contains(key));
}

void TestProjectFile::unreadableSettingNotSaved() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"floor.plx"_s);
    QString message;
    QVERIFY(saveProjectFile(path, FormState::startup(), &message));
    const QByteArray before = readAll(path);

    // A damping that no file could give back is not written, and the old file stays.
    FormState form = FormState::startup();
    form.vibration.occupancy = Occupancy::Shopping;
    // The reader refuses a damping of 0, as settingRefused_data() shows, so writing it would leave
    // a file that cannot be opened again.
    form.vibration.damping = 0;
    QVERIFY(!saveProjectFile(path, form, &message));
    QVERIFY2(message.contains(u"vibration.damping"_s), qPrintable(message));
    QVERIFY(message.contains(u"سطر 30"_s));
    QCOMPARE(readAll(path), before);
}

// 10 is the bearing that a file without the line means. 0 differs from it and is written, not
// treated as missing; 0 and 100 are both accepted, while -1 and 100.5 are refused on reading.
void TestProjectFile::bearingAfterLine28_data() {
    QTest::addColumn<double>("bearing");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("the default bearing: the 28 lines alone") << 10.0 << QStringList();
    QTest::newRow("the whole length entered as the span") << 0.0 << QStringList{u"fabrication.bearing=0"_s};
    QTest::newRow("a wide seat") << 12.5 << QStringList{u"fabrication.bearing=12.5"_s};
    QTest::newRow("the longest bearing") << 100.0 << QStringList{u"fabrication.bearing=100"_s};
}

void TestProjectFile::bearingAfterLine28() {
    QFETCH(double, bearing);
    QFETCH(QStringList, lines);
    FormState form = FormState::startup();
    form.fabrication.bearing = bearing;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"floor.plx"_s);
    QString message;
    QVERIFY2(saveProjectFile(path, form, &message), qPrintable(message));
    const QByteArray bytes = readAll(path);
    QCOMPARE(bytes, linesToBytes(kStartupLines + lines));
    const std::optional<FormState> read = readProjectFile(path, &message);
    QVERIFY2(read, qPrintable(message));
    QCOMPARE(*read, form);

    // After the vibration settings, whatever else the file holds.
    form.vibration = settings(Occupancy::Shopping);
    QVERIFY2(saveProjectFile(path, form, &message), qPrintable(message));
    QCOMPARE(readAll(path), linesToBytes(kStartupLines + QStringList{u"vibration.occupancy=shopping"_s} + lines));

    // A bearing no file could give back is not written.
    form.fabrication.bearing = 101;
    QVERIFY(!saveProjectFile(path, form, &message));
    QVERIFY2(message.contains(u"fabrication.bearing"_s), qPrintable(message));
}

// Starts the tests under a QCoreApplication, without a window system. The moc file included after
// it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
