#include "ui/glyph_rows_store.h"
#include "ui/glyph_ink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QtEndian>

#include <cstdint>
#include <map>

namespace ui {

namespace {

// What a file of the store starts with, before the identity of what it
// holds: its format, the fine scale and the toolkit that filled the rows.
QByteArray fileHead(const QByteArray& identity)
{
    const QByteArray head = QByteArrayLiteral("korvanex glyph rows 1, fine ") + QByteArray::number(kFine) + ", Qt "
        + qVersion() + ", " + identity + '\n';
    return head;
}

// Files larger than this are not added to (a store that only grows).
constexpr qint64 kMostFileBytes = 8 << 20;
// An entry: glyph, first row, number of rows (each 32 bits), the rows
// (first and last fine column, 16 bits each), and a check of all of it.
constexpr qint64 kEntryHead = 12;
constexpr quint32 kMostRows = 4096;

quint32 check(const char* bytes, qint64 length)
{
    quint32 h = 2166136261u;
    for (qint64 i = 0; i < length; ++i)
        h = (h ^ static_cast<unsigned char>(bytes[i])) * 16777619u;
    return h;
}

struct FileState {
    bool read = false;
    bool current = false; // its head names what this run measures
    QHash<quint32, qint64> entries; // glyph: where its entry starts
    qint64 size = 0;
};

QString& folder()
{
    static QString f;
    return f;
}

std::map<QString, FileState>& files()
{
    static std::map<QString, FileState> states;
    return states;
}

// The state of the file at `path`, read once: which glyphs it holds where.
// The entries are only found here; each is checked when it is read.
FileState& stateOf(const QString& path, const QByteArray& head)
{
    FileState& state = files()[path];
    if (state.read)
        return state;
    state.read = true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return state;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith(head))
        return state;
    state.current = true;
    qint64 at = head.size();
    while (at + kEntryHead + 4 <= bytes.size()) {
        const char* entry = bytes.constData() + at;
        const quint32 glyph = qFromLittleEndian<quint32>(entry);
        const quint32 rows = qFromLittleEndian<quint32>(entry + 8);
        if (rows > kMostRows || at + kEntryHead + 4 * qint64(rows) + 4 > bytes.size())
            break;
        state.entries.insert(glyph, at);
        at += kEntryHead + 4 * qint64(rows) + 4;
    }
    // Where the last whole entry ends: what lies beyond is cut short.
    state.size = at;
    return state;
}

QByteArray entryOf(quint32 glyph, const GlyphInk& ink)
{
    QByteArray entry(kEntryHead + 4 * qint64(ink.fineRows.size()) + 4, '\0');
    char* to = entry.data();
    qToLittleEndian<quint32>(glyph, to);
    qToLittleEndian<qint32>(ink.fineTop, to + 4);
    qToLittleEndian<quint32>(quint32(ink.fineRows.size()), to + 8);
    to += kEntryHead;
    for (const auto& [first, last] : ink.fineRows) {
        qToLittleEndian<qint16>(first, to);
        qToLittleEndian<qint16>(last, to + 2);
        to += 4;
    }
    qToLittleEndian<quint32>(check(entry.constData(), entry.size() - 4), to);
    return entry;
}

} // namespace

void GlyphRowsStore::open(const QString& f)
{
    folder() = f;
    files().clear();
}

bool GlyphRowsStore::isOpen() { return !folder().isEmpty(); }

bool GlyphRowsStore::Font::located(const GlyphOutlines& outlines)
{
    if (!asked_) {
        asked_ = true;
        if (isOpen() && outlines.ownFace()) {
            path_ = QDir(folder()).filePath(
                QStringLiteral("glyph-rows/") + outlines.sizeName() + QStringLiteral(".rows"));
            identity_ = fileHead(outlines.identity());
        }
    }
    return !path_.isEmpty();
}

bool GlyphRowsStore::Font::find(const GlyphOutlines& outlines, quint32 glyph, GlyphInk& ink)
{
    if (!located(outlines))
        return false;
    const FileState& state = stateOf(path_, identity_);
    const auto at = state.entries.constFind(glyph);
    if (!state.current || at == state.entries.cend())
        return false;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(*at))
        return false;
    QByteArray entry = file.read(kEntryHead);
    if (entry.size() != kEntryHead || qFromLittleEndian<quint32>(entry.constData()) != glyph)
        return false;
    const quint32 rows = qFromLittleEndian<quint32>(entry.constData() + 8);
    if (rows > kMostRows)
        return false;
    entry += file.read(4 * qint64(rows) + 4);
    if (entry.size() != kEntryHead + 4 * qint64(rows) + 4
        || check(entry.constData(), entry.size() - 4) != qFromLittleEndian<quint32>(entry.constData() + entry.size() - 4))
        return false;
    ink.fineTop = qFromLittleEndian<qint32>(entry.constData() + 4);
    ink.fineRows.resize(rows);
    const char* from = entry.constData() + kEntryHead;
    for (auto& [first, last] : ink.fineRows) {
        first = qFromLittleEndian<qint16>(from);
        last = qFromLittleEndian<qint16>(from + 2);
        from += 4;
    }
    ink.outlineMeasured = true;
    return true;
}

void GlyphRowsStore::Font::keep(const GlyphOutlines& outlines, quint32 glyph, const GlyphInk& ink)
{
    if (!located(outlines) || ink.fineRows.size() > kMostRows)
        return;
    FileState& state = stateOf(path_, identity_);
    const QByteArray entry = entryOf(glyph, ink);
    if (!state.current) {
        // A new file, or one that holds another file's or version's rows:
        // written whole in its place.
        QDir().mkpath(QFileInfo(path_).path());
        QSaveFile file(path_);
        if (!file.open(QIODevice::WriteOnly) || file.write(identity_ + entry) != identity_.size() + entry.size()
            || !file.commit())
            return;
        state.current = true;
        state.entries = {{glyph, identity_.size()}};
        state.size = identity_.size() + entry.size();
        return;
    }
    if (state.size + entry.size() > kMostFileBytes)
        return;
    QFile file(path_);
    if (!file.open(QIODevice::Append))
        return;
    // An entry cut short (a run that stopped while writing) goes, so that
    // the entries after it can be found.
    if (file.size() != state.size && !file.resize(state.size))
        return;
    const qint64 at = file.size();
    if (file.write(entry) != entry.size())
        return;
    state.entries.insert(glyph, at);
    state.size = at + entry.size();
}

} // namespace ui
