/*
 * Defines the milling quiz as a constant bank of ten questions with three answers each and a
 * ten-letter key, reached through millingBank().
 */
#include "content/banks/banks.h"

// The milling quiz. Question 3's answers are of one kind: each judges the
// question's sentence, the third with a claim of its own added.

namespace content::banks {

namespace {

// A question's text may be a single line or wrapped over two, and the key letter names the answer
// by its position. Question 3, whose sentence is judged Onjuist, therefore takes B, the third
// letter of ACBCBABCAB.
constexpr QuestionBank kBank {
    {{
        // 1
        {{u"Een spiebaanfrees heeft"}, u"2 snijkanten.", u"4 snijkanten.", u"6 snijkanten."},
        // 2
        {{u"Een vingerfrees heeft"}, u"2 snijkanten.", u"3 snijkanten.", u"4 of meer snijkanten."},
        // 3
        {{u"Met een mantelfrees kun je boren."}, u"Juist.", u"Onjuist.", u"Juist, en ook hoeken frezen."},
        // 4
        {{u"De hieronder getekende frees", u"is een"}, u"Spiebaanfrees.", u"Vingerfrees.", u"Mantelfrees."},
        // 5
        {{u"Met deze frees kun je"}, u"Boren.", u"Vlakken frezen.", u"Hoeken frezen."},
        // 6
        {{u"Deze frees moet"}, u"Rechtsom draaien.", u"Linksom draaien.", u"Maakt niet uit."},
        // 7
        {{u"De hieronder getekende frees", u"is een"}, u"Vingerfrees.", u"Spiebaanfrees.", u"Mantelkopfrees."},
        // 8
        {{u"Met deze frees kun je"}, u"alleen sleuven en hoeken frezen.", u"alleen vlakken frezen.", u"ook boren."},
        // 9
        {{u"In de hieronder getekende figuur", u"wordt"}, u"Tegenlopend gefreesd.", u"Meelopend gefreesd.",
            u"Een gat geboord."},
        // 10
        {{u"De hieronder getekende sleutel", u"moet je gebruiken om de frees"}, u"vast te maken.", u"los te maken.",
            u"vast of los te maken."},
    }},
    u"ACBCBABCAB",
};

} // namespace

// Hands out the one constant, so there is no second copy to keep in step with it.
const QuestionBank& millingBank() { return kBank; }

} // namespace content::banks
