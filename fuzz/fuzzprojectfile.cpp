// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzztarget.h"

#include "project/projectfile.h"

namespace {

// The forms of lines 11 to 22: a list position the list has (or none), a tick of 0 or 1.
bool fitsItsForms(const FormState& form) {
    for (int i = 0; i < kListCount; ++i) {
        const int last = int(listEntries(static_cast<List>(i)).size()) - 1;
        if (form.selections[i] < -1 || form.selections[i] > last)
            return false;
    }
    const PrintState& p = form.print;
    for (int tick : {p.inputData, p.elasticDesign, p.ultimateDesign, p.toTextFile})
        if (tick != 0 && tick != 1)
            return false;
    const VibrationSettings& v = form.vibration;
    return isDampingAccepted(v.damping) && isLiveLoadAccepted(v.liveLoad) &&
           (!v.floorWidth || isFloorWidthAccepted(*v.floorWidth));
}

QByteArray withLfOnly(QByteArray bytes) { return bytes.replace("\r\n", "\n"); }

// The bytes with no line that could name a setting.
QByteArray withoutSettings(QByteArray bytes) { return bytes.replace("vibration.", "vibration_"); }

} // namespace

// Any bytes given as a project file are either refused with a message naming one of its lines, or
// read into a project that saves, reopens and saves again to the same project.
int fuzzOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    ProjectError error;
    const std::optional<FormState> form = decodeProject(bytes, &error);
    if (!form) {
        FUZZ_CHECK(error.line >= 1 && (error.line <= kProjectLineCount || error.line <= bytes.count('\n') + 1),
                   QString::number(error.line));
        FUZZ_CHECK(!error.message.isEmpty(), QString());
        return 0;
    }
    FUZZ_CHECK(fitsItsForms(*form), projectLines(*form).join(u'|'));

    // Every text came out of the code page, so it goes back into it.
    ProjectError encodeError;
    const std::optional<QByteArray> encoded = encodeProject(*form, &encodeError);
    FUZZ_CHECK(encoded.has_value(), encodeError.message);
    const QStringList lines = projectLines(*form);
    FUZZ_CHECK(lines.size() >= kProjectLineCount && encoded->count("\r\n") == lines.size() && encoded->endsWith("\r\n"),
               QString());

    // Saving what was opened and opening it again gives the same project; so do the same bytes
    // with LF line ends, and with anything at all after them that names no setting.
    const QString shown = lines.join(u'|');
    FUZZ_CHECK(decodeProject(*encoded, nullptr) == form, shown);
    FUZZ_CHECK(decodeProject(withLfOnly(*encoded), nullptr) == form, shown);
    FUZZ_CHECK(decodeProject(*encoded + withoutSettings(bytes), nullptr) == form, shown);
    // A byte-order mark in front is refused at line 1, whatever follows.
    ProjectError bomError;
    FUZZ_CHECK(!decodeProject("\xEF\xBB\xBF" + *encoded, &bomError) && bomError.line == 1, shown);
    return 0;
}
