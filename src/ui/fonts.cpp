#include "ui/fonts.h"

#include "platform/path_probe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QtGlobal>

#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace ui {

namespace {

constexpr std::array<FontMetricRow, 12> kTable {{
    {6, 9, 150, 75},
    // 7 points prints the rows of the class overview: ten of its pixels,
    // capitals to descenders, leave a clear row on either side in a row of
    // 14 pixels under a grid line two pixels wide.
    {7, 10, 180, 75},
    {8, 11, 195, 90},
    {8.25, 11, 195, 90},
    {10, 14, 240, 120},
    {12, 16, 300, 135},
    {14, 18, 360, 150},
    {15, 20, 375, 165},
    // 16 points prints the login prompts: the glyph is the largest whose
    // longest prompt ends inside its panel, not the one the panel's height
    // would allow (21 px ran "Leraarmodule het wachtwoord is:" past it).
    {16, 19, 555, 180},
    {18, 24, 435, 195},
    {24, 31, 555, 255},
    {30, 39, 690, 315},
}};

// The folder of the program's faces, named here alone: the build reads it
// from this line into the font configuration beside the program
// (korvanex-fonts.conf.in).
const char* const kFontFolder = "/usr/share/fonts/truetype/liberation";
// The faces the program draws with, each from its own file.
constexpr std::array<FontFace, 8> kFaces {{
    {"Arial", false, false, "LiberationSans-Regular.ttf"},
    {"Arial", true, false, "LiberationSans-Bold.ttf"},
    {"Arial", false, true, "LiberationSans-Italic.ttf"},
    {"Arial", true, true, "LiberationSans-BoldItalic.ttf"},
    {"Arial Narrow", false, false, "LiberationSansNarrow-Regular.ttf"},
    {"Arial Narrow", true, false, "LiberationSansNarrow-Bold.ttf"},
    {"Arial Narrow", false, true, "LiberationSansNarrow-Italic.ttf"},
    {"Arial Narrow", true, true, "LiberationSansNarrow-BoldItalic.ttf"},
}};

QString& testFolder()
{
    static QString folder;
    return folder;
}

// Adds the face in the file at path to the font library, once for each
// path: whether it took it.
bool addFace(const QString& path)
{
    static std::map<QString, bool> added;
    const auto found = added.find(path);
    if (found != added.end())
        return found->second;
    const bool took = QFontDatabase::addApplicationFont(path) >= 0;
    added.emplace(path, took);
    return took;
}

// The first face in `folder` whose file is not there or cannot be read,
// and why; and where a file can be read, whether the font library takes it
// (when `add`).
std::optional<FontTrouble> faceTrouble(const QString& folder, bool add)
{
    using platform::PathKind;
    const PathKind found = platform::probePath(folder);
    if (found.kind == PathKind::Failed && found.cause != platform::PathCause::Missing)
        return FontTrouble {FontTrouble::FolderUnreadable, folder, {}};
    if (found.kind != PathKind::Folder)
        return FontTrouble {FontTrouble::FolderMissing, folder, {}};
    for (const FontFace& face : Fonts::faces()) {
        const QString file = QString::fromLatin1(face.file);
        const QString path = QDir(folder).filePath(file);
        const PathKind kind = platform::probePath(path);
        // Only a folder that may not be searched refuses a name's look-up.
        if (kind.kind == PathKind::Failed && kind.cause != platform::PathCause::Missing)
            return FontTrouble {FontTrouble::FolderUnreadable, folder, {}};
        if (kind.kind == PathKind::Failed)
            return FontTrouble {FontTrouble::FileMissing, folder, file};
        if (kind.kind != PathKind::File)
            return FontTrouble {FontTrouble::NotAFont, folder, file};
        if (!platform::mayRead(path))
            return FontTrouble {FontTrouble::FileUnreadable, folder, file};
        if (add && !addFace(path))
            return FontTrouble {FontTrouble::NotAFont, folder, file};
    }
    return std::nullopt;
}

QFont baseFont(const QString& name, int pixelSize, bool bold)
{
    Fonts::init();
    QFont f(Fonts::family(name));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    // Without antialiasing the font engine draws fully hinted shapes; asked
    // for full hinting it also advances by the hinted widths, so that each
    // glyph lands on a whole pixel where its shape was hinted for, and
    // letters neither touch nor drift apart. Layout measures with this font.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Line heights of the control faces by family, weight and pixel size,
// measured once each: every control of a screen fits its font against them,
// and asking the font engine costs far more than the look-up.
int lineHeight(const QString& name, bool bold, int pixelSize)
{
    using Key = std::tuple<QString, bool, int>;
    static std::map<Key, int> heights;
    const Key key {Fonts::family(name), bold, pixelSize};
    const auto found = heights.find(key);
    if (found != heights.end())
        return found->second;
    const int height = QFontMetrics(baseFont(name, pixelSize, bold)).height();
    heights.emplace(key, height);
    return height;
}

} // namespace

void Fonts::init()
{
    static const bool loaded = [] {
        for (const FontFace& face : kFaces)
            addFace(filePath(face));
        return true;
    }();
    Q_UNUSED(loaded);
}

std::optional<FontTrouble> Fonts::trouble()
{
    init();
    return faceTrouble(folder(), true);
}

bool Fonts::useProgramConfiguration(const QString& programFolder)
{
    if (!qEnvironmentVariableIsEmpty("FONTCONFIG_FILE") || !qEnvironmentVariableIsEmpty("FONTCONFIG_PATH"))
        return false;
    const QString file = QDir(programFolder).filePath(QString::fromLatin1(configurationFile));
    if (!QFileInfo(file).isFile() || faceTrouble(folder(), false))
        return false;
    return qputenv("FONTCONFIG_FILE", QFile::encodeName(file));
}

QString Fonts::folder() { return testFolder().isEmpty() ? QString::fromLatin1(kFontFolder) : testFolder(); }

void Fonts::setFolderForTesting(const QString& folder) { testFolder() = folder; }

std::span<const FontMetricRow> Fonts::table() { return kTable; }

std::span<const FontFace> Fonts::faces() { return kFaces; }

QString Fonts::filePath(const FontFace& face) { return QDir(folder()).filePath(QString::fromLatin1(face.file)); }

const FontMetricRow& Fonts::row(double points)
{
    const FontMetricRow* best = &kTable.front();
    for (const FontMetricRow& r : kTable)
        if (std::abs(r.points - points) < std::abs(best->points - points))
            best = &r;
    return *best;
}

QString Fonts::family(const QString& name)
{
    if (name.trimmed().compare(QLatin1String("Arial Narrow"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans Narrow");
    return QStringLiteral("Liberation Sans");
}

QFont Fonts::canvasFont(const QString& name, double points, bool bold, bool italic, bool underline)
{
    QFont f = baseFont(name, row(points).glyphPx, bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

double Fonts::inkDepth(const QString& name, double points, bool bold)
{
    // Glyphs stand on the row `ascent` under the top; descenders ink the
    // `descent` rows under that one.
    const QFontMetrics fm(canvasFont(name, points, bold));
    return (fm.ascent() + fm.descent() + 1) * 15.0;
}

QFont Fonts::controlFont(const QString& name, double points, bool bold, int innerHeightPx, double scale)
{
    const bool tableFace = name.trimmed().compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0;
    const double base = tableFace ? row(points).glyphPx : std::round(points * 4.0 / 3.0);
    int size = std::max(1, static_cast<int>(std::lround(base * scale)));
    while (size > 1 && lineHeight(name, bold, size) > innerHeightPx)
        --size;
    return baseFont(name, size, bold);
}

} // namespace ui
