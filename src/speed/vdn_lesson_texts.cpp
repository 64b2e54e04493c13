#include "speed/speed_lesson_texts.h"

namespace speed::lessontexts {

namespace {

constexpr Line kPage0[] = {
    {u"Je hebt in een van de vorige lessen geleerd wat snijsnelheid is.", 11},
    {u"Je weet ook hoe je de snijsnelheid in een tabel kunt opzoeken.", 11},
    {u"Op de draaibank stel je echter geen snijsnelheid in, maar een", 11, 300},
    {u"toerental. Dat toerental hangt af van de snijsnelheid en van de", 11},
    {u"diameter van het werkstuk.", 11},
    {u"Als je de snijsnelheid en de diameter weet, kun je het toerental", 11, 300},
    {u"aflezen in het Vdn-diagram.", 11},
    {u"In deze les leer je wat het Vdn-diagram is en hoe je het gebruikt.", 11, 300},
};

constexpr Line kPage1[] = {
    {u"We beginnen met de DIAMETER", 11},
    {u"van het werkstuk.", 11},
    {u"Het werkstuk wordt gemaakt van", 11, 300},
    {u"rondstaal met een diameter van", 11},
    {u"25 mm.", 11},
    {u"Je begint dus te draaien op", 11, 300},
    {u"diameter 25 en niet op de", 11},
    {u"eindmaat van 18 mm.", 11},
    {u"25 millimeter is de maat die je", 11, 300},
    {u"gebruikt in het Vdn-diagram.", 11},
};

constexpr Line kPage2[] = {
    {u"Het gaat er dus om op welke", 11},
    {u"diameter je op dat moment", 11},
    {u"draait.", 11},
    {u"Is het werkstuk dunner gedraaid,", 11, 300},
    {u"dan moet je het toerental", 11},
    {u"opnieuw instellen. Onthoud:", 11},
    {u"'Hoe dunner je werkstuk, hoe hoger", 11, 300},
    {u"het toerental moet zijn.'", 11},
    {u"De diameter is dus 25 mm.", 11, 300},
};

constexpr Line kPage3Head[] = {
    {u"Nu de diameter bekend is, moet", 11},
    {u"je de snijsnelheid opzoeken in", 11},
    {u"de tabel voor draaien.", 11},
    {u"Het volgende is bekend:", 11, 300},
};

constexpr Given kPage3Given[] = {
    {u"Werkstukmateriaal", u"= Fe 690"},
    {u"Beitelmateriaal", u"= Snelstaal"},
    {u"Bewerking", u"= Nadraaien."},
};

constexpr Line kPage3Tail[] = {
    {u"Bepaal de snijsnelheid.", 11, 300},
    {u"Zet de donkere balken op de juiste", 11},
    {u"plaats in de tabel.", 11},
    {u"Klik dan op 'Verder'.", 11, 300},
};

constexpr Line kPage4Wrong[] = {
    {u"Je had niet de juiste snijsnelheid", 11},
    {u"ingesteld.", 11},
    {u"Nu staan de donkere balken wel op", 11, 300},
    {u"de goede plaats.", 11},
    {u"Wanneer je de snijsnelheid uit de", 11, 300},
    {u"tabel leest, vind je 35 m/min.", 11},
};

constexpr Line kPage4Right[] = {
    {u"De donkere balken staan nu op de", 11},
    {u"juiste plaats.", 11},
    {u"De snijsnelheid is dus 35 m/min.", 11, 300},
};

constexpr Line kPage5[] = {
    {u"Hiernaast zie je het", 11},
    {u"Vdn-diagram staan.", 11},
    {u"Links staat de", 11, 150},
    {u"snijsnelheid in m/min.", 11},
    {u"Onderaan staat", 11},
    {u"de diameter van", 11},
    {u"het werkstuk in mm.", 11},
    {u"De schuine rode lijnen", 11, 150},
    {u"geven het toerental in", 11},
    {u"omw/min aan.", 11},
    {u"Je leest het diagram", 11, 150},
    {u"stap voor stap af, met", 11},
    {u"de twee gegevens die je", 11},
    {u"al weet:", 11},
    {u"Werkstukdiameter: 25 mm", 15, 150},
    {u"Snijsnelheid: 35 m/min", 15, 150},
};

constexpr Line kPage6Head[] = {
    {u"Onder het diagram zie je", 11},
    {u"getallen staan:", 11},
};

constexpr Line kPage6Tail[] = {
    {u"Dat zijn de diameters", 11, 150},
    {u"van het werkstuk in mm.", 11},
    {u"In ons voorbeeld is de", 11, 150},
    {u"diameter 25 mm. Die 25", 11},
    {u"vind je ook onderaan", 11},
    {u"het diagram.", 11},
};

constexpr Line kPage7[] = {
    {u"In het diagram is nu een", 11},
    {u"gele lijn getekend.", 11},
    {u"Met de liggende", 11, 150},
    {u"schuifbalk hieronder", 11},
    {u"schuif je de lijn naar", 11},
    {u"links en naar rechts.", 11},
    {u"Klik op een pijltje voor", 11, 150},
    {u"een kleine stap.", 11},
    {u"Zet de gele lijn dus", 11, 150},
    {u"precies op 25 mm.", 11},
};

constexpr Line kPage9[] = {
    {u"Er is nu ook een groene", 11},
    {u"lijn getekend.", 11},
    {u"Met de staande", 11, 150},
    {u"schuifbalk schuif je", 11},
    {u"deze lijn omhoog en", 11},
    {u"omlaag.", 11},
    {u"Klik op een pijltje voor", 11, 150},
    {u"een kleine stap.", 11},
    {u"Zet de groene lijn dus", 11, 150},
    {u"precies op 35 m/min.", 11},
};

constexpr Line kPage11[] = {
    {u"De gele en de groene", 11},
    {u"lijnen kruisen elkaar", 11},
    {u"in 1 punt.", 11},
    {u"Dat kruispunt gebruik", 11, 150},
    {u"je om het toerental te", 11},
    {u"bepalen.", 11},
    {u"Vanuit dat kruispunt ga je", 11, 300},
    {u"naar beneden tot je een", 11},
    {u"rode lijn tegenkomt.", 11},
    {u"Je ziet dat hiernaast", 11, 300},
    {u"in ZWART getekend.", 11},
};

constexpr Line kPage12Head[] = {
    {u"Deze lijn volg je dan tot", 11},
    {u"bovenaan het diagram.", 11},
    {u"Daar kun je het in te", 11, 150},
    {u"stellen toerental vinden.", 11},
};

constexpr Line kPage12Tail[] = {
    {u"De blauwe lijn in het", 11, 150},
    {u"diagram laat zien waar", 11},
    {u"je dat kunt vinden.", 11},
};

constexpr Line kPage13[] = {
    {u"Bepaal nu zelf welk", 11},
    {u"toerental je moet", 11},
    {u"instellen, om met", 11},
    {u"bovenstaande gegevens", 11},
    {u"een werkstuk te maken.", 11},
    {u"Gebruik de schuifbalken", 11, 150},
    {u"om de gele en groene", 11},
    {u"lijnen op de goede plaats", 11},
    {u"in het diagram te zetten.", 11},
};

constexpr Line kPage15[] = {
    {u"Wanneer je het goed", 11},
    {u"gedaan hebt, heb je als", 11},
    {u"in te stellen toerental:", 11},
    {u"1000 omw/min gevonden.", 11, 150},
};

constexpr Line kSummary[] = {
    {u"Om het toerental te kunnen bepalen met behulp van het Vdn-diagram,", 11},
    {u"moeten de diameter en de snijsnelheid bekend zijn.", 11},
    {u"Hoe dunner het werkstuk, hoe hoger het toerental mag zijn.", 11, 200},
    {u"De letters Vdn worden als volgt gebruikt.", 11, 200},
};

constexpr Line kSummaryLetters[] = {
    {u"- V = snijsnelheid in m/min", 11, 300},
    {u"- d = diameter van het werkstuk in mm", 11},
    {u"- n = toerental in omw/min", 11},
};

// Exercise feedback after the verdict's first line. A trailing gap of a
// verdict is added by the page before the lines that always follow.
constexpr Line kEx1Right[] = {
    {u"De gele lijn staat precies", 11, 150},
    {u"gelijk met de diameter", 11},
    {u"van het werkstuk.", 11},
};

constexpr Line kEx1Nearly[] = {
    {u"De gele lijn staat net", 11, 150},
    {u"niet gelijk met de", 11},
    {u"diameter van het", 11},
    {u"werkstuk.", 11},
    {u"Zet de volgende keer", 11, 150},
    {u"de lijn wel precies goed.", 11},
};

constexpr Line kEx1Wrong[] = {
    {u"De gele lijn stond", 11, 150},
    {u"niet op de", 11},
    {u"gevraagde diameter.", 11},
    {u"Nu staat de lijn wel op de", 11, 150},
    {u"goede plaats.", 11},
    {u"Kijk wat je fout gedaan", 11, 150},
    {u"hebt.", 11},
};

constexpr Line kEx1Always[] = {
    {u"Dan kunnen we nu de", 11, 300},
    {u"SNIJSNELHEID instellen.", 11},
    {u"De snijsnelheid staat", 11},
    {u"aan de linkerzijkant.", 11},
    {u"Dat zijn de zwarte getallen.", 11},
};

constexpr Line kEx2Right[] = {
    {u"De groene lijn staat", 11, 150},
    {u"precies gelijk met de", 11},
    {u"gewenste snijsnelheid.", 11},
};

constexpr Line kEx2Wrong[] = {
    {u"De groene lijn stond", 11, 150},
    {u"niet precies op de", 11},
    {u"gevraagde snijsnelheid.", 11},
    {u"Nu staat de lijn wel op de", 11, 150},
    {u"goede plaats.", 11},
    {u"Kijk wat je fout gedaan", 11, 150},
    {u"hebt.", 11},
};

constexpr Line kEx2Always[] = {
    {u"Nu de lijnen op de", 11, 150},
    {u"juiste plaats staan,", 11},
    {u"bekijken we hoe je het", 11},
    {u"toerental moet aflezen.", 11},
};

constexpr Line kEx3Right[] = {
    {u"Je hebt het goed gedaan.", 11},
    {u"Beide lijnen staan op de", 11},
    {u"goede plaats.", 11},
    {u"Lees dan nu het toerental", 11, 300},
    {u"uit het diagram.", 11},
};

constexpr Line kEx3Diameter[] = {
    {u"1 goed en 1 fout.", 11},
    {u"De groene lijn staat op", 11},
    {u"de goede snijsnelheid", 11},
    {u"ingesteld.", 11},
    {u"De gele lijn stond NIET op", 11, 150},
    {u"de gevraagde diameter.", 11},
    {u"(20 mm)", 11},
    {u"Je moet een stap terug", 11, 150},
    {u"gaan om het nog eens te", 11},
    {u"proberen.", 11},
    {u"Klik op 'Terug' en zet de", 11, 150},
    {u"lijnen op de goede plaats.", 11},
};

constexpr Line kEx3Speed[] = {
    {u"1 goed en 1 fout.", 11},
    {u"De gele lijn staat op de", 11},
    {u"goede diameter ingesteld.", 11},
    {u"De groene lijn stond NIET", 11, 150},
    {u"op de gevraagde", 11},
    {u"snijsnelheid. (80 m/min)", 11},
    {u"Je moet een stap terug", 11, 150},
    {u"gaan om het nog eens te", 11},
    {u"proberen.", 11},
    {u"Klik op 'Terug' en zet de", 11, 150},
    {u"lijnen op de goede plaats.", 11},
};

constexpr Line kEx3Both[] = {
    {u"Beide lijnen staan op de", 11, 150},
    {u"verkeerde plaats.", 11},
    {u"Je moet een stap terug", 11},
    {u"gaan om het nog eens te", 11},
    {u"proberen.", 11},
    {u"Klik op 'Terug' en zet de", 11, 150},
    {u"lijnen op de goede plaats.", 11},
};

} // namespace

Lines vdnPage0() { return kPage0; }
Lines vdnPage1() { return kPage1; }
Lines vdnPage2() { return kPage2; }
Lines vdnPage3Head() { return kPage3Head; }
std::span<const Given> vdnPage3Given() { return kPage3Given; }
Lines vdnPage3Tail() { return kPage3Tail; }
Lines vdnPage4Wrong() { return kPage4Wrong; }
Lines vdnPage4Right() { return kPage4Right; }
Lines vdnPage5() { return kPage5; }
Lines vdnPage6Head() { return kPage6Head; }
Lines vdnPage6Tail() { return kPage6Tail; }
Lines vdnPage7() { return kPage7; }
Lines vdnPage9() { return kPage9; }
Lines vdnPage11() { return kPage11; }
Lines vdnPage12Head() { return kPage12Head; }
Lines vdnPage12Tail() { return kPage12Tail; }
Lines vdnPage13() { return kPage13; }
Lines vdnPage15() { return kPage15; }
Lines vdnSummary() { return kSummary; }
Lines vdnSummaryLetters() { return kSummaryLetters; }
Lines vdnEx1Right() { return kEx1Right; }
Lines vdnEx1Nearly() { return kEx1Nearly; }
Lines vdnEx1Wrong() { return kEx1Wrong; }
Lines vdnEx1Always() { return kEx1Always; }
Lines vdnEx2Right() { return kEx2Right; }
Lines vdnEx2Wrong() { return kEx2Wrong; }
Lines vdnEx2Always() { return kEx2Always; }
Lines vdnEx3Right() { return kEx3Right; }
Lines vdnEx3Diameter() { return kEx3Diameter; }
Lines vdnEx3Speed() { return kEx3Speed; }
Lines vdnEx3Both() { return kEx3Both; }

} // namespace speed::lessontexts
