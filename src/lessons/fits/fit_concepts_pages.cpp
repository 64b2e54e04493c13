// Texts of the chapter "Maatbegrippen.": sizes, limits and tolerances on
// pages 0 to 32, the kinds of fit on pages 33 to 45, and the summary.
#include "lessons/fits/fit_concepts_pages.h"

#include "lessons/page_table.h"

#include <array>

namespace lessons::fitconcepts {

namespace {

// Piece ink values become colours through Palette(ink) in printPieces; only the indices used here
// are named.
constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kGreen = 2;
constexpr int kRed = 4;
constexpr int kLightCyan = 11;
constexpr int kLightRed = 12;
constexpr int kWhite = 15;

// A line of the topic list on page 0: a dash at column 1, the item at 3.
constexpr PageLine topic(QStringView item) { return {u"-", 0, 0, 12, kWhite, {{{3, item}}}}; }
// A blank line at 12 pt. Its ink is given so that it matches the block it belongs to.
constexpr PageLine empty(int ink) { return {u"", 0, 0, 12, ink}; }

// Text of the title page, printed in white and light cyan on the black screen that titlePage
// clears. Its three topic blocks follow the chapter's three parts.
constexpr PageLine kPage0[] = {
    {u"", 0, 0, 18, kWhite, {{{5, u"PASSINGEN - begrippen."}}}},
    empty(kLightCyan),
    {u"In de komende les worden de volgende onderwerpen besproken.", 0, 0, 12, kLightCyan},
    empty(kLightCyan),
    {u"MAATBEGRIPPEN", 0, 0, 12, kLightCyan},
    empty(kLightCyan),
    topic(u"Nominale maat."),
    topic(u"Grootste grensmaat."),
    topic(u"Kleinste grensmaat."),
    topic(u"Tolerantie."),
    topic(u"Werkelijke maat."),
    empty(kWhite),
    {u"AANDUIDINGEN VOOR MAATTOLERANTIES.", 0, 0, 12, kWhite},
    empty(kWhite),
    {u"OMSCHRIJVING van soorten PASSINGEN.", 0, 0, 12, kLightCyan},
    empty(kLightCyan),
    topic(u"Losse passing."),
    topic(u"Vaste passing."),
    topic(u"Overgangspassing."),
    empty(kLightCyan),
};

constexpr PageLine kPage1[] = {
    {u"Hierboven is een eenvoudig werkstuk getekend."},
    {u"De maten 40, 15 en 20 noemen we NOMINALE MATEN.", 100},
    {u"Dit werkstuk kun je niet precies zo maken als het", 100},
    {u"getekend is, want een maat is nooit 'precies' te maken.", 0, 150},
    {u"Zo geeft de ruwheid van het oppervlak al maatafwijkingen.", 100},
};

constexpr PageLine kPage2[] = {
    {u"Maatafwijkingen ontstaan door trillingen van de machine"},
    {u"en het gereedschap, door de voedingsbeweging enz."},
    {u"Onder een microscoop zie je dat een bewerkt oppervlak", 150},
    {u"helemaal niet glad is."},
    {u"We gaan het bovenvlak eens wat beter bekijken.", 150},
};

constexpr PageLine kPage3[] = {
    {u"Hierboven zie je het bovenvlak van een gefreesd werkstuk,"},
    {u"10 000 keer vergroot getekend."},
    {u"Je ziet dat er 'verschillende' maten 20 zijn.", 150},
    {u"Omdat je een werkstuk nooit precies op maat kunt maken,", 150},
    {u"worden er afspraken gemaakt over de maatafwijkingen."},
};

constexpr PageLine kPage4[] = {
    {u"Van tevoren wordt afgesproken welke maat van een werkstuk"},
    {u"goed is en welke niet."},
    {u"Het ene werkstuk (een zuiger) moet nauwkeuriger zijn", 150},
    {u"dan het andere (een centerpons)."},
    {u"Elk werkstuk heeft dus zijn eigen nauwkeurigheid.", 150},
};

constexpr PageLine kPage5[] = {
    {u"Het heeft geen zin een werkstuk nauwkeuriger te maken"},
    {u"dan nodig is."},
    {u"Nauwkeurig bewerken is namelijk veel duurder.", 100},
    {u"De diameter van een centerpons hoef je niet op een", 100},
    {u"honderdste millimeter nauwkeurig af te werken."},
};

constexpr PageLine kPage6[] = {
    {u"Op elke tekening staat daarom hoe nauwkeurig het"},
    {u"werkstuk gemaakt moet worden."},
    {u"De tekenaar bepaalt wat wel en wat niet goed is.", 100},
};

// Page 7 has no entry of its own in kPages. printGeneralRule prints its lead, announcement and red
// rule, and these lines follow through pageTextAfter.
constexpr PageLine kPage7After[] = {
    {u"Dan is maat 20 op zijn grootst 20,5 en op zijn kleinst 19,5 mm.", 150},
    {u"Een werkstuk waarvan de gemeten maat tussen deze twee", 150},
    {u"maten ligt, wordt goedgekeurd."},
};

// Applies the ± 0,5 mm rule of page 7 to the other sizes: 40 gives 40,5 and 39,5, and 15 gives
// 15,5 and 14,5.
constexpr PageLine kPage8[] = {
    {u"Omdat er op de tekening 'ALLE MATEN \u00b1 0,5 mm' staat,"},
    {u"kun je ook de andere toegestane maten uitrekenen."},
    {u"De lengte 40 is maximaal: 40 + 0,5 = 40,5 mm.", 100},
    {u"De lengte 40 is minimaal: 40 - 0,5 = 39,5 mm."},
    {u"De dikte 15 is maximaal: 15 + 0,5 = 15,5 mm.", 100},
    {u"De dikte 15 is minimaal: 15 - 0,5 = 14,5 mm."},
};

constexpr PageLine kPage9[] = {
    {u"Hier is de maataanduiding 40 \u00b1 0,5 getekend."},
    {u"Een werkstuk waarvan de maat tussen de twee gekleurde", 100},
    {u"maten ligt, is GOED!"},
    {u"Is je eigen werkstuk 40,3 mm, dan is dat dus goed.", 100},
    {u"De maat 40,3 ligt namelijk tussen 39,5 en 40,5 mm."},
};

constexpr PageLine kPage10[] = {
    {u"Het werkstuk van je klasgenoot is 39,6 mm."},
    {u"Dat is dus ook goed."},
    {u"Meet je met de schuifmaat precies 40 mm, dan is dat", 100},
    {u"werkstuk ook goed, maar niet beter dan de andere."},
    {u"Een werkstuk is dus GOED of FOUT.", 100},
};

constexpr PageLine kPage11[] = {
    {u"Meet je een lengte van 40,6 mm, dan is die te groot."},
    {u"Het werkstuk is dan fout."},
    {u"Een lengte van 39,2 mm is te klein."},
    {u"Ook dat werkstuk is fout."},
    {u"Een werkstuk dat te groot is, kun je nog nabewerken.", 100},
    {u"Een werkstuk dat te klein is, kun je weggooien."},
};

// The largest limit is blue and the smallest light red, the same two colours kToleranceRule and
// kToleranceExample use on page 13.
constexpr PageLine kPage12[] = {
    {u"De grootste maat die het werkstuk mag hebben, noemen we", 0, 100, 12, kBlue},
    {u"de GROOTSTE GRENSMAAT. (In dit geval 40,5 mm.)", 0, 100, 12, kBlue},
    {u"De kleinste maat die het werkstuk mag hebben, noemen we", 100, 100, 12, kLightRed},
    {u"de KLEINSTE GRENSMAAT. (In dit geval 39,5 mm.)", 0, 100, 12, kLightRed},
    {u"De maat 40 noemen we de NOMINALE MAAT.", 100},
};

// The last line ends with a colon because contentPage prints toleranceRule and toleranceExample
// right after these lines.
constexpr PageLine kPage13[] = {
    {u"Er is nog een belangrijke maat: de TOLERANTIE."},
    {u"Dat is het verschil tussen de grootste en de kleinste"},
    {u"grensmaat. Je rekent de tolerantie zo uit:"},
};

constexpr PageLine kPage14[] = {
    {u"De maat die je meet wordt de WERKELIJKE MAAT genoemd."},
    {u"De werkelijke maat is geen vaste maat. Die verschilt", 100},
    {u"van werkstuk tot werkstuk."},
    {u"Het is de maat van jouw werkstuk zoals je die meet", 100},
    {u"als het werkstuk klaar is."},
};

// After these lines contentPage prints firstDesignationLine and leaves the ink light red at the
// end of the page.
constexpr PageLine kPage15[] = {
    {u"Hierboven is een werkstuk getekend met verschillende"},
    {u"toelaatbare maatafwijkingen."},
    {u"Van elke maataanduiding gaan we de grootste grensmaat,", 100},
    {u"de kleinste grensmaat en de tolerantie uitrekenen."},
};

// The three results share column 25, so their equals signs line up under one another. Worked
// example: 105,1 - 104,9 = 0,2.
constexpr PageLine kPage16[] = {
    {u"Aanduiding: 105 \u00b1 0,1", 0, 100, 12, kLightRed},
    {u"Met deze aanduiding kun je de grensmaten en de", 100},
    {u"tolerantie nu zelf al uitrekenen."},
    {u"De grootste grensmaat", 100, 100, 12, kBlack, {{{25, u"=  105 + 0,1 = 105,1 mm."}}}},
    {u"De kleinste grensmaat", 0, 100, 12, kBlack, {{{25, u"=  105 - 0,1 = 104,9 mm."}}}},
    {u"De tolerantie", 0, 100, 12, kBlack, {{{25, u"=  105,1 - 104,9 = 0,2 mm."}}}},
};

// Pages 17 to 28 after their stacked designation: the running text, the
// result and, on some pages, a closing line. A largest limit is blue and a
// smallest light red, as on pages 12 and 13; a tolerance green, as in the
// table of page 31.
constexpr PageLine kPage17[] = {
    {u"Voor de grootste grensmaat tel je de nominale maat en", 100},
    {u"de 'bovenste afwijking' bij elkaar op."},
    {u"De grootste grensmaat = 15 + 0,3 = 15,3 mm.", 100, 100, 12, kBlue},
    {u"Het linkergat mag dus op zijn grootst 15,3 mm hoog zijn.", 100},
};
constexpr PageLine kPage18[] = {
    {u"Voor de kleinste grensmaat gebruik je de nominale maat", 100},
    {u"en de 'onderste afwijking'."},
    {u"De kleinste grensmaat = 15 - 0,2 = 14,8 mm.", 100, 100, 12, kLightRed},
    {u"Het linkergat mag dus op zijn kleinst 14,8 mm hoog zijn.", 100},
};
constexpr PageLine kPage19[] = {
    {u"De tolerantie is het verschil tussen de grootste", 100},
    {u"grensmaat (15,3 mm) en de kleinste (14,8 mm)."},
    {u"De tolerantie = 15,3 - 14,8 = 0,5 mm.", 100, 100, 12, kGreen},
};
constexpr PageLine kPage20[] = {
    {u"De grootste grensmaat is de nominale maat plus de", 100},
    {u"'bovenste afwijking' (+ 0,05)."},
    {u"De grootste grensmaat = 30 + 0,05 = 30,05 mm.", 100, 100, 12, kBlue},
    {u"Het rechtergat mag dus op zijn grootst 30,05 mm hoog zijn.", 100},
};
// Here the lower deviation is positive, +0,02, so both limits lie above the nominal 30, and page
// 22 gets a tolerance of only 0,03.
constexpr PageLine kPage21[] = {
    {u"Voor de kleinste grensmaat gebruik je de nominale maat", 100},
    {u"en de 'onderste afwijking' (+ 0,02). Die tel je er ook"},
    {u"bij op, want er staat een plus voor."},
    {u"De kleinste grensmaat = 30 + 0,02 = 30,02 mm.", 100, 100, 12, kLightRed},
};
constexpr PageLine kPage22[] = {
    {u"De tolerantie is het verschil tussen de grootste", 100},
    {u"grensmaat (30,05 mm) en de kleinste (30,02 mm)."},
    {u"De tolerantie = 30,05 - 30,02 = 0,03 mm.", 100, 100, 12, kGreen},
};
constexpr PageLine kPage23[] = {
    {u"De grootste grensmaat is de nominale maat plus de", 100},
    {u"'bovenste afwijking' (+ 0,3)."},
    {u"De grootste grensmaat = 20 + 0,3 = 20,3 mm.", 100, 100, 12, kBlue},
    {u"Het rechtergat mag dus op zijn breedst 20,3 mm breed zijn.", 100},
};
// A lower deviation of 0 makes the smallest limit equal to the nominal size 20.
constexpr PageLine kPage24[] = {
    {u"Voor de kleinste grensmaat gebruik je de nominale maat", 100},
    {u"en de 'onderste afwijking' (0)."},
    {u"De kleinste grensmaat = 20 + 0 = 20 mm.", 100, 100, 12, kLightRed},
};
constexpr PageLine kPage25[] = {
    {u"De tolerantie is het verschil tussen de grootste", 100},
    {u"grensmaat (20,3 mm) en de kleinste (20 mm)."},
    {u"De tolerantie = 20,3 - 20 = 0,3 mm.", 100, 100, 12, kGreen},
};
// Both deviations are negative, so both limits, 39,9 and 39,7, lie under the nominal 40.
constexpr PageLine kPage26[] = {
    {u"De grootste grensmaat is de nominale maat min de", 100},
    {u"'bovenste afwijking' (- 0,1). Je trekt die af, omdat"},
    {u"er een min voor de bovenste afwijking staat."},
    {u"De grootste grensmaat = 40 - 0,1 = 39,9 mm.", 100, 100, 12, kBlue},
};
constexpr PageLine kPage27[] = {
    {u"Voor de kleinste grensmaat gebruik je de nominale maat", 100},
    {u"en de 'onderste afwijking' (-0,3)."},
    {u"De kleinste grensmaat = 40 - 0,3 = 39,7 mm.", 100, 100, 12, kLightRed},
};
constexpr PageLine kPage28[] = {
    {u"De tolerantie is het verschil tussen de grootste", 100},
    {u"grensmaat (39,9 mm) en de kleinste (39,7 mm)."},
    {u"De tolerantie = 39,9 - 39,7 = 0,2 mm.", 100, 100, 12, kGreen},
};

// Leads up to page 30, where the general designation for sizes without their own deviations is
// shown.
constexpr PageLine kPage29[] = {
    {u"Op de tekening staan nog maten zonder maatafwijking."},
    {u"Hoe groot moeten die maten worden?"},
    {u"Bekijk de hele tekening. Meestal staat er ergens een", 100},
    {u"aanduiding voor alle maten zonder eigen aanduiding."},
    {u"Die is hier ook te vinden.", 100},
};

// Page 30's entry in kPages is empty. contentPage prints generalDesignationLine, and these lines
// follow through pageTextAfter.
constexpr PageLine kPage30After[] = {
    {u"Voor de maten zonder verdere aanduiding geldt dus \u00b1 0,5 mm.", 100},
    {u"Dus de maten 20, 60 en 80 zijn elk \u00b1 0,5 mm.", 100},
    {u"In de tekening zijn deze maten blauw gekleurd.", 100},
};

// printRuleTable draws the three kRuleRows with their bars right after these two lines.
constexpr PageLine kPage31[] = {
    {u"Ook nu kun je weer de grootste grensmaat, de kleinste"},
    {u"grensmaat en de tolerantie uitrekenen."},
};

constexpr PageLine kPage32[] = {
    {u"Nu zou je het werkstuk kunnen maken en daarna kunnen"},
    {u"controleren of het goed is."},
    {u"Bij elke maat moet de werkelijke (gemeten) maat tussen", 100},
    {u"de grootste en de kleinste grensmaat liggen."},
};

// Lines with empty text carry only a column entry, so the list items at column 30 stand under one
// another.
constexpr PageLine kPage33[] = {
    {u"PASSINGEN.", 0, 100, 12, kLightRed},
    {u"Werkstukken die nauwkeurig op maat gemaakt moeten", 100},
    {u"worden, horen meestal bij een ander werkstuk."},
    {u"Denk bijvoorbeeld maar aan:", 50, 100, 12, kBlack, {{{30, u"- As in een gat (lager)."}}}},
    {u"", 0, 100, 12, kBlack, {{{30, u"- Fietsstuur in een voorvork."}}}},
    {u"", 0, 100, 12, kBlack, {{{30, u"- Sleutel in een slot."}}}},
};

// The three kinds of fit named in column 40 are the subjects of pages 35 to 45, which fitHeading
// groups.
constexpr PageLine kPage34[] = {
    {u"Twee of meer werkstukken die in elkaar passen, vormen"},
    {u"samen een passing."},
    {u"Er zijn 3 verschillende soorten passingen.", 100, 100, 12, kBlack, {{{40, u"- Losse passing."}}}},
    {u"", 0, 100, 12, kBlack, {{{40, u"- Vaste passing."}}}},
    {u"", 0, 100, 12, kBlack, {{{40, u"- Overgangspassing."}}}},
};

// The hole and the loose shaft appear when going on to this page. Going on to 36 then slides the
// shaft into the hole.
constexpr PageLine kPage35[] = {
    {u"Twee delen die zonder meer in elkaar passen, vormen", 100},
    {u"samen een losse passing."},
    {u"De as moet dan kleiner zijn dan het gat.", 100},
    {u"Klik op 'Verder' om te zien dat deze as in het gat past.", 100},
};

constexpr PageLine kPage36[] = {
    {u"Omdat de as kleiner is dan het gat, schuiven ze", 100},
    {u"zonder moeite in elkaar."},
    {u"Dat zie je ook aan de maten: de as is hoogstens", 100},
    {u"24,9 mm en het gat is minstens 25,0 mm."},
};

constexpr PageLine kPage37[] = {
    {u"Tussen de as en het gat zit ruimte. Die ruimte heet", 100},
    {u"SPELING: het verschil tussen de werkelijke maat van"},
    {u"het gat en de werkelijke maat van de as."},
    {u"Speling = werkelijke maat GAT - werkelijke maat AS", 50},
    {u"Bij een losse passing is de speling altijd positief.", 50},
};

// Going on to this page shows the larger shaft at (3050, 1615), beside the hole.
constexpr PageLine kPage38[] = {
    {u"Bij een vaste passing is de as groter dan het gat.", 100},
    {u"Het gat blijft hetzelfde; we hebben alleen een grotere"},
    {u"as nodig."},
    {u"Hierboven is zo'n grotere as getekend. Uit de tekening", 100},
    {u"kun je de grensmaten van deze as uitrekenen."},
};

// The smallest shaft, 25,3, against the largest hole, 25,2, gives a clearance of at most 25,2 -
// 25,3 = -0,1, so the shaft never fits.
constexpr PageLine kPage39[] = {
    {u"De as is hoogstens 25,5 en minstens 25,3 mm. Het gat", 100},
    {u"is hoogstens 25,2 mm. Deze as past dus niet: het gat"},
    {u"is nu altijd kleiner dan de as."},
    {u"Ga je verder, dan zie je dat de AS niet in het GAT past.", 100},
};

// Going on to this page runs pushTightShaftIn, in which the shaft stops at the hole and bumps
// against it.
constexpr PageLine kPage40[] = {
    {u"Tussen de as en het gat is geen ruimte (speling).", 100},
    {u"Speling = werkelijke maat GAT - werkelijke maat AS", 100},
    {u"De as is groter dan het gat, dus de uitkomst is kleiner", 100},
    {u"dan nul. Bij een vaste passing is de speling negatief."},
};

constexpr PageLine kPage41[] = {
    {u"Met een vaste passing zet je onderdelen stevig aan", 100},
    {u"elkaar vast."},
    {u"Het gat wordt in een oven verwarmd. Het zet dan uit", 100},
    {u"en de koude as past erin. Na het afkoelen zitten de as"},
    {u"en het gat vast aan elkaar."},
};

constexpr PageLine kPage42[] = {
    {u"Bij een overgangspassing kun je van tevoren niet zeggen", 100},
    {u"of de as in het gat past. Daarvoor moet je eerst de"},
    {u"werkelijke maat weten."},
    {u"Meestal verschillen de werkelijke maten van werkstukken", 100},
    {u"van elkaar (tussen de grootste en de kleinste grensmaat)."},
};

// Two shafts of 24,9 and 25,1 mm both lie within the limits 24,9 and 25,1, so both count as good.
constexpr PageLine kPage43[] = {
    {u"Twee leerlingen, Jan en Piet, hebben allebei de as", 100},
    {u"hierboven gedraaid. De as van Jan is 24,9 mm en die"},
    {u"van Piet is 25,1 mm."},
    {u"Beide werkstukken zijn goed, want de grootste grensmaat", 100},
    {u"is 25,1 mm en de kleinste grensmaat 24,9 mm."},
};

// With a 25 mm hole, the clearances are 25 - 24,9 = 0,1 (loose) and 25 - 25,1 = -0,1 (tight).
constexpr PageLine kPage44[] = {
    {u"Is de werkelijke maat van het gat 25 mm, dan geldt:", 100},
    {u"- de as van Jan past erin (een losse passing);"},
    {u"- de as van Piet past er niet in (een vaste passing)."},
    {u"Bij een overgangspassing kan de speling dus positief of", 100},
    {u"negatief zijn. Dat hangt af van de werkelijke maten."},
};

constexpr PageLine kPage45[] = {
    {u"Bij een overgangspassing overlappen de", 100},
    {u"tolerantievelden elkaar, zoals je in de tekening ziet."},
    {u"Overgangspassingen gebruik je voor tandwielen,", 100},
    {u"riemschijven en dergelijke, meestal vastgezet met een spie."},
};

// There is one entry per page from 0 to 45 in order. Entries 7 and 30 are empty because those
// pages print their lines in contentPage and through pageTextAfter.
constexpr auto kPages = pageTable<std::span<const PageLine>, 0, kLastContentPage>({
    kPage0,
    kPage1,
    kPage2,
    kPage3,
    kPage4,
    kPage5,
    kPage6,
    {},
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
    {},
    kPage31,
    kPage32,
    kPage33,
    kPage34,
    kPage35,
    kPage36,
    kPage37,
    kPage38,
    kPage39,
    kPage40,
    kPage41,
    kPage42,
    kPage43,
    kPage44,
    kPage45,
});

// Printed on one line by printPieces on page 13, each word group in the colour of the quantity it
// names.
constexpr Piece kToleranceRule[] = {
    {u"TOLERANTIE = ", kGreen},
    {u"Grootste grensmaat", kBlue},
    {u" - ", kBlack},
    {u"Kleinste grensmaat.", kLightRed},
};
// The limits of page 12 give 40,5 - 39,5 = 1 mm.
constexpr Piece kToleranceExample[] = {
    {u"TOLERANTIE = ", kGreen},
    {u"40,5", kBlue},
    {u" - ", kBlack},
    {u"39,5", kLightRed},
    {u" = 1 mm.", kBlack},
};
// The size is light red, like the ink page 15 ends in.
constexpr Piece kFirstDesignation[] = {
    {u"We beginnen met de bovenste (rode) maataanduiding ", kBlack},
    {u"105 \u00b1 0,1", kLightRed},
};
constexpr Piece kGeneralDesignation[] = {
    {u"In dit geval  ", kBlack},
    {u"'alle niet aangegeven maten \u00b1 0,5 mm.'", kBlue},
};

// This is the lead on pages 17, 20, 23 and 26. It is printed black, and the size follows in light
// red, with the deviations at x 5700.
constexpr QStringView kIntroLead = u"De volgende aanduiding die we bekijken, is ";

// Each size has ± 0,5, so its limits lie 0,5 above and below it; for example, 60 gives 60,5 and
// 59,5.
constexpr RuleRow kRuleRows[] = {
    {u"20 \u00b1 0,5", u"    gr. gr.maat = 20,5", u"    kl. gr.maat = 19,5"},
    {u"60 \u00b1 0,5", u"    gr. gr.maat = 60,5", u"    kl. gr.maat = 59,5"},
    {u"80 \u00b1 0,5", u"    gr. gr.maat = 80,5", u"    kl. gr.maat = 79,5"},
};

// The number is the gap summaryPage moves down before each line: 300 before the first size
// definition and before the first fit definition, 100 elsewhere.
constexpr Definition kDefinitions[] = {
    {300, u"Grootste grensmaat = ", u"Grootste maat die het werkstuk mag hebben."},
    {100, u"Kleinste grensmaat = ", u"Kleinste maat die het werkstuk mag hebben."},
    {100, u"Tolerantie = ", u"Grootste grensmaat - kleinste grensmaat."},
    {100, u"Werkelijke maat = ", u"De gemeten maat wanneer het werkstuk klaar is."},
    {100, u"Nominale maat = ", u"De maat zonder verdere aanduidingen."},
    {300, u"Losse passing = ", u"Wanneer de as kleiner is dan het gat."},
    {100, u"Vaste passing = ", u"Wanneer de as groter is dan het gat."},
};

} // namespace

std::span<const PageLine> pageText(int page)
{
    // Any page outside 0 to kLastContentPage, the summary included, gets an empty span.
    return page >= 0 && page <= kLastContentPage ? kPages[size_t(page)] : std::span<const PageLine> {};
}

std::span<const PageLine> pageTextAfter(int page)
{
    // Only pages 7 and 30 have text after their own extras. Every other page gets an empty span.
    switch (page) {
    case 7:
        return kPage7After;
    case 30:
        return kPage30After;
    default:
        return {};
    }
}

std::span<const Piece> toleranceRule() { return kToleranceRule; }
std::span<const Piece> toleranceExample() { return kToleranceExample; }
std::span<const Piece> firstDesignationLine() { return kFirstDesignation; }
std::span<const Piece> generalDesignationLine() { return kGeneralDesignation; }

// The intro pages (17, 20, 23 and 26) put the deviations at x 5700, after kIntroLead and the size.
// The computing pages print "Aanduiding: N" as the lead and put the deviations at 2100. Any other
// page gets an empty Stacked, and contentPage skips it.
Stacked stacked(int page)
{
    constexpr double kIntro = 5700;
    constexpr double kComputing = 2100;
    switch (page) {
    case 17:
        // Only page 18's designation has separate signs, so the sign prints at x and the value 150
        // twips to its right. On the other pages the sign is part of the value text.
        return {kIntroLead, u"15", u"+", u"0,3", u"-", u"0,2", kIntro};
    case 18:
    case 19:
        return {u"Aanduiding: 15", {}, u"+", u"0,3", u"-", u"0,2", kComputing};
    case 20:
        return {kIntroLead, u"30", {}, u"+ 0,05", {}, u"+ 0,02", kIntro};
    case 21:
    case 22:
        return {u"Aanduiding: 30", {}, {}, u"+ 0,05", {}, u"+ 0,02", kComputing};
    case 23:
        // With no sign, leading spaces take the sign's place so the value lines up under "+ 0,3".
        return {kIntroLead, u"20", {}, u"+ 0,3", {}, u"   0,0", kIntro};
    case 24:
    case 25:
        return {u"Aanduiding: 20", {}, {}, u"+ 0,3", {}, u"   0", kComputing};
    case 26:
        return {kIntroLead, u"40", {}, u"- 0,1", {}, u"- 0,3", kIntro};
    case 27:
    case 28:
        return {u"Aanduiding: 40", {}, {}, u"- 0,1", {}, u"- 0,3", kComputing};
    default:
        return {};
    }
}

std::span<const RuleRow> ruleRows() { return kRuleRows; }
std::span<const Definition> definitions() { return kDefinitions; }

QStringView fitHeading(int page)
{
    // Each range starts on the first page of its kind of fit and runs until the next kind begins.
    // Pages 33 and 34 have no heading.
    if (page >= 35 && page <= 37)
        return kClearanceHeading;
    if (page >= 38 && page <= 41)
        return kInterferenceHeading;
    if (page >= 42 && page <= 45)
        return kTransitionHeading;
    return {};
}

namespace {

using Id = state::ChapterId;
using Sb = state::Subject;
using T = state::QuizTopic;

// This is the chapter's single table row. The hand-over page is the page right after the summary.
// summaryHides sets the bits of all three picture boxes.
constexpr viewer::ChapterRow kTableRows[] = {
    {
        .procedure = u"LessonFitConcepts",
        .subject = Sb::Fits,
        .chapter = Id::FitConcepts,
        .summaryPage = kSummaryPage,
        .handOverPage = kSummaryPage + 1,
        .topic = T::FitConcepts,
        .wipeFrom = 1,
        .wipeTo = kLastContentPage,
        .noForwardWipeOn = 1,
        .leaveLine1 = u"Je hebt nog niet alles over maatbegrippen gelezen.",
        .leaveTitle = u"STOPPEN MET MAATBEGRIPPEN?",
        .summaryHeading = u"Passingen.",
        .summaryHides = viewer::FirstPictureBit | viewer::SecondPictureBit | viewer::ThirdPictureBit,
    },
};

} // namespace

// Returns the one-row table that fitConceptsPages hands to the viewer.
std::span<const viewer::ChapterRow> chapterTableRows() { return kTableRows; }

} // namespace lessons::fitconcepts
