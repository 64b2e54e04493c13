#include "tables/tables_texts.h"

#include "state/shared_texts.h"

#include <algorithm>

namespace tables::texts {

const QStringView kTapDrillHeading = u"Boormaat voor Tappen.";

namespace {

// By chosen table: metric, metric fine, Unified coarse, Unified fine. The
// Unified tables give threads per inch, not a pitch in millimetres; their
// longer header stands with one blank between its words, so that it ends
// inside the table's panel.
constexpr QStringView kTapDrillHeaders[] = {
    u"Aanduiding   Spoed    Boormaat",
    u"Aanduiding   Spoed    Boormaat",
    u"Aanduiding Gang/inch Boormaat",
    u"Aanduiding Gang/inch Boormaat",
};

constexpr QStringView kDimensionTitles[] = {u"Metrisch", u"Metrisch FIJN", u"Trapezium", state::kPipeThreadName};

// The legend's first line names the pitch column's letter; the pipe table
// holds threads per inch there instead.
constexpr QStringView kPitchLegend = u"p = spoed.";
constexpr QStringView kThreadsPerInchLegend = u"n = gangen per inch.";
constexpr QStringView kDiameterLegend[] = {
    u"d en D = buitendiameter.",
    u"d1 en D1 = kerndiameter.",
    u"d2 en D2 = flankdiameter.",
};

constexpr HeaderPiece kMetricHeader[] = {
    {u"Aanduiding", 0},
    {u"p", 18},
    {u"d=D", 22},
    {u"d2=D2", 28},
    {u"d1", 36},
    {u"D1", 41},
};
constexpr HeaderPiece kTrapezoidalHeader[] = {
    {u"Aanduiding", 0},
    {u"d", 18},
    {u"p", 21},
    {u"d1", 25},
    {u"d2=D2", 29},
    {u"D", 37},
    {u"D1", 42},
};
constexpr HeaderPiece kPipeHeader[] = {
    {u"Aanduiding", 0},
    {u"n", 18},
    {u"d=D", 23},
    {u"d2=D2", 29},
    {u"d1=D1", 36},
};

constexpr QStringView kHelpTapDrill[] = {
    u"Wanneer de gewenste schroefdraad niet in de",
    u"tabel staat, kun je de volgende regel toepassen.",
    u"",
    u"Voor TAPPEN\tBoormaat is D - spoed",
    u"Bij Unieschroefdraad staat het aantal",
    u"gangen per inch (25,4 mm) in de tabel.",
    u"",
    u"Voor SNIJDEN\tVoordraaimaat = d - spoed / 10",
    u"",
    u"De spoed vind je in 'TABELLEN schroefdraad'.",
    u"(menu Schroefdraad)",
};

constexpr QStringView kHelpDimensions[] = {
    u"Selecteer eerst de schroefdraad die je wilt bekijken.",
    u"",
    u"Daarna kun je met de schuifbalk door de tabel",
    u"bladeren.",
    u"",
    u"Wanneer de gezochte schroefdraad niet in deze",
    u"tabellen staat, gebruik dan je tabellenboekje.",
    u"",
    u"Zoek bij het trefwoordenregister naar SCHROEFDRAAD.",
};

constexpr QStringView kHelpFitCalculator[] = {
    u"Je kunt door op de groter (>) en kleiner (<) tekens",
    u"te klikken de passing instellen in het venster.",
    u"",
    u"Linkermuistoets = langzaam.",
    u"Rechtermuistoets = snel.",
    u"",
    u"Zo gauw de muistoets losgelaten wordt, worden",
    u"de nieuwe passingmaten berekend.",
};

constexpr QStringView kHelpPreferredFits[] = {
    u"Dit zijn slechts richtlijnen voor het gebruik van",
    u"passingen.",
    u"",
    u"Probeer de passing altijd zo ruim mogelijk te nemen",
    u"in verband met productiekosten.",
    u"",
    u"Neem de passing ook ruimer bij gebruik in lange gaten",
    u"of voor lichte en/of stootvrije belastingen.",
    u"",
    u"Hou er rekening mee of een onderdeel regelmatig",
    u"gedemonteerd moet kunnen worden enz.",
};

} // namespace

QStringView tapDrillHeader(int chosenTable) { return kTapDrillHeaders[std::clamp(chosenTable, 0, 3)]; }

QStringView tapDrillHeaderUpTo(int chosenTable, int column)
{
    const QStringView header = tapDrillHeader(chosenTable);
    qsizetype at = 0;
    for (int word = 0; word < column && at < header.size(); ++word) {
        while (at < header.size() && header[at] != u' ')
            ++at;
        while (at < header.size() && header[at] == u' ')
            ++at;
    }
    return header.first(at);
}

QStringView dimensionTitle(int chosenTable)
{
    return chosenTable >= 0 && chosenTable <= 3 ? kDimensionTitles[chosenTable] : QStringView();
}

std::array<QStringView, 4> dimensionLegend(int chosenTable)
{
    return {chosenTable == 3 ? kThreadsPerInchLegend : kPitchLegend, kDiameterLegend[0], kDiameterLegend[1],
        kDiameterLegend[2]};
}

std::span<const HeaderPiece> dimensionHeader(int chosenTable)
{
    switch (chosenTable) {
    case 0:
    case 1:
        return kMetricHeader;
    case 2:
        return kTrapezoidalHeader;
    case 3:
        return kPipeHeader;
    default:
        return {};
    }
}

std::span<const QStringView> helpLines(state::ChapterId chapter)
{
    using Id = state::ChapterId;
    switch (chapter) {
    case Id::TapDrillSizes:
        return kHelpTapDrill;
    case Id::ThreadTables:
        return kHelpDimensions;
    case Id::FitCalculator:
        return kHelpFitCalculator;
    case Id::PreferredFits:
        return kHelpPreferredFits;
    default:
        return {};
    }
}

QString helpMessage(state::ChapterId chapter, const QString& lineBreak, const QString& tabChar)
{
    QString message;
    bool first = true;
    for (QStringView line : helpLines(chapter)) {
        if (!first)
            message += lineBreak;
        first = false;
        message += line.toString().replace(QLatin1Char('\t'), tabChar);
    }
    return message;
}

} // namespace tables::texts
