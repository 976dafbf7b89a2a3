// SPDX-License-Identifier: GPL-3.0-or-later
#include "floor/floorfile.h"

#include "files/filemessage.h"
#include "files/inputfile.h"
#include "files/outputfile.h"
#include "floor/markname.h"
#include "project/projectfile.h"
#include "text/codepage.h"

#include <QSet>
#include <QStringDecoder>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Turns a floor into UTF-8 text and back, and carries that text to and from disk. The text is a
// version line, then a section for the floor and one for each mark, made of key=value lines.
// FloorReader takes the lines in order and adds a mark to the floor only once finishMark, called
// at the next header and at the end of the text, finds it complete. A mark's extra settings pass
// through the project file's own code in both directions. Reading and writing share the key tables
// below, so renaming a key there changes both.
const QString kFirstLine = u"PLANOX floor "_s;
const QString kFloorSection = u"[floor]"_s;
// Left open on purpose: the mark's name and a closing bracket follow.
const QString kMarkSection = u"[mark "_s;

// The position of a key is the index of its text in FormState::texts, and likewise for the lists
// below and FormState::selections. Moving an entry would put values into the wrong field without
// any error.
const std::array<QString, kFieldCount> kFieldKeys{
    u"span"_s,         u"spacing"_s,         u"load.dead"_s,      u"load.live"_s, u"load.construction"_s,
    u"joist.height"_s, u"floor.thickness"_s, u"slab.thickness"_s, u"web.angle"_s, u"concrete.strength"_s};
const std::array<QString, kListCount> kListKeys{u"plate.width"_s, u"plate.thickness"_s, u"angle"_s,
                                                u"bar.top"_s,     u"bar.diagonal"_s,    u"bar.bottom"_s,
                                                u"steel.bars"_s,  u"steel.plate"_s};

// The print dialog's state: four ticks (0 or 1), then the enabled states and the file name.
enum class PrintKey {
    InputData,
    ElasticDesign,
    UltimateDesign,
    ToTextFile,
    ElasticEnabled,
    UltimateEnabled,
    FileName,
    FileNameEnabled,
    OkEnabled,
    BrowseEnabled
};
// Must keep the order of PrintKey, because reading casts an index in this table to that enum, and
// the order of printValues, because writing pairs the two by position. Index 6, for instance, is
// the file name in all three.
const std::array<QString, 10> kPrintKeys{
    u"print.inputData"_s,      u"print.elasticDesign"_s,   u"print.ultimateDesign"_s, u"print.toTextFile"_s,
    u"print.elasticEnabled"_s, u"print.ultimateEnabled"_s, u"print.fileName"_s,       u"print.fileNameEnabled"_s,
    u"print.okEnabled"_s,      u"print.browseEnabled"_s};

const QString kCountKey = u"count"_s;

// Gives a pointer into `p` for the four ticks and null for every other key, so that readMarkKey
// can find out the kind of a key by trying this and then enabledOf.
int* tickOf(PrintState& p, PrintKey key) {
    switch (key) {
    case PrintKey::InputData:
        return &p.inputData;
    case PrintKey::ElasticDesign:
        return &p.elasticDesign;
    case PrintKey::UltimateDesign:
        return &p.ultimateDesign;
    case PrintKey::ToTextFile:
        return &p.toTextFile;
    default:
        return nullptr;
    }
}

bool* enabledOf(PrintState& p, PrintKey key) {
    switch (key) {
    case PrintKey::ElasticEnabled:
        return &p.elasticEnabled;
    case PrintKey::UltimateEnabled:
        return &p.ultimateEnabled;
    case PrintKey::FileNameEnabled:
        return &p.fileNameEnabled;
    case PrintKey::OkEnabled:
        return &p.okEnabled;
    case PrintKey::BrowseEnabled:
        return &p.browseEnabled;
    default:
        return nullptr;
    }
}

QString enabledText(bool enabled) { return enabled ? u"true"_s : u"false"_s; }

QStringList printValues(const PrintState& p) {
    return {QString::number(p.inputData),
            QString::number(p.elasticDesign),
            QString::number(p.ultimateDesign),
            QString::number(p.toTextFile),
            enabledText(p.elasticEnabled),
            enabledText(p.ultimateEnabled),
            p.fileName,
            enabledText(p.fileNameEnabled),
            enabledText(p.okEnabled),
            enabledText(p.browseEnabled)};
}

// Tabs are allowed; every other character below 0x20 counts, line breaks included.
bool holdsControlCharacters(QStringView text) {
    for (QChar c : text)
        if (c.unicode() < 0x20 && c != u'\t')
            return true;
    return false;
}

QString lineMessage(int line, const QString& problem) { return u"سطر "_s + QString::number(line) + u": " + problem; }

// The extra settings of a project as the project file writes them after its 28th line.
QStringList extraSettingLines(const FormState& form) { return projectLines(form).mid(kProjectLineCount); }

// A form with the typed fields, lists and print state of a new project, and the extra settings of
// `form`: what the project file's own code checks and reads the settings on.
FormState settingsCarrier(const FormState& form) {
    FormState carrier = form;
    const FormState fresh = FormState::startup();
    // The mark's own fields, lists and print state are replaced, so the project code never sees
    // them and cannot refuse the mark on their account.
    carrier.texts = fresh.texts;
    carrier.selections = fresh.selections;
    carrier.print = fresh.print;
    return carrier;
}

// One "key=value" line of a mark that names a project's extra setting, with its line in the file.
struct SettingLine {
    int line = 0;
    QString text;
};

// The extra settings the lines give, read by the project file's own reader, so that a setting a
// project can hold is one a mark can hold, with the same rules; `form` keeps everything else.
bool applySettings(FormState& form, const QList<SettingLine>& lines, FloorError* error) {
    // Builds a whole project in memory: the lines of a plain one first, then the mark's settings
    // where a project file has its extra ones.
    const FormState carrier = settingsCarrier(FormState());
    std::optional<QByteArray> bytes = encodeProject(carrier, nullptr);
    Q_ASSERT(bytes);
    for (const SettingLine& setting : lines) {
        // Encoded line by line, so that a character outside the code page can be reported at the
        // line of the floor file it came from.
        const std::optional<QByteArray> encoded = codepage::encode(setting.text);
        if (!encoded) {
            if (error)
                *error = {setting.line, u"اين تنظيم حرفي دارد که در کدگذاري فايل پروژه (Windows-1256) نيست"_s};
            return false;
        }
        *bytes += *encoded + codepage::kLineEnd;
    }
    ProjectError problem;
    const std::optional<FormState> read = decodeProject(*bytes, &problem);
    if (!read) {
        if (error) {
            const qsizetype index = problem.line - kProjectLineCount - 1;
            *error = {index >= 0 && index < lines.size() ? lines[index].line : 0, problem.message};
        }
        return false;
    }
    // The decoded form supplies the extra settings, and the three parts the carrier had replaced
    // come back from `form`. Since `form` is assigned last, a refusal above leaves it unchanged.
    FormState result = *read;
    result.texts = form.texts;
    result.selections = form.selections;
    result.print = form.print;
    form = result;
    return true;
}

// A mark's section as it is being read: the values of its keys and where each stands.
struct MarkReading {
    // Where a missing key is reported, as it has no line of its own.
    int headerLine = 0;
    FloorMark mark;
    // Serves twice: to refuse a repeated key, and in finishMark to find the required keys that
    // never came.
    QSet<QString> seen;
    QList<SettingLine> settings;
};

// Gathers its state over the lines of one text and never resets it as a whole, so each text needs
// a new reader, as decodeFloor makes. The first refusal ends the reading, and the marks gathered
// until then are not returned.
class FloorReader {
public:
    explicit FloorReader(FloorError* error) : error_(error) {}

    std::optional<FloorDocument> read(const QByteArray& bytes) {
        // Stateless, so that a sequence cut short by the end of the file is an error too.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder(bytes);
        if (decoder.hasError())
            return refuse(lineOfBadByte(bytes), u"اين فايل متن UTF-8 نيست"_s);
        // A byte-order mark, which some editors put before UTF-8 text, is passed over.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        // Text that ends in a line break leaves an empty last element, which is not a line. Empty
        // input leaves no lines at all and is refused as lacking the first line.
        QStringList lines = text.split(u'\n');
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        // Files with Windows line ends are accepted; only the one carriage return before the break
        // is removed.
        for (QString& line : lines)
            if (line.endsWith(u'\r'))
                line.chop(1);

        if (lines.isEmpty() || !lines[0].startsWith(kFirstLine))
            return refuse(1, u"سطر اول فايل تير ريزي بايد «PLANOX floor 1» باشد"_s);
        bool versionOk = false;
        const int version = lines[0].mid(kFirstLine.size()).toInt(&versionOk);
        // Rebuilding the line from the number refuses spellings that toInt would accept: "PLANOX
        // floor 01" parses as 1 but does not match.
        if (!versionOk || version < 1 || lines[0] != kFirstLine + QString::number(version))
            return refuse(1, u"سطر اول فايل تير ريزي بايد «PLANOX floor 1» باشد"_s);
        // Tested after the form of the line, so a well-formed higher version gets a message of its
        // own.
        if (version > kFloorFormatVersion)
            return refuse(1, u"اين فايل با نسخه جديدتري از PLANOX نوشته شده است"_s);

        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (!readLine(int(i + 1), lines[i]))
                return std::nullopt;
        }
        if (!finishMark())
            return std::nullopt;
        return floor_;
    }

private:
    enum class Section { None, Floor, Mark };

    // Returning nullopt_t lets a caller record the error and leave with an empty optional in one
    // statement.
    std::nullopt_t refuse(int line, const QString& message) {
        if (error_)
            *error_ = {line, message};
        return std::nullopt;
    }

    static int lineOfBadByte(const QByteArray& bytes) {
        // The first line whose bytes do not decode.
        const QList<QByteArray> raw = bytes.split('\n');
        // Splitting the raw bytes is sound because the byte of a line break never occurs inside a
        // longer UTF-8 sequence. Each line gets a new decoder, so one bad line does not affect the
        // next.
        for (qsizetype i = 0; i < raw.size(); ++i) {
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString decoded = decoder(raw[i]);
            if (decoder.hasError())
                return int(i + 1);
        }
        return 0;
    }

    bool readLine(int number, const QString& line) {
        // Blank lines may stand anywhere after the first line, and they still count in the numbers
        // reported.
        if (line.isEmpty())
            return true;
        if (holdsControlCharacters(line))
            return fail(number, u"اين سطر نويسه اي دارد که متن نيست"_s);
        if (line.startsWith(u'['))
            return readHeader(number, line);
        // The first equals sign divides the line, so a value may contain more of them: "a=b=c" is
        // key "a" with value "b=c". A sign at position 0 would mean an empty key and is refused.
        // Spaces are kept on both sides.
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            return fail(number, u"اين سطر نه سرآغاز بخش است و نه به شکل کليد=مقدار"_s);
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1);
        switch (section_) {
        case Section::None:
            return fail(number, u"کليد پيش از هر بخشي آمده است"_s);
        case Section::Floor:
            return readFloorKey(number, key, value);
        case Section::Mark:
            return readMarkKey(number, key, value);
        }
        return false;
    }

    bool fail(int line, const QString& message) {
        refuse(line, message);
        return false;
    }

    bool readHeader(int number, const QString& line) {
        // The mark before must be stored before the new header is examined. Otherwise the search
        // for a repeated name would miss it, and two neighbouring sections of one name would both
        // be accepted.
        if (!finishMark())
            return false;
        if (line == kFloorSection) {
            // The section may be left out, but it cannot come twice or after a mark.
            if (floorSeen_ || !floor_.marks.isEmpty())
                return fail(number, u"بخش [floor] بايد يک بار و پيش از همه تيرها بيايد"_s);
            floorSeen_ = true;
            section_ = Section::Floor;
            floorKeys_.clear();
            return true;
        }
        if (!line.startsWith(kMarkSection) || !line.endsWith(u']'))
            return fail(number, u"بخش ناشناخته: "_s + line);
        // Takes what lies between the prefix and the bracket: "[mark T1]" has 9 characters, less 6
        // for the prefix and 1 for the bracket, so 2 remain, "T1".
        const QString name = line.mid(kMarkSection.size(), line.size() - kMarkSection.size() - 1);
        QString problem;
        if (!markname::isValid(name, &problem))
            return fail(number, problem);
        if (floor_.indexOf(name) >= 0)
            return fail(number, u"تير "_s + name + u" بيش از يک بار آمده است");
        // Tested before the new mark is added: with 1000 already stored, the header of the next
        // one is refused.
        if (floor_.marks.size() >= kMostMarks)
            return fail(number, u"فايل تير ريزي بيش از 1000 تير دارد"_s);
        section_ = Section::Mark;
        mark_ = MarkReading{};
        mark_->headerLine = number;
        mark_->mark.name = name;
        // What is not given is what a new project holds; every key but the print dialog's and
        // the extra settings must be given all the same.
        mark_->mark.form = FormState();
        return true;
    }

    bool readFloorKey(int number, const QString& key, const QString& value) {
        const FloorSettingKey* known = floorSettingKey(key);
        if (!known)
            return fail(number, u"کليد ناشناخته در بخش [floor]: "_s + key);
        if (floorKeys_.contains(key))
            return fail(number, key + u" بيش از يک بار آمده است");
        floorKeys_.insert(key);
        // A setting without an accepts function takes any value.
        if (known->accepts && !known->accepts(value))
            return fail(number, u"مقدار "_s + key + u" بايد " + known->acceptedText + u" باشد");
        floor_.settings.set(key, value);
        return true;
    }

    bool readMarkKey(int number, const QString& key, const QString& value) {
        // mark_ holds a value whenever the section is Mark: readHeader sets both together, and
        // once finishMark has emptied it, either a new mark begins or the reading ends.
        MarkReading& reading = *mark_;
        if (reading.seen.contains(key))
            return fail(number, key + u" بيش از يک بار آمده است");
        reading.seen.insert(key);
        FormState& form = reading.mark.form;

        if (key == kCountKey) {
            bool ok = false;
            const int count = value.toInt(&ok);
            bool digits = !value.isEmpty();
            // toInt alone would also accept a sign or surrounding spaces, so "+5" is refused here.
            // Leading zeros pass, and "007" is read as 7. A number too large for an int has only
            // digits but leaves `ok` false.
            for (QChar c : value)
                digits = digits && c >= u'0' && c <= u'9';
            if (!digits || !ok || count < 1 || count > kLargestMarkCount)
                return fail(number, u"تعداد تير بايد عددي درست از 1 تا 100000 باشد"_s);
            reading.mark.count = count;
            return true;
        }
        for (int f = 0; f < kFieldCount; ++f) {
            if (key == kFieldKeys[std::size_t(f)]) {
                // Kept as typed, even when it is empty or no number; nothing is checked here.
                form.texts[std::size_t(f)] = value;
                return true;
            }
        }
        for (int l = 0; l < kListCount; ++l) {
            if (key == kListKeys[std::size_t(l)]) {
                if (value.isEmpty()) {
                    // An empty value means that nothing is selected, and is different from a text
                    // the list does not have.
                    form.selections[std::size_t(l)] = -1;
                    return true;
                }
                // The file holds the text of the entry and the form its index, so the text has to
                // match an entry exactly.
                const qsizetype index = listEntries(static_cast<List>(l)).indexOf(value);
                if (index < 0)
                    return fail(number, u"«"_s + value + u"» در فهرست " + key + u" نيست");
                form.selections[std::size_t(l)] = int(index);
                return true;
            }
        }
        for (int p = 0; p < int(kPrintKeys.size()); ++p) {
            if (key != kPrintKeys[std::size_t(p)])
                continue;
            const PrintKey which = static_cast<PrintKey>(p);
            if (which == PrintKey::FileName) {
                form.print.fileName = value;
            } else if (int* tick = tickOf(form.print, which)) {
                if (value != u"0" && value != u"1")
                    return fail(number, u"وضعيت علامت بايد 0 يا 1 باشد"_s);
                *tick = value == u"1" ? 1 : 0;
            } else if (bool* enabled = enabledOf(form.print, which)) {
                // Upper and lower case are both accepted, although enabledText writes lower case.
                if (value.compare(u"true"_s, Qt::CaseInsensitive) == 0)
                    *enabled = true;
                else if (value.compare(u"false"_s, Qt::CaseInsensitive) == 0)
                    *enabled = false;
                else
                    return fail(number, u"وضعيت فعال بودن بايد true يا false باشد"_s);
            }
            return true;
        }
        if (projectSettingKeys().contains(key)) {
            // Only collected here; its value is checked when the mark is closed. A bad setting is
            // thus reported after the rest of the section has been read, but still with its own
            // line number.
            reading.settings.append({number, key + u'=' + value});
            return true;
        }
        return fail(number, u"کليد ناشناخته در بخش تير: "_s + key);
    }

    // Closes the mark being read: every key given, and its settings read by their own rules.
    bool finishMark() {
        // No mark is open at the first header or in a text without marks, and that is no error.
        if (!mark_)
            return true;
        MarkReading& reading = *mark_;
        // The count, the typed fields and the lists are required, while the print keys and extra
        // settings may be missing. A required key may still have an empty value, as only its
        // presence is tested.
        QStringList required{kCountKey};
        for (const QString& key : kFieldKeys)
            required << key;
        for (const QString& key : kListKeys)
            required << key;
        for (const QString& key : required)
            if (!reading.seen.contains(key))
                return fail(reading.headerLine, u"تير "_s + reading.mark.name + u" کليد " + key + u" را ندارد");
        if (!applySettings(reading.mark.form, reading.settings, error_))
            return false;
        // `reading` refers to what mark_ holds, so the mark has to be copied into the floor before
        // the reset.
        floor_.marks.append(reading.mark);
        mark_.reset();
        return true;
    }

    FloorError* error_;
    FloorDocument floor_;
    Section section_ = Section::None;
    bool floorSeen_ = false;
    QSet<QString> floorKeys_;
    std::optional<MarkReading> mark_;
};

} // namespace

// Builds the list once, on the first call, in the order in which encodeFloor writes the keys. The
// extra settings of a project are not among them.
const QStringList& markKeys() {
    static const QStringList keys = [] {
        QStringList list{kCountKey};
        for (const QString& key : kFieldKeys)
            list << key;
        for (const QString& key : kListKeys)
            list << key;
        for (const QString& key : kPrintKeys)
            list << key;
        return list;
    }();
    return keys;
}

std::optional<QByteArray> encodeFloor(const FloorDocument& floor, FloorError* error) {
    auto refuse = [&](int line, const QString& message) -> std::optional<QByteArray> {
        if (error)
            *error = {line, message};
        return std::nullopt;
    };
    QStringList lines{kFirstLine + QString::number(kFloorFormatVersion), QString(), kFloorSection};
    for (const auto& [key, value] : floor.settings.entries())
        lines << key + u'=' + value;
    if (floor.marks.size() > kMostMarks)
        return refuse(0, u"تير ريزي بيش از 1000 تير دارد"_s);
    QSet<QString> names;
    for (const FloorMark& mark : floor.marks) {
        QString problem;
        if (!markname::isValid(mark.name, &problem))
            return refuse(0, problem);
        // Compared by key, as indexOf does in reading; two names that differ as text but share a
        // key are refused.
        if (names.contains(markname::key(mark.name)))
            return refuse(0, u"تير "_s + mark.name + u" بيش از يک بار آمده است");
        names.insert(markname::key(mark.name));
        if (mark.count < 1 || mark.count > kLargestMarkCount)
            return refuse(0, u"تعداد تير بايد عددي درست از 1 تا 100000 باشد"_s);
        // Settings its reader would refuse are not written: the floor could not be opened again.
        ProjectError settingsProblem;
        // Only success matters; the bytes are dropped, and the settings are written as text
        // further down.
        if (!encodeProject(settingsCarrier(mark.form), &settingsProblem))
            return refuse(0, u"تير "_s + mark.name + u": " + settingsProblem.message);

        lines << QString() << kMarkSection + mark.name + u']';
        lines << kCountKey + u'=' + QString::number(mark.count);
        for (int f = 0; f < kFieldCount; ++f)
            lines << kFieldKeys[std::size_t(f)] + u'=' + mark.form.texts[std::size_t(f)];
        for (int l = 0; l < kListCount; ++l)
            lines << kListKeys[std::size_t(l)] + u'=' + mark.form.selectedText(static_cast<List>(l));
        const QStringList print = printValues(mark.form.print);
        for (qsizetype p = 0; p < print.size(); ++p)
            lines << kPrintKeys[std::size_t(p)] + u'=' + print[p];
        // Written last in the section, though the reader takes the keys of a section in any order.
        lines << extraSettingLines(mark.form);
    }
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Checked after all lines are gathered, so names, settings and typed values are all
        // covered. A value with a line break in it is still a single entry here and is refused
        // before it could become two lines of the file.
        if (holdsControlCharacters(lines[i]))
            return refuse(int(i + 1), u"اين متن نويسه اي دارد که در فايل تير ريزي نوشته نميشود"_s);
        text += lines[i] + u'\n';
    }
    return text.toUtf8();
}

std::optional<FloorDocument> decodeFloor(const QByteArray& bytes, FloorError* error) {
    FloorReader reader(error);
    return reader.read(bytes);
}

std::optional<FloorDocument> readFloorFile(const QString& path, QString* message) {
    const QString shownPath = filemessage::shownPath(path);
    auto refuse = [&](const QString& text) -> std::optional<FloorDocument> {
        if (message)
            *message = text;
        return std::nullopt;
    };
    // The size limit is applied while reading, so a file that is too large never reaches the
    // decoder.
    const InputFile file = readWholeFile(path, kLargestFloorFile);
    switch (file.status) {
    case InputFile::Status::Read:
        break;
    // These three share one message and differ in the error text that comes with the file.
    case InputFile::Status::NotOpened:
    case InputFile::Status::ReadFailed:
    case InputFile::Status::NotRegular:
        return refuse(filemessage::notRead(path, file.error));
    case InputFile::Status::TooLarge:
        return refuse(u"فايل «"_s + shownPath + u"» بزرگتر از آن است که فايل تير ريزي باشد");
    }
    FloorError error;
    std::optional<FloorDocument> floor = decodeFloor(file.bytes, &error);
    // The line number is put before the problem only when it is above 0, as 0 stands for a problem
    // without a line.
    if (!floor)
        return refuse(u"فايل «"_s + shownPath + u"» قابل باز کردن نيست. " +
                      (error.line > 0 ? lineMessage(error.line, error.message) : error.message));
    return floor;
}

bool saveFloorFile(const QString& path, const FloorDocument& floor, QString* message) {
    FloorError error;
    // Encoding comes before the file is opened, so a floor that cannot be written leaves whatever
    // is at the path untouched.
    const std::optional<QByteArray> bytes = encodeFloor(floor, &error);
    if (!bytes) {
        if (message)
            *message = u"فايل «"_s + filemessage::shownPath(path) + u"» ذخيره نشد. " +
                       (error.line > 0 ? lineMessage(error.line, error.message) : error.message);
        return false;
    }
    OutputFile file(path);
    // The first step that fails stops the others, so commit runs only after every byte was
    // accepted. The message takes the error text before the output is discarded.
    if (!file.open() || !file.write(*bytes) || !file.commit()) {
        if (message)
            *message = filemessage::notSaved(path, file.errorText());
        file.discard();
        return false;
    }
    return true;
}
