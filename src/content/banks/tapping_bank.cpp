/*
 * Defines the tapping and die-cutting quiz as a constant bank of ten three-answer questions with a
 * ten-letter key, returned by tappingBank().
 */
#include "content/banks/banks.h"

// The tapping and die-cutting quiz. Tap drill = D - pitch; the diameter to
// turn before cutting = d - pitch / 10.

namespace content::banks {

namespace {

// The key follows the rules above. For M24 with pitch 3 the tap drill is 24 - 3 = 21 mm, answer a
// of question 9, hence its A. The turning size is 24 - 3 / 10 = 23,7 mm, answer b of question 7,
// hence its B. Question 3 takes C, 14 mm for M16.
constexpr QuestionBank kBank {
    {{
        // 1
        {{u"Met het hieronder afgebeelde", u"gereedschap"}, u"Tap je schroefdraad.", u"Snij je schroefdraad.",
            u"Herstel je schroefdraad."},
        // 2
        {{u"De hieronder getekende tap is"}, u"Een voorsnijder.", u"Een middensnijder.", u"Een nasnijder."},
        // 3
        {{u"Je moet in je werkstuk M16", u"tappen. Met welke boor moet je", u"voorboren?"}, u"16 mm",
            u"15,8 mm", u"14 mm"},
        // 4
        {{u"Het verschil tussen een handtap", u"en een machinetap is dat een", u"machinetap meestal"}, u"zwakker is.",
            u"langer is.", u"in sets van 3 geleverd wordt."},
        // 5
        {{u"Het hieronder getekende", u"gereedschap is"}, u"Een snijraam.", u"Een vast wringijzer.",
            u"Een verstelbaar wringijzer."},
        // 6
        {{u"Wanneer is de kans op het", u"beschadigen van een tap", u"het grootst?"}, u"Bij een te groot wringijzer.",
            u"Als je met de eerste tap begint.", u"Als je te groot voorboort."},
        // 7
        {{u"Wat is de voordraaimaat", u"voor het snijden van M24", u"met een spoed van 3 mm?"}, u"24,3 mm", u"23,7 mm",
            u"21 mm"},
        // 8
        {{u"Wat is hieronder getekend?"}, u"Een snijplaat.", u"Een snijraam.", u"Een wringijzer."},
        // 9
        {{u"Hoe groot moet je voorboren", u"voor het tappen van M24", u"met een spoed van 3 mm?"}, u"21 mm", u"23,7 mm",
            u"24 mm"},
        // 10
        {{u"Welke boor gebruik je om voor", u"te boren bij M4, als er geen", u"boor van 3,3 mm is?"}, u"Boor 3,0 mm.",
            u"Boor 3,4 mm.", u"Boor 4,0 mm."},
    }},
    u"BBCBCABBAB",
};

} // namespace

// Returns the file-local constant by reference, so every caller reads the same bank.
const QuestionBank& tappingBank() { return kBank; }

} // namespace content::banks
