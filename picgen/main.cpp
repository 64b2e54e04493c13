// picgen: draws the lesson pictures of Afbeeldingen.
//
//   picgen --out DIR [--tsv FILE]          every picture at 1x, 2x and 3x
//   picgen --sheet FILE [--scale N] [--only a,b,C]
//                                          a contact sheet (PNG or BMP by suffix)
//   picgen --icons DIR --sizes 16,32,...   the desktop entry's icon, the
//                                          program's own emblem, as
//                                          DIR/korvanex-SIZE.png per size
//
// The output is the same on every run: no time, no randomness, fixed fonts.
#include "catalogue.h"
#include "registry.h"

#include "ui/brand_pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>

namespace {

const char* const kFontFolder = "/usr/share/fonts/truetype/liberation/";
const char* const kFontFiles[] = {"LiberationSans-Bold.ttf", "LiberationSans-Regular.ttf"};

bool loadFonts()
{
    for (const char* file : kFontFiles) {
        const QString path = QString::fromLatin1(kFontFolder) + QString::fromLatin1(file);
        if (!QFileInfo::exists(path) || QFontDatabase::addApplicationFont(path) < 0) {
            std::fprintf(stderr,
                "picgen: the Liberation fonts are missing (%s cannot be loaded).\n"
                "Install the package fonts-liberation (scripts/setup does so) and build again.\n",
                qPrintable(path));
            return false;
        }
    }
    return true;
}

QString argValue(const QStringList& args, const QString& key)
{
    const qsizetype i = args.indexOf(key);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

int usage()
{
    std::fprintf(stderr,
        "usage: picgen --out DIR [--tsv FILE]\n"
        "       picgen --sheet FILE [--scale 1|2|3] [--only name,group,...] [--tsv FILE]\n"
        "       picgen --icons DIR --sizes 16,32,...\n");
    return 2;
}

// The icon at each of the comma-separated sizes, drawn by the program's own
// emblem routine so that the menu shows what the login screen shows.
int writeIcons(const QString& dir, const QString& sizes)
{
    const QStringList list = sizes.split(u',', Qt::SkipEmptyParts);
    if (list.isEmpty())
        return usage();
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "picgen: cannot create %s\n", qPrintable(dir));
        return 1;
    }
    for (const QString& text : list) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size < 16 || size > 512)
            return usage();
        const QString path = QDir(dir).filePath(QStringLiteral("korvanex-%1.png").arg(size));
        if (!ui::emblemIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--icons")))
        return writeIcons(argValue(args, QStringLiteral("--icons")), argValue(args, QStringLiteral("--sizes")));

    const QString outDir = argValue(args, QStringLiteral("--out"));
    const QString sheet = argValue(args, QStringLiteral("--sheet"));
    QString tsv = argValue(args, QStringLiteral("--tsv"));
    if (tsv.isEmpty())
        tsv = QStringLiteral(PICGEN_TSV);
    if (outDir.isEmpty() == sheet.isEmpty())
        return usage();

    if (!loadFonts())
        return 1;

    QString error;
    std::vector<picgen::Row> rows = picgen::readTable(tsv, error);
    if (rows.empty()) {
        std::fprintf(stderr, "picgen: %s\n", qPrintable(error.isEmpty() ? QStringLiteral("empty table") : error));
        return 1;
    }
    picgen::Renderer renderer(std::move(rows), picgen::allPictures());
    const QString problems = renderer.check();
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "picgen: %s", qPrintable(problems));
        return 1;
    }

    if (!sheet.isEmpty()) {
        const int scale = argValue(args, QStringLiteral("--scale")).isEmpty()
            ? 1
            : argValue(args, QStringLiteral("--scale")).toInt();
        if (scale < 1 || scale > 3)
            return usage();
        std::set<std::string> only;
        for (const QString& n : argValue(args, QStringLiteral("--only")).split(u',', Qt::SkipEmptyParts))
            only.insert(n.toStdString());
        if (!picgen::contactSheet(renderer, scale, only).save(sheet)) {
            std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(sheet));
            return 1;
        }
        return 0;
    }

    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "picgen: cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    int skipped = 0;
    for (const picgen::Row& r : renderer.rows()) {
        if (!renderer.drawable(r.name)) {
            std::fprintf(stderr, "picgen: %s has no drawing yet, skipped\n", r.name.c_str());
            ++skipped;
            continue;
        }
        for (int scale = 1; scale <= 3; ++scale) {
            const QString path = QDir(outDir).filePath(picgen::fileName(r.name, scale));
            const QImage img = renderer.image(r.name, scale);
            // Qt writes an RGB32 image as a 24-bit BMP.
            if (img.isNull() || !img.save(path, "BMP")) {
                std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    std::fprintf(stderr, "picgen: %d of %d pictures written to %s\n", int(renderer.rows().size()) - skipped,
        int(renderer.rows().size()), qPrintable(outDir));
    return 0;
}
