// The pages of the milling chapter: the band pages 0 to 9 under the tool
// panels (lines at x 100), the column pages 10 to 16 beside the pictures
// (lines at x 4000) and the summary. Each paragraph starts 150 lower.
#include "lessons/tools/milling.h"

#include "lessons/page_table.h"

#include <array>
#include <initializer_list>

namespace lessons {

namespace {

using viewer::TextLine;
constexpr double G = viewer::kParagraphGap;
constexpr double X = kColumnTextX;

// --- band pages ---

constexpr TextLine kPage0[] = {
    {u"Hierboven zijn drie veelgebruikte FREZEN getekend."},
    {u"Net als draaibeitels kunnen frezen van snelstaal of van", 100, G},
    {u"hardmetaal gemaakt zijn."},
    {u"Omdat er twee verschillende mantelfrezen zijn, wordt er geen", 100, G},
    {u"hardmetalen mantelfrees getoond."},
};

constexpr TextLine kPage1[] = {
    {u"Een vingerfrees gebruik je om hoeken of sleuven te frezen.", 100, G},
    {u"Een sleuf begin je altijd aan de buitenkant van het", 100, G},
    {u"werkstuk, want de frees kan niet van boven af insteken."},
    {u"Met deze vingerfrees kun en mag je NOOIT 'BOREN'.", 100, G},
};

constexpr TextLine kPage2[] = {
    {u"Een vingerfrees kan vier, zes of meer snijkanten hebben.", 100, G},
    {u"De hier getekende frees heeft vier snijkanten."},
    {u"Klik op 'Bewerk' om te zien hoe de frees gebruikt wordt.", 100, G},
};

constexpr TextLine kPage3[] = {
    {u"Er is ook een vingerfrees van hardmetaal.", 100, G},
    {u"Hierboven is hij getekend. Wanneer je het verschil tussen", 100, G},
    {u"de HARDMETALEN en SNELSTALEN frezen wilt zien, moet je"},
    {u"op 'toon Snelst.' of 'toon Hardmet.' klikken."},
};

constexpr TextLine kPage4[] = {
    {u"Deze spiebaanfrees kan ook gebruikt worden om sleuven", 100, G},
    {u"en hoeken te frezen. Je mag er ook mee 'BOREN', want één"},
    {u"snijkant is langer dan de andere en loopt door tot aan"},
    {u"het midden van de frees. Zo wordt ook het materiaal in"},
    {u"het midden van het gat weggefreesd."},
};

constexpr TextLine kPage5[] = {
    {u"In de tekening kun je aan de onderkant van de frees", 100, G},
    {u"duidelijk zien dat de rechtersnijkant langer is dan"},
    {u"de linker: hij loopt door tot aan het midden."},
};

constexpr TextLine kPage6[] = {
    {u"Nu zie je ook de HARDMETALEN spiebaanfrees.", 100, G},
    {u"Ook hier is duidelijk te zien dat een snijtand tot aan het midden", 100, G},
    {u"doorloopt."},
};

constexpr TextLine kPage7[] = {
    {u"De MANTELFREES wordt gebruikt om grote delen vlak te", 100, G},
    {u"frezen. Het werkstuk mag niet breder zijn dan de frees,"},
    {u"want aan de zijkanten van deze frees zijn geen tanden"},
    {u"geslepen. Met zijn zijkant kan hij dus niet snijden."},
    {u"Daarom mag je er ook geen hoeken mee frezen."},
};

constexpr TextLine kPage8[] = {
    {u"De MANTELKOPFREES mag je wel gebruiken om hoeken van", 100, G},
    {u"een werkstuk te frezen."},
    {u"Bij deze frees zijn ook aan de zijkant tanden geslepen.", 100, G},
    {u"Hij kan dus met de omtrek en met de zijkant frezen."},
};

constexpr TextLine kPage9[] = {
    {u"Alle frezen die hier getekend zijn, moeten dezelfde kant op"},
    {u"draaien."},
    {u"Van boven af gezien moeten ze RECHTSOM draaien.", 100, G},
    {u"Wanneer de frees, tijdens het frezen, verkeerd om draait, is", 100, G},
    {u"de frees meteen kapot."},
};

constexpr auto kBandPages = pageTable<MillingBandPage, 0, kMillingBandPages - 1>({
    {{}, kPage0},
    {u"De VINGER-frees", kPage1},
    {u"De VINGER-frees", kPage2},
    {u"De VINGER-frees", kPage3},
    {u"De SPIEBAAN-frees", kPage4},
    {u"De SPIEBAAN-frees", kPage5},
    {u"De SPIEBAAN-frees", kPage6},
    {u"De MANTEL-frees", kPage7},
    {u"De MANTELKOP-frees", kPage8},
    {{}, kPage9},
});

// --- column pages ---

constexpr TextLine kPage10[] = {
    {u"In de hiernaast getekende houder wordt een", X, G},
    {u"frees in de freesmachine gespannen.", X},
    {u"Tijdens het frezen trekt de frees zichzelf", X, G},
    {u"vast in de houder. Daarom heet hij", X},
    {u"AUTOLOCK: hij zet zichzelf vast.", X},
    {u"De houder bestaat uit vier onderdelen:", X, G},
    {u"de houder zelf, het center, de spanmoer", X},
    {u"en de spanbus.", X},
    {u"In de tekening is de houder donkergrijs,", X, G},
    {u"het center rood, de spanmoer blauw, de", X},
    {u"spanbus geel en de vingerfrees lichtgrijs.", X},
    {u"Onderaan staat bij elke kleur het onderdeel.", X, G},
};

constexpr TextLine kPage11[] = {
    {u"- Schuif de spanbus in de spanmoer.", X, G},
    {u"  Hij kan er maar op 1 manier in.", X},
    {u"- Draai de spanmoer met de spanbus een", X, G},
    {u"  paar slagen op de houder.", X},
    {u"- Schroef de frees met de hand in de", X, G},
    {u"  spanbus, tot hij tegen het center zit.", X},
    {u"- Nu is de houder klaar voor gebruik.", X, G},
    {u"Tijdens het frezen wil de frees verder", X, G},
    {u"in de spanbus draaien. Hij drukt dan", X},
    {u"tegen het center en klemt de spanbus in", X},
    {u"de spanmoer. Zo zet de frees zich vast.", X},
};

constexpr TextLine kPage12[] = {
    {u"De hieronder getekende sleutel mag je", X},
    {u"alleen gebruiken om de frees los te maken.", X},
    {u"Je hoeft alleen maar de sleutel om de", X},
    {u"spanmoer te zetten en met een korte tik op", X},
    {u"de sleutel de spanmoer los te breken.", X},
    {u"Daarna draai je de spanmoer en de frees", X, G},
    {u"met de hand los.", X},
};

constexpr TextLine kPage13[] = {
    {u"Hiernaast zijn een werkstuk en een frees", X, G},
    {u"getekend.", X},
    {u"De GELE pijl laat de draairichting zien.", X, G},
    {u"De frees draait rechtsom.", X},
    {u"Het werkstuk beweegt naar beneden, tegen", X, G},
    {u"de frees in. Waar de frees het werkstuk", X},
    {u"raakt, gaan de tanden juist omhoog.", X},
    {u"We noemen dit TEGENLOPEND FREZEN.", X, G},
};

// Page 14 and the summary give the machine's rule in the same words.
constexpr QStringView kOrdinaryMachine[] = {u"Op een gewone freesmachine moet je", u"tegenlopend frezen."};

constexpr TextLine kPage14[] = {
    {kOrdinaryMachine[0], X, G},
    {kOrdinaryMachine[1], X},
    {u"Alleen op een machine zonder speling in", X, G},
    {u"de tafel mag je meelopend frezen.", X},
    {u"Het verschil is klein, maar heel", X, G},
    {u"belangrijk. Let dus goed op het verschil", X},
    {u"tussen tegenlopend frezen en", X},
    {u"meelopend frezen, zoals je die straks ziet.", X},
};

constexpr TextLine kPage15[] = {
    {u"Hiernaast zie je wat meelopend frezen is.", X, G},
    {u"Waar de frees het werkstuk raakt, gaan", X, G},
    {u"de tanden naar beneden. Het werkstuk", X},
    {u"beweegt ook naar beneden: de frees loopt", X},
    {u"met het werkstuk mee.", X},
    {u"De gele pijlen wijzen dezelfde kant op.", X, G},
};

constexpr TextLine kPage16[] = {
    {u"Wanneer je de verschillen tussen meelopend", X, G},
    {u"en tegenlopend frezen nogmaals wilt", X},
    {u"bekijken, dan moet je een keer op 'Terug'", X},
    {u"klikken.", X},
};

constexpr auto kColumnPages = pageTable<MillingColumnPage, kFirstColumnPage, kLastColumnPage>({
    {u"Autolock Freeshouder.", kPage10},
    {u"Het MONTEREN van een frees.", kPage11},
    {u"Het DEMONTEREN van de frees.", kPage12, 2},
    {u"TEGENLOPEND frezen.", kPage13},
    {u"TEGENLOPEND frezen.", kPage14},
    {u"MEELOPEND frezen.", kPage15},
    {u"MEELOPEND frezen.", kPage16},
});

// --- summary ---

constexpr QStringView kEndMill[] = {
    u"Hiermee kun je hoeken en sleuven frezen, maar je kunt er", u"niet mee boren. Hij heeft 4, 6 of meer snijkanten."};
constexpr QStringView kSlotMill[] = {u"Hiermee kun je ook hoeken en sleuven frezen. Hij is ook",
    u"geschikt om te boren. Meestal 2 snijkanten waarvan er 1 aan", u"de voorkant tot aan het midden loopt."};
constexpr QStringView kShellMill[] = {u"Je mag niet met de zijkant van deze frees frezen."};
constexpr QStringView kShellEndMill[] = {u"Hiermee frees je met de omtrek en met de zijkant."};
constexpr QStringView kHolder[]
    = {u"Bestaat uit:  Center  -  Spanmoer  -  Spanbus  -  Houder.", u"Deze freeshouder klemt de frees automatisch."};
constexpr QStringView kConventional[] = {u"Bij tegenlopend frezen draait de frees tegen", u"het werkstuk in."};
constexpr QStringView kClimb[] = {u"Bij meelopend frezen draait de frees met het", u"werkstuk mee."};

constexpr MillingSummaryItem kSummary[] = {
    {u"Vingerfrees", kEndMill},
    {u"Spiebaanfrees", kSlotMill},
    {u"Mantelfrees", kShellMill},
    {u"Mantelkopfrees", kShellEndMill},
    {u"Autolock houder", kHolder},
    {u"Tegenlopend", kConventional},
    {u"Meelopend", kClimb},
    {u"Freesmachine", kOrdinaryMachine},
};

// The legend of the holder pages and of the milling-method pages.
constexpr std::array<QStringView, 5> kHolderLabels {
    u"= Autolock Freeshouder.",
    u"= Center.",
    u"= Spanmoer.",
    u"= Spanbus.",
    u"= Vingerfrees.",
};
constexpr std::array<QStringView, 5> kWorkpieceLabels {
    u"= Werkstuk.",
    u"= Reeds gefreesd deel.",
    u"= Spaan per tand.",
    u"= Bewegingsrichting.",
    u"= Frees.",
};

} // namespace

namespace {

using Id = state::ChapterId;
using Sb = state::Subject;
using T = state::QuizTopic;

constexpr viewer::ChapterRow kTableRows[] = {
    {
        .procedure = u"LessonMillingOne",
        .subject = Sb::Milling,
        .chapter = Id::Milling,
        .lastPageForward = kFirstColumnPage,
        .lastPageBack = kMillingBandPages - 1,
        .topic = T::Milling,
        .wipeFrom = 0,
        .wipeTo = viewer::kLastPage,
        .noBackWipeOnto = kMillingBandPages - 1,
        .leaveLine1 = u"Je hebt nog niet alles over frezen gelezen.",
        .leaveTitle = u"STOPPEN MET FREZEN?",
        .summaryHeadingX = 1000,
        .summaryPanelColour = 8,
        .resetToolPanels = true,
    },
    {
        .procedure = u"LessonMillingTwo",
        .subject = Sb::Milling,
        .chapter = Id::Milling,
        .firstPage = kFirstColumnPage,
        .lastPageForward = 20,
        .lastPageBack = kMillingSummaryPage,
        .summaryPage = kMillingSummaryPage,
        .handOverPage = kMillingSummaryPage + 1,
        .topic = T::Milling,
        .leaveLine1 = u"Je hebt nog niet alles over frezen gelezen.",
        .leaveTitle = u"STOPPEN MET FREZEN?",
        .summaryHeading = u"Soorten frezen - Autolock - Tegenlopend frezen.",
        .summaryHeadingX = 1000,
        .summaryPanelColour = 8,
        .summaryHides = viewer::FirstPictureBit,
    },
};

} // namespace

std::span<const viewer::ChapterRow> millingTableRows() { return kTableRows; }

const MillingBandPage& millingBandPage(int page) { return kBandPages.at(page); }

const MillingColumnPage& millingColumnPage(int page) { return kColumnPages.at(page - kFirstColumnPage); }

std::span<const MillingSummaryItem> millingSummaryItems() { return kSummary; }

QStringView millingVerdictRight() { return u"GOED!"; }
QStringView millingVerdictWrong() { return u"FOUT!"; }

std::span<const QStringView> millingLegendLabels(int page)
{
    if (page >= 10 && page <= 12)
        return kHolderLabels;
    if (page >= 13 && page <= 17)
        return kWorkpieceLabels;
    return {};
}

std::vector<ui::PrintedText> millingPrintedTexts()
{
    constexpr double kBandRight = 7825;
    std::vector<ui::PrintedText> all;
    for (const MillingBandPage& page : kBandPages) {
        if (!page.heading.isEmpty())
            all.push_back({page.heading.toString(), {u"MS Sans Serif", 16, true, kBandRight - 100}});
        for (const TextLine& line : page.lines)
            all.push_back({line.text.toString(), {u"MS Sans Serif", 12, true, kBandRight - line.x}});
    }
    for (const MillingColumnPage& page : kColumnPages) {
        all.push_back({page.heading.toString(), {u"MS Sans Serif", 16, true, kColumnRight - kColumnHeadingX}});
        for (const TextLine& line : page.lines)
            all.push_back({line.text.toString(), {u"MS Sans Serif", 12, true, kColumnRight - line.x}});
    }
    for (const auto& labels : {kHolderLabels, kWorkpieceLabels})
        for (QStringView label : labels)
            all.push_back({label.toString(), {u"MS Sans Serif", 12, true, 7600 - 4400}});
    // The verdict of pages 13 to 16, at 30 points from x 500 in the box the
    // next page wipes (to x 3000).
    for (QStringView verdict : {millingVerdictRight(), millingVerdictWrong()})
        all.push_back({verdict.toString(), {u"MS Sans Serif", 30, true, 3000 - 500}});
    for (const MillingSummaryItem& item : kSummary) {
        all.push_back({item.keyWord.toString(), {u"MS Sans Serif", 12, true, 2150 - 100}});
        for (QStringView line : item.lines)
            all.push_back({line.toString(), {u"MS Sans Serif", 12, true, 9600 - 2300}});
    }
    return all;
}

} // namespace lessons
