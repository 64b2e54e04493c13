// Texts of the reaming chapter "Soorten RUIMERS.".
#include "lessons/tools/reaming_pages.h"

#include "lessons/page_table.h"

#include <array>

namespace lessons::reaming {

namespace {

constexpr double G = 150; // paragraph gap
constexpr double S = 100; // small gap

constexpr PageLine h15(QStringView text) { return heading(text, 15); }

constexpr PageLine kPage0[] = {
    {u"Wanneer je in staal een gat boort, dan is dat gat:"},
    {u"1. Niet zuiver rond.", G, 500, 12, 12},
    {u"2. Niet precies op maat.", 0, 500, 12, 12},
    {u"3. Niet glad afgewerkt.", 0, 500, 12, 12},
    {u"Voor nauwkeurig werk is boren alleen dus niet genoeg.", G},
};

constexpr PageLine kPage1[] = {
    {u"Om een gat toch zuiver te kunnen maken, moet je het ruimen."},
    {u"Je boort het gat eerst iets kleiner en werkt het dan af.", G},
    {u"Het gat wordt dan zuiver rond, glad en precies op maat."},
    {u"Deze nabewerking heet RUIMEN.", G},
    {u"Bovenaan is een ruimer getekend."},
};

constexpr PageLine kPage2[] = {
    {u"Ruimers kun je in 2 groepen verdelen."},
    {u"1  Machineruimers             2  Handruimers", G, 100, 15, 1},
    {u"Hierboven zijn beide ruimers getekend.", G},
    {u"Kijk maar wat de verschillen tussen beide ruimers zijn."},
};

constexpr PageLine kPage3[] = {
    {u"Machineruimers.", 0, 100, 16, 1, {{{25, u"Handruimers."}}}},
    {u"- Meestal conische schacht.", G, 100, 12, 0, {{{30, u"- Cilindrische schacht."}}}},
    {u"- Korte tanden (snijkanten).", G, 100, 12, 0, {{{30, u"- Lange tanden."}}}},
    {u"", G, 100, 12, 0, {{{30, u"- Vierkante kop voor wringijzer."}}}},
};

constexpr PageLine kPage4[] = {
    {u"We zullen straks alle voordelen van geruimde gaten uitgebreid"},
    {u"bespreken."},
    {u"Een nadeel van ruimen is dat de bewerking meer tijd kost", G},
    {u"dan wanneer je een gat alleen zou boren."},
};

constexpr PageLine kPage5[] = {
    h15(u"1. Een geruimd gat is rond van vorm."),
    {u"Een ruimer heeft veel snijkanten. Zo wordt het gat rond.", G},
    {u"Een boor heeft twee snijkanten en gaat daardoor slingeren."},
    {u"Hierboven zie je de ruimer van voren, in het gat.", G},
    {u"De tanden zijn ongelijk verdeeld, onder 42 en 48 graden."},
};

constexpr PageLine kPage6[] = {
    h15(u"2. Een geruimd gat is zuiver op maat."),
    {u"Als je een gat boort met boor 20, kan het gat zomaar", G},
    {u"0,2 millimeter groter zijn. (Dus 20,2 mm)"},
    {u"Een gat geruimd met ruimer 20 is op zijn grootst 20,021 mm en", G},
    {u"op zijn kleinst 20,000 mm. (Meer dan op een haar nauwkeurig!)"},
};

constexpr PageLine kPage7[] = {
    h15(u"3. Een geruimd gat is glad afgewerkt."),
    {u"Een geboord gat is vanbinnen ruw.", G},
    {u"In staal kun je de krassen van de boor duidelijk zien."},
    {u"Een geruimd gat is heel glad afgewerkt.", G},
    {u"Het verschil in afwerking (ruwheid) is hierboven getekend."},
};

constexpr PageLine kPage8[] = {
    {u"Met een ruimer kun je geen gaten boren."},
    {u"Je kunt alleen een (voor)geboord gat iets groter maken."},
    {u"Wanneer je een gat nauwkeurig op 20 mm moet maken, dan ga", G},
    {u"je eerst boren en daarna ruimen."},
};

constexpr PageLine kPage9[] = {
    {u"Je mag echter niet met boor 20 voorboren."},
    {u"Het gat zou dan al te groot zijn. (b.v. 20,2 mm)"},
    {u"De ruimer neemt dan geen materiaal meer weg en valt", G},
    {u"zo door het gat heen. Het gat blijft te groot."},
};

constexpr PageLine kPage10[] = {
    {u"Als je wilt ruimen, moet je dus kleiner voorboren."},
    {u"Hoeveel kleiner je voorboort, zoek je op in een tabel.", G},
    {u"Daarin staat de ondermaat voor elke ruimerdiameter."},
    {u"Zo'n tabel zie je hierboven staan.", G},
    {u"Andere tabellen kunnen iets andere waarden geven."},
};

constexpr PageLine kPage11[] = {
    {u"De tabel gebruik je als volgt."},
    {u"1. Zoek in het linkerdeel de diameter van de ruimer op."},
    {u"2. Kijk dan rechts daarvan bij ondermaat."},
    {u"Deze ondermaat trek je van de ruimerdiameter af.", G},
    {u"We bekijken hoe groot je moet voorboren voor ruimer 12.", G},
};

constexpr PageLine kPage12[] = {
    {u"Ruimer 12 heeft een buitendiameter van 12 mm."},
    {u"Deze maat valt tussen 5 en 20 mm in de tabel."},
    {u"De bijbehorende ondermaat staat erachter en is 0,3 - 0,4 mm.", G},
    // The subtraction's unit written out in full: "11,7 m" would be metres.
    {u"De maat waarmee je voorboort is dus 12 - 0,3 = 11,7 mm.", G},
};

constexpr PageLine kPage13[] = {
    {u"Wanneer de maat dichter bij 20 ligt, kies je niet 0,3 maar 0,4."},
    {u"De boormaat voor ruimer 18 is dan 18 - 0,4 = 17,6 mm.", G},
};

constexpr PageLine kPage14[] = {
    h15(u"Speciale ruimers."),
    {u"Voor bijzondere toepassingen zijn er speciale ruimers.", G},
    {u"We bespreken de volgende vier ruimers."},
    {u"- Ruimer met rechte tanden.", G, 100, 12, 0, {{{39, u"- Verstelbare ruimer."}}}},
    {u"- Ruimer met schroeflijnvormige tanden.", 0, 100, 12, 0, {{{39, u"- Conische ruimer."}}}},
};

constexpr PageLine kPage15[] = {
    h15(u"Ruimer met rechte tanden."),
    {u"Hierboven zie je de kop van een ruimer met rechte tanden.", G},
    {u"Deze ruimer wordt alleen gebruikt voor gaten zonder", G},
    {u"onderbreking (zonder sleuven of gaten)."},
};

constexpr PageLine kPage16[] = {
    h15(u"Ruimer met schroeflijnvormige tanden."),
    {u"Deze ruimer kun je gebruiken voor gaten met een onderbreking.", G},
    {u"De bovenaan getekende ruimer heeft schroeflijnvormige tanden.", G},
    {u"Er is ook een gat met een spiegleuf getekend.", G},
};

constexpr PageLine kPage17[] = {
    h15(u"Verstelbare ruimer."),
    {u"Bovenaan is een verstelbare ruimer getekend.", G},
    {u"Van deze ruimer kun je de diameter zelf instellen.", G},
    {u"Dat doe je door de moeren te verdraaien.", G},
};

constexpr PageLine kPage18[] = {
    h15(u"Verstelbare ruimer."),
    {u"De tanden zijn geel getekend. De linkermoer is losgedraaid.", G},
    {u"Draai je de rechtermoer aan, dan schuiven de tanden"},
    {u"naar links. Over de schuine bodem gaan ze naar buiten."},
    {u"Zo wordt de diameter van de ruimer iets groter."},
};

constexpr PageLine kPage19[] = {
    h15(u"Verstelbare ruimer."),
    {u"De vergroting van de diameter is maar klein. Ongeveer 1 millimeter.", G},
    {u"Er zijn dus veel maten verstelbare ruimers.", G},
    {u"B.v. ruimer 14,5 - 15,5 mm  of  ruimer 15,5 - 16,5 mm enz.", S},
};

constexpr PageLine kPage20[] = {
    h15(u"Conische ruimer."),
    {u"Bovenaan is een conische ruimer getekend.", G},
    {u"Met deze ruimer kun je tapse gaten maken.", S},
    {u"Tapse gaten ruim je b.v. voor kegelpennen (conus 1:50).", S},
    {u"Hierboven zie je dat getekend."},
};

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
    kPage16,
    kPage17,
    kPage18,
    kPage19,
    kPage20,
});

constexpr int Col = 22;
constexpr PageLine kSummary[] = {
    {u"Ruimers verdelen we in:", 300, 100, 12, 15},
    {u"Handruimers", 100, 100, 12, 11, {{{Col, u"- Vierkante kop, lange tanden, cilindrische schacht."}}}},
    // Machine reamers mostly have a taper shank, as the chapter and the
    // quiz teach.
    {u"Machineruimers", 100, 100, 12, 11, {{{Col, u"- Korte tanden, meestal conische schacht."}}}},
    {u"Een geruimd gat is ", 200, 100, 12, 15, {{{Col, u"- Zuiver rond.", 11}}}},
    {u"", 0, 100, 12, 11, {{{Col, u"- Nauwkeurig op maat."}}}},
    {u"", 0, 100, 12, 11, {{{Col, u"- Glad afgewerkt."}}}},
    {u"De tanden van een ruimer zijn:", 200, 100, 12, 15},
    {u"Recht", 100, 100, 12, 11, {{{Col, u"- Voor normale gaten zonder onderbreking."}}}},
    {u"Schroeflijnvormig", 100, 100, 12, 11, {{{Col, u"- Voor onderbroken gaten."}}}},
    {u"Een verstelbare ruimer is:", 200, 100, 12, 15},
    {u"In te stellen op een bepaalde diameter.", 100, 100, 12, 11},
    {u"Een ruimer heeft:", 200, 100, 12, 15},
    {u"Veel tanden of snijkanten (hier 8).", 100, 100, 12, 11},
};

constexpr QStringView kMachineReamer[]
    = {u"HSS - RUIMER", u"Type = Machineruimer.", u"Conische schacht.", u"Diameter = 20 mm."};
constexpr QStringView kAdjustable[]
    = {u"HSS - Verstelbare RUIMER", u"Type = Handruimer.", u"Cilindrische schacht.", u"Diameter = instelbaar."};
constexpr QStringView kTaper[] = {u"HSS - Conische RUIMER", u"Type = Handruimer.", u"Cilindrische schacht."};

// The reamer the info box describes, by runs of pages.
struct InfoRun {
    int first;
    int last;
    std::span<const QStringView> lines;
};
constexpr InfoRun kInfoRuns[] = {
    {0, 16, kMachineReamer},
    {17, 19, kAdjustable},
    {20, kLastContentPage, kTaper},
};

} // namespace

std::span<const PageLine> pageText(int page)
{
    if (page < 0 || page > kLastContentPage)
        return {};
    return kPages[page];
}

std::span<const PageLine> summaryLines() { return kSummary; }

std::span<const QStringView> infoLines(int page)
{
    for (const InfoRun& run : kInfoRuns)
        if (page >= run.first && page <= run.last)
            return run.lines;
    return {};
}

namespace {

using Id = state::ChapterId;
using Sb = state::Subject;
using T = state::QuizTopic;

constexpr viewer::ChapterRow kTableRows[] = {
    {
        .procedure = u"LessonReaming",
        .subject = Sb::DrillingReaming,
        .chapter = Id::Reaming,
        .summaryPage = kSummaryPage,
        .handOverPage = kSummaryPage + 1,
        .topic = T::Reaming,
        .wipeFrom = 0,
        .wipeTo = kLastContentPage,
        .noForwardWipeOn = 0,
        .leaveLine1 = u"Je hebt nog niet alles over ruimen gelezen.",
        .leaveTitle = u"STOPPEN MET RUIMEN?",
        .summaryHeading = u"Ruimen",
        .summaryPanelColour = 8,
        .summaryHides = viewer::FirstPictureBit | viewer::SecondPictureBit,
    },
};

} // namespace

std::span<const viewer::ChapterRow> chapterTableRows() { return kTableRows; }

} // namespace lessons::reaming
