// Texts of the chapter "ISO-Passingstelsel.": why a system of fits, how a
// designation is built, and the look-ups of 15g6, 50D9 and 25H7/p6 in the
// table beside the text.
#include "lessons/fits/iso_fits_pages.h"

#include "lessons/page_table.h"

#include <array>

namespace lessons::isofits {

namespace {

// Ink numbers for the PageLine, Piece, SummaryLine and ExampleLine entries below. Only these eight
// are named here, and panel() adds a local red of its own.
constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kMagenta = 5;
constexpr int kDarkGrey = 8;
constexpr int kLightBlue = 9;
constexpr int kLightCyan = 11;
constexpr int kLightRed = 12;
constexpr int kWhite = 15;

constexpr double G = 150; // the gap after a group of lines beside the table

// A bulleted topic line. Its text field holds only the dash, and the item itself is carried as a
// single extra piece, so every topic on page 0 gets the same font size and white ink.
constexpr PageLine topic(QStringView item) { return {u"-", 0, 0, 12, kWhite, {{{3, item}}}}; }
// A blank spacer line. It takes the ink of the block around it, which is light cyan or white on
// page 0.
constexpr PageLine empty(int ink) { return {u"", 0, 0, 12, ink}; }
// A line in the text box beside the table.
constexpr PageLine B(QStringView text, double gap = 0) { return {text, gap, kBoxText}; }

// The title page. It is the only page that mixes white topic lines with light-cyan heading lines,
// and it uses the larger size 18 for the chapter title.
constexpr PageLine kPage0[] = {
    {u"", 0, 0, 18, kWhite, {{{5, u"ISO - PASSINGSTELSEL."}}}},
    empty(kLightCyan),
    {u"In de komende les worden de volgende onderwerpen besproken.", 0, 0, 12, kLightCyan},
    empty(kLightCyan),
    topic(u"Waarom is er een ISO-passingstelsel?"),
    topic(u"Wat is het ISO-passingstelsel?"),
    topic(u"Hoe herken ik het ISO-passingstelsel?"),
    topic(u"Wanneer gebruik ik het ISO-passingstelsel?"),
    empty(kWhite),
    {u"AANDUIDINGEN IN HET ISO-PASSINGSTELSEL.", 0, 0, 12, kLightCyan},
    {u"Letters en cijfers.", 0, 0, 12, kLightCyan},
    empty(kLightCyan),
    topic(u"Nominale maat."),
    topic(u"Kenletter."),
    topic(u"Kwaliteitscijfer."),
    empty(kWhite),
    {u"VERDER LEER JE IN DEZE LES.", 0, 0, 12, kLightCyan},
    empty(kLightCyan),
    topic(u"Hoe je met duizendsten van een millimeter werkt."),
    topic(u"Het uitlezen van passingtabellen."),
    topic(u"Het berekenen van de grootste en kleinste grensmaat."),
    empty(kLightCyan),
};

// Pages 1 to 18 use the short form {text, gap}. A gap of 100 starts a new paragraph, and the other
// fields keep their defaults.
constexpr PageLine kPage1[] = {
    {u"Een passing bestaat uit onderdelen die in elkaar passen."},
    {u"Hierboven zie je een bekende passing. (zuiger en cilinder)", 100},
    {u"Vroeger werden zulke onderdelen passend op elkaar gemaakt.", 100},
    {u"De draaier maakte eerst een cilinder op een bepaalde maat"},
    {u"en draaide daar daarna een passende zuiger bij."},
};

constexpr PageLine kPage2[] = {
    {u"Was een zuiger versleten, dan kon je niet zomaar een"},
    {u"nieuwe zuiger bestellen."},
    {u"Er moest een zuiger voor juist die cilinder worden", 100},
    {u"gemaakt, gedraaid op de diameter van de cilinder."},
    {u"Onderdelen uitwisselen kon dus niet. Een motor met", 100},
    {u"4 cilinders had zo 4 verschillende zuigers."},
};

constexpr PageLine kPage3[] = {
    {u"Het ISO-passingstelsel maakt het eenvoudig om onderdelen"},
    {u"uitwisselbaar te houden."},
    {u"Door deze uitwisselbaarheid hoef je (reserve)onderdelen", 100},
    {u"niet meer op een speciale maat te draaien."},
    {u"Door de afspraken die gemaakt zijn, kunnen onderdelen", 100},
    {u"over de hele wereld uitwisselbaar zijn."},
};

// Page 4's sentence ends at "op de tekening.". Its example designation comes from kPage4Pieces,
// and kPage4After then continues below the pieces.
constexpr PageLine kPage4[] = {
    {u"Het ISO-passingstelsel herken je aan de maataanduiding"},
    {u"op de tekening."},
};
constexpr PageLine kPage4After[] = {
    {u"De ISO-aanduiding kun je op een tekening naast de", 100},
    {u"gewone maataanduidingen gebruiken."},
};

// Names the three parts of 15g6. The panel for pages 5 to 8 shows the same parts through
// kTakenApart15g6.
constexpr PageLine kPage5[] = {
    {u"De aanduiding 15g6 bestaat uit drie delen."},
    {u"- De NOMINALE MAAT. (15)", 100},
    {u"- De KENLETTER. (g)"},
    {u"- Het KWALITEITSCIJFER. (6)"},
    {u"We bekijken van elk deel apart wat het betekent.", 100},
};

constexpr PageLine kPage6[] = {
    {u"Voor het ISO-passingstelsel is de nominale maat een", 100},
    {u"belangrijke maat."},
    {u"Het is de maat waarmee je de afmeting benoemt.", 100},
};

constexpr PageLine kPage7[] = {
    {u"De letter geeft aan of de aanduiding voor een gat of"},
    {u"voor een as bedoeld is."},
    {u"- Voor assen worden kleine letters gebruikt.", 100},
    {u"- Voor gaten worden HOOFDLETTERS gebruikt."},
    {u"Hierboven is een as getekend, dus een kleine letter.", 100},
};

// Page 8 is split into five parts that read as one text: this line, the red piece line
// kPage8Line1, kPage8Middle, the second piece line kPage8Line2, and kPage8After. The last part
// finishes the sentence that kPage8Line2 leaves open.
constexpr PageLine kPage8[] = {
    {u"De kenletter kan bijna elke letter van het alfabet zijn."},
};
constexpr PageLine kPage8Middle[] = {
    {u"Al deze aanduidingen hebben natuurlijk verschillende", 100},
    {u"grensmaten."},
};
constexpr PageLine kPage8After[] = {
    {u"opzichte van de nominale maat ligt."},
};

constexpr PageLine kPage9[] = {
    {u"Hier zie je het verschil tussen de letters. Een letter"},
    {u"vooraan in het alfabet legt het tolerantieveld onder"},
    {u"de nominale maat."},
    {u"Hoe verder in het alfabet, hoe hoger het veld ten", 100},
    {u"opzichte van de nominale maat ligt."},
    {u"Zo krijg je dan een LOSSE, OVERGANGS- of VASTE passing.", 100},
};

// Each pair of lines takes the ink of the fit it names: magenta for the loose fits a to h, dark
// grey for the transition fits j to n and blue for the tight fits p to z. This page and page 9
// share kShaftKey in panel().
constexpr PageLine kPage10[] = {
    {u"Kijk je goed, dan zie je dat de assen met de letters a", 0, 100, 12, kMagenta},
    {u"tot en met h altijd in het gat passen: een losse passing.", 0, 100, 12, kMagenta},
    {u"Bij de letters j tot en met n overlappen de", 100, 100, 12, kDarkGrey},
    {u"tolerantievelden elkaar: een overgangspassing.", 0, 100, 12, kDarkGrey},
    {u"De letters p tot en met z geven een vaste passing. Het", 100, 100, 12, kBlue},
    {u"veld ligt boven de grootste grensmaat van het gat.", 0, 100, 12, kBlue},
};

// This sentence stops mid-phrase. kPage11Line completes it with "het gat is gegeven. ( 15H7 ).",
// and kPage11After follows that piece line.
constexpr PageLine kPage11[] = {
    {u"Hierboven is een werkstuk getekend waarvan de maat van"},
};
constexpr PageLine kPage11After[] = {
    {u"Omdat het een gat is, wordt de aanduiding met een", 100},
    {u"hoofdletter geschreven."},
    {u"Het kleine venster hierboven laat zien dat de as en de", 100},
    {u"rol bij elkaar horen. Het is dus een passing."},
};

constexpr PageLine kPage12[] = {
    {u"Net als bij assen geeft de letter de plaats van het"},
    {u"tolerantieveld ten opzichte van de nominale maat aan."},
    {u"Kijk je goed, dan zie je dat de getekende as (h6) nog", 100},
    {u"net in het gat H7 past."},
    {u"Dus A tot en met H geeft een losse passing.", 100},
};

constexpr PageLine kPage13[] = {
    {u"Nu is het beter te zien: het tolerantieveld van de gaten"},
    {u"A tot en met H ligt boven dat van de as. Dit zijn dus"},
    {u"losse passingen."},
    {u"Bij de gaten J tot en met N overlappen de velden elkaar.", 100},
    {u"Dit zijn dus overgangspassingen."},
};

constexpr PageLine kPage14[] = {
    {u"Nu is duidelijk te zien dat de letters J tot en met N"},
    {u"een overgangspassing geven."},
    {u"Bij de laatste gaten, P tot en met Z, ligt het veld", 100},
    {u"onder het tolerantieveld van de as. Dit zijn dus weer"},
    {u"vaste passingen."},
};

constexpr PageLine kPage15[] = {
    {u"De kenletter van een aanduiding vertelt je dus wat voor"},
    {u"passing het is."},
    {u"Behalve de nominale maat en de kenletter staat er in de", 100},
    {u"aanduiding nog een getal."},
    {u"Dat getal is het kwaliteitscijfer. Het geeft aan hoe", 100},
    {u"groot het tolerantieveld is."},
};

// The grades run from 01 to 18 here, while the summary notes that the program itself uses 1 to 16.
constexpr PageLine kPage16[] = {
    {u"De kwaliteitscijfers lopen van 01 tot en met 18.", 100},
    {u"Hoe hoger het kwaliteitscijfer is, hoe groter de tolerantie is."},
    {u"De tolerantie bepaalt hoe nauwkeurig je moet bewerken.", 100},
    {u"Hoe nauwkeuriger, hoe duurder: de bewerkingstijd is"},
    {u"langer en er zijn dure machines voor nodig."},
};

constexpr PageLine kPage17[] = {
    {u"Hierboven zie je de toleranties van enkele aanduidingen."},
    {u"De verschillen zijn in werkelijkheid veel groter dan", 100},
    {u"hier getekend kan worden."},
    {u"De tolerantie van 15g16 is wel 900 x zo groot als die van 15g1.", 100},
    {u"De kleine toleranties zijn hier dus veel te groot getekend.", 100},
};

constexpr PageLine kPage18[] = {
    {u"Je hebt nu gezien hoe een aanduiding van het"},
    {u"ISO-passingstelsel is opgebouwd."},
    {u"Je moet nog leren hoe je de grootste en kleinste", 100},
    {u"grensmaat en de tolerantie bepaalt."},
    {u"Dat gaan we nu doen aan de hand van tabellen.", 100},
};

// Pages 19 to 37 sit beside the table. Each of their lines is built with B, so they share
// kBoxText, and a gap of G separates the groups.
constexpr PageLine kPage19[] = {
    B(u"Naast deze tekst staat een"),
    B(u"tabel. Daarmee bepaal je de"),
    B(u"grootste en kleinste grensmaat."),
    B(u"Zulke tabellen staan ook in", G),
    B(u"normbladen en tabellenboekjes."),
    B(u"Zo'n tabel hoort ook op jouw", G),
    B(u"tafel te liggen."),
    B(u"Die tabel gebruik je in deze", G),
    B(u"les en bij de toets."),
    B(u"Een tabellenboek is nog beter.", G),
    B(u"Heb je er geen, vraag dan je"),
    B(u"leraar om een tabel of boekje."),
};

constexpr PageLine kPage20[] = {
    B(u"We gaan nu de grensmaten van"),
    B(u"de aanduiding hierboven bepalen."),
    B(u"De kleine letter g in de", G),
    B(u"aanduiding laat zien dat het"),
    B(u"om een as gaat."),
    B(u"Met de knoppen hieronder kun je", G),
    B(u"kiezen voor assen of gaten."),
};

// Shown on page 20 when the shaft table is up. That is the right table for the shaft 15g6, so the
// page lets the reader go on.
constexpr PageLine kGate20Shafts[] = {
    B(u"Nu staat de tabel voor assen", G),
    B(u"op het scherm."),
    B(u"Je kunt dus verder gaan.", G),
};
// Shown on page 20 when the hole table is up. It asks the reader to switch to the shaft table
// first.
constexpr PageLine kGate20Holes[] = {
    B(u"Hier staat de tabel voor GATEN", G),
    B(u"op het scherm. Je moet dus eerst"),
    B(u"op 'assen' hieronder klikken."),
};

constexpr PageLine kPage21[] = {
    B(u"We beginnen met het opzoeken"),
    B(u"van de nominale maat."),
    B(u"Het deel van de tabel met de", G),
    B(u"nominale maten is gekleurd."),
    B(u"In deze verticale kolom moet", G),
    B(u"je de nominale maat van de"),
    B(u"aanduiding 15g6 opzoeken. (15)"),
    B(u"Kijk in welke rij 15 ligt.", G),
};

constexpr PageLine kPage22[] = {
    B(u"In de kolom met de nominale"),
    B(u"maten ligt 15 tussen 10 en 18."),
    B(u"De rij van deze nominale maat", G),
    B(u"is in de tabel donker"),
    B(u"gekleurd."),
    B(u"De maten 10 en 18 zijn geel.", G),
    B(u"De gevraagde aanduiding moet", G),
    B(u"je dus in deze rij zoeken."),
};

constexpr PageLine kPage23[] = {
    B(u"Naast de nominale maat zijn"),
    B(u"ook de kenletter en het"),
    B(u"kwaliteitscijfer bekend. (g6)"),
    B(u"Een aantal van deze", G),
    B(u"aanduidingen is op het scherm"),
    B(u"ook donker gekleurd."),
    B(u"In deze horizontale rij zoeken", G),
    B(u"we g6."),
    B(u"Deze aanduiding g6 staat er ook", G),
    B(u"tussen. (Wit)"),
};

// The last two lines put kNumbersX where B puts kBoxText. This places the two deviations -6 and
// -17 apart from the box text.
constexpr PageLine kPage24[] = {
    B(u"Op de kruising van de"),
    B(u"- nominale maat en", G),
    B(u"- kenletter/kwaliteitscijfer", G),
    B(u"vind je 2 getallen.", G),
    B(u"Deze getallen heb je nodig om", G),
    B(u"de grensmaten te berekenen."),
    B(u"Ze zijn nu duidelijk te zien", G),
    B(u"in de tabel."),
    {u"-6 (min 6)", G, kNumbersX},
    {u"-17 (min 17)", 0, kNumbersX},
};

// The closing line "Voor de berekening geldt:" leads into the page 25 values from columnValues.
// Those values are -6 and -17 divided by 1000, set around the nominal size 15.
constexpr PageLine kPage25[] = {
    B(u"Het zijn wel duizendsten"),
    B(u"van een millimeter."),
    B(u"Bij het ISO-passingstelsel", G),
    B(u"moet je de gevonden getallen"),
    B(u"door 1000 delen."),
    B(u"Dus -6 wordt -0,006 mm", G),
    B(u"en -17 wordt -0,017 mm."),
    B(u"Voor de berekening geldt:", G),
};

// The limits follow from 15g6. The upper limit is 15 - 0,006 = 14,994 mm, and the lower limit is
// 15 - 0,017 = 14,983 mm.
constexpr PageLine kPage26[] = {
    B(u"De grootste grensmaat is dus:"),
    B(u"15 - 0,006 = 14,994 mm.", 100),
    B(u"De kleinste grensmaat is dus:", G),
    B(u"15 - 0,017 = 14,983 mm.", 100),
    B(u"Je ziet dat je goed moet", G),
    B(u"opletten bij het bepalen van"),
    B(u"de grensmaten."),
    B(u"Leerlingen vergeten vaak om", G),
    B(u"door 1000 te delen."),
    B(u"Knoop het dus in je oren!", G),
};

// A second gate page. 50D9 has a capital letter, so here the hole table is the right one, the
// reverse of page 20.
constexpr PageLine kPage27[] = {
    B(u"We proberen nog een maat."),
    B(u"Aan de aanduiding zie je of", G),
    B(u"het een as of een gat is."),
    B(u"Zet dus de juiste tabel op", G),
    B(u"het scherm."),
    B(u"Met de knoppen hieronder kun je", G),
    B(u"kiezen voor assen of gaten."),
};

// Shown on page 27 when the shaft table is up. It sends the reader to the hole table.
constexpr PageLine kGate27Shafts[] = {
    B(u"Hier staat de tabel voor assen", G),
    B(u"op het scherm. Je moet dus eerst"),
    B(u"op 'GATEN' hieronder klikken."),
};
// Shown on page 27 when the hole table is up. The reader may go on.
constexpr PageLine kGate27Holes[] = {
    B(u"Nu staat de tabel voor GATEN", G),
    B(u"op het scherm."),
    B(u"Je kunt dus verder gaan.", G),
};

constexpr PageLine kPage28[] = {
    B(u"Probeer het eerst zelf maar."),
    B(u"De nominale maat = 50, dus kijk je", G),
    B(u"bij 30 tot en met 50."),
    B(u"De verdere aanduiding is D9, dus", G),
    B(u"zoek je onder GATEN naar D9."),
    B(u"Op de kruising vind je dan twee", G),
    B(u"getallen."),
    B(u"Welke getallen heb je gevonden?", G),
};

// The text ends at "krijg je:". The millimetre values from columnValues(29) follow, and
// kPage29After comes after them.
constexpr PageLine kPage29[] = {
    B(u"In de tabel zijn de nominale maat"),
    B(u"en de aanduiding gemarkeerd."),
    B(u"De gevonden waarden zijn", G),
    B(u"+142 en +80."),
    B(u"Kijk in je tabellenboek of je"),
    B(u"deze waarden ook vindt."),
    B(u"Wanneer je er millimeters van", G),
    B(u"maakt, krijg je:"),
};
constexpr PageLine kPage29After[] = {
    B(u"Hoe groot zijn nu de grootste en"),
    B(u"de kleinste grensmaat?"),
};

// For 50D9, the limits are 50 + 0,142 = 50,142 mm and 50 + 0,080 = 50,080 mm. Their difference
// gives the tolerance of 0,062 mm.
constexpr PageLine kPage30[] = {
    B(u"De grootste grensmaat is:"),
    B(u"50 + 0,142 = 50,142 mm.", 100),
    B(u"De kleinste grensmaat is:", G),
    B(u"50 + 0,080 = 50,080 mm.", 100),
    B(u"De tolerantie is", G),
    B(u"de grootste grensmaat"),
    B(u"min de kleinste"),
    B(u"grensmaat."),
    B(u"Deze is dus:", G),
    B(u"50,142 - 50,080 = 0,062 mm."),
};

// The size 50 belongs to the row 30 to 50. That row includes its upper bound, while the row 50 to
// 65 starts above 50.
constexpr PageLine kPage31[] = {
    B(u"Op \u00e9\u00e9n punt moet je nog goed"),
    B(u"letten: de nominale maat kan"),
    B(u"je gemakkelijk misleiden."),
    B(u"De maat 50 staat bijvoorbeeld", 100),
    B(u"twee keer in de lijst."),
    B(u"In 30 - 50 en 50 - 65."),
    B(u"Kies wel voor 30 TOT EN MET 50.", G),
    B(u"De reeks 50 - 65 is BOVEN 50", G),
    B(u"en geldt dus voor maten boven"),
    B(u"50 tot en met 65."),
    B(u"Let dus goed op!", G),
};

constexpr PageLine kPage32[] = {
    B(u"Omdat we met passingen werken,"),
    B(u"worden de aanduidingen van gat"),
    B(u"en as vaak samen geschreven."),
    B(u"De aanduiding hierboven is", 100),
    B(u"zo'n combinatie."),
    B(u"Hierin is dus:", G),
    B(u"25H7 de aanduiding voor het gat.", G),
    B(u"25p6 de aanduiding voor de as.", G),
    B(u"Het is een korte manier van", G),
    B(u"schrijven."),
};

// Page 33 has no gate in gateLines, so the reader may leave either table on the screen.
constexpr PageLine kPage33[] = {
    B(u"Bepaal nu zelf de grootste en"),
    B(u"de kleinste grensmaat van het"),
    B(u"gat."),
    B(u"Je kunt zelf bepalen welke tabel", 100),
    B(u"op het scherm moet staan."),
    B(u"Wanneer je het weet, ga dan verder.", 100),
};

// For the hole 25H7, the row is 18 to 30 and the deviations are +21 and 0, which gives limits of
// 25,021 mm and 25,000 mm.
constexpr PageLine kPage34[] = {
    B(u"Als eerste het GAT, dus 25H7."),
    B(u"De nominale maat is 25, dus kijk je"),
    B(u"in de rij van 18 tot en met 30."),
    B(u"De verdere aanduiding is H7.", 100),
    B(u"Het is een gat, dus kun je deze"),
    B(u"terugvinden onder GATEN."),
    B(u"Op de kruising vind je +21 en 0.", 100),
    B(u"In mm is dat +0,021 en 0,000."),
    B(u"De grootste grensmaat (GAT) is", 100),
    B(u"25 + 0,021 = 25,021 mm."),
    B(u"De kleinste grensmaat (GAT) is"),
    B(u"25 + 0,000 = 25,000 mm."),
};

constexpr PageLine kPage35[] = {
    B(u"Bepaal nu ook zelf de grootste"),
    B(u"en de kleinste grensmaat van"),
    B(u"de as."),
};

// For the shaft 25p6, the deviations in the same row are +35 and +22, which gives limits of 25,035
// mm and 25,022 mm.
constexpr PageLine kPage36[] = {
    B(u"Nu de AS, dus 25p6."),
    B(u"De nominale maat is 25, dus kijk je"),
    B(u"in de rij van 18 tot en met 30."),
    B(u"De verdere aanduiding is p6.", 100),
    B(u"Het is een as, dus kun je deze"),
    B(u"terugvinden onder assen."),
    B(u"Op de kruising vind je +35 en +22.", 100),
    B(u"In mm is dat +0,035 en +0,022."),
    B(u"De grootste grensmaat (as) is", 100),
    B(u"25 + 0,035 = 25,035 mm."),
    B(u"De kleinste grensmaat (as) is"),
    B(u"25 + 0,022 = 25,022 mm."),
};

// A caution for the last table page. In a plain tolerance such as 25 ± 0,5 the number is already
// in millimetres, so it is not divided by 1000.
constexpr PageLine kPage37[] = {
    B(u"Let bij het ISO-passingstelsel"),
    B(u"goed op de duizendsten"),
    B(u"van een millimeter."),
    B(u"Bij de aanduiding 25 \u00b1 0,5 is de", 100),
    B(u"grootste grensmaat 25,5 mm en"),
    B(u"niet 25,005."),
    B(u"Haal de aanduidingen niet door", 100),
    B(u"elkaar: ze kunnen allebei op"),
    B(u"\u00e9\u00e9n tekening voorkomen."),
};

// Maps page numbers to their main text. The list runs in page order from 0 to 37 and is bounded by
// 0 and kLastContentPage. pageText indexes it directly, so entry n must stay the text of page n.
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
    kPage21,
    kPage22,
    kPage23,
    kPage24,
    kPage25,
    kPage26,
    kPage27,
    kPage28,
    kPage29,
    kPage30,
    kPage31,
    kPage32,
    kPage33,
    kPage34,
    kPage35,
    kPage36,
    kPage37,
});

// The flagged second piece carries the designation 15g6. The same designation appears in page 4's
// panel.
constexpr Piece kPage4Line[] = {
    {u"Hierboven zie je zo'n aanduiding.  ( ", kBlack},
    {u"15g6 )", kBlack, true},
};
// Wrapped as a list of lines so that pieceLines can return one type for every page. Each page has
// a single line here.
constexpr std::span<const Piece> kPage4Pieces[] = {kPage4Line};

// The first piece line on page 8. Its example designations are in light red.
constexpr Piece kPage8Line1[] = {{u"Er kan dus ook staan: ", kBlack}, {u"15f6, 15z6, 15k6 enz.", kLightRed}};
// The second piece line on page 8. It is returned separately by secondPieceLines, and kPage8After
// finishes its sentence.
constexpr Piece kPage8Line2[] = {
    {u"De letter (", kBlack},
    {u"f, z of k", kLightRed},
    {u") geeft aan waar het tolerantieveld ten", kBlack},
};
constexpr std::span<const Piece> kPage8Pieces[] = {kPage8Line1};
constexpr std::span<const Piece> kPage8Pieces2[] = {kPage8Line2};

// The piece line for page 11. Its hole designation 15H7 is in light blue, in the same blue family
// as the blue panel panel() gives page 11.
constexpr Piece kPage11Line[] = {
    {u"het gat is gegeven. ", kBlack},
    {u"( ", kLightBlue},
    {u"15H7 ).", kLightBlue, true},
};
constexpr std::span<const Piece> kPage11Pieces[] = {kPage11Line};

// The three parts of each panel designation, one line per part. panel() uses the 15g6 set on pages
// 5 to 8 and 16, and the 15H7 set on page 11.
constexpr QStringView kTakenApart15g6[] = {u"De nominale maat = 15", u"De kenletter = g", u"Het kwaliteitscijfer = 6"};
constexpr QStringView kTakenApart15H7[] = {u"De nominale maat = 15", u"De kenletter = H", u"Het kwaliteitscijfer = 7"};
// Legend texts for the fit pictures. The shaft key splits shaft tolerances into loose, transition
// and tight around one hole, and the hole key does the same for holes around one shaft.
constexpr QStringView kShaftKey[]
    = {u"=  Tolerantie GAT", u"=  Tolerantie AS (Los)", u"=  Tolerantie AS (Overgang)", u"=  Tolerantie AS (Vast)"};
constexpr QStringView kHoleKey[]
    = {u"=  Tolerantie AS", u"=  Tolerantie GAT (Los)", u"=  Tolerantie GAT (Overgang)", u"=  Tolerantie GAT (Vast)"};

// The table viewer's worked example for shafts. The second field marks lines that start a new
// step, and the third field holds the size row. For 15p6 the row is 10 to 18 and the deviations
// are +29 and +18, which gives limits of 15,029 mm and 15,018 mm.
constexpr ExampleLine kShaftExample[] = {
    {u"Voorbeeld ==> 15p6"},
    {u"De nominale maat = 15. Dus kijk je"},
    {u"in de tabel bij ", false, u"10 tot en met 18!"},
    {u"In de aanduiding staat p6, dus is", true},
    {u"het een AS."},
    {u"Zoek onder assen naar p6.", true},
    {u"Op de kruising met de nominale", true},
    {u"maat vind je    +29 en +18"},
    {u"Denk om de duizendsten", true},
    {u"van een millimeter."},
    {u"De grootste grensmaat is dan", true},
    {u"15 + 0,029 = 15,029 mm.", false, {}, true},
    {u"De kleinste grensmaat is dan", true},
    {u"15 + 0,018 = 15,018 mm.", false, {}, true},
};
// The hole counterpart of kShaftExample. For 80K6 the row is 65 to 80 and the deviations are +4
// and -15. The lower limit subtracts, so it is 80 - 0,015 = 79,985 mm.
constexpr ExampleLine kHoleExample[] = {
    {u"Voorbeeld ==> 80K6"},
    {u"De nominale maat = 80. Dus kijk je"},
    {u"in de tabel bij ", false, u"65 tot en met 80!"},
    {u"In de aanduiding staat K6, dus is", true},
    {u"het een GAT."},
    {u"Zoek onder GATEN naar K6.", true},
    {u"Op de kruising met de nominale", true},
    {u"maat vind je    +4 en -15"},
    {u"Denk om de duizendsten", true},
    {u"van een millimeter."},
    {u"De grootste grensmaat is dan", true},
    {u"80 + 0,004 = 80,004 mm.", false, {}, true},
    {u"De kleinste grensmaat is dan", true},
    {u"80 - 0,015 = 79,985 mm.", false, {}, true},
};

// The summary page's lines, each with its own spacing and ink. Light cyan marks the headings and
// white marks the facts.
constexpr SummaryLine kSummary[] = {
    {u"Een aanduiding in het ISO-passingstelsel kan zijn 35K7", 200, kWhite},
    {u"Hierin is dan:", 100, kLightCyan},
    {u"35 de nominale maat", 100, kWhite},
    {u"K de kenletter", 100, kWhite},
    {u"7 het kwaliteitscijfer", 100, kWhite},
    {u"De invloed hiervan op de passing is dat", 200, kLightCyan},
    {u"de kenletter de plaats van het tolerantieveld aangeeft.", 100, kWhite},
    {u"het kwaliteitscijfer de grootte van het tolerantieveld aangeeft.", 100, kWhite},
    {u"De kenletters", 200, kLightCyan},
    {u"A-H of a-h zijn losse passingen", 100, kWhite},
    {u"J-N of j-n zijn overgangspassingen", 100, kWhite},
    {u"P-Z of p-z zijn vaste passingen", 100, kWhite},
    {u"De kwaliteitscijfers", 100, kLightCyan},
    {u"lopen van 01 tot en met 18 (in dit programma 1 tot en met 16).", 100, kWhite},
    {u"Hoe hoger het cijfer, hoe groter de tolerantie.", 100, kWhite},
};

} // namespace

// Gives a heading only for the first page of a topic, namely pages 1, 4, 6, 7 and 16. Every other
// page gets an empty view.
QStringView heading(int page)
{
    switch (page) {
    case 1:
        return u"Waarom is er een ISO-passingstelsel?";
    case 4:
        return u"Aanduidingen op tekeningen.";
    case 6:
        return u"De NOMINALE MAAT. (15)";
    case 7:
        return u"De KENLETTER. (g)";
    case 16:
        return u"Het KWALITEITSCIJFER. (6)";
    default:
        return {};
    }
}

// Returns the main text for pages 0 to kLastContentPage. Any page outside that range, including
// negative ones and the summary page, gets an empty span rather than an out-of-range index.
std::span<const PageLine> pageText(int page)
{
    return page >= 0 && page <= kLastContentPage ? kPages[size_t(page)] : std::span<const PageLine> {};
}

// Returns the text drawn after the extra lines on pages 4, 8, 11 and 29, meaning the piece lines
// or the page 29 values. Other pages return empty.
std::span<const PageLine> pageTextAfter(int page)
{
    switch (page) {
    case 4:
        return kPage4After;
    case 8:
        return kPage8After;
    case 11:
        return kPage11After;
    case 29:
        return kPage29After;
    default:
        return {};
    }
}

// Returns the coloured piece lines that follow the main text on pages 4, 8 and 11.
std::span<const std::span<const Piece>> pieceLines(int page)
{
    switch (page) {
    case 4:
        return kPage4Pieces;
    case 8:
        return kPage8Pieces;
    case 11:
        return kPage11Pieces;
    default:
        return {};
    }
}

// Only page 8 has a second piece line. It sits between kPage8Middle and kPage8After.
std::span<const std::span<const Piece>> secondPieceLines(int page)
{
    return page == 8 ? std::span<const std::span<const Piece>>(kPage8Pieces2)
                     : std::span<const std::span<const Piece>> {};
}
// Only page 8 has text between its two piece lines.
std::span<const PageLine> middleText(int page)
{
    return page == 8 ? std::span<const PageLine>(kPage8Middle) : std::span<const PageLine> {};
}

// The piece lines come right after the page's own lines, so their index equals that line count.
// For example, page 4 has 2 lines and pages 8 and 11 have 1 each. Pages outside the table give 0.
int piecesAfter(int page) { return int(pageText(page).size()); }

// Chooses the gate text from the table now shown. Page 20 wants the shaft table, because 15g6 is a
// shaft. Page 27 wants the hole table, because 50D9 is a hole. Any other page returns empty and so
// has no gate.
std::span<const PageLine> gateLines(int page, bool shaftTable)
{
    if (page == 20)
        return shaftTable ? std::span<const PageLine>(kGate20Shafts) : std::span<const PageLine>(kGate20Holes);
    if (page == 27)
        return shaftTable ? std::span<const PageLine>(kGate27Shafts) : std::span<const PageLine>(kGate27Holes);
    return {};
}

// Returns the two limits converted to millimetres with the nominal size between them. On page 25,
// -6 and -17 become -0,006 and -0,017 around 15. On page 29, +142 and +80 become +0,142 and +0,080
// around 50.
ValuePair columnValues(int page)
{
    if (page == 25)
        return {u"-0,006 -> (grootste grensmaat)", u"15", u"-0,017 -> (kleinste grensmaat)"};
    if (page == 29)
        return {u"+0,142", u"50", u"+0,080"};
    return {};
}

// Gives the designation each stretch of table pages works on: 15g6 for pages 20 to 26, 50D9 for
// pages 27 to 31 and 25H7/p6 for pages 32 to 37. Page 19 and the text pages get an empty view.
QStringView exerciseDesignation(int page)
{
    if (page >= 20 && page <= 26)
        return u"Aanduiding is 15g6";
    if (page >= 27 && page <= 31)
        return u"Aanduiding is 50D9";
    if (page >= 32 && page <= 37)
        return u"Aanduiding 25H7/p6";
    return {};
}

// Picks the panel for a text page by testing page ranges in order. The first field selects among
// kinds 1 to 5, the designation is set only on pages 4, 5 to 8, 11 and 16, and the legend pages 9,
// 10 and 12 to 15 leave the other numbers at 0. Pages that match no test, such as 0 and 19 and
// later, get an empty PanelLines.
PanelLines panel(int page)
{
    constexpr int kRed = 4;
    if (page >= 1 && page <= 3)
        return {1, 3700, kRed, {}, {}};
    if (page == 4)
        return {2, 3700, kRed, u"15g6", {}};
    if ((page >= 5 && page <= 8) || page == 16)
        return {3, 3200, kRed, u"15g6", kTakenApart15g6};
    if (page == 9 || page == 10)
        return {4, 0, 0, {}, kShaftKey};
    if (page == 11)
        return {3, 3200, kBlue, u"15H7", kTakenApart15H7};
    if (page >= 12 && page <= 15)
        return {4, 0, 0, {}, kHoleKey};
    if (page == 17 || page == 18)
        return {5, 3700, kRed, {}, {}};
    return {};
}

// Supplies the worked example that the table viewer draws for its current table.
std::span<const ExampleLine> lookupExample(int selector)
{
    // Only the hole table's value means holes; any other acts as the
    // shaft table, which the viewer opens with.
    return selector == 2 ? std::span<const ExampleLine>(kHoleExample) : std::span<const ExampleLine>(kShaftExample);
}

// The summary has one fixed list and takes no page.
std::span<const SummaryLine> summaryLines() { return kSummary; }

namespace {

using Id = state::ChapterId;
using Sb = state::Subject;
using T = state::QuizTopic;

// The chapter's single registration row. The summary page comes right before the hand-over page to
// the quiz topic. Pages 1 to 18, the text-and-picture pages, form the wipe range. Page 19 is both
// noWipeComingFrom and the page whose box is filled, and the box sweep covers pages 20 to
// kLastContentPage. summaryHides ORs together all three picture bits.
constexpr viewer::ChapterRow kTableRows[] = {
    {
        .procedure = u"LessonIsoFits",
        .subject = Sb::Fits,
        .chapter = Id::IsoFits,
        .summaryPage = kSummaryPage,
        .handOverPage = kSummaryPage + 1,
        .topic = T::IsoFits,
        .wipeFrom = 1,
        .wipeTo = 18,
        .noForwardWipeOn = 1,
        .noWipeComingFrom = 19,
        .leaveLine1 = u"Je hebt nog niet alles over passingen gelezen.",
        .leaveTitle = u"STOPPEN MET PASSINGEN?",
        .summaryHeading = u"ISO - Passingstelsel",
        .summaryHides = viewer::FirstPictureBit | viewer::SecondPictureBit | viewer::ThirdPictureBit,
        .fontAndInkFirst = true,
        .boxFillPage = 19,
        .boxSweepFrom = 20,
        .boxSweepTo = kLastContentPage,
    },
};

} // namespace

// Exposes the registration rows as a span over the static array, so the rows outlive every caller.
std::span<const viewer::ChapterRow> chapterTableRows() { return kTableRows; }

} // namespace lessons::isofits
