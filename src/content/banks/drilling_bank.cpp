#include "content/banks/banks.h"

// The drilling quiz. Questions 5 to 10 are asked beside a picture of the hole
// or the drill.

namespace content::banks {

namespace {

constexpr QuestionBank kBank {
    {{
        // 1
        {{u"Verspanende bewerkingen zijn"}, u"Boren, draaien en lassen.", u"Boren, frezen en knippen.",
            u"Boren, frezen en draaien."},
        // 2
        {{u"Op de hals van de boor staat", u"meestal aangegeven:"}, u"Boormateriaal en toerental.",
            u"Werkstukmateriaal.", u"Boormateriaal en diameter."},
        // 3
        {{u"HSS betekent"}, u"Hard Speciaal Staal.", u"High Speed Steel (snelstaal).", u"Hardmetaal."},
        // 4
        {{u"De punthoek van een boor voor", u"het boren in staal is"}, u"118 graden.", u"140 graden.", u"180 graden."},
        // 5
        {{u"Het hieronder getekende gat", u"is geboord met een"}, u"Verzinkboor.", u"Centerboor.", u"Trappenboor."},
        // 6
        {{u"De hieronder getekende boor is", u"een"}, u"Verzinkboor.", u"Centerboor.", u"Penboor."},
        // 7
        {{u"De hieronder getekende boor is", u"een metaalboor"}, u"met cilindrische schacht.", u"met conische schacht.",
            u"zonder schacht."},
        // 8
        {{u"De hieronder getekende boor is", u"een"}, u"Verzinkboor.", u"Trappenboor.", u"Centerboor."},
        // 9
        {{u"De hieronder getekende boor is", u"een"}, u"Penboor.", u"Verzinkboor.", u"Centerboor."},
        // 10
        {{u"De hieronder getekende boor is", u"een"}, u"Trappenboor.", u"Verzinkboor.", u"Centerboor."},
    }},
    u"CCBABCACBA",
};

} // namespace

const QuestionBank& drillingBank() { return kBank; }

} // namespace content::banks
