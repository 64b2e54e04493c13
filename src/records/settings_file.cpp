/*
 * Reads, writes and first creates the settings file. parseSettings decodes the bytes from
 * Windows-1252, takes the first field of each line through listInputField, and falls back to the
 * defaults for an empty code or a switch that is not a number. Every write goes through saveBytes,
 * which puts the whole file in place at once. runSettingsStep creates the file or reads it, and
 * sets g_settingsUnreadable on the way; settingsUnreadable and retryReadingSettings only look at
 * that flag, so runSettingsStep must run before them.
 */
#include "records/settings_file.h"

#include "records/records_texts.h"

#include "platform/cp1252.h"
#include "platform/file_sharing.h"
#include "platform/number_text.h"
#include "platform/path_probe.h"
#include "platform/services.h"
#include "platform/text_parts.h"
#include "records/data_folder.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>

#include <cmath>

namespace records {

namespace {

const QByteArray kLineEnd("\r\n");

// The file is written new and put in place in one step. The new file is as
// writable as the Data folder (on top of the old file's bits, which QSaveFile
// keeps): an account that shares the folder with the teacher's must still
// read the code the teacher set.
bool saveBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    // QSaveFile writes a temporary file and commit() puts it over path, so a failed write or
    // commit leaves the old file untouched.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        platform::shareLikeFolder(file.handle(), dataFolderPath());
        if (file.write(bytes) == bytes.size() && file.commit())
            return true;
    }
    if (error)
        *error = file.errorString();
    return false;
}

// A field that is not a number, or is infinite or NaN, gives the default switch: "0" gives 0,
// while "ja" or "" gives 1.
int switchValue(const QString& field)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(field, &ok);
    if (!ok || !std::isfinite(value))
        return SettingsDefaults::studentsMayRegister;
    return platform::toInt16Rounded(value);
}

} // namespace

QString SettingsDefaults::teacherCode() { return QStringLiteral("KOPRIS"); }

// Examples: `  "AB,C" x` gives AB,C; ` KOP , 2` gives KOP; a quote that is never closed gives the
// rest of the line.
QString listInputField(const QString& line)
{
    int pos = 0;
    while (pos < line.size() && (line[pos] == u' ' || line[pos] == u'\t'))
        ++pos;
    if (pos < line.size() && line[pos] == u'"') {
        const int close = line.indexOf(u'"', pos + 1);
        return close < 0 ? line.mid(pos + 1) : line.mid(pos + 1, close - pos - 1);
    }
    const int comma = line.indexOf(u',', pos);
    QString field = comma < 0 ? line.mid(pos) : line.mid(pos, comma - pos);
    while (!field.isEmpty() && (field.back() == u' ' || field.back() == u'\t'))
        field.chop(1);
    return field;
}

Settings parseSettings(const QByteArray& bytes)
{
    const QStringList lines = platform::linesOf(platform::cp1252::decode(bytes));
    Settings settings;
    settings.teacherCode = lines.size() > 0 ? listInputField(lines[0]) : QString();
    if (settings.teacherCode.isEmpty())
        settings.teacherCode = SettingsDefaults::teacherCode();
    // Without a second line, the default of 1 in Settings stays.
    if (lines.size() > 1)
        settings.studentsMayRegister = switchValue(listInputField(lines[1]));
    return settings;
}

QByteArray settingsFileBytes(const QString& teacherCode, int studentsMayRegister)
{
    return platform::cp1252::encode(teacherCode) + kLineEnd
        + platform::cp1252::encode(platform::printedNumber(studentsMayRegister)) + kLineEnd;
}

bool writeSettings(const QString& teacherCode, int studentsMayRegister, QString* error)
{
    return saveBytes(settingsFilePath(), settingsFileBytes(teacherCode, studentsMayRegister), error);
}

namespace {

// Cleared at each settings step, so a file created there counts as readable.
bool g_settingsUnreadable = false;

bool readSettingsFile(const QString& path, Settings* settings)
{
    QFile file(path);
    // Only a failed open counts as unreadable; once opened, the bytes always parse, because
    // parseSettings falls back on the defaults.
    g_settingsUnreadable = !file.open(QIODevice::ReadOnly);
    if (g_settingsUnreadable)
        return false;
    *settings = parseSettings(file.readAll());
    return true;
}

} // namespace

bool runSettingsStep(Settings* settings)
{
    g_settingsUnreadable = false;
    const QString path = settingsFilePath();
    if (!platform::pathExists(path)) {
        const Settings defaults {SettingsDefaults::teacherCode(), SettingsDefaults::studentsMayRegister};
        *settings = defaults;
        // A new file says "1" on line 2, without the blanks a rewrite adds.
        const QByteArray bytes = platform::cp1252::encode(defaults.teacherCode) + kLineEnd
            + QByteArray::number(defaults.studentsMayRegister) + kLineEnd;
        // The save error is dropped; a file that cannot be created is reported as an unusable Data
        // folder.
        if (saveBytes(path, bytes, nullptr))
            return true;
        showDataFolderUnusable();
        return false;
    }
    if (!readSettingsFile(path, settings)) {
        platform::dialogs().msgBox(
            settingsUnreadableText(path), platform::MsgBox::Critical | platform::MsgBox::SelectableText);
        return false;
    }
    return true;
}

bool settingsUnreadable() { return g_settingsUnreadable; }

bool retryReadingSettings(Settings* settings)
{
    // The last read succeeded, so the code is already known.
    if (!g_settingsUnreadable)
        return true;
    const QString path = settingsFilePath();
    // Opened only when a regular file is found under the name; otherwise false, and the flag stays
    // set.
    return platform::probePath(path).kind == platform::PathKind::File && readSettingsFile(path, settings);
}

} // namespace records
