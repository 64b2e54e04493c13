#pragma once
// A text that a check compares is shown as the text itself when the check
// fails, not as the bytes of the object that holds it: GoogleTest finds
// these by the type of what it prints. Every test source gets this header
// from the build, so no test can compare texts without it.
#include <QString>
#include <QStringView>

#include <gtest/gtest-printers.h>

#include <ostream>

inline void PrintTo(QStringView text, std::ostream* out) { *out << testing::PrintToString(text.toString().toStdString()); }
inline void PrintTo(const QString& text, std::ostream* out) { PrintTo(QStringView(text), out); }
