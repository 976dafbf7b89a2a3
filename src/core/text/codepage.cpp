// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/codepage.h"

#include <QStringDecoder>

#include <array>
#include <cstdint>
#include <memory>

namespace codepage {

namespace {

// Both directions of the code page, built once from Qt's own converter, so that encoding is a
// look-up and a character without a byte is known for certain rather than replaced. Characters
// are found by their high byte first: the code page uses only a handful of 256-character blocks.
struct Table {
    using Block = std::array<std::int16_t, 256>; // the byte of each character of the block, or -1
    QString charOfByte;
    std::array<std::unique_ptr<Block>, 256> blocks;

    Table() {
        QByteArray everyByte(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            everyByte[i] = char(i);
        QStringDecoder decoder("windows-1256");
        charOfByte = decoder.decode(everyByte);
        Q_ASSERT(charOfByte.size() == 256);
        for (int i = 0; i < charOfByte.size(); ++i) {
            const char16_t c = charOfByte[i].unicode();
            std::unique_ptr<Block>& block = blocks[c >> 8];
            if (!block) {
                block = std::make_unique<Block>();
                block->fill(-1);
            }
            (*block)[c & 0xFF] = std::int16_t(i);
        }
    }

    int byteOf(char16_t c) const {
        const Block* block = blocks[c >> 8].get();
        return block ? (*block)[c & 0xFF] : -1;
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
    char* out = bytes.data();
    const QChar* in = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i].unicode();
        if (c < 0x80) {
            out[i] = char(c);
            continue;
        }
        const int byte = t.byteOf(c);
        if (byte < 0)
            return std::nullopt;
        out[i] = char(byte);
    }
    return bytes;
}

QString decode(const QByteArray& bytes) {
    const Table& t = table();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    const QChar* chars = t.charOfByte.constData();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = chars[static_cast<unsigned char>(bytes[i])];
    return text;
}

QStringList splitLines(const QString& text) {
    QStringList lines = text.split(QString::fromLatin1(kLineEnd));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList decodeLines(const QByteArray& bytes) { return splitLines(decode(bytes)); }

} // namespace codepage
