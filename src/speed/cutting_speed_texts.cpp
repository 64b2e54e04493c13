/*
 * Holds the Dutch page texts of the cutting-speed lesson as constant line arrays and hands each
 * one out through a named getter, together with the cutting speeds the lesson shows. The drawing
 * code prints these arrays with sayLines, which takes the ink and gap carried by each line. An
 * empty text prints a blank line. speedFound picks a value from kSpeeds by the pupil's two
 * choices.
 */
#include "speed/speed_lesson_texts.h"

namespace speed::lessontexts {

namespace {

// Text column of introPage. The empty entries give the blank lines between paragraphs.
constexpr Line kPage0[] = {
    {u"Hiernaast zie je de tekening van"},
    {u"een eenvoudige draaioefening."},
    {u""},
    {u"Om dit werkstuk te draaien, moet"},
    {u"je het toerental instellen."},
    {u""},
    {u"Het toerental kun je alleen"},
    {u"vinden als je weet welke"},
    {u"snijsnelheid is toegestaan."},
    {u""},
    {u"De snijsnelheid geeft aan hoe", 1},
    {u"snel het werkstuk langs de", 1},
    {u"beitel mag bewegen.", 1},
    {u"Bijvoorbeeld: 50 meter/min.", 1, 150},
    {u"Omgerekend is dat 3 km/uur.", 1, 150},
    {u""},
    {u"In deze les leer je hoe je deze"},
    {u"snijsnelheid kunt vinden."},
};

constexpr Line kPage1[] = {
    {u"Voor het bepalen van de"},
    {u"SNIJSNELHEID moeten er vier"},
    {u"gegevens bekend zijn."},
    {u""},
    {u"1 - Het materiaal waar het werkstuk", 1},
    {u"      van gemaakt moet worden.", 1},
    {u""},
    {u"2 - De soort bewerking.", 1},
    {u"      (draaien, frezen enz.)", 1},
    {u""},
    {u"3 - Het materiaal waar de beitel", 1},
    {u"      van gemaakt is.", 1},
    {u""},
    {u"4 - Voordraaien of nadraaien.", 1},
    {u""},
    {u"Deze vragen zullen we stuk voor"},
    {u"stuk beantwoorden."},
};

// Body of page 2. The page prints the strength line and the answer itself, so the array ends on a
// blank line.
constexpr Line kPage2[] = {
    {u"Het werkstukmateriaal staat"},
    {u"onderaan in de stuklijst van"},
    {u"de tekening."},
    {u"Hier is dat S235."},
    {u""},
    {u"De S staat voor constructiestaal."},
    {u""},
};

constexpr Line kPage3[] = {
    {u"Het is natuurlijk de bedoeling"},
    {u"dat dit werkstuk gedraaid wordt."},
    {u""},
};

constexpr Line kPage4[] = {
    {u"Nu moet je de soort beitel"},
    {u"kiezen waar je in de werkplaats"},
    {u"ook mee werkt."},
    {u""},
    {u"Je kunt kiezen voor"},
    {u""},
};

// Lines printed at x 50 under the carbide heading on page 4. The leading empty entry leaves one
// line under the two heading lines.
constexpr Line kPage4Carbide[] = {
    {u""},
    {u"Deze beitelpunt"},
    {u"is gemaakt van"},
    {u"hardmetaal."},
};

constexpr Line kPage4Hss[] = {
    {u""},
    {u"De hele beitel"},
    {u"is gemaakt van"},
    {u"snelstaal."},
};

// The two spaced-out headings carry ink 11, the same value the summary's factor lines use.
constexpr Line kPage5[] = {
    {u"V O O R D R A A I E N.", 11},
    {u"Bij het voordraaien kies je"},
    {u"ervoor om veel materiaal in één"},
    {u"keer weg te nemen. Het wordt"},
    {u"niet zo nauwkeurig, maar"},
    {u"het is snel klaar."},
    {u""},
    {u"N A D R A A I E N.", 11},
    {u"Bij het nadraaien kies je"},
    {u"ervoor om weinig materiaal weg"},
    {u"te nemen. Zo kun je heel"},
    {u"nauwkeurig werken."},
    {u""},
    {u"Meestal ga je eerst een werkstuk"},
    {u"voordraaien. Is het werkstuk"},
    {u"bijna op maat, dan ga je"},
    {u"nadraaien."},
};

constexpr Line kPage6[] = {
    {u"Klik hiernaast op 'Voordraaien'"},
    {u"of op 'Nadraaien'."},
};

constexpr Line kPage7[] = {
    {u"Hiernaast zie je een tabel voor het"},
    {u"bepalen van de SNIJSNELHEID."},
    {u"Alle gegevens die bekend moeten", 0, 300},
    {u"zijn om de snijsnelheid te kunnen"},
    {u"bepalen, zie je hierboven staan."},
    {u"1. De bewerking is DRAAIEN.", 1, 300},
    {u"Dit zie je bovenaan de tabel staan.", 0, 150},
    {u"De hele tabel gaat dus over"},
    {u"draaien."},
};

// Page 8 is split around the strength figure, which needs the raised "2". The After part starts
// 345 below that figure.
constexpr Line kPage8Before[] = {
    {u"2. Werkstukmateriaal = S235.", 1},
    {u"In de tabel zie je onder 'Materiaal'", 0, 150},
    {u"een lijst met verschillende soorten"},
    {u"metalen."},
    {u"S235 = ongelegeerd staal met", 0, 300},
    {u"een treksterkte van minstens"},
};

constexpr Line kPage8After[] = {
    {u"In dit geval kijken we dus onder:", 0, 345},
    {u"- Staal ongelegeerd"},
};

// Tail of page 11, after the tool and rough/finish line that speedFoundPage prints itself.
constexpr Line kPage11Tail[] = {
    {u"Ga dan verder naar beneden, tot", 0, 150},
    {u"het werkstukmateriaal."},
    {u"Als je dat goed doet, vind je", 0, 150},
    {u"op de kruising de SNIJSNELHEID.", 0, 150},
    {u"In de tabel zie je dat punt tussen", 0, 300},
    {u"de donkere balken."},
};

constexpr Line kPage12Head[] = {
    {u"De snijsnelheid geeft dus aan"},
    {u"wat de snelheid aan de buitenkant"},
    {u"van het werkstuk mag zijn."},
};

constexpr Line kPage12Tail[] = {
    {u"De gevonden waarde is dus niet", 1, 300},
    {u"het toerental dat je op de", 1},
    {u"draaibank moet instellen.", 1},
    {u"Wanneer je het toerental wilt", 0, 150},
    {u"weten, dan moet ook de diameter"},
    {u"van je werkstuk bekend zijn."},
    {u"Dan kun je in het Vdn-diagram", 0, 300},
    {u"het juiste toerental aflezen."},
    {u"Hoe je dat moet doen, leer je in de", 0, 300},
    {u"les over het Vdn-diagram."},
};

constexpr Line kPage13Head[] = {
    {u"Wanneer er een ander materiaal"},
    {u"bewerkt moet worden, moet je"},
    {u"ook op een andere plaats in de"},
    {u"tabel kijken."},
    {u"Zoek bijvoorbeeld de snijsnelheid", 0, 150},
    {u"op wanneer de volgende gegevens"},
    {u"bekend zijn."},
};

// exampleData supplies the 200 gaps between these lines itself, so the entries carry no gaps.
constexpr Line kExampleData[] = {
    {u"1. Bewerking is DRAAIEN.", 1},
    {u"2. Werkstukmateriaal is BRONS.", 1},
    {u"3. Beitelmateriaal SNELSTAAL.", 1},
    {u"4. Je moet NADRAAIEN.", 1},
};

// Printed one after another at x 5200 on the black summary page.
constexpr Line kFactors[] = {
    {u"- Het werkstukmateriaal.", 11},
    {u"- De soort bewerking.", 11},
    {u"- Het beitelmateriaal.", 11},
    {u"- Voor- of nadraaien.", 11},
};

// [tool material][rough or finish]: the first value row of the turning table.
constexpr QStringView kSpeeds[2][2] = {{u"30", u"40"}, {u"90", u"125"}};

} // namespace

// Each getter returns one of the arrays above. The arrays are constexpr at namespace scope and
// live for the whole program.
Lines cutPage0() { return kPage0; }
Lines cutPage1() { return kPage1; }
Lines cutPage2Body() { return kPage2; }
Lines cutPage3Body() { return kPage3; }
Lines cutPage4Body() { return kPage4; }
Lines cutPage4Carbide() { return kPage4Carbide; }
Lines cutPage4Hss() { return kPage4Hss; }
Lines cutPage5Body() { return kPage5; }
Lines cutPage6Body() { return kPage6; }
Lines cutPage7() { return kPage7; }
Lines cutPage8Before() { return kPage8Before; }
Lines cutPage8After() { return kPage8After; }
Lines cutPage11Tail() { return kPage11Tail; }
Lines cutPage12Head() { return kPage12Head; }
Lines cutPage12Tail() { return kPage12Tail; }
Lines cutPage13Head() { return kPage13Head; }
Lines cutExampleData() { return kExampleData; }
Lines sumFactors() { return kFactors; }

QStringView speedFound(int toolMaterial, int roughFinish)
{
    // Any toolMaterial other than 1 and any roughFinish other than 1 count as index 0, so
    // out-of-range choices still read inside the table. For example, (1, 0) gives "90" and (0, 1)
    // gives "40".
    return kSpeeds[toolMaterial == 1 ? 1 : 0][roughFinish == 1 ? 1 : 0];
}

} // namespace speed::lessontexts
