#include "ui/glyph_rows_store.h"
#include "ui/glyph_ink.h"
#include "platform/byte_hash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QCoreApplication>
#include <QTimer>
#include <QtEndian>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>

namespace ui {

namespace {

// What a file of the store starts with, before the identity of what it
// holds: its format, the fine scale and the toolkit that filled the rows.
// The rows the program comes with are in a format of their own (below).
QByteArray fileHead(const QByteArray& identity, bool shipped = false)
{
    const QByteArray head = QByteArrayLiteral("korvanex ") + (shipped ? "shipped " : "") + "glyph rows 1, fine "
        + QByteArray::number(kFine) + ", Qt " + qVersion() + ", " + identity + '\n';
    return head;
}

// Where in a folder of the store, or of the rows shipped, the rows of the
// font whose outlines are `outlines` lie.
QString rowsFile(const GlyphOutlines& outlines)
{
    return QStringLiteral("glyph-rows/") + outlines.sizeName() + QStringLiteral(".rows");
}

// Files larger than this are not added to (a store that only grows).
constexpr qint64 kMostFileBytes = 8 << 20;
// An entry: glyph, first row, number of rows (each 32 bits), the rows
// (first and last fine column, 16 bits each), and a check of all of it.
constexpr qint64 kEntryHead = 12;
constexpr quint32 kMostRows = 4096;

struct FileState {
    QByteArray head; // what the file starts with in this run
    bool read = false;
    bool current = false; // its head names what this run measures
    QByteArray bytes; // as read, until the program rests
    QHash<quint32, qint64> entries; // glyph: where its entry starts in bytes
    qint64 wholeEnd = 0; // where the last whole entry ends
    std::map<quint32, QByteArray> kept; // entries measured since, to be written
};

QString& folder()
{
    static QString f;
    return f;
}

QString& shippedFolder()
{
    static QString f;
    return f;
}

std::map<QString, FileState>& files()
{
    static std::map<QString, FileState> states;
    return states;
}

void writeWhenAtRest();

// A file of the rows the program comes with. After its head: the number of
// glyphs, then for each in ascending order the glyph and where its entry
// starts in the file (32 bits each), then the entries. It is mapped, not
// read: a look-up touches the index and the one entry, so a screen that
// needs a few glyphs of a size does not read the rows of all of them.
struct ShippedFile {
    std::unique_ptr<QFile> file;
    QByteArrayView bytes; // the mapping; empty where the file is not current
    QByteArrayView index;
};

std::map<QString, ShippedFile>& shippedFiles()
{
    static std::map<QString, ShippedFile> files;
    return files;
}

constexpr qint64 kIndexEntry = 8;

const ShippedFile& shippedFileOf(const QString& path, const QByteArray& head)
{
    auto [it, added] = shippedFiles().try_emplace(path);
    ShippedFile& shipped = it->second;
    if (!added)
        return shipped;
    writeWhenAtRest(); // which lets go of it
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly) || file->size() < head.size() + 4)
        return shipped;
    const uchar* mapped = file->map(0, file->size());
    if (!mapped)
        return shipped;
    const QByteArrayView bytes(reinterpret_cast<const char*>(mapped), file->size());
    const quint32 count = qFromLittleEndian<quint32>(bytes.data() + head.size());
    const qint64 indexAt = head.size() + 4;
    if (!bytes.startsWith(head) || qint64(count) > (bytes.size() - indexAt) / kIndexEntry)
        return shipped;
    shipped.index = bytes.sliced(indexAt, qint64(count) * kIndexEntry);
    shipped.bytes = bytes;
    shipped.file = std::move(file);
    return shipped;
}

// `glyph`'s entry in a file of the rows the program comes with; empty
// where it holds none.
QByteArrayView shippedEntry(const ShippedFile& shipped, quint32 glyph)
{
    qint64 low = 0;
    qint64 high = shipped.index.size() / kIndexEntry;
    while (low < high) {
        const qint64 middle = (low + high) / 2;
        const quint32 at = qFromLittleEndian<quint32>(shipped.index.data() + middle * kIndexEntry);
        if (at < glyph)
            low = middle + 1;
        else
            high = middle;
    }
    if (low * kIndexEntry >= shipped.index.size()
        || qFromLittleEndian<quint32>(shipped.index.data() + low * kIndexEntry) != glyph)
        return {};
    const quint32 from = qFromLittleEndian<quint32>(shipped.index.data() + low * kIndexEntry + 4);
    return from < shipped.bytes.size() ? shipped.bytes.sliced(from) : QByteArrayView();
}

// The state of the file at `path`, read once until the program rests:
// which glyphs it holds where. Each entry is checked when it is taken.
FileState& stateOf(const QString& path, const QByteArray& head)
{
    FileState& state = files()[path];
    if (state.read)
        return state;
    state.head = head;
    state.read = true;
    writeWhenAtRest(); // which lets go of it
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return state;
    QByteArray bytes = file.readAll();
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
    // What lies beyond the last whole entry was cut short.
    state.wholeEnd = at;
    state.bytes = std::move(bytes);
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
    qToLittleEndian<quint32>(platform::byteHash(QByteArrayView(entry.constData(), entry.size() - 4)), to);
    return entry;
}

// `entry` (entryOf) taken into `ink`; false where its check fails.
bool taken(QByteArrayView entry, quint32 glyph, GlyphInk& ink)
{
    if (entry.size() < kEntryHead + 4 || qFromLittleEndian<quint32>(entry.data()) != glyph)
        return false;
    const quint32 rows = qFromLittleEndian<quint32>(entry.data() + 8);
    const qint64 length = kEntryHead + 4 * qint64(rows) + 4;
    if (rows > kMostRows || entry.size() < length
        || platform::byteHash(entry.first(length - 4)) != qFromLittleEndian<quint32>(entry.data() + length - 4))
        return false;
    ink.fineTop = qFromLittleEndian<qint32>(entry.data() + 4);
    ink.fineRows.resize(rows);
    const char* from = entry.data() + kEntryHead;
    for (auto& [first, last] : ink.fineRows) {
        first = qFromLittleEndian<qint16>(from);
        last = qFromLittleEndian<qint16>(from + 2);
        from += 4;
    }
    ink.outlineMeasured = true;
    return true;
}

// Writes `state`'s kept entries to the file at `path`: added to it where it
// holds this run's rows (after its last whole entry), else a new file in
// its place. Nothing is synced: a file lost or cut short is measured again.
void write(const QString& path, const FileState& state)
{
    QByteArray entries;
    for (const auto& [glyph, entry] : state.kept)
        entries += entry;
    if (state.current) {
        if (state.wholeEnd + entries.size() > kMostFileBytes)
            return;
        // Added after the last whole entry read; a file that has become
        // shorter since (another run wrote it anew) is left as it is.
        QFile file(path);
        if (file.open(QIODevice::ReadWrite) && file.size() >= state.wholeEnd
            && (file.size() == state.wholeEnd || file.resize(state.wholeEnd)) && file.seek(state.wholeEnd))
            file.write(entries);
        return;
    }
    QDir().mkpath(QFileInfo(path).path());
    const QString fresh = path + QStringLiteral(".new") + QString::number(QCoreApplication::applicationPid());
    QFile file(fresh);
    if (!file.open(QIODevice::WriteOnly))
        return;
    const bool written = file.write(state.head + entries) == state.head.size() + entries.size();
    file.close();
    if (!written || std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) != 0)
        QFile::remove(fresh);
}

// Writes what was kept, and lets go of the files read, once the program has
// rested this long (or when it quits).
constexpr int kRestMs = 2000;

void writeWhenAtRest()
{
    static QTimer* timer = nullptr;
    if (!timer) {
        if (!QCoreApplication::instance())
            return;
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(kRestMs);
        QObject::connect(timer, &QTimer::timeout, [] { GlyphRowsStore::flush(); });
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { GlyphRowsStore::flush(); });
    }
    timer->start();
}

} // namespace

void GlyphRowsStore::open(const QString& f, const QString& shipped)
{
    flush();
    folder() = f;
    shippedFolder() = shipped;
    files().clear();
    shippedFiles().clear();
}

bool GlyphRowsStore::isOpen() { return !folder().isEmpty(); }

void GlyphRowsStore::flush()
{
    for (auto& [path, state] : files()) {
        if (!state.kept.empty())
            write(path, state);
        // Read again when next asked for: the memory goes back at rest.
        state = FileState();
    }
    shippedFiles().clear();
}

bool GlyphRowsStore::Font::located(const GlyphOutlines& outlines)
{
    if (!asked_) {
        asked_ = true;
        if (outlines.ownFace()) {
            const QString file = rowsFile(outlines);
            if (isOpen())
                path_ = QDir(folder()).filePath(file);
            if (!shippedFolder().isEmpty())
                shippedPath_ = QDir(shippedFolder()).filePath(file);
            identity_ = fileHead(outlines.identity());
            shippedHead_ = fileHead(outlines.identity(), true);
        }
    }
    return !path_.isEmpty() || !shippedPath_.isEmpty();
}

bool GlyphRowsStore::Font::find(const GlyphOutlines& outlines, quint32 glyph, GlyphInk& ink)
{
    if (!located(outlines))
        return false;
    if (!path_.isEmpty()) {
        const FileState& state = stateOf(path_, identity_);
        if (const auto k = state.kept.find(glyph); k != state.kept.end())
            return taken(k->second, glyph, ink);
        const auto at = state.entries.constFind(glyph);
        if (state.current && at != state.entries.cend() && taken(QByteArrayView(state.bytes).sliced(*at), glyph, ink))
            return true;
    }
    if (shippedPath_.isEmpty())
        return false;
    const QByteArrayView entry = shippedEntry(shippedFileOf(shippedPath_, shippedHead_), glyph);
    return !entry.isEmpty() && taken(entry, glyph, ink);
}

void GlyphRowsStore::Font::keep(const GlyphOutlines& outlines, quint32 glyph, const GlyphInk& ink)
{
    if (!located(outlines) || path_.isEmpty() || ink.fineRows.size() > kMostRows)
        return;
    stateOf(path_, identity_).kept[glyph] = entryOf(glyph, ink);
    writeWhenAtRest();
}

bool GlyphRowsStore::writeShipped(
    const QString& folder, const GlyphOutlines& outlines, const std::map<quint32, GlyphInk>& rows)
{
    const QByteArray head = fileHead(outlines.identity(), true);
    QByteArray index;
    QByteArray entries;
    qint64 at = head.size() + 4 + qint64(rows.size()) * kIndexEntry;
    for (const auto& [glyph, ink] : rows) {
        const QByteArray entry = entryOf(glyph, ink);
        char place[kIndexEntry];
        qToLittleEndian<quint32>(glyph, place);
        qToLittleEndian<quint32>(quint32(at + entries.size()), place + 4);
        index.append(place, kIndexEntry);
        entries += entry;
    }
    char count[4];
    qToLittleEndian<quint32>(quint32(rows.size()), count);
    const QString path = QDir(folder).filePath(rowsFile(outlines));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    const QByteArray bytes = head + QByteArray(count, 4) + index + entries;
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace ui
