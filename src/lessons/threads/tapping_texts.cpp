// Texts of the chapter "TAPPEN en SNIJDEN".
#include "lessons/threads/tapping_texts.h"

#include "lessons/page_table.h"
#include "ui/fonts.h"

#include <array>
#include <initializer_list>

namespace lessons::tapping {

namespace {

// G and S are the second value of PageLine entries, on lines that open a paragraph. From page 14
// onward only the smaller S is used.
constexpr double G = 150; // paragraph gap
constexpr double S = 100; // small paragraph gap
// These are palette indices for the title and summary. W marks dash items and formulas, and C
// marks running text.
constexpr int W = 15; // white
constexpr int C = 11; // light cyan

// A step heading: the label, then the title at print column 5.
constexpr PageLine step(QStringView label, QStringView title) { return {label, 0, 100, 16, 12, {{{5, title}}}}; }

// Column 10 indents the dash items. tappingPrintedTexts turns column 10 into nine average 12-point
// character widths.
constexpr TitleLine kTitle[] = {
    {1, {}, C},
    {1, u"In deze les zie je het verschil tussen tappen en snijden.", C},
    {1, {}, C},
    {1, u"Je leert welk gereedschap je daarvoor nodig hebt en", C},
    {1, u"waar je op moet letten.", C},
    {1, {}, C},
    {1, u"Bij het tappen bekijken we de verschillen tussen:", C},
    {1, {}, W},
    {10, u"- Eerste, tweede en derde tap.", W},
    {10, u"- Handtappen en machinetappen.", W},
    {1, {}, C},
    {1, u"Bij het snijden bekijken we de verschillen tussen:", C},
    {1, {}, W},
    {10, u"- Snijmoer en snijplaat.", W},
    {1, {}, C},
    {1, u"Ook bespreken we deze hulpmiddelen:", C},
    {1, {}, W},
    {10, u"- Wringijzer.", W},
    {10, u"- Snijraam.", W},
};

constexpr PageLine kPage1[] = {
    {u"Tappen / Snijden."},
    {u"Met tappen en met snijden maak je schroefdraad.", G},
    {u"Ze verschillen maar op één punt:"},
    {u"- Tappen is schroefdraad maken in een GAT.", G, 500, 12, 4},
    {u"- Snijden is schroefdraad maken op een as.", S, 500, 12, 4},
};
constexpr PageLine kPage2[] = {
    {u"Om te tappen heb je een TAP nodig."},
    {u"Om te snijden heb je een SNIJPLAAT nodig.", G},
    {u"Allebei zijn ze hierboven getekend.", G},
};
// Each step puts its number first and its text in the item at column 5, so numbers and texts line
// up in two columns. The step headings of pages 4, 5, 8 and 10 follow the same order.
constexpr PageLine kPage3[] = {
    {u"Voordat je kunt TAPPEN, moet je het volgende doen."},
    {u"1", G, 200, 12, 1, {{{5, u"- Bepaal de soort schroefdraad die je moet tappen."}}}},
    {u"2", 0, 200, 12, 1, {{{5, u"- Bepaal de voorboormaat. (Met welke boor je voorboort.)"}}}},
    {u"3", 0, 200, 12, 1, {{{5, u"- Boor het te tappen gat voor."}}}},
    {u"4", 0, 200, 12, 1, {{{5, u"- Maak de schroefdraad met behulp van een set tappen."}}}},
};
constexpr PageLine kPage4[] = {
    {u"De soort schroefdraad staat op de tekening van het", G},
    {u"werkstuk."},
    {u"Hierboven is een eenvoudig werkstuk getekend.", G},
    {u"De te maken schroefdraad is M16. (Metrisch 16)"},
};
constexpr PageLine kPage5[] = {
    {u"De maat van de boor waarmee je voorboort, zoek je op", G},
    {u"in een tabel."},
    {u"Voor M16 boor je niet voor met een boor van 16 mm.", G},
    {u"De tap zou dan zonder te snijden door het gat zakken."},
};
constexpr PageLine kPage6[] = {
    {u"De tabel hierboven geeft de voorboormaten voor"},
    {u"metrische schroefdraad."},
    {u"In de tabel zie je dat je voor M16 voorboort", G},
    {u"met boor 14."},
    {u"(Voor M8 boor je voor met boor 6,8.)", G, 1000},
};
// Works the rule D − spoed for two threads: M4 with spoed 0,7 gives 3,3 mm, and M16 with spoed 2
// gives 14 mm, the drill that page 6 reads from the table. Items at columns 8 and 24 set spoed and
// result in columns after the thread name.
constexpr PageLine kPage7[] = {
    {u"Als je de spoed kent, kun je de boormaat ook met"},
    {u"een formule uitrekenen:"},
    {u"Boormaat = D - spoed", S, 1000, 14},
    {u"M4", S, 100, 12, 0, {{{8, u"spoed = 0,7"}, {24, u"boormaat = 4 - 0,7 = 3,3 mm."}}}},
    {u"M16", S, 100, 12, 0, {{{8, u"spoed = 2"}, {24, u"boormaat = 16 - 2 = 14 mm."}}}},
};
constexpr PageLine kPage8[] = {
    {u"Haal de boor uit het magazijn en meet hem eerst na", G},
    {u"met de schuifmaat. Zo weet je zeker dat je de goede"},
    {u"boor hebt."},
    {u"De boormaat in de tabel is op 1/10 mm nauwkeurig.", G},
};
// Rounds the drill up, never down: 6,9 is used for a missing 6,8. The text gives the reason: 6,5
// leaves more metal for the tap to cut.
constexpr PageLine kPage9[] = {
    {u"Heeft het magazijn de goede boor niet, neem dan een"},
    {u"boor die iets groter is."},
    {u"Voor M8 moet je voorboren met boor 6,8. Is die er niet,", S},
    {u"neem dan boor 6,9."},
    {u"Neem je boor 6,5, dan moet de tap te veel wegsnijden.", S},
    {u"De kans dat de tap breekt, is dan groter."},
};
constexpr PageLine kPage10[] = {
    {u"Hier zie je drie verschillende tappen.", G},
    {u"Bekijk eens goed wat de verschillen zijn!", G},
};
constexpr PageLine kPage11[] = {
    {u"Elke tap staat nu met zijn naam erbij."},
    {u"Het eerste verschil tussen de tappen is dat de", G},
    {u"- eerste tap 1 streep heeft,", S, 1000},
    {u"- tweede tap 2 strepen heeft,", 0, 1000},
    {u"- derde tap 0 strepen heeft.", 0, 1000},
};
constexpr PageLine kPage12[] = {
    {u"Er is nog een verschil tussen de tappen."},
    {u"Kijk daarvoor goed naar de punten van de tappen.", G},
};
// The fifth values 1, 12 and 2 are the ones that leadArrows uses as the colours of its three
// arrows, one per tap. Keep each pair equal so that a tap's text and its arrow match.
constexpr PageLine kPage13[] = {
    {u"Bij de eerste tap zijn de tanden over een groot deel", 0, 100, 12, 1},
    {u"van de punt weggeslepen.", 0, 100, 12, 1},
    {u"Bij de tweede tap zijn de tanden over een klein deel", 0, 100, 12, 12},
    {u"van de punt weggeslepen.", 0, 100, 12, 12},
    {u"Bij de derde tap zijn de tanden bijna niet", 0, 100, 12, 2},
    {u"weggeslepen.", 0, 100, 12, 2},
};
constexpr PageLine kPage14[] = {
    {u"Je begint altijd met de eerste tap. Die snijdt de"},
    {u"schroefdraad voor. Dat heet 'voorsnijden'."},
    {u"Daarna tap je het gat nog eens met de tweede tap en", S},
    {u"als laatste met de derde tap."},
    {u"Elke tap maakt een deel van de schroefdraad.", S},
};
constexpr PageLine kPage15[] = {
    {u"Drie tappen voor één schroefdraad vormen samen"},
    {u"een set HANDTAPPEN."},
    {u"Tappen die de schroefdraad in één keer helemaal", S},
    {u"snijden, heten machinetappen."},
};
constexpr PageLine kPage16[] = {
    {u"Hierboven is een machinetap getekend."},
    {u"De verschillen tussen machinetappen en handtappen zijn:"},
    {u"- Machinetappen zijn meestal langer.", S, 500, 12, 1},
    {u"- Machinetappen hebben meestal een kortere draadlengte.", 0, 500, 12, 1},
    {u"- Bij machinetappen heb je maar 1 tap.", 0, 500, 12, 1},
    {u"- Machinetappen kunnen van ander materiaal gemaakt zijn.", 0, 500, 12, 1},
};
constexpr PageLine kPage17[] = {
    {u"De verschillen zijn niet altijd zo duidelijk als"},
    {u"hiervoor is gezegd."},
    {u"Een handtap wordt soms ook een 'KORTE MACHINETAP'", S},
    {u"genoemd."},
    {u"Handtappen zijn gemaakt van gereedschapsstaal of HSS.", S},
};
// Thread size and price sit in items at columns 35 and 45, so they line up under each other across
// the three rows.
constexpr PageLine kPage18[] = {
    {u"Een paar prijzen laten zien waarom je voorzichtig"},
    {u"moet tappen:"},
    {u"- een set handtappen (3 stuks)", 0, 100, 12, 0, {{{35, u"M6"}, {45, u"€ 30,00"}}}},
    {u"- een machinetap", 0, 100, 12, 0, {{{35, u"M6"}, {45, u"€ 20,00"}}}},
    {u"- een machinetap", 0, 100, 12, 0, {{{35, u"M16"}, {45, u"€ 55,00"}}}},
    {u"Nu weet je ook waarom de leraar ..... wordt als je er een breekt.", S},
};
constexpr PageLine kPage19[] = {
    {u"Om de schroefdraad te maken, heb je ook een"},
    {u"wringijzer nodig."},
    {u"Hierboven is een wringijzer getekend.", S},
    {u"Dit wringijzer is verstelbaar. De bek beweegt (zie de gele", S},
    {u"pijl) als je aan de handgreep draait (zie de rode pijl)."},
};
constexpr PageLine kPage20[] = {
    {u"In dit wringijzer passen dus tappen van verschillende"},
    {u"maten."},
    {u"Zet geen kleine tap (bijv. M4) in een groot wringijzer.", S},
    {u"Je gebruikt dan snel te veel kracht en de tap breekt."},
    {u"Zet ook geen tap M16 in een klein wringijzer. Dan krijg", S},
    {u"je niet genoeg kracht op de tap."},
};
constexpr PageLine kPage21[] = {
    {u"Voor schroefdraad op een as (snijden) gebruik je een"},
    {u"snijplaat. Hierboven is er een getekend."},
    {u"Voor elke schroefdraad is een aparte snijplaat. (M5, M6, M8 enz.)", S},
    {u"Bij snijden boor je niet voor. Je draait het werkstuk", S},
    {u"vóór het snijden eerst op de goede maat."},
};
constexpr PageLine kPage22[] = {
    {u"Stel dat je het werkstuk moet maken dat hierboven"},
    {u"getekend is."},
    {u"Hoe dik moet je het deel draaien waarop M16", S},
    {u"gesneden moet worden?"},
    {u"In ieder geval NIET precies 16 millimeter.", S},
};
// One sentence runs over three parts: this before line, then "formule." printed as the page's open
// text, then the after lines. In tappingPrintedTexts the open text's box runs from 100 to 2500,
// which is 2400 wide.
constexpr PageLine kPage23Before[] = {{u"Voor deze maat gebruik je de volgende"}};
constexpr PageLine kPage23After[] = {
    {u"Voordraaimaat = d - spoed / 10", S, 2500, 14},
    {u"Voordraaimaat = de maat waarop je het werkstuk draait.", S},
    {u"d = de buitendiameter van de schroefdraad."},
    {u"spoed = de spoed van de te maken schroefdraad."},
};
constexpr PageLine kPage24[] = {
    {u"Voor de oplossing heb je een tabellenboek nodig met"},
    {u"een tabel voor schroefdraad."},
    {u"Hierboven staat zo'n tabel.", S},
    {u"In de tabel vind je de buitendiameter en de spoed", S},
    {u"van de schroefdraad."},
};
constexpr PageLine kPage25[] = {
    {u"Zoek in de tabel de spoed en de buitendiameter"},
    {u"van M16 op."},
    {u"p = spoed", S},
    {u"d = buitendiameter", S},
};
constexpr PageLine kPage26[] = {
    {u"Als je goed gekeken hebt, heb je de volgende"},
    {u"waarden gevonden:"},
    {u"De spoed van M16 is 2 millimeter.", S},
    {u"De buitendiameter van M16 is 16 millimeter.", S},
};
// Division comes first: 16 − 2 / 10 = 16 − 0,2 = 15,8, not (16 − 2) / 10. Page 29 repeats the
// steps for M6: 6 − 1 / 10 = 5,9.
constexpr PageLine kPage27After[] = {
    {u"Voordraaimaat = d - spoed / 10", 0, 2500},
    {u"Voordraaimaat = 16 - 2 / 10 (eerst delen)", 0, 2500},
    {u"Voordraaimaat = 16 - 0,2", 0, 2500},
    {u"Voordraaimaat = 15,8 mm", 0, 2500},
    {u"Je draait het werkstuk dus op 15,8 mm en snijdt", S},
    {u"daarna met een snijplaat schroefdraad M16."},
};
// Drawing this page sets the time that page 29 compares with kQuickSeconds.
constexpr PageLine kPage28[] = {
    {u"Reken nu zelf uit op welke maat je het werkstuk"},
    {u"moet draaien voor schroefdraad M6."},
    {u"Gebruik de tabel en de formule.", S},
};
constexpr PageLine kPage29After[] = {
    {u"Voordraaimaat = d - spoed / 10", 0, 2500},
    {u"Voordraaimaat = 6 - 1 / 10 (eerst delen)", 0, 2500},
    {u"Voordraaimaat = 6 - 0,1", 0, 2500},
    {u"Voordraaimaat = 5,9 mm", 0, 2500},
    {u"Om M6 te snijden, moet je voordraaien op 5,9 mm.", S},
};
constexpr PageLine kPage30[] = {
    {u"Een losse snijplaat kun je niet met de hand draaien."},
    {u"Daarom span je de snijplaat in een snijraam.", S},
    {u"Hierboven is een snijraam getekend. Met de kleine", S},
    {u"schroefjes zet je de snijplaat vast."},
};
constexpr PageLine kPage31[] = {
    {u"Eén snijraam is geschikt voor meerdere maten snijplaten."},
    {u"Zo passen bijvoorbeeld de snijplaten van M3 tot en met", S},
    {u"M6 in hetzelfde snijraam."},
    {u"Voor M8 heb je een groter snijraam nodig.", S},
};
constexpr PageLine kPage32[] = {
    {u"Als laatste is hierboven een snijmoer getekend."},
    {u"Met een snijmoer snijd je geen nieuwe schroefdraad."},
    {u"Je maakt er beschadigde schroefdraad mee weer"},
    {u"bruikbaar."},
    {u"Je herkent een snijmoer aan de zeskant. Je draait hem", S},
    {u"met een steeksleutel of een verstelbare sleutel."},
};

// Each entry is heading, before, open and after, and entry 0 is empty so that page numbers index
// directly. Only pages 23, 27 and 29 use an open text. Pages 27 and 29 have no before lines, so
// their open text is the first thing printed.
constexpr auto kPages = pageTable<PageText, 0, kLastTextPage>({
    {},
    {{}, kPage1},
    {{}, kPage2},
    {{}, kPage3},
    {step(u"1.", u"Bepaal de soort schroefdraad die je moet tappen."), kPage4},
    {step(u"2.", u"Bepaal de voorboormaat."), kPage5},
    {{}, kPage6},
    {{}, kPage7},
    {step(u"3.", u"Boor het te tappen gat voor."), kPage8},
    {{}, kPage9},
    {step(u"4.", u"Maak de schroefdraad met een set tappen."), kPage10},
    {{}, kPage11},
    {{}, kPage12},
    {{}, kPage13},
    {{}, kPage14},
    {{}, kPage15},
    {{}, kPage16},
    {{}, kPage17},
    {{}, kPage18},
    {{}, kPage19},
    {{}, kPage20},
    {{}, kPage21},
    {{}, kPage22},
    {{}, kPage23Before, u"formule.", kPage23After},
    {{}, kPage24},
    {{}, kPage25},
    {{}, kPage26},
    {{}, {}, u"Vul de waarden in:", kPage27After},
    {{}, kPage28},
    {{}, {}, u"De oplossing is:", kPage29After},
    {{}, kPage30},
    {{}, kPage31},
    {{}, kPage32},
});

// These positions match the areas that tapping.cpp paints white. TAP is covered by 1500 to 2500 by
// 2500 to 3000, and SNIJPLAAT by 6500 to 8600 by 3500 to 4000. Page 3 has only TAP because its
// arrival step removes the die.
constexpr Label kPage2Labels[] = {{u"TAP", 1500, 2500}, {u"SNIJPLAAT", 6500, 3500}};
constexpr Label kPage3Labels[] = {{u"TAP", 1500, 2500}};

// Each piece is gap, column, text, ink and endsLine. When endsLine is false the line stays open,
// so the next piece, with gap 0, prints right after it. Column 35 tabs the three tap names. Pieces
// with column 2 start from x 0 and are tabbed, and pieces with column 0 start at x 100.
constexpr SummaryPiece kSummary[] = {
    {300, 0, u"Tappen = ", W, false},
    {0, 0, u"schroefdraad maken in een gat (met een tap).", C, true},
    {100, 0, u"Snijden = ", W, false},
    {0, 0, u"schroefdraad maken op een as (met een snijplaat).", C, true},
    {300, 0, u"Een set handtappen bestaat uit:", C, false},
    {0, 35, u"- Eerste tap  /  Voorsnijder.", W, true},
    {0, 35, u"- Tweede tap  /  Middensnijder.", W, true},
    {0, 35, u"- Derde tap   /  Nasnijder.", W, true},
    {300, 2, u"- Machinetappen zijn meestal langer dan handtappen.", W, true},
    {0, 2, u"- Machinetappen hebben meestal een kortere draadlengte.", W, true},
    {0, 2, u"- Bij machinetappen heb je maar 1 tap.", W, true},
    // Ends above the bar over the text band, which a repaint draws again.
    {200, 2, u"De boormaat voor tappen = ", C, false},
    {0, 0, u"D - spoed", W, true},
    {300, 2, u"De voordraaimaat voor snijden = ", C, false},
    {0, 0, u"d - spoed / 10", W, true},
    {300, 2, u"Een tap span je op in een ", C, false},
    {0, 0, u"wringijzer.", W, true},
    {300, 2, u"Een snijplaat span je op in een ", C, false},
    {0, 0, u"snijraam.", W, true},
};

// Each entry gets one frame from TapSetBoxes, 1500 below the previous one. A fourth entry would
// get a frame starting at y 4900.
constexpr TapSetCaption kTapSet[] = {
    {u"Eerste tap of", u"Voorsnijder"},
    {u"Tweede tap of", u"Middensnijder"},
    {u"Derde tap of", u"Nasnijder"},
};

} // namespace

// Pages outside 1 to kLastTextPage return an empty PageText before indexing, so kPages is never
// read out of range.
PageText pageText(int page)
{
    if (page < 1 || page > kLastTextPage)
        return {};
    return kPages[size_t(page)];
}

QStringView quickRemark() { return u"Dat is snel......"; }

std::span<const TapSetCaption> tapSetCaptions() { return kTapSet; }
QStringView tapFormulaText() { return u"Voordraaimaat = d - spoed / 10"; }

// Only pages 2 and 3 have labels. Every other page gets an empty span, and printLabels then prints
// nothing.
std::span<const Label> pictureLabels(int page)
{
    if (page == 2)
        return kPage2Labels;
    if (page == 3)
        return kPage3Labels;
    return {};
}

QStringView titleText() { return u"TAPPEN   /   SNIJDEN."; }
std::span<const TitleLine> titleLines() { return kTitle; }
std::span<const SummaryPiece> summaryPieces() { return kSummary; }

// Collects every string the chapter prints with the box it must fit: page lines and their tab
// items, open texts, title, summary pieces, the quick remark, the tap set captions and the
// formula.
std::vector<ui::PrintedText> tappingPrintedTexts()
{
    constexpr double kTextRight = 7855;
    constexpr double kScreenRight = 9600;
    auto box = [](double points, double left, double right) {
        return ui::PrintBox {u"MS Sans Serif", points, true, right - left};
    };
    // Converts a print column into an x: (n − 1) average character widths at the given size.
    // Column 5 at 12 points is four widths from the left.
    auto column = [](int n, double points) { return (n - 1) * ui::Fonts::row(points).averageTwips; };
    std::vector<ui::PrintedText> all;
    // An empty text adds nothing, and tab items are added only when their tab is above 0. Each
    // item is measured from its own column, at its line's size, to kTextRight.
    auto add = [&](const PageLine& line) {
        if (!line.text.isEmpty())
            all.push_back({line.text.toString(), box(line.points, line.x, kTextRight)});
        for (const TabItem& item : line.items)
            if (item.tab > 0)
                all.push_back({item.text.toString(), box(line.points, column(item.tab, line.points), kTextRight)});
    };
    // Entry 0 is included but adds nothing, because its heading and its lines are empty.
    for (const PageText& page : kPages) {
        add(page.heading);
        for (const PageLine& line : page.before)
            add(line);
        if (!page.open.isEmpty())
            all.push_back({page.open.toString(), box(12, 100, 2500)});
        for (const PageLine& line : page.after)
            add(line);
    }
    for (const TitleLine& line : kTitle)
        all.push_back({line.text.toString(), box(12, column(line.column, 12), kScreenRight)});
    for (const SummaryPiece& piece : kSummary)
        all.push_back({piece.text.toString(), box(12, column(std::max(piece.column, 1), 12), kScreenRight)});
    all.push_back({quickRemark().toString(), box(12, 100, kTextRight)});
    for (const TapSetCaption& caption : kTapSet)
        for (QStringView line : {caption.first, caption.second})
            all.push_back({line.toString(), box(12, 6000, 8955)});
    // The formula is measured at 14 points from its print x of 300 to the sunken field's right
    // edge at 4885, which is 4585 wide.
    all.push_back({tapFormulaText().toString(), box(14, 300, 4885)});
    return all;
}

namespace {

using Id = state::ChapterId;
using Sb = state::Subject;
using T = state::QuizTopic;

// Holds the chapter's single row. The hand-over is one page after kSummaryPage, and the wipe spans
// every text page.
constexpr viewer::ChapterRow kTableRows[] = {
    {
        .procedure = u"LessonTappingDieCutting",
        .subject = Sb::Threads,
        .chapter = Id::TappingDieCutting,
        .summaryPage = kSummaryPage,
        .handOverPage = kSummaryPage + 1,
        .topic = T::TappingDieCutting,
        .wipeFrom = 1,
        .wipeTo = kLastTextPage,
        .noForwardWipeOn = 1,
        .leaveLine1 = u"Je hebt nog niet alles over tappen en snijden",
        .leaveLine2 = u"gelezen.",
        .leaveTitle = u"STOPPEN MET TAPPEN en SNIJDEN?",
        .summaryHeading = u"Tappen en snijden.",
        .summaryHides = viewer::FirstPictureBit | viewer::SecondPictureBit | viewer::ThirdPictureBit,
    },
};

} // namespace

std::span<const viewer::ChapterRow> chapterTableRows() { return kTableRows; }

} // namespace lessons::tapping
