// Texts of the fasteners chapter "Bevestigingsartikelen.".
#include "lessons/threads/fasteners_texts.h"

#include "lessons/page_table.h"
#include "ui/fonts.h"

#include <array>

namespace lessons::fasteners {

namespace {

// G and S appear only as the second value of PageLine entries, on the line that opens a paragraph.
// Lines that leave the value out take the PageLine default.
constexpr double G = 150; // paragraph gap
constexpr double S = 100; // small paragraph gap
// These are palette indices for the title lines and summary rows. W marks the dash items and their
// blank line, and C marks the running sentences.
constexpr int W = 15; // white
constexpr int C = 11; // light cyan

// Builds a page's heading line by passing the text and 16 to heading(). Pages 4, 6, 8, 10, 11, 13,
// 14, 16, 19, 22, 23 and 25 use it as their first entry.
constexpr PageLine H(QStringView text) { return heading(text, 16); }

// Each entry is column, text and ink. Column 1 starts at the left edge and column 10 indents the
// dash items. fastenersPrintedTexts turns column 10 into nine average 12-point character widths.
// An empty text is a blank line.
constexpr TitleLine kTitle[] = {
    {1, {}, C},
    {1, u"Bevestigingsartikelen zijn bijvoorbeeld bouten, moeren", C},
    {1, u"en schroeven.", C},
    {1, {}, C},
    {1, u"Er zijn heel veel soorten. In deze les bekijken we de", C},
    {1, u"volgende:", C},
    {1, {}, C},
    {10, u"- Zeskantbouten en moeren.", W},
    {10, u"- Cilinderkopschroeven met binnenzeskant.", W},
    {10, u"- Verzonken schroeven.", W},
    {10, u"- Cilinderkopschroeven met zaagsnede.", W},
    {1, {}, W},
    {1, u"Van deze bouten en schroeven bekijken we een aantal", C},
    {1, u"maten. De belangrijkste zijn:", C},
    {1, {}, C},
    {10, u"- Sleutelwijdte.", W},
    {10, u"- Nuttige draadlengte.", W},
    {10, u"- Lengte van de bout of schroef.", W},
};

// Each page holds one PageLine per printed line, and a sentence that wraps is split over
// consecutive entries. Only the entry that opens a paragraph carries a gap, so a split sentence
// stays tight.
constexpr PageLine kPage1[] = {
    {u"Hierboven is een zeskantbout getekend."},
    {u"Als je zelf een bout tekent, hoef je de schroefdraad niet", G},
    {u"zo te tekenen als hier. Dat zou veel te lang duren."},
    {u"Schroefdraad wordt meestal vereenvoudigd getekend.", G},
    {u"Hoe dat gaat, zie je op de volgende bladzijde."},
};
constexpr PageLine kPage2[] = {
    {u"De onderste tekening laat zien hoe je vereenvoudigde"},
    {u"schroefdraad tekent."},
    {u"Buitendraad teken je met twee dikke lijnen en aan de", G},
    {u"binnenkant met twee dunne lijnen."},
};
constexpr PageLine kPage3[] = {
    {u"De dikke lijnen hebben als diameter de buitendiameter"},
    {u"van de schroefdraad."},
    {u"De dunne lijnen hebben als diameter de kerndiameter."},
    {u"Vanaf nu tekenen we schroefdraad in deze les alleen nog"},
    {u"op de vereenvoudigde manier."},
    {u"Zo gaat het tekenen veel sneller."},
};
// From this page to page 17 every figure is for an M10 bolt: s 17, e 19,6, k 7, m 8, b 26, l from
// 16 to 200. Pages 12 and 15 build on these values, so changing one means changing every page that
// repeats or uses it.
constexpr PageLine kPage4[] = {
    H(u"ZESKANTBOUT met MOER."),
    {u"De maten van een zeskantbout met moer liggen vast in", G},
    {u"tabellen. De belangrijkste maten zijn hierboven getekend."},
    {u"We bekijken deze maten één voor één en zoeken ze", G},
    {u"daarna op in een tabel."},
};
constexpr PageLine kPage5[] = {
    {u"Hierboven is een tabel voor zeskantbouten met moer"},
    {u"getekend, zoals die ook in je tabellenboek staat."},
    {u"De tabel begint met de aanduiding van de bout of moer.", G},
    {u"We bekijken de maten van een bout M10.", G},
};
constexpr PageLine kPage6[] = {
    H(u"De steellengte  'l'"),
    {u"Bij M10 staat in de kolom van de steellengte: 16 - 200.", G},
    {u"Bouten M10 zijn er dus van 16 tot 200 millimeter lang.", G},
    {u"Meestal lopen de lengtes op met stappen van 5 of"},
    {u"10 millimeter."},
};
// This follows page 6's range and steps of 5 or 10. The stock lengths go 16, 20, 25 and so on, so
// 17 and 18 are cited as lengths that do not exist.
constexpr PageLine kPage7[] = {
    {u"Een bout M10 van 17 of 18 mm bestaat dus niet."},
    {u"Lengtes die voorkomen zijn: 16, 20, 25, ..... 200"},
    {u"Let goed op waar de letter l in de tekening staat.", G},
    {u"De lengte van de zeskantbout meet je zonder de kop!", G},
};
constexpr PageLine kPage8[] = {
    H(u"De sleutelwijdte  's'"),
    {u"De sleutelwijdte van M10 is 17 millimeter. (Zie de tabel.)", G},
    {u"Deze maat geeft aan welke steeksleutel of ringsleutel", G},
    {u"op de bout past."},
    {u"Hierboven is een deel van een steeksleutel getekend.", S},
};
constexpr PageLine kPage9[] = {
    {u"Een voorbeeld: met sleutel 16 - 17 draai je een bout of"},
    {u"moer M10 vast. Je gebruikt dan de bek van 17 mm."},
    {u"(Zie de tabel: s = 17.)"},
    {u"Voor het zadel van een fiets heb je sleutel 12 - 13 nodig.", G},
    {u"Volgens de tabel hoort daar een moer M8 bij."},
};
constexpr PageLine kPage10[] = {
    H(u"De overhoekse maat  'e'"),
    {u"De overhoekse maat van M10 is 19,6 millimeter.", G},
    {u"Deze maat wordt niet zo veel gebruikt.", G},
};
constexpr PageLine kPage11[] = {
    H(u"De kophoogte  'k'"),
    {u"De kophoogte van een bout M10 is 7 millimeter.", G},
    {u"Deze maat heb je nodig als je de totale lengte van", G},
    {u"een bout wilt weten."},
};
// This is the worked sum from pages 6 and 11: a steellengte of 50 plus a kophoogte of 7 gives 57
// mm. Both numbers must match the pages they come from.
constexpr PageLine kPage12[] = {
    {u"De totale lengte van een bout is dan:"},
    {u"de steellengte 'l' + de kophoogte 'k'.", G, 2000},
    {u"Bij een bout M10 met een steellengte van 50 mm", G},
    {u"is de totale lengte dus 50 mm + 7 mm = 57 mm."},
};
constexpr PageLine kPage13[] = {
    H(u"De moerhoogte  'm'"),
    {u"De moerhoogte van M10 is 8 millimeter.", G},
    {u"Deze maat zullen we niet veel gebruiken.", G},
};
constexpr PageLine kPage14[] = {
    H(u"De nuttige draadlengte  'b'"),
    {u"De nuttige draadlengte van M10 is 26 millimeter.", G},
    {u"Dat is de lengte waarop schroefdraad zit.", G},
    {u"De schroefdraad loopt meestal niet door tot aan de kop.", S},
    {u"Dat zie je ook in de tekening."},
};
// The statement holds because the shortest stock length from page 6 (16 mm) is below the nuttige
// draadlengte of page 14 (26 mm). Changing either figure breaks the argument of this page.
constexpr PageLine kPage15[] = {
    {u"Een bout M10 met een steellengte van 16 millimeter heeft"},
    {u"schroefdraad tot vlak onder de kop."},
    {u"De steel is namelijk korter dan de nuttige draadlengte."},
    {u"In de tabel zie je dat zo'n bout bestaat.", S},
    {u"Kijk maar in de kolom van de steellengte."},
};
constexpr PageLine kPage16[] = {
    H(u"Aanduiding van een bout met een bepaalde lengte."),
    {u"Een bout M10 is er in heel veel lengtes.", G},
    {u"Wil je een bout bestellen, dan geef je ook de steellengte", G},
    {u"op. Die schrijf je achter de aanduiding M10."},
    {u"Tussen M10 en de lengte zet je een x."},
};
constexpr PageLine kPage17[] = {
    {u"De aanduiding is  ZESKANTBOUT M10 x 50."},
    {u"Dan zit er op de bout metrische schroefdraad M10", G},
    {u"en is de steellengte 50 mm."},
    {u"Dus eerst de naam, dan de soort schroefdraad en", G},
    {u"als laatste de steellengte."},
};
constexpr PageLine kPage18[] = {
    {u"Hierboven zijn drie verschillende schroeven getekend."},
    {u"Deze schroeven gaan we nu bekijken.", G},
    {u"1 = een CILINDERKOPSCHROEF met BINNENZESKANT.", G},
    {u"2 = een VERZONKEN schroef."},
    {u"3 = een CILINDERKOPSCHROEF met zaagsnede."},
};
constexpr PageLine kPage19[] = {
    H(u"CILINDERKOPSCHROEF met BINNENZESKANT."),
    {u"De cilinderkopschroef die hierboven staat, wordt vaak", G},
    {u"'inbusbout' genoemd."},
    {u"We bekijken een paar maten van deze schroef. De meeste", G},
    {u"maten ken je nu al."},
};
// Only the three plain lines are here. The question line is kept apart as kPage20Question so that
// keyQuestion() can hand it out and the key names can follow it on the same line. The page table
// points here, so pageText(20) returns these three lines without the question.
constexpr PageLine kPage20[] = {
    {u"Zo'n schroef draai je vast met een"},
    {u"binnenzeskantsleutel of \"stiftsleutel\". (Zie hierboven.)"},
    {u"Deze sleutel is zeskantig en gebogen als een L.", G},
};
constexpr PageLine kPage20Question = {u"Andere benamingen voor deze sleutel zijn:", G};
// These are printed from kKeyNamesX, the first on the question's line. fastenersPrintedTexts boxes
// each one from 5400 to 7855, which is 2455 wide.
constexpr QStringView kKeyNames[] = {u"- Inbussleutel", u"- L-sleutel."};
constexpr PageLine kPage21[] = {
    {u"De meeste maten kun je vergelijken met die van de"},
    {u"zeskantbout. We bespreken ze niet allemaal opnieuw."},
    {u"Ook hier wordt de lengte gemeten zonder de kop.", G},
    {u"Alleen over de sleutelwijdte moet iets gezegd worden.", G},
};
constexpr PageLine kPage22[] = {
    H(u"Sleutelwijdte."),
    {u"De sleutelwijdte geeft aan welke binnenzeskantsleutel", G},
    {u"je moet gebruiken. De sleutelwijdte is gelijk aan het"},
    {u"nummer van de sleutel."},
    {u"In een cilinderkopschroef M5 past stiftsleutel 4.", G},
};
constexpr PageLine kPage23[] = {
    H(u"VERZONKEN SCHROEF."),
    {u"De verzonken schroef die hierboven getekend is, draai je", G},
    {u"vast met een schroevendraaier."},
    {u"Zo'n schroef heeft een zaagsnede in de kop.", G},
};
constexpr PageLine kPage24[] = {
    {u"Kijk eens naar de lengte van de schroef."},
    {u"Bij deze schroef wordt de kop wel meegemeten."},
    {u"De kop zakt namelijk helemaal in het werkstuk."},
    {u"De montage van schroef nr. 2 is ook getekend.", G},
};
constexpr PageLine kPage25[] = {
    H(u"CILINDERKOPSCHROEF met ZAAGSNEDE."),
    {u"Ook schroef nr. 3 draai je vast met een", G},
    {u"schroevendraaier."},
    {u"Let erop dat alleen in het GELE BLOK schroefdraad zit!", G},
};
constexpr PageLine kPage26[] = {
    {u"Alle drie de schroeven zitten verzonken: de koppen steken"},
    {u"niet boven het werkstuk uit."},
    {u"Dat is nodig waar je een vlak oppervlak wilt hebben.", G},
    {u"Het is ook veiliger: er kan niets achter een kop", G},
    {u"blijven haken."},
};
constexpr PageLine kPage27[] = {
    {u"In een tabellenboek vind je de maten en namen van"},
    {u"deze schroeven."},
    {u"Zoek in de inhoudsopgave bijvoorbeeld onder", G},
    {u"\"Cilinderkopschroeven\" of \"Zeskantbouten\"."},
    {u"Bij de toets van deze les mag je een tabellenboek gebruiken.", G},
};

// Page 20 with its last line, for the measures of the page.
constexpr PageLine kPage20Full[] = {kPage20[0], kPage20[1], kPage20[2], kPage20Question};

// Index i holds page i. Entry 0 is an empty span, so page numbers index directly without an
// offset, and the list has one entry for each page from 0 to 27. Page 20 appears as the short
// kPage20, without its question line.
constexpr auto kPages = pageTable<std::span<const PageLine>, 0, kLastTextPage>({
    {},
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
    kPage16,
    kPage17,
    kPage18,
    kPage19,
    kPage20,
    kPage21,
    kPage22,
    kPage23,
    kPage24,
    kPage25,
    kPage26,
    kPage27,
});

// Besides d, these letters are the ones named in the headings of pages 6 to 14. Only the
// explanations go into fastenersPrintedTexts, each boxed from 6790 to 9500, which is 2710 wide.
constexpr LegendRow kLegend[] = {
    {u"d", u"= buitendiameter"},
    {u"l", u"= steellengte"},
    {u"s", u"= sleutelwijdte"},
    {u"e", u"= overhoekse maat"},
    {u"k", u"= kophoogte"},
    {u"m", u"= moerhoogte"},
    {u"b", u"= nuttige draadlengte"},
};

// The fields are gap, x, first, firstInk, second and secondInk. Rows with gap 0 continue the
// sentence of the row above, as the third and the last rows do. x 500 indents the three parts of
// the designation under their heading row. Single-colour rows leave second empty and secondInk at
// 0.
constexpr SummaryLine kSummary[] = {
    {300, 100, u"Vereenvoudigde schroefdraad ", W, u"wordt met 2 dikke en 2 dunne lijnen getekend.", C},
    {300, 100, u"Bij de zeskantbout, de cilinderkopschroef met binnenzeskant en de", C},
    {0, 100, u"cilinderkopschroef met zaagsnede ", C, u"wordt de lengte zonder de kop gemeten.", W},
    {200, 100, u"Bij de verzonken schroef wordt de lengte gemeten ", C, u"met de kop.", W},
    {300, 100, u"De aanduiding van bouten en schroeven bestaat uit:", C},
    {200, 500, u"- De naam ", W, u"van de bout/schroef. (bijv. Zeskantbout.)", C},
    {200, 500, u"- De soort schroefdraad. ", W, u"(bijv. M12.)", C},
    {200, 500, u"- De lengte ", W, u"van de bout/schroef. (bijv. 60 mm.)", C},
    {200, 100, u"De volledige aanduiding is dan:   ", C, u"Zeskantbout M12 x 60", W},
    {200, 100, u"De sleutelwijdte (s) ", W, u"geeft aan welke steek-, ring- of inbussleutel", C},
    {0, 100, u"gebruikt moet worden.", C},
};

} // namespace

// Page 0 and any page past 27 return an empty span before indexing, so kPages is never read out of
// range. Page 20 returns its three lines without the question.
std::span<const PageLine> pageText(int page)
{
    if (page < 1 || page > kLastTextPage)
        return {};
    return kPages[size_t(page)];
}

std::span<const QStringView> keyNames() { return kKeyNames; }
QStringView titleText() { return u"Bevestigingsartikelen."; }
std::span<const TitleLine> titleLines() { return kTitle; }
std::span<const LegendRow> boltLegend() { return kLegend; }
std::span<const SummaryLine> summaryLines() { return kSummary; }

// Page 20's question line, which the key names follow on the same line.
const PageLine& keyQuestion() { return kPage20Question; }

// Lists every string the chapter prints, each with the box it has to fit: face, size and a width
// of right minus left. Page lines end at kTextRight, except page 20's question, which ends where
// the key names begin. Title and summary lines run to kScreenRight.
std::vector<ui::PrintedText> fastenersPrintedTexts()
{
    constexpr double kTextRight = 7855;
    constexpr double kScreenRight = 9600;
    // Face and flag are the same for every entry; only size and width vary. For example, a line
    // with x 2000 gets a width of 7855 − 2000 = 5855.
    auto box = [](double points, double left, double right) {
        return ui::PrintBox {u"MS Sans Serif", points, true, right - left};
    };
    std::vector<ui::PrintedText> all;
    // Page 20 is read from kPage20Full so that its question is measured too. The question is
    // recognised by comparing its text, and its box ends at kKeyNamesX, so a line at x 100 would
    // be 5300 wide.
    for (int page = 1; page <= kLastTextPage; ++page)
        for (const PageLine& line : page == 20 ? std::span<const PageLine>(kPage20Full) : kPages[size_t(page)])
            all.push_back({line.text.toString(),
                box(line.points, line.x, line.text == kPage20Question.text ? kKeyNamesX : kTextRight)});
    // The key names all take 12 points, the same as the title, legend and summary entries.
    for (QStringView name : kKeyNames)
        all.push_back({name.toString(), box(12, kKeyNamesX, kTextRight)});
    // Column c starts (c − 1) average 12-point character widths from the left. Column 1 starts at
    // 0, and column 10 starts nine widths in.
    for (const TitleLine& line : kTitle)
        all.push_back(
            {line.text.toString(), box(12, (line.column - 1) * ui::Fonts::row(12).averageTwips, kScreenRight)});
    for (const LegendRow& row : kLegend)
        all.push_back({row.explanation.toString(), box(12, 6790, 9500)});
    // Both parts are joined and measured as one string, because they print on one line starting at
    // x.
    for (const SummaryLine& line : kSummary)
        all.push_back({line.first.toString().append(line.second), box(12, line.x, kScreenRight)});
    return all;
}

namespace {

using Id = state::ChapterId;
using Sb = state::Subject;
using T = state::QuizTopic;

// Holds the chapter's single row. The summary is on page 28 and the hand-over on page 29, and
// wipeFrom and wipeTo span every text page from 1 to 27.
constexpr viewer::ChapterRow kTableRows[] = {
    {
        .procedure = u"LessonFasteners",
        .subject = Sb::Threads,
        .chapter = Id::Fasteners,
        .summaryPage = kSummaryPage,
        .handOverPage = kSummaryPage + 1,
        .topic = T::Fasteners,
        .wipeFrom = 1,
        .wipeTo = kLastTextPage,
        .noForwardWipeOn = 1,
        .leaveLine1 = u"Je hebt nog niet alles over",
        .leaveLine2 = u"bevestigingsartikelen gelezen.",
        .leaveTitle = u"STOPPEN MET BEVESTIGINGSARTIKELEN?",
        .summaryHeading = u"Bevestigingsartikelen.",
        .summaryHides = viewer::FirstPictureBit | viewer::SecondPictureBit | viewer::ThirdPictureBit,
    },
};

} // namespace

std::span<const viewer::ChapterRow> chapterTableRows() { return kTableRows; }

} // namespace lessons::fasteners
