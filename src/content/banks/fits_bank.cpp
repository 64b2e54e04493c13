#include "content/banks/banks.h"

// The fits quiz. Questions 3 to 10 are about the drawn shaft: length
// 75 +0,3/-0,2 mm, diameter 22 +0,05/+0,03 mm.

namespace content::banks {

namespace {

constexpr QuestionBank kBank {
    {{
        // 1
        {{u"Hoe nauwkeurig een passing", u"moet zijn, wordt bepaald door"}, u"De gebruikte beitel.",
            u"De toepassing van het onderdeel.", u"Draaien, frezen of slijpen."},
        // 2
        {{u"Hoe groot is de tolerantie", u"van een zuiger?"}, u"Groot.", u"Klein.", u"Negatief."},
        // 3
        {{u"Hoe groot is de grootste", u"grensmaat van de lengte van", u"de hieronder getekende as?"}, u"78,0 mm",
            u"75,3 mm", u"74,8 mm"},
        // 4
        {{u"Hoe groot is de kleinste", u"grensmaat van de lengte van", u"de hieronder getekende as?"}, u"75,3 mm",
            u"75,2 mm", u"74,8 mm"},
        // 5
        {{u"Hoe groot is de tolerantie", u"van de lengte van de hieronder", u"getekende as?"}, u"0,5 mm", u"0,1 mm",
            u"5 mm"},
        // 6
        {{u"Hoe groot mag de diameter", u"van de hieronder getekende as", u"zijn?"}, u"22,08 mm", u"22,04 mm", u"22,02 mm"},
        // 7
        {{u"Bij welke maten wordt het", u"getekende werkstuk goedgekeurd?"}, u"74,8 bij 22,05 mm", u"75,2 bij 22,02 mm",
            u"75,4 bij 22,04 mm"},
        // 8
        {{u"Bij welke gatmaat ontstaat", u"een vaste passing met de as?"}, u"22,4 mm", u"22,04 mm", u"22,0 mm"},
        // 9
        {{u"Bij welke gatmaat ontstaat", u"een overgangspassing met de as?"}, u"22,04 mm", u"22,4 mm", u"22,0 mm"},
        // 10
        {{u"Bij welke gatmaat ontstaat", u"een losse passing met de as?"}, u"22,5 mm", u"22,04 mm", u"22,0 mm"},
    }},
    u"BBBCABACAA",
};

} // namespace

const QuestionBank& fitsBank() { return kBank; }

} // namespace content::banks
