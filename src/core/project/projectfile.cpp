#include "project/projectfile.h"

#include "files/filemessage.h"
#include "files/inputfile.h"
#include "files/outputfile.h"
#include "model/numberreader.h"
#include "text/codepage.h"

#include <cmath>

namespace {

constexpr int kFirstListLine = kFieldCount + 1;               // 11
constexpr int kFirstPrintLine = kFieldCount + kListCount + 1; // 19

QString enabledText(bool enabled) { return enabled ? u"True"_qs : u"False"_qs; }

QString lineMessage(int line, const QString& problem) { return u"سطر "_qs + QString::number(line) + u": " + problem; }

// An index or tick line: the number it begins with, to the nearest integer, halves to even.
std::optional<int> integerOf(const QString& line, int smallest, int largest) {
    const double rounded = std::nearbyint(readNumber(line));
    if (!(rounded >= smallest && rounded <= largest))
        return std::nullopt;
    return int(rounded);
}

std::optional<bool> enabledOf(const QString& line) {
    if (line.compare(u"True"_qs, Qt::CaseInsensitive) == 0)
        return true;
    if (line.compare(u"False"_qs, Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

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
    if (!name.endsWith(u".plx"_qs, Qt::CaseSensitive))
        path += u".plx"_qs;
    return path;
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
    return lines;
}

std::optional<QByteArray> encodeProject(const FormState& form, ProjectError* error) {
    QByteArray bytes;
    const QStringList lines = projectLines(form);
    for (int i = 0; i < lines.size(); ++i) {
        const std::optional<QByteArray> line = codepage::encode(lines[i]);
        if (!line) {
            if (error)
                *error = {i + 1, u"اين متن حرفي دارد که در کدگذاري فايل پروژه (Windows-1256) نيست"_qs};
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
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return refuse(1, u"فايل با نشانه UTF-8 شروع ميشود؛ فايل پروژه بايد با کدگذاري Windows-1256 باشد"_qs);

    // Lines end in CR LF; a file whose lines end in LF alone reads the same.
    QList<QByteArray> raw = bytes.split('\n');
    if (!raw.isEmpty() && raw.back().isEmpty())
        raw.removeLast();

    FormState form;
    PrintState& p = form.print;
    for (int i = 0; i < kProjectLineCount; ++i) {
        // The lines there are come first: a file of some other kind is named so at its first line.
        if (i >= raw.size())
            return refuse(i + 1, u"فايل پيش از سطر 28 تمام شده است"_qs);
        QByteArray lineBytes = raw[i];
        if (lineBytes.endsWith('\r'))
            lineBytes.chop(1);
        const QString line = codepage::decode(lineBytes);
        const int number = i + 1;
        if (holdsControlCharacters(line))
            return refuse(number, u"اين سطر نويسه اي دارد که متن نيست"_qs);

        if (number < kFirstListLine) {
            form.texts[i] = line;
        } else if (number < kFirstPrintLine) {
            const int list = i - kFieldCount;
            const int last = int(listEntries(static_cast<List>(list)).size()) - 1;
            const std::optional<int> index = integerOf(line, -1, last);
            if (!index)
                return refuse(number, u"شماره انتخاب فهرست بايد عددي از -1 تا "_qs + QString::number(last) + u" باشد");
            form.selections[list] = *index;
        } else if (number <= kFirstPrintLine + 3) {
            const std::optional<int> tick = integerOf(line, 0, 1);
            if (!tick)
                return refuse(number, u"وضعيت علامت بايد 0 يا 1 باشد"_qs);
            int* ticks[] = {&p.inputData, &p.elasticDesign, &p.ultimateDesign, &p.toTextFile};
            *ticks[number - kFirstPrintLine] = *tick;
        } else if (number == 25) {
            p.fileName = line;
        } else {
            const std::optional<bool> enabled = enabledOf(line);
            if (!enabled)
                return refuse(number, u"وضعيت فعال بودن بايد True يا False باشد"_qs);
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
    return form;
}

bool saveProjectFile(const QString& path, const FormState& form, QString* message) {
    ProjectError error;
    const std::optional<QByteArray> bytes = encodeProject(form, &error);
    if (!bytes) {
        if (message)
            *message =
                u"فايل «"_qs + filemessage::shownPath(path) + u"» ذخيره نشد. " + lineMessage(error.line, error.message);
        return false;
    }
    OutputFile file(path);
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
    const InputFile file = readWholeFile(path, kLargestProjectFile, kinds);
    switch (file.status) {
    case InputFile::Status::Read:
        break;
    case InputFile::Status::NotOpened:
    case InputFile::Status::ReadFailed:
        return refuse(filemessage::notRead(path, file.error));
    case InputFile::Status::NotRegular:
        return refuse(u"فايل «"_qs + shownPath + u"» يک فايل عادي نيست و به عنوان فايل پروژه باز نميشود");
    case InputFile::Status::TooLarge:
        return refuse(u"فايل «"_qs + shownPath + u"» بزرگتر از آن است که فايل پروژه باشد");
    }
    ProjectError error;
    std::optional<FormState> form = decodeProject(file.bytes, &error);
    if (!form)
        return refuse(u"فايل «"_qs + shownPath + u"» قابل باز کردن نيست. " + lineMessage(error.line, error.message));
    return form;
}
