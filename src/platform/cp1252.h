#pragma once
// Windows-1252, the one byte encoding of the student file and the settings
// file, whatever the machine's own locale. A fixed table both ways, so every
// copy of the program reads and writes the same bytes.
#include <QByteArray>
#include <QString>

namespace platform::cp1252 {

// The character a byte stands for. The five bytes Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the control characters of
// the same number, so a record read and written back keeps its bytes.
QChar toUnicode(unsigned char byte);

// True when c has a byte of its own; *byte receives it.
bool fromUnicode(QChar c, unsigned char* byte);

// One byte per character; a character without a byte becomes '?'.
QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);
QString decode(QByteArrayView bytes);

// Whether every character of text can be stored. The name, password and code
// boxes call this and refuse what fails, so nothing is changed silently.
bool canEncode(const QString& text);
bool canEncode(QChar c);

} // namespace platform::cp1252
