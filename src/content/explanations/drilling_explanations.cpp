/*
 * Holds the drilling quiz's review explanations, one question() per quiz question with the
 * verdicts of answers a, b and c. Questions 5 to 10 also carry a picture. drilling() returns the
 * table.
 */
#include "content/explanations/explanation_tables.h"

// The drilling quiz: questions 5 to 10 show the hole or the drill.

namespace content::explanations {

namespace {

// Questions 8, 9 and 10 answer c alike: right in 8, wrong in 9 and 10.
constexpr ExplanationLine kCentreDrill1 = u"Een centerboor kun je aan twee kanten";
// The two lines fill l1 and l2 of right() or wrong(), leaving the third line unused.
// kCountersinkAngle, by contrast, is a finished wrong() block, so it can only stand where the
// answer is wrong.
constexpr ExplanationLine kCentreDrill2 = u"gebruiken.";
// Question 8 answers a and question 10 answers b alike.
constexpr AnswerBlock kCountersinkAngle = wrong(u"Een verzinkboor heeft een punthoek", u"van 90 graden.");

// No Reprint is given, so firstReprinted keeps its default past 10 and the review reprints none of
// these questions. Each picture sets only file and left, leaving width 0 so the picture keeps its
// own width; question 5, for example, draws centgat.bmp at left 1000. Questions 1 to 4 pass no
// picture, so its file stays null and none is drawn.
constexpr TopicExplanations kTable {{{
    question(wrong(u"Lassen is een niet-verspanende", u"bewerking."),
        wrong(u"Boren en frezen zijn verspanend.", u"Knippen is niet verspanend."),
        right(u"Bij verspanende bewerkingen ontstaan", u"boorkrullen en spanen enz.")),
    question(wrong(u"HSS is het materiaal, maar het toerental", u"vind je in het Vdn-diagram."),
        wrong(u"Het materiaal van het werkstuk staat in", u"de stuklijst van de werkstuktekening."),
        right(u"B.v. 20 HSS: de boor is van HSS", u"en de diameter is 20 mm.")),
    question(wrong(u"Deze aanduiding wordt in de techniek", u"niet gebruikt."),
        right(u"HSS is Engels voor High Speed Steel en in", u"het Nederlands noemen we het snelstaal."),
        wrong(u"Hardmetaal wordt gesinterd uit wolfram,", u"kobalt, titaan en koolstof.")),
    question(right(u"Je kunt deze waarde in je tabellenboek", u"terugvinden."),
        wrong(u"Een punthoek van 140 graden wordt", u"gebruikt om in aluminium te boren."),
        wrong(u"Een hoek van 180 graden is gestrekt.", u"Met zo'n boor kun je niet normaal boren.")),
    question(wrong(u"Een verzinkboor heeft een punthoek van", u"90 graden."),
        right(u"Een centerboor maakt een centergat met", u"een hoek van 60 graden."),
        wrong(u"Bij een trappenboor wordt het eerste deel", u"van het gat cilindrisch."), {u"centgat.bmp", 1000}),
    question(wrong(u"Een verzinkboor gebruik je voor het", u"verzinken van gaten voor verzonken", u"schroeven."),
        wrong(u"Een centerboor gebruik je om", u"nauwkeurig voor te kunnen boren."),
        right(u"Deze penboor gebruik je voor het", u"verzinken van inbusbouten."), {u"penboor.bmp", 100}),
    question(right(u"Cilindrisch wil zeggen dat deze overal", u"even dik is."),
        wrong(u"Conisch wil zeggen dat de diameter", u"groter wordt (taps)."),
        wrong(u"De schacht is de plaats waar de boor", u"opgespannen wordt."), {u"cilboor.bmp", 300}),
    question(kCountersinkAngle, wrong(u"Een trappenboor heeft groeven die tot", u"de punt doorlopen."),
        right(kCentreDrill1, kCentreDrill2), {u"centboor.bmp", 600}),
    question(wrong(u"Een penboor gebruik je voor het", u"verzinken van inbusbouten."),
        right(u"Een verzinkboor gebruik je voor", u"verzonken schroeven."), wrong(kCentreDrill1, kCentreDrill2),
        {u"verzboor.bmp", 300}),
    question(right(u"Een trappenboor heeft een lange kop met", u"groeven."), kCountersinkAngle,
        wrong(kCentreDrill1, kCentreDrill2), {u"trapboor.bmp", 150}),
}}};

} // namespace

// Returns the table by reference.
const TopicExplanations& drilling() { return kTable; }

} // namespace content::explanations
