// The pages of the turning-tools chapter: heading and pieces, each ending
// its line or not, in black, light red (12) or, on the summary, light blue
// (9); the quoted button names of pages 0 and 1 in italics. Paragraphs are
// 150 apart, the summary's lines 100.
#include "lessons/tools/turning_tools.h"

#include "lessons/page_table.h"

#include <array>

namespace lessons {

namespace {

// Each piece that opens a paragraph carries G in its fifth field, and that is how paragraphs get
// their spacing; pieces inside a paragraph leave that field out.
constexpr double G = kTurningGap;
constexpr bool On = false; // the next piece follows on the same line
// End closes the line after its piece: turningToolsPrintedTexts pushes the gathered line when it
// meets it.
constexpr bool End = true;
// Colour numbers for a piece's third field; the pieces with 0 there are the black ones.
constexpr int Red = 12;
constexpr int Blue = 9;

// Fields by position: text, ends-line flag, colour, italics, gap above, and an x of its own; a
// piece that leaves out the later fields keeps their defaults. Here the two button names set
// italics and run on into the next piece, so the sentence reads as one line.
constexpr TextPiece kPage0[] = {
    {u"Hierboven zijn de drie meestgebruikte draaibeitels getekend.", End},
    {u"De beitels kunnen gemaakt zijn van snelstaal of hardmetaal.", End, 0, false, G},
    {u"Wanneer je op ", On, 0, false, G},
    {u"'toon Snelst.' ", On, 0, true},
    {u"of ", On},
    {u"'toon Hardmet.' ", On, 0, true},
    {u"klikt,", End},
    {u"kun je bijvoorbeeld het verschil tussen een snelstalen en", End},
    {u"een hardmetalen beitel zien.", End},
};

// Only the word rood is red, which shows the rule the sentence states; it ends its line, so the
// rest of the sentence starts a new one.
constexpr TextPiece kPage1[] = {
    {u"Wanneer je bij een beitel op ", On},
    {u"'Bewerk' ", On, 0, true},
    {u"klikt,", End},
    {u"kun je zien hoe je de beitel moet gebruiken.", End},
    {u"Wanneer je in de tekst een woord ziet dat in ", On, 0, false, G},
    {u"rood ", End, Red},
    {u"geschreven is, wil dat zeggen dat het een belangrijk woord is.", End},
    {u"Deze woorden kunnen in de toets weer voorkomen.", End, 0, false, G},
};

// Pages 2 to 4 share one shape: a sentence opened by a gap whose last word, the keyword, is red
// and ends the line, then the definition and how the tool moves, each opened by a gap.
constexpr TextPiece kPage2[] = {
    {u"De mesbeitel gebruik je voor het ", On, 0, false, G},
    {u"langsdraaien.", End, Red},
    {u"Langsdraaien wil zeggen het dunner draaien van je werkstuk.", End, 0, false, G},
    {u"Voor deze beitel is dat  - van rechts naar links -  door het", End, 0, false, G},
    {u"support te verplaatsen.", End},
};

constexpr TextPiece kPage3[] = {
    {u"De vlakbeitel gebruik je om te ", On, 0, false, G},
    {u"vlakken.", End, Red},
    {u"Vlakken wil zeggen het korter draaien van je werkstuk.", End, 0, false, G},
    {u"Voor deze beitel is dat  - van je af -  door de dwarsslede te", End, 0, false, G},
    {u"verplaatsen.", End},
};

constexpr TextPiece kPage4[] = {
    {u"De steekbeitel gebruik je om groeven te ", On, 0, false, G},
    {u"steken.", End, Red},
    {u"Steken wil zeggen het plaatselijk dunner maken van je werkstuk.", End, 0, false, G},
    {u"Voor deze beitel is dat  - van je af -  door de dwarsslede te", End, 0, false, G},
    {u"verplaatsen.", End},
};

// A red piece inside a line: 'Toolbit' runs on into a plain '.', and that piece ends the line, so
// the full stop stays black.
constexpr TextPiece kPage5[] = {
    {u"De beitels die van ", On, 0, false, G},
    {u"snelstaal ", On, Red},
    {u"gemaakt zijn, worden meestal uit", End},
    {u"één stuk geslepen.", End},
    {u"Het blokje staal dat je daarvoor gebruikt, heet een ", On, 0, false, G},
    {u"'Toolbit'", On, Red},
    {u".", End},
    {u"Dat is b.v. staal met ", On, 0, false, G},
    {u"0,8 % koolstof en 18 % wolfram.", End, Red},
};

constexpr TextPiece kPage6[] = {
    {u"Bij de hardmetalen beitels is alleen het puntje van", End},
    {u"hardmetaal gemaakt; de rest is van staal.", End},
    {u"Het puntje waarmee gedraaid wordt, kan driehoekig van vorm", End, 0, false, G},
    {u"zijn. Het wordt ook ", On},
    {u"beitelplaatje ", On, Red},
    {u"genoemd.", End},
    {u"In de hardmetalen beitels hierboven zijn de plaatjes geel.", End},
};

constexpr TextPiece kPage7[] = {
    {u"Per plaatje kunnen er meer snijkanten zijn. Wanneer een", End, 0, false, G},
    {u"snijkant bot is, wordt het plaatje losgeschroefd en verdraaid.", End},
    {u"Wanneer alle snijkanten bot zijn, wordt het plaatje weggegooid.", End, 0, false, G},
    {u"Ze worden daarom ook wel ", On},
    {u"wegwerpplaatjes ", On, Red},
    {u"genoemd.", End},
};

// Only the last piece sets its own x, 3000, so its line is measured from there and not from 100.
constexpr TextPiece kPage8[] = {
    {u"In plaats van ", On, 0, false, G},
    {u"geschroefd ", On, Red},
    {u"kunnen ze ook ", On},
    {u"hardgesoldeerd ", On, Red},
    {u"zijn.", End},
    {u"Bij de getekende STEEKBEITEL is het plaatje gesoldeerd.", End},
    {u"Hardmetaal wordt gesinterd uit:", End, 0, false, G},
    {u"wolfram, kobalt, titaan en koolstof.", End, Red, false, G, 3000},
};

// The summary is set in three columns at x 100, 3100 and 6100: a piece with its own x that follows
// a running line pushes that line as a column. The first keyword carries a gap of 100 and x 100;
// the others in its row have a gap of 0.
constexpr TextPiece kPage9[] = {
    {u"De belangrijkste trefwoorden van deze les zijn:", End, Blue},
    {u"- Langsdraaien", On, Red, false, 100, 100},
    {u"- Vlakken", On, Red, false, 0, 3100},
    {u"- Steken", End, Red, false, 0, 6100},
    {u"- Mesbeitel", On, Blue, false, 0, 100},
    {u"- Vlakbeitel", On, Blue, false, 0, 3100},
    {u"- Steekbeitel", End, Blue, false, 0, 6100},
    {u"- Hardmetaal = wolfram + kobalt + titaan + koolstof.", End, Red},
    {u"- Snelstaal = b.v. staal + 0,8 % koolstof + 18 % wolfram.", End, Blue},
    {u"- Beitelplaatjes worden vastgeschroefd of gesoldeerd.", End, Red},
};

// Pages 0 to kTurningPages - 1 in order; pages 0, 1 and 9 have an empty heading, which
// turningToolsPrintedTexts skips. The third field is set only for the Snelstaal page.
constexpr auto kPages = pageTable<TurningPage, 0, kTurningPages - 1>({
    {{}, kPage0},
    {{}, kPage1},
    {u"De Mesbeitel.", kPage2},
    {u"De Vlakbeitel.", kPage3},
    {u"De Steekbeitel.", kPage4},
    {u"Snelstaal.", kPage5, true},
    {u"Hardmetaal I.", kPage6},
    {u"Hardmetaal II.", kPage7},
    {u"Hardmetaal III.", kPage8},
    {{}, kPage9},
});

} // namespace

namespace {

using Id = state::ChapterId;
using Sb = state::Subject;
using T = state::QuizTopic;

// The chapter's one row: the summary is the last text page, kTurningPages - 1, and the hand-over
// page index is kTurningPages, one past it.
constexpr viewer::ChapterRow kTableRows[] = {
    {
        .procedure = u"LessonTurningTools",
        .subject = Sb::Turning,
        .chapter = Id::TurningTools,
        .summaryPage = kTurningPages - 1,
        .handOverPage = kTurningPages,
        .topic = T::TurningTools,
        .wipeFrom = 0,
        .wipeTo = viewer::kLastPage,
        .leaveLine1 = u"Je hebt nog niet alles over beitels gelezen.",
        .leaveTitle = u"STOPPEN MET BEITELS?",
        .summary = viewer::SummaryKind::OwnPage,
        .handOver = viewer::HandOverKind::HidePanels,
        .resetToolPanels = true,
    },
};

} // namespace

std::span<const viewer::ChapterRow> turningToolsTableRows() { return kTableRows; }

// page must lie between 0 and kTurningPages - 1, the range the table was built with.
const TurningPage& turningPage(int page) { return kPages.at(page); }

std::vector<ui::PrintedText> turningToolsPrintedTexts()
{
    // The text band ends at the page buttons' column.
    constexpr double kBandRight = 7825;
    // Gathers every page's heading and lines in page order, each with the room it may take.
    std::vector<ui::PrintedText> all;
    for (const TurningPage& page : kPages) {
        // A heading is measured from x 100 to the band's right edge.
        if (!page.heading.isEmpty())
            all.push_back({page.heading.toString(), {u"MS Sans Serif", kHeadingPoints, true, kBandRight - 100}});
        // line gathers pieces until one ends its line, and x is where the gathered line starts.
        // line belongs to one page, so each page must end on an End piece, as every page above
        // does.
        QString line;
        double x = 100;
        for (size_t i = 0; i < page.pieces.size(); ++i) {
            const TextPiece& p = page.pieces[i];
            // A line takes its start from its first piece: that piece's own x if it is not
            // negative, else 100.
            if (line.isEmpty())
                x = p.x >= 0 ? p.x : 100;
            // Worked on the summary: '- Langsdraaien' starts at 100; '- Vlakken' with x 3100
            // pushes it with width 3100 - 100 = 3000 and starts again at 3100; '- Steken' pushes
            // '- Vlakken' the same way with 3000, then ends its own line with 7825 - 6100 = 1725.
            if (p.x >= 0 && !line.isEmpty()) {
                // A column of its own: measured from its own x.
                all.push_back({line, {u"MS Sans Serif", 12, true, p.x - x}});
                line.clear();
                x = p.x;
            }
            line += p.text;
            // A finished line takes the room from its start to the band's right edge, so kPage8's
            // last line, which starts at 3000, gets 4825.
            if (p.endsLine) {
                all.push_back({line, {u"MS Sans Serif", 12, true, kBandRight - x}});
                line.clear();
            }
        }
    }
    return all;
}

} // namespace lessons
