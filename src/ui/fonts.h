#pragma once
// Fonts of the screens and controls. The layouts rest on fixed line advances
// and average widths per point size (the metric table below); glyphs come
// from the Liberation fonts, which share Arial's widths, drawn at whole pixel
// sizes without antialiasing so that exclusive-or drawing and repaints hit
// the same pixels every time, and fully hinted, so that the font engine
// puts every glyph on a whole pixel at its hinted width.
#include <QFont>
#include <QString>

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

class Fonts {
public:
    // Adds the Liberation Sans and Liberation Sans Narrow faces the program
    // draws with, upright and italic. Runs once; stops the program with a
    // clear message when the font files are missing. The other functions
    // call it themselves.
    static void init();

    // Has the font library read the program's own font configuration
    // (`configurationFile`, beside the program in `programFolder`) in place
    // of the system's, unless whoever starts the program chose one: the
    // program draws with its own faces alone. Before the application object
    // is made; false where the file is missing (the system's is read).
    static bool useProgramConfiguration(const QString& programFolder);
    static constexpr const char* configurationFile = "korvanex-fonts.conf";
    // The folder of the program's faces.
    static QString folder();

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
