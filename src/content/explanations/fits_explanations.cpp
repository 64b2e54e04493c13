/*
 * Holds the review explanations of the fits quiz, one entry per question giving answers a, b and c
 * a verdict and up to three reason lines. Questions 3 to 10 carry the shaft picture. fitConcepts()
 * returns the table.
 */
#include "content/explanations/explanation_tables.h"

// The fits quiz. Questions 3 to 10 are about the drawn shaft, length
// 75 +0,3/-0,2 mm and diameter 22 +0,05/+0,03 mm; its drawing stands left of
// the panel for each of them.

namespace content::explanations {

namespace {

// Shared by questions 3 to 10, so the drawing sits at the same left position, 300, at its own
// width.
constexpr ExplanationPicture kShaft {u"pastoets.bmp", 300};

// The numbers follow the drawn limits. For the length, 75 + 0,3 = 75,3 and 75 - 0,2 = 74,8, so the
// tolerance is 75,3 - 74,8 = 0,5 mm. For the diameter, the range is 22 + 0,03 = 22,03 to 22 + 0,05
// = 22,05. Question 10 thus calls a 22,5 hole a losse passing, and question 8 calls a 22 mm hole a
// vaste passing. Questions 1 and 2 have no picture, and no Reprint is set, so nothing is
// reprinted.
constexpr TopicExplanations kTable {{{
    question(wrong(u"De beitel heeft wel invloed op de", u"ruwheid, maar niet op de passing."),
        right(u"Waarvoor het onderdeel dient, bepaalt", u"hoe nauwkeurig het moet zijn."),
        wrong(u"Die bepalen hoe nauwkeurig je kunt", u"werken, niet hoe nauwkeurig het moet.")),
    question(wrong(u"Een zuiger met cilinder is een", u"nauwkeurige passing, dus een kleine", u"tolerantie."),
        right(u"De zuiger moet nauwkeurig in de", u"cilinder passen, dus weinig tolerantie."),
        wrong(u"Positief of negatief wordt gebruikt", u"bij de speling van een passing.")),
    question(wrong(u"Je hebt 3 mm bij de nominale maat", u"opgeteld, het moest +0,3 mm zijn."),
        right(u"De grootste grensmaat is", u"75 mm + 0,3 mm = 75,3 mm."),
        wrong(u"De grootste grensmaat werd gevraagd,", u"dit is de kleinste grensmaat."), kShaft),
    question(wrong(u"Dit is de grootste grensmaat, maar hier", u"werd de kleinste grensmaat gevraagd."),
        wrong(u"Er stond voor de 0,2 een minteken.", u"Jij hebt deze maat erbij opgeteld."),
        right(u"De kleinste grensmaat is", u"75 - 0,2 = 74,8 mm."), kShaft),
    question(right(u"De tolerantie is de grootste grensmaat", u"min de kleinste grensmaat."),
        wrong(u"Je hebt 0,3 - 0,2 gerekend. Let op het", u"minteken: 0,3 + 0,2 = 0,5 mm."),
        wrong(u"De maten zijn in tienden gegeven.", u"Jij antwoordt in hele millimeters."), kShaft),
    question(wrong(u"De grootste grensmaat = 22 + 0,05 = 22,05.", u"Dus 22,08 mm is te groot."),
        right(u"22,04 ligt tussen de grootste en de", u"kleinste grensmaat."),
        wrong(u"De kleinste grensmaat = 22 + 0,03 = 22,03.", u"Dus 22,02 mm is te klein."), kShaft),
    question(right(u"22,05 en 74,8 liggen allebei binnen", u"hun grensmaten."),
        wrong(u"75,2 is goed, maar 22,02 is te", u"klein, dus het werkstuk is afgekeurd."),
        wrong(u"22,04 is goed, maar 75,4 is te", u"groot, dus het werkstuk is afgekeurd."), kShaft),
    question(wrong(u"22,4 is veel te groot. Zo ontstaat een", u"losse passing."),
        wrong(u"Ook 22,04 is nog te groot. De kleinste", u"grensmaat van de as is maar 22,03 mm."),
        right(u"Bij 22 mm kan de as niet in het gat, dus", u"een vaste passing."), kShaft),
    question(right(u"Bij deze maat kan de as groter of kleiner", u"zijn dan het gat, dus een", u"overgangspassing."),
        wrong(u"Bij 22,4 ontstaat een losse passing.", u"Het gat is groter dan de as."),
        wrong(u"Bij 22,0 mm ontstaat een vaste passing.", u"Het gat is kleiner dan de as."), kShaft),
    question(right(u"Het gat van 22,5 is altijd groter dan", u"de as (max. 22,05): een losse passing."),
        wrong(u"Bij 22,04 kan de as groter of kleiner", u"zijn dan het gat: een overgangspassing."),
        wrong(u"Bij 22,0 mm is het gat kleiner dan", u"de as, dus een vaste passing."), kShaft),
}}};

} // namespace

// Returns the table by reference; topicExplanations() reaches it through the fitConcepts entry of
// its accessor list.
const TopicExplanations& fitConcepts() { return kTable; }

} // namespace content::explanations
