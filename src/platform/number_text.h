#pragma once
// Numbers read from text and written as text by the rules the stored records
// and the printed lesson texts depend on: a half rounds to the even
// neighbour, a number is read from the start of a text however it is
// spaced, and a written number keeps a blank where a minus sign would stand.
//
// Every number the program prints with decimals is written here, with the
// comma every lesson page prints, on every computer: a pupil reads "25.021"
// as twenty-five thousand. None of these conversions follows the computer's
// language setting; the C library's own do once the toolkit has started
// (under a Dutch setting they write and read a comma), so they are not used.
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
// The same with a comma read as the decimal mark as well: "0,5" is 0.5, as
// the program writes it and a Dutch user types it. One mark only, either.
double leadingNumberEitherMark(const QString& text);

// A blank (or '-') followed by the digits, without a leading zero before '.'.
QString signedNumberText(double value);

// What a print statement shows for a number: signedNumberText plus a trailing blank.
QString printedNumber(double value);

// The decimal mark of every printed number.
inline constexpr char16_t kDecimalMark = u',';

// Format patterns "0.0", "00.0" and "0.000" (the point marks where the
// decimals start): a half rounds away from zero on the decimal string, and
// the decimals follow kDecimalMark.
QString formatNumber(double value, const QString& pattern);

} // namespace platform
