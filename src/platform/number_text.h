#pragma once
// Numbers read from text and written as text by the rules the stored records
// and the printed lesson texts depend on: a half rounds to the even
// neighbour, a number is read from the start of a text however it is
// spaced, and a written number keeps a blank where a minus sign would stand.
#include <QLocale>
#include <QString>

#include <cstdint>

namespace platform {

// Nearest whole number, a half going to the even neighbour. Values beyond the
// 16-bit range are clamped to +-32767 instead of raising an overflow.
std::int16_t toInt16Rounded(double value);

// Reads a number from the start of text: blanks, tabs and line feeds are
// skipped anywhere, then an optional sign, digits, one '.', and an optional
// E exponent. Stops at the first other character; no digits gives 0.
double leadingNumber(const QString& text);

// A blank (or '-') followed by the digits, without a leading zero before '.'.
QString signedNumberText(double value);

// What a print statement shows for a number: signedNumberText plus a trailing blank.
QString printedNumber(double value);

// Format patterns "0.0", "00.0" and "0.000": a half rounds away from zero on
// the decimal string, the separator comes from the locale.
QString formatNumber(double value, const QString& pattern, const QLocale& locale = QLocale());

} // namespace platform
