/*
 * Defines the turning-tools quiz as a constant bank of ten questions with three answers each and
 * the key BBCABABAAC, one letter per question in order. turningToolsBank() returns it.
 */
#include "content/banks/banks.h"

// The turning-tools quiz. Questions 9 and 10 are asked beside the picture of a
// carbide-tipped knife tool.

namespace content::banks {

namespace {

// Questions 6 and 7 ask the same thing of two tools, and the key tells them apart. Question 6
// takes A, soldered, for the steekbeitel; question 7 takes B, screwed, for the mesbeitel.
// Questions 9 and 10 then name that mesbeitel and its carbide tip, with keys A and C.
constexpr QuestionBank kBank {
    {{
        // 1
        {{u"Snelstaal bestaat grotendeels uit"}, u"Staal en vanadium.", u"Staal en wolfram.", u"Staal en lood."},
        // 2
        {{u"Het koolstofpercentage van het", u"snelstaal in deze les is"}, u"0,0 - 0,6 % koolstof.",
            u"0,7 - 0,8 % koolstof.", u"0,9 - 1,5 % koolstof."},
        // 3
        {{u"Met een steekbeitel kun je"}, u"Vlakken.", u"Langsdraaien.", u"Groeven maken."},
        // 4
        {{u"Hardmetaal bestaat uit"}, u"Wolfram, kobalt, titaan, koolstof.", u"IJzer met 1,9 % koolstof.",
            u"Koper en tin."},
        // 5
        {{u"Met een mesbeitel kun je"}, u"Schroefdraad snijden.", u"Langsdraaien.", u"Groeven steken."},
        // 6
        {{u"Het beitelplaatje van de", u"steekbeitel in deze les wordt"}, u"Gesoldeerd.", u"Vastgeschroefd.", u"Vastgelast."},
        // 7
        {{u"Het beitelplaatje van de", u"mesbeitel in deze les wordt", u"bevestigd door te"}, u"Solderen.", u"Schroeven.",
            u"Lassen."},
        // 8
        {{u"Een 'toolbit' is"}, u"Materiaal om beitels van te maken.", u"Wegwerpbeitelplaatje.",
            u"Gereedschap voor beitelplaatjes."},
        // 9
        {{u"De hieronder getekende", u"beitel is een"}, u"Mesbeitel.", u"Vlakbeitel.", u"Steekbeitel."},
        // 10
        {{u"De beitelpunt van de onderstaande", u"beitel is gemaakt van"}, u"Staal met 0,8 % C en 18 % W.",
            u"Snelstaal.", u"Hardmetaal."},
    }},
    u"BBCABABAAC",
};

} // namespace

// Returns the constant by reference, so callers share the single bank.
const QuestionBank& turningToolsBank() { return kBank; }

} // namespace content::banks
