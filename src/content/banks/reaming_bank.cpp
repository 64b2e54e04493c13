/*
 * Defines the reaming quiz as a constant bank of ten questions, each with up to three text lines
 * and three answers, plus the key that marks the right answer of each. reamingBank() returns it.
 */
#include "content/banks/banks.h"

// The reaming quiz. The pre-drilling sizes follow the undersize table of the
// reaming lesson.

namespace content::banks {

namespace {

// Key letters A, B and C follow the answers' written order. Questions 7 and 8 both take B:
// pre-drilling 0,4 mm under a 20 mm hole (19,6) and 0,5 mm under a 35 mm hole (34,5). Reordering
// their answers means changing those key letters too.
constexpr QuestionBank kBank {
    {{
        // 1
        {{u"Wanneer ga je ruimen?"}, u"Voordat je een gat gaat tappen.", u"Als een gat uitgesleten is.",
            u"Als een gat zuiver moet zijn."},
        // 2
        {{u"Waarom ga je ruimen?"}, u"Voor een rond, glad gat op maat.", u"Omdat het sneller is dan boren.",
            u"Om het werkstuk sterker te maken."},
        // 3
        {{u"Een handruimer heeft"}, u"Korte tanden.", u"Een vierkante kop.", u"Een conische schacht."},
        // 4
        {{u"Hoeveel snijkanten heeft een", u"ruimer?"}, u"Minder dan een spiraalboor.",
            u"Evenveel als een spiraalboor.", u"Meer dan een spiraalboor."},
        // 5
        {{u"Een geruimd gat van 20 mm is", u"nauwkeurig tot op"}, u"0,021 mm.", u"0,2 mm.", u"2 mm."},
        // 6
        {{u"De hieronder getekende ruimer", u"is een"}, u"Verstelbare ruimer.", u"Machineruimer.", u"Handruimer."},
        // 7
        {{u"Je moet een gat met een diameter", u"van 20 mm ruimen. Volgens de tabel",
             u"van deze les boor je voor met boor"},
            u"19,4 mm.", u"19,6 mm.", u"20 mm."},
        // 8
        {{u"Je moet een gat met een diameter", u"van 35 mm ruimen. Volgens de tabel",
             u"van deze les boor je voor met boor"},
            u"34,7 mm.", u"34,5 mm.", u"35 mm."},
        // 9
        {{u"De hieronder getekende ruimer is", u"een machineruimer met"}, u"rechte tanden.",
            u"schroeflijnvormige tanden.", u"verstelbare tanden."},
        // 10
        {{u"De hieronder getekende ruimer", u"is een"}, u"Machineruimer.", u"Conische ruimer.",
            u"Verstelbare ruimer."},
    }},
    u"CABCACBBAC",
};

} // namespace

// Returns a reference to the file-local constant, so no copy is made.
const QuestionBank& reamingBank() { return kBank; }

} // namespace content::banks
