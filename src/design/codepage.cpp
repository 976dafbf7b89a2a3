#include "codepage.h"

#include <QHash>
#include <QStringDecoder>

namespace codepage {

namespace {

// Both directions of the code page, built once from Qt's own converter, so that encoding is a
// look-up and a character without a byte is known for certain rather than replaced.
struct Table {
    QString charOfByte;
    QHash<char16_t, char> byteOfChar;

    Table() {
        QByteArray everyByte(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            everyByte[i] = char(i);
        QStringDecoder decoder("windows-1256");
        charOfByte = decoder.decode(everyByte);
        Q_ASSERT(charOfByte.size() == 256);
        for (int i = 0; i < charOfByte.size(); ++i)
            byteOfChar.insert(charOfByte[i].unicode(), char(i));
    }
};

const Table& table() {
    static const Table instance;
    return instance;
}

} // namespace

std::optional<QByteArray> encode(const QString& text) {
    const Table& t = table();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            bytes[i] = char(c);
            continue;
        }
        const auto found = t.byteOfChar.constFind(c);
        if (found == t.byteOfChar.constEnd())
            return std::nullopt;
        bytes[i] = *found;
    }
    return bytes;
}

QString decode(const QByteArray& bytes) {
    const Table& t = table();
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = t.charOfByte[static_cast<unsigned char>(bytes[i])];
    return text;
}

} // namespace codepage
