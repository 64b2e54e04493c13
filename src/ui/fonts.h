#pragma once
// Fonts of the screens and controls. The layouts rest on fixed line advances
// and average widths per point size (the metric table below); glyphs come
// from the Liberation fonts, which share Arial's widths, drawn at whole pixel
// sizes without antialiasing so that exclusive-or drawing and repaints hit
// the same pixels every time, and fully hinted, so that the font engine
// puts every glyph on a whole pixel at its hinted width.
#include <QFont>
#include <QString>

#include <optional>
#include <span>

namespace ui {

struct FontMetricRow {
    double points;
    int glyphPx; // pixel size of the glyphs
    int lineTwips; // advance of one printed line
    int averageTwips; // one print column (Tab(n), tab stops)
};

// A face the program draws with: the font name a screen asks for it by,
// its weight and style, and the file of the Liberation face that stands in.
struct FontFace {
    const char* name;
    bool bold;
    bool italic;
    const char* file;
};

// Why the program cannot draw with its own faces: the first face whose file
// it cannot add, and why.
struct FontTrouble {
    enum Cause {
        FolderMissing, // the font folder is not there
        FolderUnreadable, // this account may not look into the font folder
        FileMissing, // a face's file is not in it
        FileUnreadable, // this account may not read a face's file
        NotAFont, // a face's file is no font the font library can use
        // How many causes there are; never a cause. A cause added above it
        // without its row in the fonts' messages does not compile.
        CauseCount
    } cause;
    QString folder;
    QString file; // the face's file, for the causes of a file
};

class Fonts {
public:
    // Adds the Liberation Sans and Liberation Sans Narrow faces the program
    // draws with, upright and italic. Runs once, and never stops the
    // program: a face it cannot add is drawn in the toolkit's own font, and
    // trouble() says why. The other functions call it themselves.
    static void init();
    // Why the program's faces cannot all be drawn with; nothing when they
    // can. The files are looked at again at every call.
    static std::optional<FontTrouble> trouble();

    // Has the font library read the program's own font configuration
    // (`configurationFile`, beside the program in `programFolder`) in place
    // of the system's, unless whoever starts the program chose one: the
    // program draws with its own faces alone. Before the application object
    // is made; false where the file is missing, or where the faces cannot
    // be read (the system's is read, so that the toolkit still has a font
    // to say so in).
    static bool useProgramConfiguration(const QString& programFolder);
    static constexpr const char* configurationFile = "korvanex-fonts.conf";
    // The folder of the program's faces.
    static QString folder();
    // Tests look for the faces in another folder; an empty one restores the
    // system's. Faces added before (init) stay.
    static void setFolderForTesting(const QString& folder);

    static std::span<const FontMetricRow> table();
    static std::span<const FontFace> faces();
    // The path of `face`'s file.
    static QString filePath(const FontFace& face);
    // The row of the table nearest to `points` (9.75 -> 10, 14.25 -> 14).
    static const FontMetricRow& row(double points);

    // The face that stands in for a font name of the original screens:
    // "Arial Narrow" -> Liberation Sans Narrow, anything else Liberation Sans.
    static QString family(const QString& name);

    // The glyph font of a canvas: the table's pixel size for `points`.
    static QFont canvasFont(const QString& name, double points, bool bold, bool italic = false, bool underline = false);
    // How deep the glyphs of a line printed in that font can ink, in
    // twips: from the line's top to just under the lowest row of its
    // descenders.
    static double inkDepth(const QString& name, double points, bool bold);

    // The font of a control: Arial and Arial Narrow at round(points * 4 / 3)
    // pixels, MS Sans Serif at the table's glyph size, both times the device
    // scale, then made smaller until its height fits innerHeightPx (device
    // pixels).
    static QFont controlFont(const QString& name, double points, bool bold, int innerHeightPx, double scale = 1.0);
};

} // namespace ui
