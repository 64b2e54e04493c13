/*
 * Holds the review explanations for the tapping and die-cutting quiz, returned by
 * tappingDieCutting(). Each question() gets answers a, b and c in order, with one of them marked
 * right(), followed by a picture for the four questions the header names. Only the tap wrench and
 * die stock pictures pass a third value, 4500, which is the limit the header speaks of. The other
 * two pictures pass two values.
 */
#include "content/explanations/explanation_tables.h"

// The tapping and die-cutting quiz: questions 1, 2, 5 and 8 show the tool;
// the tap wrench and the die stock are held to 4500 twips, clear of the
// panel.

namespace content::explanations {

namespace {

// Two right answers carry worked sums. Question 7 turns a bolt blank to d - pitch / 10; for M24
// with pitch 3 that is 24 - 3 / 10 = 23,7 mm. Question 9 drills a tapping hole of D - pitch, so 24
// - 3 = 21 mm. Question 7's third hint and question 9's second hint each name the other question's
// formula. Changing one sum therefore means checking the other question as well.
constexpr TopicExplanations kTable {{{
    question(wrong(u"Tappen is schroefdraad maken in een", u"gat. Hier maak je draad op een as mee."),
        right(u"Met deze snijplaat wordt schroefdraad", u"op een as gemaakt. Dus snijden."),
        wrong(u"Voor herstellen wordt een snijmoer", u"gebruikt. Deze heeft een zeskant."), {u"snijplaa.bmp", 500}),
    question(wrong(u"Een voorsnijder is de eerste tap. Op deze", u"tap staan niet 1, maar 2 strepen."),
        right(u"Een middensnijder is de tweede tap.", u"Op de getekende tap staan duidelijk", u"2 strepen."),
        wrong(u"Een nasnijder is de derde tap. Op", u"de derde tap staan geen strepen."), {u"tap2e.bmp", 200}),
    question(wrong(u"Met 16 mm is het gat even groot als de", u"draad. De tap zakt er zo doorheen."),
        wrong(u"Deze maat zou gelden wanneer je de", u"schroefdraad moet snijden (op een as)."),
        right(u"Voor het tappen van schroefdraad moet", u"je kleiner voorboren.")),
    question(wrong(u"Over de sterkte zegt deze les niets."),
        right(u"Een machinetap is meestal langer dan", u"een handtap."),
        wrong(u"Handtappen worden geleverd in sets", u"van 3 tappen (1e, 2e en 3e tap).")),
    question(wrong(u"In een snijraam wordt een snijplaat gezet.", u"Een snijraam is rond van vorm."),
        wrong(u"Bij een vast wringijzer zijn de bekken", u"niet te verschuiven. Hier kan dat wel."),
        right(u"Door aan de handgreep te draaien,", u"kun je het wringijzer verstellen."), {u"wringij.bmp", 50, 4500}),
    question(right(u"Met een te groot wringijzer zet je al", u"gauw te veel kracht op de tap."),
        wrong(u"Je moet juist met de eerste tap beginnen", u"om het beschadigen te voorkomen."),
        wrong(u"Bij een te groot gat snijdt de tap minder", u"diep. Dan breekt hij juist minder snel.")),
    question(wrong(u"24,3 mm is groter dan d. De voordraaimaat", u"is altijd iets kleiner dan d."),
        right(u"Voordraaimaat = d - spoed / 10", u"= 24 - 3 / 10 = 23,7 mm."),
        wrong(u"24 - 3 geeft de maat voor het tappen", u"van schroefdraad.")),
    question(wrong(u"Een snijplaat is het snijgereedschap", u"dat in het snijraam opgespannen wordt."),
        right(u"Een snijraam gebruik je om schroefdraad", u"met een snijplaat te kunnen snijden."),
        wrong(u"In een wringijzer kun je tappen spannen.", u"Dit is een snijraam."), {u"snijraam.bmp", 50, 4500}),
    question(right(u"Boormaat = D - spoed", u"= 24 - 3 = 21 mm."),
        wrong(u"Je hebt hier de voordraaimaat voor het", u"snijden van schroefdraad berekend."),
        wrong(u"Deze maat is nooit gelijk aan de", u"buitendiameter van de schroefdraad.")),
    question(wrong(u"Boor 3,0 is te klein. De tap zal te veel", u"materiaal moeten verspanen en breken."),
        right(u"Wanneer de gewenste boor niet aanwezig", u"is, moet je een iets grotere nemen."),
        wrong(u"Je kunt de tap er nu zo inschuiven,", u"zonder schroefdraad te maken.")),
}}};

} // namespace

// Returns a reference to the namespace-scope table; no table is built per call.
const TopicExplanations& tappingDieCutting() { return kTable; }

} // namespace content::explanations
