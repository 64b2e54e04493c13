/*
 * Defines the Vdn-diagram quiz as a constant bank of ten questions of up to four lines, three
 * answers each, and a key with one letter per question, returned by vdnBank().
 */
#include "content/banks/banks.h"

// The Vdn-diagram quiz. Question 3 is asked beside the sketch of a stepped
// workpiece; questions 7 to 10 are read off the diagram, and their page prints
// its own text. Leading blanks in answers line the numbers up on the buttons.

namespace content::banks {

namespace {

// The answers of questions 7 and 8 are padded with blanks to the width of a four-digit number: one
// blank before 100 or 160 and two before 63, so the digits line up with 1000. Questions 9 and 10
// need no padding, since all their answers have three digits. Question 8's key letter C picks 1000
// omw/min, its third answer.
constexpr QuestionBank kBank {
    {{
        // 1
        {{u"De snijsnelheid wordt gegeven in"}, u"Millimeter per seconde.", u"Meter per minuut.",
            u"Kilometer per uur."},
        // 2
        {{u"Welke twee gegevens moeten", u"bekend zijn om het toerental", u"met het Vdn-diagram te bepalen?"},
            u"Diameter en beitelmateriaal.", u"Werkstukmateriaal en lengte.", u"Snijsnelheid en diameter."},
        // 3
        {{u"Welke diameter moet je gebruiken", u"in het Vdn-diagram, wanneer je", u"het hieronder getekende werkstuk",
             u"gaat draaien?"},
            u"10 mm.", u"30 mm.", u"40 mm."},
        // 4
        {{u"Hoe dunner het werkstuk, hoe", u"hoger of lager het toerental?", u"Of blijft het gelijk?"}, u"Hoger.",
            u"Lager.", u"Het blijft gelijk."},
        // 5
        {{u"Hoe dunner het werkstuk, hoe", u"hoger of lager de snijsnelheid?", u"Of blijft die gelijk?",
             u"(de snijsnelheid uit de tabel)"},
            u"Hoger.", u"Lager.", u"Die blijft gelijk."},
        // 6
        {{u"De letters Vdn staan voor"}, u"Snijsnelheid, diameter, toerental.", u"Toerental, diameter, snijsnelheid.",
            u"Snijsnelheid, toerental, diameter."},
        // 7
        {{u"Bepaal met het Vdn-diagram het toerental.", u"D = 60 mm      Snijsnelheid = 20 m/min"}, u" 100 omw/min.",
            u" 160 omw/min.", u"1000 omw/min."},
        // 8
        {{u"Bepaal met het Vdn-diagram het toerental.", u"D = 25 mm      Snijsnelheid = 100 m/min"}, u"  63 omw/min.",
            u" 100 omw/min.", u"1000 omw/min."},
        // 9
        {{u"Bepaal met het Vdn-diagram het toerental.", u"D = 22 mm      Snijsnelheid = 15 m/min"}, u"160 omw/min.",
            u"250 omw/min.", u"400 omw/min."},
        // 10
        {{u"Bepaal met het Vdn-diagram het toerental.", u"D = 30 mm      Snijsnelheid = 55 m/min"}, u"160 omw/min.",
            u"400 omw/min.", u"630 omw/min."},
    }},
    u"BCCACAACAB",
};

} // namespace

// Returns a reference to the single constant bank.
const QuestionBank& vdnBank() { return kBank; }

} // namespace content::banks
