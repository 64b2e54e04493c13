/*
 * Holds the review explanations for the Vdn-diagram quiz, returned by vdnDiagram(). Questions 1 to
 * 6 pass three answer blocks in the order a, b, c. Questions 7 to 10 pass an empty picture {} and
 * then the lines of data to reprint. The four named blocks are answers that recur across the
 * diagram questions, so one edit changes every question that uses them.
 */
#include "content/explanations/explanation_tables.h"

// The Vdn-diagram quiz. Questions 7 to 10 are read off the diagram; the review
// shows them without it, so it reprints their data. Question 3 asks which
// diameter of the sketched stepped workpiece counts: the bar it is turned
// from, 40 mm.

namespace content::explanations {

namespace {

// Right answer a of questions 7 and 9.
constexpr AnswerBlock kSetIt = right(u"Dit toerental kun je op de draaibank", u"instellen.");
// Right answer of question 8, where it is c, and of question 10, where it is b.
constexpr AnswerBlock kMustSetIt = right(u"Dit toerental moet je op de draaibank", u"instellen.");
// Wrong answer c of questions 7 and 9, and wrong answer a of questions 8 and 10.
constexpr AnswerBlock kSwapped = wrong(u"De kans is groot dat je de diameter met", u"de snijsnelheid verwisseld hebt.");
// Wrong answer b of questions 7 and 9.
constexpr AnswerBlock kDownFirst
    = wrong(u"Op de kruising van diameter en de", u"snijsnelheid moet je eerst naar beneden.");

// The reprinted data are plain text lines, for example question 7's diameter of 60 mm and cutting
// speed of 20 m/min. Nothing here calculates with those numbers. Question 8's second answer names
// both mistakes at once, the swapped values and rounding up instead of down. Reprint::VdnDiagram
// and 7 go with the header's note on questions 7 to 10.
constexpr TopicExplanations kTable {
    {{
        question(wrong(u"De aanduiding van mm/sec wordt in de", u"werkplaats nooit gebruikt."),
            right(u"De snijsnelheid wordt inderdaad gegeven", u"in meter per minuut."),
            wrong(u"Een snelheidsmeter geeft de snelheid", u"in kilometer per uur.")),
        question(wrong(u"De diameter is goed, maar het", u"beitelmateriaal bepaalt de snijsnelheid."),
            wrong(u"Materiaal is nodig voor de snijsnelheid.", u"De lengte is niet van belang."),
            right(u"V = de snijsnelheid      d = diameter", u"n = het gevonden toerental.")),
        question(wrong(u"Bij 10 mm lees je een veel te hoog", u"toerental af voor de dikke delen."),
            wrong(u"30 mm is niet de grootste diameter.", u"Op 40 mm wordt de snijsnelheid te hoog."),
            right(u"Je begint op de grootste diameter.", u"Daar is de snijsnelheid het grootst.")),
        question(right(u"Dunne werkstukken moeten sneller", u"draaien dan dikke werkstukken."),
            wrong(u"Omdat de snijsnelheid gelijk blijft, moet", u"een dun werkstuk sneller draaien."),
            wrong(u"Alleen de snijsnelheid blijft gelijk. Daarom", u"moet het toerental aangepast worden.")),
        question(wrong(u"De snijsnelheid blijft gelijk. Een dun", u"werkstuk moet dus wel sneller draaien",
                     u"dan een dik werkstuk."),
            wrong(u"Je kiest de snijsnelheid uit de tabel.", u"Die hangt niet af van de diameter."),
            right(u"De snijsnelheid wordt bepaald door de", u"soort beitel, werkstukmateriaal enz.")),
        question(right(u"V = snijsnelheid    d = diameter", u"n = toerental."),
            wrong(u"Je hebt de snijsnelheid met het toerental", u"verwisseld."),
            wrong(u"Je hebt het toerental met de diameter", u"verwisseld.")),
        question(kSetIt, kDownFirst, kSwapped, {}, {u"Diameter = 60 mm", u"Snijsnelheid = 20 m/min"}),
        question(kSwapped,
            wrong(u"Diameter en de snijsnelheid verwisseld.", u"Naar boven afgerond i.p.v. naar beneden."), kMustSetIt,
            {}, {u"Diameter = 25 mm", u"Snijsnelheid = 100 m/min"}),
        question(kSetIt, kDownFirst, kSwapped, {}, {u"Diameter = 22 mm", u"Snijsnelheid = 15 m/min"}),
        question(kSwapped, kMustSetIt,
            wrong(u"Je moet altijd de schuine lijn beneden de", u"kruising nemen voor het toerental."), {},
            {u"Diameter = 30 mm", u"Snijsnelheid = 55 m/min"}),
    }},
    Reprint::VdnDiagram, 7};

} // namespace

// Returns a reference to the namespace-scope table; no table is built per call.
const TopicExplanations& vdnDiagram() { return kTable; }

} // namespace content::explanations
