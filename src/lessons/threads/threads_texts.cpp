// Texts of the threads chapter "Schroefdraad.".
#include "lessons/threads/threads_texts.h"

#include "lessons/page_table.h"
#include "ui/fonts.h"

#include <array>

namespace lessons::threads {

namespace {

// The gap added to the current y before a Line, in the same units as the x positions; most
// paragraphs in kPage1 to kPage31 open with it.
constexpr double G = 150; // paragraph gap
// The gap used between the table look-up sentences on pages 12 to 19 and 24 to 30, so those pages
// fit beside their tables.
constexpr double S = 100; // small paragraph gap

// Each row is {column, text, ink, secondColumn, secondText}, with ink as a palette number. A row
// with an empty text is an empty line. A dash row prints "-" at column 1 and its item at column 3,
// and the continuation rows also start at column 3 to line up under the item.
constexpr TitleLine kTitle[] = {
    {1, {}, 11},
    {1, u"Schroefdraad wordt hoofdzakelijk voor twee dingen gebruikt:", 11},
    {1, {}, 15},
    {1, u"-", 15, 3, u"Het met elkaar verbinden (bevestigen) van voorwerpen."},
    {3, u"Dit wordt gebruikt bij bouten, moeren enz.", 15},
    {1, {}, 15},
    {1, u"-", 15, 3, u"Het laten bewegen van voorwerpen."},
    {3, u"Daarbij wordt een draaiende beweging meestal", 15},
    {3, u"omgezet in een rechte beweging.", 15},
    {3, u"Toegepast bij een bankschroef en de beitelslede van een draaibank.", 15},
    {1, {}, 11},
    {1, u"Welke soort schroefdraad je kiest, hangt af van het gebruik.", 11},
    {1, u"Schroefdraad wordt verdeeld in twee hoofdgroepen:", 11},
    {1, {}, 15},
    {1, u"-", 15, 3, u"Bevestigingsschroefdraad en"},
    {1, u"-", 15, 3, u"Bewegingsschroefdraad."},
    {1, {}, 11},
    {1, u"In deze les leer je het verschil tussen deze twee groepen.", 11},
    {1, u"Ook leer je de andere namen van schroefdraad kennen.", 11},
};

// A Line is {text, gap, x, ink, y}. A line without a gap follows directly under the previous one,
// so a gap marks where a new paragraph starts.
constexpr Line kPage1[] = {
    {u"Deze schroefdraad wordt gebruikt voor bouten en moeren.", G},
    {u"Een moer is een blok met een gat waarin schroefdraad zit.", G},
    {u"Een bout is een cilinder met schroefdraad aan de buitenkant."},
    {u"Boven is een bout getekend.", G},
};
constexpr Line kPage2[] = {
    {u"Bewegingsschroefdraad zet een draaiende beweging om", G},
    {u"in een rechte beweging."},
    {u"De bankschroef die hierboven getekend is, doet dat ook.", G},
    {u"Draai je aan de hendel, dan schuift de bek heen en weer."},
};
constexpr Line kPage3[] = {
    {u"De schroefdraad van een bout is anders dan de schroefdraad", G},
    {u"van de spindel van een bankschroef."},
    {u"Hierboven zie je de draadvorm van bouten en moeren.", G},
    {u"Dit is dus bevestigingsschroefdraad."},
};
constexpr Line kPage4[] = {
    {u"De schroefdraad die hierboven getekend is, wordt gebruikt", G},
    {u"voor de spindel van een bankschroef."},
    {u"Ook de spindel van de dwarsslede van een draaibank heeft", G},
    {u"deze vorm. Dit is dus bewegingsschroefdraad."},
};
constexpr Line kPage5[] = {
    {u"Deze vorm noemen we driehoekig. (Zie de rode driehoek.)", G},
    {u"De afstand tussen twee punten van de driehoeken die naast", G},
    {u"elkaar liggen, noemen we \"de spoed\"."},
    {u"De tophoek van de gelijkbenige driehoek = 60 graden.", G},
};
constexpr Line kPage6[] = {
    {u"De schroefdraad op een bout wordt BUITENDRAAD genoemd."},
    {u"De schroefdraad in een moer wordt BINNENDRAAD genoemd.", G},
    {u"Hierboven is dus BUITENDRAAD getekend.", G},
};
constexpr Line kPage7[] = {
    {u"In de figuur hierboven zie je een bout en een moer."},
    {u"De buitendraad is zwart en de binnendraad is blauw.", G},
    {u"Er zijn veel maten in getekend.", G},
    {u"Elke maat heeft een eigen naam. Die namen worden", G},
    {u"hierna één voor één besproken."},
};
// The '_' in "D_1" marks the following digit as an index; on this page bodyIndexDigit lowers it by
// 50 at 12 points.
constexpr Line kPage8[] = {
    {u"De maten van een moer zullen altijd met"},
    {u"HOOFDLETTERS aangegeven worden. (D, D_1 en D_2)"},
    {u"Voor de maten van een bout gebruiken we kleine letters.", G},
    {u"(d, d_1 en d_2)"},
    {u"Dus HOOFDLETTERS voor gaten en kleine letters voor bouten.", G},
};
constexpr Line kPage9[] = {
    {u"De letters D en d geven de BUITENDIAMETER aan.", G},
    {u"De buitendiameter van een bout kun je gewoon meten"},
    {u"met een schuifmaat."},
    {u"Hier is de buitendiameter van bout en moer even groot.", G},
};
// On this page and the next, the index digits of the body are lowered 150 and drawn at 8 points,
// as bodyIndexDigit sets.
constexpr Line kPage10[] = {
    {u"De letters D_1 en d_1 geven de KERNDIAMETER aan.", G},
    {u"Dit is de kleinste maat van de schroefdraad."},
    {u"Met een schuifmaat kun je deze maat alleen bij de moer", G},
    {u"meten. Bij de bout komen de bekken niet in de groef."},
};
constexpr Line kPage11[] = {
    {u"De letters D_2 en d_2 geven de FLANKDIAMETER aan.", G},
    {u"De flanken zijn de schuine delen van de schroefdraad."},
    {u"Deze maat kun je niet met een schuifmaat meten.", G},
    {u"Daarvoor heb je speciaal meetgereedschap nodig."},
};
constexpr Line kPage12[] = {
    {u"De getekende schroefdraad wordt METRISCH genoemd."},
    {u"Deze schroefdraad is genormaliseerd.", S},
    {u"Dat wil zeggen dat de vorm en de maten in afspraken", S},
    {u"zijn vastgelegd, die over de hele wereld gelden."},
    {u"Een moer uit Japan past daardoor op een bout uit België.", S},
};
constexpr Line kPage13[] = {
    {u"De getekende maten zijn terug te vinden in tabellen."},
    {u"Hierboven zie je zo'n tabel.", S},
    {u"Hierna worden een aantal maten besproken, samen met", S},
    {u"de manier waarop ze aangeduid worden."},
};
constexpr Line kPage14[] = {
    {u"Onder 'Aanduiding' zie je in de tabel hoe de schroefdraad"},
    {u"benoemd wordt. (M3, M4, M5, enz.)"},
    {u"De M staat natuurlijk voor METRISCHE schroefdraad.", S},
    {u"Het getal geeft de grootste diameter van de schroefdraad aan.", S},
    {u"Op een tekening kan bijv. M24 bij een bout gezet worden.", S},
};
constexpr Line kPage15[] = {
    {u"Wil je de maten van M24 weten, dan zoek je die op"},
    {u"in een tabel, zoals de tabel hierboven."},
    {u"De letter p in de tabel geeft de spoed aan.", S},
    {u"De spoed van M24 is dus 3 mm.", S},
    {u"Dat vind je dus achter M 24 en onder de p in de tabel.", S},
};
constexpr Line kPage16[] = {
    {u"De buitendiameters van de moer en de bout zijn gelijk.", G},
    {u"Daarom staan ze op dezelfde plaats in de tabel.", S},
    {u"De buitendiameter van M24 is dus 24 mm.", S},
};
constexpr Line kPage17[] = {
    {u"De kerndiameter van een bout is iets kleiner dan", G},
    {u"de kerndiameter van een moer."},
    {u"De kerndiameter van een bout M24 is 20,32 mm. (d_1)", S},
    {u"De kerndiameter van een moer M24 is 20,75 mm. (D_1)", S},
};
constexpr Line kPage18[] = {
    {u"De flankdiameter van de bout en de flankdiameter van", G},
    {u"de moer zijn even groot."},
    {u"De flankdiameter van M24 is 22,05 mm. (d_2 en D_2)", S},
};
// The third line, in ink 1, is the question that pointingQuestion returns for page 19 by its
// position 2, so moving lines here changes that answer.
constexpr Line kPage19[] = {
    {u"Nu moet je met de muis een aantal maten gaan aanwijzen."},
    {u"Je moet de gevraagde maat met de punt van de pijl aanwijzen."},
    {u"Wijs de kerndiameter van een MOER M6 in de tabel aan.", S, 100, 1},
};
// Pages 20 to 23 hold only their question, in ink 1, at the fixed y 6000 and with no gap;
// pointingQuestion reads position 0 of each.
constexpr Line kPage20[] = {{u"Wijs de FLANKDIAMETER van een BOUT M42 in de tabel aan.", 0, 100, 1, 6000}};
constexpr Line kPage21[] = {{u"Wijs de BUITENDIAMETER van een BOUT M16 in de tabel aan.", 0, 100, 1, 6000}};
constexpr Line kPage22[] = {{u"Wijs de SPOED van een MOER M5 in de tabel aan.", 0, 100, 1, 6000}};
constexpr Line kPage23[] = {{u"Wijs de KERNDIAMETER van een BOUT M30 in de tabel aan.", 0, 100, 1, 6000}};
constexpr Line kPage24[] = {
    {u"Bij bewegingsschroefdraad hebben de diameters dezelfde", G},
    {u"namen als bij bevestigingsschroefdraad."},
    {u"Alleen zijn de maten en de vorm verschillend.", S},
};
constexpr Line kPage25[] = {
    {u"De schroefdraad is trapeziumvormig."},
    {u"Deze vorm is in de figuur rood gekleurd."},
    {u"Hier is ook de spoed getekend.", S},
};
constexpr Line kPage26[] = {
    {u"Hierboven zijn alle maten van bewegingsschroefdraad"},
    {u"getekend."},
    {u"De diameters hebben dezelfde namen als bij", G},
    {u"bevestigingsschroefdraad."},
    {u"Deze maten staan ook weer in een tabel.", G},
};
constexpr Line kPage27[] = {
    {u"De tabellen van trapeziumdraad en metrische draad"},
    {u"verschillen op een paar punten."},
    {u"Als eerste de buitendiameter. (d en D)", G},
    {u"Bij metrische draad is de buitendiameter van de moer", G},
    {u"even groot als die van de bout. Bij trapeziumdraad niet."},
};
constexpr Line kPage28[] = {
    {u"In de tekening zie je dat de diameter van de moer (D)"},
    {u"groter is dan de diameter van de bout (d)."},
    {u"Zo is er speling tussen de toppen en de bodem van de draad."},
    {u"De buitendiameter van een moer Tr 20 x 4 is dus 20,5 mm.", G},
    {u"De buitendiameter van een bout Tr 20 x 4 is dus 20 mm.", G},
};
// The two example lines are indented to x 2000 without a gap, so they stand as a pair under the
// sentence before them.
constexpr Line kPage29[] = {
    {u"Trapeziumdraad geef je aan met Tr en de buitendiameter"},
    {u"van de bout. Daarachter staat de spoed."},
    {u"Dezelfde schroefdraad kan met verschillende spoeden", G},
    {u"gemaakt worden. Bijvoorbeeld:"},
    {u"De spoed van Tr 28 x 3 is dus 3 mm.", 0, 2000},
    {u"De spoed van Tr 28 x 5 is dus 5 mm.", 0, 2000},
};
// The two kerndiameter lines are indented to x 1000; only the first has a gap, which keeps the
// pair together.
constexpr Line kPage30[] = {
    {u"Hoe groter de spoed, hoe kleiner de kerndiameter."},
    {u"De draad is dan namelijk dieper."},
    {u"Een as met een grote spoed wordt dus dunner en", S},
    {u"daardoor zwakker. (Zie de tekening.)"},
    {u"De kerndiameter van een bout Tr 28 x 3 is 24,5 mm.", S, 1000},
    {u"De kerndiameter van een bout Tr 28 x 5 is 22,5 mm.", 0, 1000},
};
constexpr Line kPage31[] = {
    {u"Met een kleine spoed trilt een moer minder snel los."},
    {u"Een nadeel van een kleine spoed is dat de draad"},
    {u"eerder verslijt."},
    {u"Bevestigingsdraad heeft dus een kleine spoed."},
    {u"Bewegingsdraad heeft een grote spoed. Zo beweegt de moer"},
    {u"bij elke omwenteling zo ver mogelijk."},
};

// One row of the page table: a heading that prints nothing when it is empty, and a span over one
// of the kPageN arrays.
struct PageRow {
    QStringView heading;
    std::span<const Line> body;
};

// One row per page from 0 to kLastTextPage, so the row index is the page number. Row 0 is empty
// because page 0 is the title page, served by titleLines, and pageText rejects it.
constexpr auto kPages = pageTable<PageRow, 0, kLastTextPage>({
    {},
    {u"Bevestigingsschroefdraad.", kPage1},
    {u"Bewegingsschroefdraad.", kPage2},
    {u"Bevestigingsschroefdraad.", kPage3},
    {u"Bewegingsschroefdraad.", kPage4},
    {u"De vorm van bevestigingsschroefdraad.", kPage5},
    {{}, kPage6},
    {{}, kPage7},
    {{}, kPage8},
    {u"De BUITENDIAMETER (D of d)", kPage9},
    {u"De KERNDIAMETER (D_1 of d_1)", kPage10},
    {u"De FLANKDIAMETER (D_2 of d_2)", kPage11},
    {{}, kPage12},
    {{}, kPage13},
    {{}, kPage14},
    {{}, kPage15},
    {u"De BUITENDIAMETER (D of d)", kPage16},
    {u"De KERNDIAMETER (d_1 of D_1)", kPage17},
    {u"De FLANKDIAMETER (d_2 of D_2)", kPage18},
    {{}, kPage19},
    {{}, kPage20},
    {{}, kPage21},
    {{}, kPage22},
    {{}, kPage23},
    {u"Bewegingsschroefdraad.", kPage24},
    {{}, kPage25},
    {{}, kPage26},
    {{}, kPage27},
    {{}, kPage28},
    {{}, kPage29},
    {{}, kPage30},
    {{}, kPage31},
});

// A LegendLine is {label, column, value}. The value starts at the print column given, and in
// threadsPrintedTexts that column is also the right edge of the label's box; for example "d_1 en
// D_1 " runs from column 4 to column 14.
constexpr LegendLine kSymbols[] = {
    {u"p ", 6, u"= spoed."},
    {u"d en D ", 11, u"= buitendiameter."},
    {u"d_1 en D_1 ", 14, u"= kerndiameter."},
    {u"d_2 en D_2 ", 14, u"= flankdiameter."},
};
// The fastening and motion legends share the same value columns 11 and 16. The last row of kMotion
// has no label, so "Draaibanken." lines up under "Bankschroeven.".
constexpr LegendLine kFastening[] = {
    {u"Vorm: ", 11, u"Driehoekige schroefdraad."},
    {u"Soort: ", 11, u"Bevestigingsschroefdraad."},
    {u"Toepassing: ", 16, u"Bouten en moeren."},
};
constexpr LegendLine kMotion[] = {
    {u"Vorm: ", 11, u"Trapeziumschroefdraad."},
    {u"Soort: ", 11, u"Bewegingsschroefdraad."},
    {u"Toepassing: ", 16, u"Bankschroeven."},
    {{}, 16, u"Draaibanken."},
};

// The four points listed under a kind in the summary; the width test measures them from x 3600.
constexpr QStringView kFasteningPoints[] = {
    u"Wordt gebruikt voor bouten en moeren.",
    u"Kleine spoed. Weinig verzwakking van de bout.",
    u"Weinig kans op lostrillen. Eerder versleten.",
    u"Driehoekig van vorm.",
};
constexpr QStringView kMotionPoints[] = {
    u"Wordt gebruikt in bankschroeven en draaibanken.",
    u"Grote spoed. Slijt niet snel.",
    u"Moer trilt eerder los. Grotere verzwakking van de as.",
    u"Trapeziumvormig of vierkant.",
};
// The kinds in summary order, each with its points. The width test measures only the points, not
// the names.
constexpr SummaryKindText kKinds[] = {
    {u"Bevestigingsschroefdraad ", kFasteningPoints},
    {u"Bewegingsschroefdraad", kMotionPoints},
};
// Each line is printed in three pieces: the outer pieces in light cyan and the middle in white.
// The width test measures the three joined into one string.
constexpr SummaryLetterLine kLetters[] = {
    {u"Voor ", u"buitendraad ", u"worden kleine letters gebruikt. (Bout / As)"},
    {u"Voor ", u"binnendraad ", u"worden hoofdletters gebruikt. (Moer)"},
    {u"De letter ", u"p ", u"geeft de spoed aan."},
    {u"De letter ", u"d ", u"geeft de buitendiameter van de bout aan."},
    {u"De letter ", u"D ", u"geeft de buitendiameter van een moer aan."},
};

} // namespace

// Page 0, the summary page 32 and anything out of range give an empty heading and an empty body.
// Otherwise the row of kPages at the page number is returned as views into the constant arrays.
PageText pageText(int page)
{
    if (page < 1 || page > kLastTextPage)
        return {};
    return {kPages[size_t(page)].heading, kPages[size_t(page)].body};
}

// Example: "D_1" in the heading of page 10 uses kHeadingIndexDigit, while a body index digit on
// that page drops 150 at 8 points. On page 8 it drops 50 at 12 points, and on every other page 60
// at 12 points.
IndexDigit bodyIndexDigit(int page)
{
    if (page == 10 || page == 11)
        return {150, 8};
    if (page == 8)
        return {50, 12};
    return {60, 12};
}

QStringView titleText() { return u"Schroefdraad."; }
std::span<const TitleLine> titleLines() { return kTitle; }

// Returns the very text of the page's question line, so the question shown on the page and the one
// asked are the same string. The indexes must follow the layout of kPage19 to kPage23.
QStringView pointingQuestion(int page)
{
    switch (page) {
    case 19:
        return kPage19[2].text;
    case 20:
        return kPage20[0].text;
    case 21:
        return kPage21[0].text;
    case 22:
        return kPage22[0].text;
    case 23:
        return kPage23[0].text;
    default:
        return {};
    }
}

std::span<const LegendLine> symbolLegend() { return kSymbols; }
std::span<const LegendLine> fasteningLegend() { return kFastening; }
std::span<const LegendLine> motionLegend() { return kMotion; }
std::span<const SummaryKindText> summaryKinds() { return kKinds; }
std::span<const SummaryLetterLine> summaryLetterLines() { return kLetters; }

// Gathers each text of the chapter with the bold font size and the width it must fit in. The text
// keeps its index marker only where it is drawn without lowering.
std::vector<ui::PrintedText> threadsPrintedTexts()
{
    // The page text runs to the black bar at the button panel; the legend
    // inside its frame; the title and summary pages over the screen's width.
    constexpr double kTextRight = 7855;
    // The right edge of the legend values, inside the legend's frame.
    constexpr double kLegendRight = 4785;
    constexpr double kScreenRight = 9600;
    // A box is MS Sans Serif bold at the given size, with the width right minus left.
    auto box = [](double points, double left, double right) {
        return ui::PrintBox {u"MS Sans Serif", points, true, right - left};
    };
    // Turns a 1-based print column into an x position at the average character width of the font
    // size, so column 1 gives 0. Example: column 4 at 12 points gives 3 times the averageTwips of
    // that row.
    auto column = [](int n, double points) { return (n - 1) * ui::Fonts::row(points).averageTwips; };
    std::vector<ui::PrintedText> all;
    for (int page = 1; page <= kLastTextPage; ++page) {
        const PageRow& row = kPages[size_t(page)];
        // Headings are measured at 16 points from x 100, with every '_' removed so the marker adds
        // no width.
        if (!row.heading.isEmpty())
            all.push_back({row.heading.toString().remove(u'_'), box(16, 100, kTextRight)});
        // Body lines are measured at 12 points from their own x up to the black bar.
        for (const Line& line : row.body)
            all.push_back({line.text.toString().remove(u'_'), box(12, line.x, kTextRight)});
    }
    // A dash row is measured only by its second text, from the second column. Rows with neither a
    // second text nor any text of their own add nothing.
    for (const TitleLine& line : kTitle) {
        if (line.secondColumn > 0)
            all.push_back({line.secondText.toString(), box(12, column(line.secondColumn, 12), kScreenRight)});
        else if (!line.text.isEmpty())
            all.push_back({line.text.toString(), box(12, column(line.column, 12), kScreenRight)});
    }
    // Labels span from column 4 to their value column, and values span from that column to
    // kLegendRight. Only labels carry index markers, so only they are stripped.
    for (std::span<const LegendLine> legend : {symbolLegend(), fasteningLegend(), motionLegend()})
        for (const LegendLine& line : legend) {
            all.push_back({line.label.toString().remove(u'_'), box(12, column(4, 12), column(line.column, 12))});
            all.push_back({line.value.toString(), box(12, column(line.column, 12), kLegendRight)});
        }
    for (const SummaryKindText& kind : kKinds)
        for (QStringView point : kind.points)
            all.push_back({point.toString(), box(12, 3600, kScreenRight)});
    // The letter lines are measured as one string from x 100 across the screen.
    for (const SummaryLetterLine& line : kLetters)
        all.push_back({line.before.toString().append(line.middle).append(line.after), box(12, 100, kScreenRight)});
    return all;
}

namespace {

using Id = state::ChapterId;
using Sb = state::Subject;
using T = state::QuizTopic;

// The one row that ties the chapter to the threads subject and quiz topic. The summary page and
// the hand-over page derive from kLastTextPage, so adding a text page moves them to 33 and 34.
constexpr viewer::ChapterRow kTableRows[] = {
    {
        .procedure = u"LessonThreads",
        .subject = Sb::Threads,
        .chapter = Id::Threads,
        .summaryPage = kSummaryPage,
        .handOverPage = kSummaryPage + 1,
        .topic = T::Threads,
        .wipeFrom = 1,
        .wipeTo = kLastTextPage,
        .noForwardWipeOn = 1,
        .leaveLine1 = u"Je hebt nog niet alles over schroefdraad gelezen.",
        .leaveTitle = u"STOPPEN MET SCHROEFDRAAD?",
        .summaryHeading = u"Schroefdraad.",
        .summaryHides = viewer::FirstPictureBit | viewer::SecondPictureBit | viewer::ThirdPictureBit,
    },
};

} // namespace

std::span<const viewer::ChapterRow> chapterTableRows() { return kTableRows; }

} // namespace lessons::threads
