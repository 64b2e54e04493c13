/*
 * Converts between Windows-1252 bytes and Unicode characters. Only bytes 0x80 to 0x9F differ from
 * their Unicode numbers, so one 32-entry table serves both ways: toUnicode indexes it and
 * fromUnicode searches it. encode turns characters it cannot convert into '?'. decode uses a
 * 256-entry table built on its first call.
 */
#include "platform/cp1252.h"

#include <array>

namespace platform::cp1252 {

namespace {

// 0x80 to 0x9F; every other byte is the Unicode character of the same number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

} // namespace

QChar toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHighControls[byte - 0x80]);
    return QChar(char16_t(byte));
}

bool fromUnicode(QChar c, unsigned char* byte)
{
    const char16_t u = c.unicode();
    // Characters below 0x80 and from 0xA0 to 0xFF share their number with their byte, so U+00E9
    // becomes 0xE9. Other characters are searched in the table; U+20AC is found at index 0 and
    // becomes 0x80.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        *byte = static_cast<unsigned char>(u);
        return true;
    }
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == u) {
            *byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

QByteArray encode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        unsigned char b = '?';
        // On failure fromUnicode leaves b as it was, and it is set to '?' again in any case.
        if (!fromUnicode(c, &b))
            b = '?';
        out.append(static_cast<char>(b));
    }
    return out;
}

QString decode(const QByteArray& bytes) { return decode(QByteArrayView(bytes)); }

QString decode(QByteArrayView bytes)
{
    // Written in place from a table of all 256 bytes: the teacher's damage
    // check decodes every field of a full file.
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t {};
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = toUnicode(static_cast<unsigned char>(b)).unicode();
        return t;
    }();
    // There is exactly one character per byte, so the string is sized up front and filled in
    // place.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (char b : bytes)
        *to++ = QChar(table[static_cast<unsigned char>(b)]);
    return out;
}

bool canEncode(QChar c)
{
    unsigned char b;
    return fromUnicode(c, &b);
}

bool canEncode(const QString& text)
{
    for (QChar c : text)
        if (!canEncode(c))
            return false;
    return true;
}

} // namespace platform::cp1252
