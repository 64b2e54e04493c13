// Texts and pictures of the drilling chapter "Soorten BOREN.".
#include "lessons/tools/drilling_pages.h"

#include "lessons/page_table.h"

#include <array>

namespace lessons::drilling {

namespace {

// The gap added to the current y before a PageLine; a line without it follows straight under the
// previous one.
constexpr double G = 150; // paragraph gap
// The font size of the page headings, passed to heading by heading16.
constexpr double H = 16; // heading size

constexpr PageLine heading16(QStringView text) { return heading(text, H); }

// A PageLine is {text, gap, x, size, ink, pieces}; the pieces are further texts at print columns
// on the same row.
constexpr PageLine kPage0[] = {
    {u"Boren is een verspanende bewerking die veel wordt toegepast."},
    {u"De meestgebruikte boor is de spiraalboor.", G},
    {u"Hierboven zie je er een van HSS met een conische schacht."},
    {u"Je ziet de punt, de kop, de hals en de schacht."},
    {u"Een aantal benamingen zullen we uitgebreider bespreken.", G},
};

// Each of the two material rows carries four cells: a material at x 100, its angle at column 12, a
// second material at column 28 and its angle at column 40.
constexpr PageLine kPage1[] = {
    heading16(u"De PUNTHOEK van de boor."),
    {u"De punthoek hangt af van het materiaal waarin je gaat boren.", G},
    {u"Hieronder staat de punthoek voor vier materialen."},
    {u"Staal", G, 100, 12, 0, {{{12, u"- 118 graden"}, {28, u"Kunststof"}, {40, u"-  80 graden"}}}},
    {u"Aluminium", 0, 100, 12, 0, {{{12, u"- 140 graden"}, {28, u"Messing"}, {40, u"- 118 graden"}}}},
};

constexpr PageLine kPage2[] = {
    heading16(u"De GELEIDINGSRAND of FACET van de boor."),
    {u"In de tekening is de geleidingsrand geel gekleurd.", G},
    {u"De tweede tekening toont de boor als je er aan de voorkant", G},
    {u"recht op kijkt. Zo zie je de punt en de twee snijkanten."},
};

constexpr PageLine kPage3[] = {
    heading16(u"De GELEIDINGSRAND of FACET van de boor."),
    {u"De geleidingsrand is het dikste deel van een boor.", G},
    {u"Wanneer je de tweede tekening goed bekijkt, kun je zien dat", G},
    {u"de boor achter de geleidingsrand iets dunner is."},
    {u"Hierdoor is er minder wrijving.", 100},
};

constexpr PageLine kPage4[] = {
    heading16(u"De KOP van de boor."),
    {u"De kop van de boor is dat deel van de boor waar de groeven", G},
    {u"in zitten. De groeven lopen als een spiraal om de boor."},
};

// The three purposes are indented to x 1000; only the first has a gap, so the list stays together.
constexpr PageLine kPage5[] = {
    heading16(u"De KOP van de boor."),
    {u"Het doel van de groeven is:", G},
    {u"1 - Het afvoeren van de spanen. ", G, 1000},
    {u"2 - Het vormen van de snijkanten.", 0, 1000},
    {u"3 - Het toevoeren van koelvloeistof.", 0, 1000},
};

// The explanations of "HSS" and "20" start at column 14, past the longer of the two labels.
constexpr PageLine kPage6[] = {
    heading16(u"De HALS van de boor."),
    {u"Hierop staan meestal de diameter en het materiaal waar", G},
    {u"de boor van gemaakt is. Op deze boor staat: 20 HSS."},
    {u"HSS", G, 1000, 12, 0, {{{14, u"- High Speed Steel (snelstaal)."}}}},
    {u"20", 0, 1000, 12, 0, {{{14, u"- De diameter is 20 millimeter."}}}},
};

constexpr PageLine kPage7[] = {
    heading16(u"De SCHACHT van de boor."),
    {u"De schacht kan conisch of cilindrisch zijn.", G},
    {u"Een conische schacht wordt gebruikt voor boren van 10 mm", G},
    {u"en groter."},
    {u"Een cilindrische schacht voor boren tot 12 mm."},
};

constexpr PageLine kPage8[] = {
    heading16(u"De SCHACHT van de boor."),
    {u"Een boor met een conische schacht kan direct", G},
    {u"in de boormachine worden gezet. De conus klemt de boor vast."},
    {u"Wanneer je een boor met een cilindrische schacht wilt", G},
    {u"gebruiken, dan span je die in een boorhouder."},
};

constexpr PageLine kPage9[] = {
    heading16(u"De SCHACHT van de boor."),
    {u"Hierboven is een boorhouder getekend.", G},
    {u"Deze boorhouder kun je dan weer met de conus in de", G},
    {u"spil van de boormachine zetten, net als een grote boor."},
};

// The list of drills gets the smaller gap 100 instead of G.
constexpr PageLine kPage10[] = {
    heading16(u"SPECIALE boren."),
    {u"Voor bijzondere toepassingen gebruik je speciale boren.", G},
    {u"We bekijken de volgende boren.", G},
    {u"Centerboor  /  Verzinkboor  /  Penboor  /  Trappenboor", 100},
};

constexpr PageLine kPage11[] = {
    heading16(u"De CENTERBOOR."),
    {u"De centerboor kun je gebruiken voor gaten die niet zijn", G},
    {u"gecenterd. De boor loopt dan niet weg, omdat hij kort en"},
    {u"stijf is. Het gat heet een centergat."},
    {u"Een centerboor kun je aan twee kanten gebruiken."},
};

constexpr PageLine kPage12[] = {
    heading16(u"De CENTERBOOR."),
    {u"Veel gebruikt wordt deze boor op de draaibank.", G},
    {u"De centerboor zit dan in een boorhouder in de losse kop."},
    {u"Met het centergat begint het gat precies in het midden."},
    {u"Daarna boor je het gat verder met een gewone boor."},
};

constexpr PageLine kPage13[] = {
    heading16(u"De VERZINKBOOR of SOEVEREINBOOR."),
    {u"Met de verzinkboor verzink je een gat, zodat een schroef", G},
    {u"met een verzonken kop erin past. Die kop steekt niet uit."},
    {u"Als je kijkt naar de punthoek van de boor, kun je begrijpen", G},
    {u"waarom. De punthoek is 90 graden, net als de schroefkop."},
};

constexpr PageLine kPage14[] = {
    heading16(u"De PENBOOR."),
    {u"Met een penboor verzink je een gat voor een inbusbout,", G},
    {u"zodat de kop helemaal in het werkstuk valt."},
    {u"Je kunt zeggen dat de punthoek 180 graden is."},
    {u"De pen voorop geleidt de boor in het voorgeboorde gat."},
};

constexpr PageLine kPage15[] = {
    heading16(u"De TRAPPENBOOR."),
    {u"Met een trappenboor kun je ook gaten maken waar een", G},
    {u"schroef in verzonken wordt, zonder eerst voor te boren."},
    {u"Er zijn uitvoeringen voor plat en schuin verzonken."},
};

// One span per page from 0 to kLastContentPage, so the row index is the page number.
constexpr auto kPages = pageTable<std::span<const PageLine>, 0, kLastContentPage>({
    kPage0,
    kPage1,
    kPage2,
    kPage3,
    kPage4,
    kPage5,
    kPage6,
    kPage7,
    kPage8,
    kPage9,
    kPage10,
    kPage11,
    kPage12,
    kPage13,
    kPage14,
    kPage15,
});

constexpr PictureLoad kLoads[] = {
    {1, 2, u"doorblin.bmp", 7200, 3600, 2, -1},
    {2, 2, u"boorpunt.bmp", 7200, 3600, 1, -1},
    {6, 2, u"boorpunt.bmp", 7200, 3600, 7, -1},
    {7, 2, u"cilboor.bmp", 7200, 3600, 6, -1},
    {8, 2, u"cilboor.bmp", 7200, 3600, 9, -1},
    {9, 2, u"boorhoud.bmp", 7200, 3600, 8, 10},
    {9, 1, u"boor.bmp", 4800, 1100, 10, -1},
    {10, 1, u"gateblok.bmp", 4800, 1100, 9, -1},
    {11, 2, u"centboor.bmp", 7100, 3600, 10, -1},
    {12, 2, u"centboor.bmp", 7100, 3600, 13, -1},
    {13, 2, u"verzboor.bmp", 7100, 3600, 12, 14},
    {14, 2, u"penboor.bmp", 7100, 3600, 13, 15},
    {15, 2, u"trapboor.bmp", 7100, 3600, 14, -1},
};

// The first entry of each info box list is its title. DrillInfoBox adds gapAfterTitle after it,
// which is 0 for this drill and 300 for the special drills.
constexpr QStringView kTwistDrill[] = {
    u"HSS - Boor", u"Punthoek = 118 graden.", u"Conische schacht.", u"Diameter = 20 mm.", u"Te gebruiken voor staal."};
constexpr QStringView kCentreDrill[] = {u"CENTER - BOOR", u"Hoek = 60 graden.", u"Cilindrische schacht."};
// The included angle, as the other drills' boxes give it.
constexpr QStringView kCountersink[] = {u"VERZINK - BOOR", u"Hoek = 90 graden.", u"Cilindrische schacht."};
// The pen drill's box takes four lines because the shank is split over two rows; the step drill's
// box below does the same.
constexpr QStringView kCounterbore[] = {u"PEN - BOOR", u"Hoek = 180 graden.", u"Cilindrische of", u"conische schacht."};
constexpr QStringView kStepDrill[]
    = {u"TRAPPEN - BOOR", u"Hoek = 90 of 180 graden.", u"Cilindrische of", u"conische schacht."};

// The summary prints each line of a drill on its own row at x 2300.
constexpr QStringView kCentreLines[] = {
    u"Hiermee kun je boren zonder eerst te centeren.", u"Wordt veel op de draaibank gebruikt. (Hoek = 60 gr.)"};
constexpr QStringView kCountersinkLines[] = {u"Wordt ook soevereinboor genoemd. Je gebruikt deze boor",
    u"voor het verzinken van gaten waar een verzonken schroef", u"in geplaatst moet worden. (Punthoek = 90 gr.)"};
constexpr QStringView kCounterboreLines[]
    = {u"De penboor gebruik je voor het verzinken van gaten", u"waar een inbusbout in geplaatst moet worden."};
constexpr QStringView kStepLines[] = {u"De trappenboor gebruik je om in één keer een grote",
    u"diameter te kunnen boren, of om te verzinken zonder", u"voor te moeten boren."};
// The summary prints each drill's name at x 100 and a dash at x 2150, with 200 between drills.
constexpr SummaryEntry kSummary[] = {
    {u"Centerboor ", kCentreLines},
    {u"Verzinkboor", kCountersinkLines},
    {u"Penboor", kCounterboreLines},
    {u"Trappenboor", kStepLines},
};
// In the summary these follow flutesLine and are printed at x 4400, one per row.
constexpr QStringView kFlutePurposes[]
    = {u"- Spanen af te voeren.", u"- Koelvloeistof toe te voeren.", u"- Snijkanten te vormen."};

} // namespace

// Pages outside 0 to kLastContentPage, the summary page 16 among them, give an empty span.
std::span<const PageLine> pageText(int page)
{
    if (page < 0 || page > kLastContentPage)
        return {};
    return kPages[page];
}

std::span<const PictureLoad> pictureLoads() { return kLoads; }

// Pages 0 to 9 show the twist drill with no gap after its title. Pages 11 and 12 share the centre
// drill, and each drill after that has its own page. Page 10, which introduces the special drills,
// and every other page get an empty InfoBox, so DrillInfoBox only fills the grey box there.
// Example: page 13 gives "VERZINK - BOOR", then a 300 gap, then two more lines.
InfoBox infoBox(int page)
{
    if (page >= 0 && page <= 9)
        return {kTwistDrill, 0};
    switch (page) {
    case 11:
    case 12:
        return {kCentreDrill, 300};
    case 13:
        return {kCountersink, 300};
    case 14:
        return {kCounterbore, 300};
    case 15:
        return {kStepDrill, 300};
    default:
        return {};
    }
}

std::span<const SummaryEntry> summaryEntries() { return kSummary; }
// The trailing space separates the sentence from the purposes that the summary prints after it.
QStringView flutesLine() { return u"De groeven in een boor dienen om "; }
std::span<const QStringView> flutePurposes() { return kFlutePurposes; }

namespace {

using Id = state::ChapterId;
using Sb = state::Subject;
using T = state::QuizTopic;

// The one row that ties the chapter to the drilling subject and quiz topic. The summary page is 16
// and page 17 hands over, both derived from kLastContentPage.
constexpr viewer::ChapterRow kTableRows[] = {
    {
        .procedure = u"LessonDrilling",
        .subject = Sb::DrillingReaming,
        .chapter = Id::Drilling,
        .summaryPage = kSummaryPage,
        .handOverPage = kSummaryPage + 1,
        .topic = T::Drilling,
        .wipeFrom = 0,
        .wipeTo = kLastContentPage,
        .noForwardWipeOn = 0,
        .leaveLine1 = u"Je hebt nog niet alles over boren gelezen.",
        .leaveTitle = u"STOPPEN MET BOREN?",
        .summaryHeading = u"Soorten boren:  Centerboor Verzinkboor Penboor Trappenboor.",
        .summaryPanelColour = 8,
        .summaryHides = viewer::FirstPictureBit | viewer::SecondPictureBit,
    },
};

} // namespace

std::span<const viewer::ChapterRow> chapterTableRows() { return kTableRows; }

} // namespace lessons::drilling
