#include "content/banks/banks.h"

// The fasteners quiz. Questions 1 to 5 are answered from the hexagon-bolt
// table shown under them.

namespace content::banks {

namespace {

constexpr QuestionBank kBank {
    {{
        // 1
        {{u"Welke moer kun je met steeksleutel", u"16-17 losmaken?"}, u"M8 moer.", u"M10 moer.", u"M12 moer."},
        // 2
        {{u"Hoe groot is de lengte bij de", u"onderstaande aanduiding", u"Zeskantbout M12 x 100."}, u"12 mm.",
            u"100 mm.", u"118 mm."},
        // 3
        {{u"Hoe groot is de totale lengte bij", u"de onderstaande aanduiding", u"Zeskantbout M8 x 20."}, u"8 mm.",
            u"20 mm.", u"25,5 mm."},
        // 4
        {{u"Bij welke zeskantbout loopt de", u"schroefdraad tot de kop?"}, u"M16 x 30", u"M10 x 30", u"M5 x 30"},
        // 5
        {{u"Welke zeskantbout komt in de", u"tabel niet voor?"}, u"M6 x 45", u"M8 x 20", u"M10 x 15"},
        // 6
        {{u"Wat is de naam van de hier", u"getekende schroef?"}, u"Cilinderkopschroef.", u"Verzonken schroef.",
            u"Tapse schroef."},
        // 7
        {{u"Wat is de aanduiding van deze", u"schroef?"}, u"Verzonken schroef M8 x 50", u"Verzonken schroef M8 x 45",
            u"Verzonken schroef M8 x 5"},
        // 8
        {{u"Met welk gereedschap kan een", u"schroef met binnenzeskant", u"vastgedraaid worden?"},
            u"Met een steeksleutel.", u"Met een stiftsleutel.", u"Met een schroevendraaier."},
        // 9
        {{u"Met welk gereedschap kan een", u"cilinderkopschroef met", u"zaagsnede vastgedraaid worden?"},
            u"Met een steeksleutel.", u"Met een stiftsleutel.", u"Met een schroevendraaier."},
        // 10
        {{u"In welk blok zit schroefdraad?"}, u"In het groene blok.", u"In het gele blok.", u"In beide blokken."},
    }},
    u"BBCACBABCB",
};

} // namespace

const QuestionBank& fastenersBank() { return kBank; }

} // namespace content::banks
