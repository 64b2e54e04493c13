#pragma once
// Texts of the fixed-width fields of the student file and the screens: a
// part counted from 1 that is empty past the end, and an upper case that
// never changes a text's length.
#include <QString>

namespace platform {

// The part of s from position start (counted from 1), len characters
// long; "" past the end. len < 0 means "to the end".
QString subText(const QString& s, int start, int len = -1);

// Upper case character by character: a character whose upper case would be
// longer (such as the German sharp s) stays as it is.
QString upperSameLength(const QString& s);

} // namespace platform
