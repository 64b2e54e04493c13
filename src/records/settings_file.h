#pragma once
// The settings file korvanex.ini: line 1 the teacher code, line 2 whether
// pupils may register themselves. Two lines ended by CR LF in Windows-1252,
// read the way list input reads them, since other copies write it so.
// runSettingsStep tells the user itself when it can neither read nor make
// the file; nothing else here shows a message.
#include <QByteArray>
#include <QString>

namespace records {

// The values a new settings file gets; the one place the defaults live.
struct SettingsDefaults {
    static QString teacherCode();
    static constexpr int studentsMayRegister = 1;
};

struct Settings {
    QString teacherCode;
    int studentsMayRegister = SettingsDefaults::studentsMayRegister;
};

// The first field of a line as list input reads it: leading blanks skipped;
// a quoted field runs to the next double quote; otherwise the field ends at a
// comma or the end of the line, trailing blanks dropped.
QString listInputField(const QString& line);

// The values in a settings file's bytes: an empty first line gives the
// default code; a missing or non-numeric second line gives the default switch.
Settings parseSettings(const QByteArray& bytes);

// Reads the settings file into *settings, creating it with its defaults when
// it is missing. False after a message to the user when the file can neither
// be read nor created; *settings then stays as it was.
bool runSettingsStep(Settings* settings);

// Whether the last settings step could not read the file: the teacher code is
// then unknown and cannot be checked.
bool settingsUnreadable();
// Reads an existing settings file again into *settings, without a message;
// true when the teacher code is known now.
bool retryReadingSettings(Settings* settings);

// The bytes the teacher module writes: the code, then the switch printed as a
// number between blanks.
QByteArray settingsFileBytes(const QString& teacherCode, int studentsMayRegister);
// Replaces the settings file in one step. False leaves the old file as it
// was; *error then says why.
bool writeSettings(const QString& teacherCode, int studentsMayRegister, QString* error = nullptr);

} // namespace records
