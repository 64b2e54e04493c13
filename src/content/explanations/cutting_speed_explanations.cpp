/*
 * Holds the review explanations of the cutting-speed quiz: for each question, whether answers a, b
 * and c are right and up to three lines saying why. For questions 6 to 10 it also holds the three
 * data lines the review reprints. cuttingSpeed() returns the table.
 */
#include "content/explanations/explanation_tables.h"

// The cutting-speed quiz. Questions 6 to 10 are read from the cutting-speed
// table; the review shows them without the table, so it reprints their data.
// The square of N/mm2 is a raised "2", in question 1 of three sizes.

namespace content::explanations {

namespace {

// Shared by question 7 answer c and question 10 answer a. Both wrap it in squared() at size 10
// with a closing full stop as the rest, so the stop follows the raised 2 on the same line.
constexpr QStringView kSteelUpTo600 = u"Staal ongelegeerd tot 600 N/mm";

// Question 1 uses the raised 2 at sizes 6, 10 and 8. The plain squared() call in its answer b
// takes the default size 10 and no rest, so its 2 ends the line and the next move down makes up
// the 45 twips. In questions 6 to 10 the empty picture argument {} keeps the picture file null.
// Their reprint lines write N/mm² with the character itself, not the raised 2. Reprint::SpeedTable
// with 6 makes the review reprint questions 6 to 10.
constexpr TopicExplanations kTable {
    {{
        question(
            wrong(u"Ongelegeerd staal met een treksterkte", squared(u"van minstens 360 N/mm", 6, u" noemen we S235.")),
            right(u"Fe 690 = ongelegeerd staal met een", squared(u"treksterkte van minstens 690 N/mm")),
            wrong(squared(u"1380 N/mm", 8, u" is het dubbele van 690."), u"In de tabel is alleen gelegeerd staal",
                u"zo sterk.")),
        question(wrong(squared(u"Staal van 640 N/mm", 10, u" is harder dan S235."), u"Dan is de snijsnelheid lager."),
            right(u"Hoe harder het materiaal, hoe lager de", u"snijsnelheid."),
            wrong(u"Verschillende materialen hebben ook", u"verschillende snijsnelheden.")),
        question(wrong(u"Bij het nadraaien verspaan je weinig", u"materiaal, maar het wordt wel glad."),
            right(u"Bij voordraaien verspaan je veel materiaal,", u"maar het wordt ruw."),
            wrong(u"Voordraaien gebruik je om je werkstuk", u"grof voor te bewerken.")),
        question(wrong(u"S235 is ongelegeerd staal. Zuiver ijzer", u"gebruik je in de werkplaats bijna nooit."),
            wrong(u"Een aanduiding voor chroomstaal is b.v.", u"X15Cr16."),
            right(u"S235 is ongelegeerd constructiestaal.")),
        question(wrong(u"Welk materiaal het moet zijn, staat op", u"de tekening, niet op het materiaal."),
            wrong(u"Een kleurcode helpt zoeken, maar de", u"tekening zegt welk materiaal het is."),
            right(u"Zonder tekening met stuklijst kun je nooit", u"een werkstuk maken zoals het bedoeld is.")),
        question(wrong(u"Waarschijnlijk heb je bij de snelstalen", u"beitel gekeken. Gevraagd was hardmetaal."),
            right(u"Onder hardmetaal, voordr. en achter", u"Brons vind je 175 m/min."),
            wrong(u"Je hebt waarschijnlijk onder nadraaien", u"in plaats van voordraaien gekeken."), {},
            {u"Materiaal - Brons", u"Beitel - Hardmetaal", u"Bewerking - Voordraaien"}),
        question(wrong(u"Dit is de snijsnelheid wanneer je", u"bij voordraaien kijkt."),
            right(squared(u"Staal van 680 N/mm", 10, u" hoort bij"),
                squared(u"Staal ongelegeerd 600 - 800 N/mm", 10, u".")),
            wrong(u"Misschien heb je gekeken bij", squared(kSteelUpTo600, 10, u".")), {},
            {u"Materiaal - Staal 680 N/mm²", u"Beitel - Snelstaal", u"Bewerking - Nadraaien"}),
        question(right(squared(u"Gietstaal van 600 N/mm", 10, u" valt onder"), squared(u"500 - 700 N/mm", 10, u".")),
            wrong(u"Dit is de snijsnelheid voor gietstaal", squared(u"tot 500 N/mm", 10, u".")),
            wrong(u"Zie b. Tevens heb je onder nadraaien", u"in plaats van voordraaien gekeken."), {},
            {u"Materiaal - Gietstaal 600 N/mm²", u"Beitel - Hardmetaal", u"Bewerking - Voordraaien"}),
        question(wrong(u"Je hebt onder de snelstalen beitel en", u"onder nadraaien gekeken."),
            right(u"Aluminium is een zacht materiaal, de", u"snijsnelheid zal dus groot zijn."),
            wrong(u"Dit is de snijsnelheid die geldt voor", u"het nadraaien."), {},
            {u"Materiaal - Aluminium", u"Beitel - Hardmetaal", u"Bewerking - Voordraaien"}),
        question(right(u"S235 valt onder", squared(kSteelUpTo600, 10, u".")),
            wrong(u"Deze snijsnelheid geldt voor voordraaien", u"met een hardmetalen beitel."),
            wrong(u"Deze snijsnelheid geldt bij nadraaien", u"met een hardmetalen beitel."), {},
            {u"Materiaal - S235", u"Beitel - Snelstaal", u"Bewerking - Voordraaien"}),
    }},
    Reprint::SpeedTable, 6};

} // namespace

// Returns the file-local table by reference; topicExplanations() takes its address.
const TopicExplanations& cuttingSpeed() { return kTable; }

} // namespace content::explanations
