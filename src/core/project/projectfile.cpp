// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/projectfile.h"

#include "files/filemessage.h"
#include "files/inputfile.h"
#include "files/outputfile.h"
#include "model/fabricationsettings.h"
#include "model/numberreader.h"
#include "model/vibrationsettings.h"
#include "text/codepage.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Converts a FormState to the bytes of a project file and back. The first 28 lines have their
// meaning by position: 10 texts, 8 list selections and 10 print lines; "key=value" settings may
// follow. Saving runs from projectLines through encodeProject to the output file, reading from the
// whole file through decodeProject to settingsOf. Both directions share the key table and the
// setting rules, so a vibration or bearing value that reading would refuse is not written. Errors
// carry a line number counted from 1, and the functions that take a path add the file's name.
constexpr int kFirstListLine = kFieldCount + 1;               // 11
constexpr int kFirstPrintLine = kFieldCount + kListCount + 1; // 19

// These exact words are what enabledOf looks for when the file is read.
QString enabledText(bool enabled) { return enabled ? u"True"_s : u"False"_s; }

QString lineMessage(int line, const QString& problem) { return u"سطر "_s + QString::number(line) + u": " + problem; }

// An index or tick line: the number it begins with, to the nearest integer, halves to even.
std::optional<int> integerOf(const QString& line, int smallest, int largest) {
    // Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives
    // 4.
    const double rounded = std::nearbyint(readNumber(line));
    // Written as a negated range so that NaN, which fails every comparison, is refused as well.
    // The test also has to precede the cast, since converting a double beyond int's range is
    // undefined.
    if (!(rounded >= smallest && rounded <= largest))
        return std::nullopt;
    return int(rounded);
}

// Letter case is ignored but nothing else is: "true" is taken, "True" with a space after it is
// not.
std::optional<bool> enabledOf(const QString& line) {
    if (line.compare(u"True"_s, Qt::CaseInsensitive) == 0)
        return true;
    if (line.compare(u"False"_s, Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// The settings that may follow the 28th line, each as "key=value", by key.
struct SettingKey {
    VibrationSetting setting;
    QString key;
};
// Writer, reader and error messages all take their keys from this table, so changing a key here
// changes the file format. Each VibrationSetting needs a row, because keyOf has no answer for one
// without.
const SettingKey kSettingKeys[] = {
    {VibrationSetting::Occupancy, u"vibration.occupancy"_s},
    {VibrationSetting::Damping, u"vibration.damping"_s},
    {VibrationSetting::LiveLoad, u"vibration.live"_s},
    {VibrationSetting::FloorWidth, u"vibration.floorWidth"_s},
};

const QString& keyOf(VibrationSetting setting) {
    for (const SettingKey& known : kSettingKeys)
        if (known.setting == setting)
            return known.key;
    Q_UNREACHABLE();
}

// The match is exact, letter case included; an unknown key gives none, which settingsOf treats as
// a line to pass over.
std::optional<VibrationSetting> settingNamed(const QString& key) {
    for (const SettingKey& known : kSettingKeys)
        if (known.key == key)
            return known.setting;
    return std::nullopt;
}

// Quotes the accepted values from the model, so the message names the key as the file spells it.
QString badValueMessage(VibrationSetting setting) {
    return u"مقدار "_s + keyOf(setting) + u" بايد " + acceptedValuesText(setting) + u" باشد";
}

QString bearingMessage() { return u"مقدار "_s + kBearingKey + u" بايد " + bearingAcceptedText() + u" باشد"; }

// The settings that differ from their defaults, in file order, each with its value's text and
// whether its reader would take that value back.
struct SettingLine {
    VibrationSetting setting;
    QString value;
    bool accepted;
};
QList<SettingLine> settingLines(const VibrationSettings& v) {
    // Defaults are those of the form's own occupancy. A residence with live load 25 yields only
    // the occupancy line; with 50 it also yields "vibration.live=50", though 50 is the default for
    // an office.
    const VibrationSettings defaults = VibrationSettings::of(v.occupancy);
    QList<SettingLine> lines;
    if (v.occupancy != VibrationSettings().occupancy)
        lines.append({VibrationSetting::Occupancy, occupancyName(v.occupancy), true});
    if (v.damping != defaults.damping)
        lines.append({VibrationSetting::Damping, settingNumberText(v.damping), isDampingAccepted(v.damping)});
    if (v.liveLoad != defaults.liveLoad)
        lines.append({VibrationSetting::LiveLoad, settingNumberText(v.liveLoad), isLiveLoadAccepted(v.liveLoad)});
    // The floor width has no default value: being set at all is what puts it in the file.
    if (v.floorWidth)
        lines.append(
            {VibrationSetting::FloorWidth, settingNumberText(*v.floorWidth), isFloorWidthAccepted(*v.floorWidth)});
    return lines;
}

// The settings held by the lines after the 28th. A line that names a known key must hold a value
// that the setting accepts, once; every other line is passed over.
bool settingsOf(const QList<QByteArray>& raw, FormState& form, ProjectError* error) {
    std::optional<Occupancy> occupancy;
    std::optional<double> damping, liveLoad, floorWidth, bearing;
    QList<VibrationSetting> seen;
    for (qsizetype i = kProjectLineCount; i < raw.size(); ++i) {
        QByteArray lineBytes = raw[i];
        if (lineBytes.endsWith('\r'))
            lineBytes.chop(1);
        const QString line = codepage::decode(lineBytes);
        // The first equals sign divides key from value; any later one belongs to the value. Blanks
        // around both are trimmed.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const int number = int(i + 1);
        // Returns false so that a caller can report and leave in one statement.
        auto refuse = [&](const QString& message) {
            if (error)
                *error = {number, message};
            return false;
        };
        if (key == kBearingKey) {
            // A value already held marks the key as seen, as a refused one ends the reading at
            // once.
            if (bearing)
                return refuse(kBearingKey + u" بيش از يک بار آمده است");
            bearing = bearingOf(line.mid(equals + 1).trimmed());
            if (!bearing)
                return refuse(bearingMessage());
            continue;
        }
        const std::optional<VibrationSetting> setting = settingNamed(key);
        if (!setting)
            continue;
        // Repeats are refused instead of letting the first or last win. The check comes before the
        // value is read, so a repeated key is reported as such even when its value is bad.
        if (seen.contains(*setting))
            return refuse(keyOf(*setting) + u" بيش از يک بار آمده است");
        seen << *setting;

        const QString value = line.mid(equals + 1).trimmed();
        bool accepted = false;
        switch (*setting) {
        case VibrationSetting::Occupancy:
            occupancy = occupancyNamed(value);
            accepted = occupancy.has_value();
            break;
        case VibrationSetting::Damping:
            damping = settingValueOf(*setting, value);
            accepted = damping.has_value();
            break;
        case VibrationSetting::LiveLoad:
            liveLoad = settingValueOf(*setting, value);
            accepted = liveLoad.has_value();
            break;
        case VibrationSetting::FloorWidth:
            floorWidth = settingValueOf(*setting, value);
            accepted = floorWidth.has_value();
            break;
        }
        if (!accepted)
            return refuse(badValueMessage(*setting));
    }
    // What is not given follows the occupancy, wherever in the lines the occupancy stands.
    VibrationSettings settings = VibrationSettings::of(occupancy.value_or(VibrationSettings().occupancy));
    if (damping)
        settings.damping = *damping;
    if (liveLoad)
        settings.liveLoad = *liveLoad;
    settings.floorWidth = floorWidth;
    form.vibration = settings;
    // The form is changed only after every line was accepted; a file without a bearing line gets
    // the default one.
    form.fabrication.bearing = bearing.value_or(FabricationSettings().bearing);
    return true;
}

// Catches content that is not text, such as zero bytes of a binary file, and also a carriage
// return in mid-line. Tabs are let through.
bool holdsControlCharacters(const QString& line) {
    for (QChar c : line)
        if (c.unicode() < 0x20 && c != u'\t')
            return true;
    return false;
}

} // namespace

QString formProjectPath(const QString& folder, const QString& name, QChar separator) {
    QString path = folder;
    if (!path.endsWith(separator))
        path += separator;
    path += name;
    // The ending is compared with its case: "joist" and "joist.plx" both give "joist.plx", while
    // "joist.PLX" becomes "joist.PLX.plx".
    if (!name.endsWith(u".plx"_s, Qt::CaseSensitive))
        path += u".plx"_s;
    return path;
}

const QStringList& projectSettingKeys() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const QStringList keys = [] {
        QStringList list;
        for (const SettingKey& known : kSettingKeys)
            list << known.key;
        list << kBearingKey;
        return list;
    }();
    return keys;
}

QStringList projectLines(const FormState& form) {
    QStringList lines;
    for (const QString& text : form.texts)
        lines << text;
    for (int selection : form.selections)
        lines << QString::number(selection);
    const PrintState& p = form.print;
    lines << QString::number(p.inputData) << QString::number(p.elasticDesign) << QString::number(p.ultimateDesign)
          << QString::number(p.toTextFile) << enabledText(p.elasticEnabled) << enabledText(p.ultimateEnabled)
          << p.fileName << enabledText(p.fileNameEnabled) << enabledText(p.okEnabled) << enabledText(p.browseEnabled);
    for (const SettingLine& setting : settingLines(form.vibration))
        lines << keyOf(setting.setting) + u'=' + setting.value;
    // Stands after all vibration settings; encodeProject counts on that when it names this line in
    // an error.
    if (form.fabrication != FabricationSettings())
        lines << kBearingKey + u'=' + settingNumberText(form.fabrication.bearing);
    return lines;
}

std::optional<QByteArray> encodeProject(const FormState& form, ProjectError* error) {
    // A setting its reader would refuse is not written: the file could not be opened again.
    const QList<SettingLine> settings = settingLines(form.vibration);
    for (qsizetype i = 0; i < settings.size(); ++i) {
        if (!settings[i].accepted) {
            if (error)
                *error = {int(kProjectLineCount + i + 1), badValueMessage(settings[i].setting)};
            return std::nullopt;
        }
    }
    if (!isBearingAccepted(form.fabrication.bearing)) {
        if (error)
            *error = {int(kProjectLineCount + settings.size() + 1), bearingMessage()};
        return std::nullopt;
    }
    QByteArray bytes;
    const QStringList lines = projectLines(form);
    for (int i = 0; i < lines.size(); ++i) {
        // Encoding line by line lets the error name the line that holds the character; no partial
        // result is returned.
        const std::optional<QByteArray> line = codepage::encode(lines[i]);
        if (!line) {
            if (error)
                *error = {i + 1, u"اين متن حرفي دارد که در کدگذاري فايل پروژه (Windows-1256) نيست"_s};
            return std::nullopt;
        }
        bytes += *line;
        bytes += codepage::kLineEnd;
    }
    return bytes;
}

std::optional<FormState> decodeProject(const QByteArray& bytes, ProjectError* error) {
    auto refuse = [&](int line, const QString& message) -> std::optional<FormState> {
        if (error)
            *error = {line, message};
        return std::nullopt;
    };
    // In Windows-1256 these three bytes are ordinary characters, so without this check they would
    // be read as part of the first text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return refuse(1, u"فايل با نشانه UTF-8 شروع ميشود؛ فايل پروژه بايد با کدگذاري Windows-1256 باشد"_s);

    // Lines end in CR LF; a file whose lines end in LF alone reads the same.
    QList<QByteArray> raw = bytes.split('\n');
    if (!raw.isEmpty() && raw.back().isEmpty())
        raw.removeLast();

    FormState form;
    PrintState& p = form.print;
    for (int i = 0; i < kProjectLineCount; ++i) {
        // The lines there are come first: a file of some other kind is named so at its first line.
        if (i >= raw.size())
            return refuse(i + 1, u"فايل پيش از سطر 28 تمام شده است"_s);
        QByteArray lineBytes = raw[i];
        // A carriage return left in place would fail the control character check below.
        if (lineBytes.endsWith('\r'))
            lineBytes.chop(1);
        const QString line = codepage::decode(lineBytes);
        const int number = i + 1;
        if (holdsControlCharacters(line))
            return refuse(number, u"اين سطر نويسه اي دارد که متن نيست"_s);

        if (number < kFirstListLine) {
            form.texts[i] = line;
        } else if (number < kFirstPrintLine) {
            const int list = i - kFieldCount;
            // -1 stands for no selection, so a list of 5 entries accepts -1 to 4. An empty list
            // accepts -1 alone.
            const int last = int(listEntries(static_cast<List>(list)).size()) - 1;
            const std::optional<int> index = integerOf(line, -1, last);
            if (!index)
                return refuse(number, u"شماره انتخاب فهرست بايد عددي از -1 تا "_s + QString::number(last) + u" باشد");
            form.selections[list] = *index;
        } else if (number <= kFirstPrintLine + 3) {
            const std::optional<int> tick = integerOf(line, 0, 1);
            if (!tick)
                return refuse(number, u"وضعيت علامت بايد 0 يا 1 باشد"_s);
            int* ticks[] = {&p.inputData, &p.elasticDesign, &p.ultimateDesign, &p.toTextFile};
            *ticks[number - kFirstPrintLine] = *tick;
        } else if (number == 25) {
            p.fileName = line;
        } else {
            const std::optional<bool> enabled = enabledOf(line);
            if (!enabled)
                return refuse(number, u"وضعيت فعال بودن بايد True يا False باشد"_s);
            switch (number) {
            case 23:
                p.elasticEnabled = *enabled;
                break;
            case 24:
                p.ultimateEnabled = *enabled;
                break;
            case 26:
                p.fileNameEnabled = *enabled;
                break;
            case 27:
                p.okEnabled = *enabled;
                break;
            case 28:
                p.browseEnabled = *enabled;
                break;
            }
        }
    }
    // Runs after the fixed lines, so a fault in those is reported first. A refusal here discards
    // the whole form, and the caller gets no half-read project.
    if (!settingsOf(raw, form, error))
        return std::nullopt;
    return form;
}

bool saveProjectFile(const QString& path, const FormState& form, QString* message) {
    ProjectError error;
    // Encoding comes before the output file is opened, so a form that cannot be written leaves the
    // file at this path untouched.
    const std::optional<QByteArray> bytes = encodeProject(form, &error);
    if (!bytes) {
        if (message)
            *message =
                u"فايل «"_s + filemessage::shownPath(path) + u"» ذخيره نشد. " + lineMessage(error.line, error.message);
        return false;
    }
    OutputFile file(path);
    // The steps stop at the first that fails, and the save counts as done only once commit
    // succeeds.
    if (!file.open() || !file.write(*bytes) || !file.commit()) {
        if (message)
            *message = filemessage::notSaved(path, file.errorText());
        return false;
    }
    return true;
}

std::optional<FormState> readProjectFile(const QString& path, QString* message, FileKinds kinds) {
    const QString shownPath = filemessage::shownPath(path);
    auto refuse = [&](const QString& text) -> std::optional<FormState> {
        if (message)
            *message = text;
        return std::nullopt;
    };
    // The size limit and the accepted kinds of file are handed to the reader, so this function has
    // only to word the outcome; decoding starts for status Read alone.
    const InputFile file = readWholeFile(path, kLargestProjectFile, kinds);
    switch (file.status) {
    case InputFile::Status::Read:
        break;
    case InputFile::Status::NotOpened:
    case InputFile::Status::ReadFailed:
        return refuse(filemessage::notRead(path, file.error));
    case InputFile::Status::NotRegular:
        return refuse(u"فايل «"_s + shownPath + u"» يک فايل عادي نيست و به عنوان فايل پروژه باز نميشود");
    case InputFile::Status::TooLarge:
        return refuse(u"فايل «"_s + shownPath + u"» بزرگتر از آن است که فايل پروژه باشد");
    }
    ProjectError error;
    std::optional<FormState> form = decodeProject(file.bytes, &error);
    // decodeProject fills the error whenever it returns none, so line and message are set here.
    if (!form)
        return refuse(u"فايل «"_s + shownPath + u"» قابل باز کردن نيست. " + lineMessage(error.line, error.message));
    return form;
}
