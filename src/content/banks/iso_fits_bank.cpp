/*
 * Holds the ten questions of the ISO fits quiz as one constant bank, each with its wrapped
 * question lines and three answers, plus a ten-letter key. isoFitsBank() hands out a reference to
 * it.
 */
#include "content/banks/banks.h"

// The ISO fits quiz. Questions 7 to 10 are answered from the ISO fits table;
// beside the table the page prints its own wording, the review prints the
// lines here.

namespace content::banks {

namespace {

// The key has one letter per question, question 1 first, and each letter picks one of the three
// answers in their written order. For example, question 9 asks for 25 ± 0,02, which gives 25,02
// and 24,98; that is the third answer, so the ninth letter is C.
constexpr QuestionBank kBank {
    {{
        // 1
        {{u"Wat geeft in de aanduiding 22h7", u"de letter h aan?"}, u"De kenletter.",
            u"De grootte van het tolerantieveld.", u"De plaats van het tolerantieveld."},
        // 2
        {{u"Wat is in de aanduiding 15p15", u"de nominale maat van de as?"}, u"De 15 voor de p.", u"15P.",
            u"De 15 achter de p."},
        // 3
        {{u"Wat geeft in de aanduiding 45g7", u"het cijfer 7 aan?"}, u"De nominale maat.",
            u"De grootte van het tolerantieveld.", u"De plaats van het tolerantieveld."},
        // 4
        {{u"Welke maat is het goedkoopst", u"om te maken?"}, u"16G7", u"16G8", u"16g8"},
        // 5
        {{u"Welke aanduiding hoort alleen", u"bij een gat?"}, u"15H7/g6", u"15H7", u"15g6"},
        // 6
        {{u"Welke aanduiding geeft een vaste", u"passing?"}, u"15H7/r6", u"15H7/n6", u"15H7/g6"},
        // 7
        {{u"Bepaal de grootste en kleinste", u"grensmaat van 25N6."}, u"24,989 en 24,976", u"-11 en -24",
            u"-0,011 en -0,024"},
        // 8
        {{u"Bepaal de grootste en kleinste", u"grensmaat van 30H7."}, u"30,000 en 29,987", u"30,021 en 30,000",
            u"30,025 en 30,000"},
        // 9
        {{u"Bepaal de grootste en kleinste", u"grensmaat van 25±0,02."}, u"25,002 en 24,998", u"25,02 en 24,08",
            u"25,02 en 24,98"},
        // 10
        {{u"Bepaal de grootste en kleinste", u"grensmaat van 120J6."}, u"120,016 en 119,094", u"120,016 en 119,994",
            u"120,018 en 119,993"},
    }},
    u"CABCBAABCB",
};

} // namespace

// Returns the namespace-scope constant itself, so every caller sees the same bank and nothing is
// copied.
const QuestionBank& isoFitsBank() { return kBank; }

} // namespace content::banks
