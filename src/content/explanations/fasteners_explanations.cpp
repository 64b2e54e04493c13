/*
 * Holds the fasteners quiz's review explanations: per question, the verdicts and reasons for
 * answers a, b and c, and for questions 6 to 10 the picture beside them. fasteners() returns the
 * table.
 */
#include "content/explanations/explanation_tables.h"

// The fasteners quiz. Questions 1 to 5 were asked beside the hexagon-bolt
// table; their explanations quote it, and the review shows neither table
// nor picture for them. Questions 6 to 10 show the screw, key or blocks.

namespace content::explanations {

namespace {

// Used by questions 6 and 7, both about the countersunk screw, at left 400. Width 0 leaves the
// picture at its own width.
constexpr ExplanationPicture kCountersunkScrew {u"verztoet.bmp", 400};

// Questions 8 and 9 answer a alike.
constexpr AnswerBlock kOpenEndSpanner = wrong(u"Met een steeksleutel kun je bouten", u"en moeren aandraaien.");

// Questions 1 to 5 pass no picture, so its file stays null and nothing is drawn beside them.
// Question 3's right answer works out 20 + 5,5 = 25,5 mm from the table's shank length and head
// height. Questions 8 and 9 both mark answer a wrong with kOpenEndSpanner, taking their right
// answer from b and from c in turn. No Reprint is set, so no question is reprinted.
constexpr TopicExplanations kTable {{{
    question(wrong(u"In de tabel staat voor M8 sleutelwijdte (s)", u"13 mm."),
        right(u"Achter M10 en onder de s staat dat de", u"sleutelwijdte 17 mm is."),
        wrong(u"Voor een M12 moer gebruik je een", u"steeksleutel 19.")),
    question(wrong(u"12 is de buitendiameter van deze", u"schroefdraad."),
        right(u"De lengte wordt achter de aanduiding", u"geschreven. In dit geval dus 100 mm."),
        wrong(u"De lengte van de bout geldt zonder", u"de kop.")),
    question(wrong(u"De 8 staat voor de buitendiameter van", u"de schroefdraad."),
        wrong(u"De steellengte is wel 20, maar hier wordt", u"de totale lengte gevraagd."),
        right(
            u"De totale lengte is de steellengte (20)", u"plus de kophoogte (5,5) en is dus", u"20 + 5,5 = 25,5 mm.")),
    question(
        right(u"De nuttige draadlengte (b) is voor M16", u"38 mm. Bij deze bout loopt de draad", u"dus tot de kop."),
        wrong(u"De nuttige draadlengte van M10 = 26 mm."), wrong(u"De nuttige draadlengte van M5 = 16 mm.")),
    question(wrong(u"M6 = verkrijgbaar in lengtes van", u"16 tot 140 mm."),
        wrong(u"M8 = verkrijgbaar in lengtes van", u"16 tot 140 mm."),
        right(u"De steellengte van M10 begint pas bij", u"16 mm.")),
    question(wrong(u"Een cilinderkopschroef heeft een ronde", u"busvormige kop."),
        right(u"Het gat voor deze schroef verzink je", u"met een verzinkboor."),
        wrong(u"Alleen de kop is taps. Zo'n kop", u"heet verzonken."), kCountersunkScrew),
    question(right(u"De schroefdraad is M8, de lengte wordt", u"met de kop gerekend en is dus 50 mm."),
        wrong(u"Bij verzonken schroeven hoort de kop", u"bij de lengte. Dus 45 mm is fout."),
        wrong(u"5 mm is alleen de hoogte van de kop. De", u"lengte van de schroef is 50 mm."), kCountersunkScrew),
    question(kOpenEndSpanner, right(u"Een stiftsleutel wordt ook wel inbussleutel", u"of L-sleutel genoemd."),
        wrong(u"Een schroevendraaier gebruik je voor", u"schroeven met een zaagsnede."), {u"inbussl.bmp", 400}),
    question(kOpenEndSpanner,
        wrong(u"Een stiftsleutel wordt voor", u"cilinderkopschroeven met binnenzeskant", u"gebruikt."),
        right(u"De bek van een schroevendraaier moet", u"precies in de zaagsnede passen."), {u"cilschro.bmp", 400}),
    question(wrong(u"Als je goed kijkt, zie je dat het gat", u"groter dan de schroef is."),
        right(u"Je kunt dat onder meer zien aan de", u"uitloop van de schroefdraad."),
        wrong(u"Dan kunnen de blokken niet goed op", u"elkaar geklemd worden."), {u"cilkblok.bmp", 200}),
}}};

} // namespace

// Returns the table by reference for topicExplanations().
const TopicExplanations& fasteners() { return kTable; }

} // namespace content::explanations
