/*
 * Defines the threads quiz as one constant bank: ten questions of one or two lines, three answers
 * each, and a ten-letter key naming the right answer of each. threadsBank() returns it.
 */
#include "content/banks/banks.h"

// The threads quiz.

namespace content::banks {

namespace {

// Questions 5 and 6 share the same three answers and differ only in bolt or nut, so their key
// letters A and B are what tells them apart. Question 10 takes B, the d = 20 en p = 4 answer.
constexpr QuestionBank kBank {
    {{
        // 1
        {{u"De vorm van", u"bevestigingsschroefdraad is"}, u"Vierkant.", u"Trapeziumvormig.", u"Driehoekig."},
        // 2
        {{u"De spoed van een schroefdraad", u"wordt aangegeven met de letter"}, u"p", u"s", u"d"},
        // 3
        {{u"Op een bout zit"}, u"Binnendraad.", u"Buitendraad.", u"Bewegingsschroefdraad."},
        // 4
        {{u"De buitendiameter van een bout", u"geef je aan met de letter"}, u"p", u"d", u"D"},
        // 5
        {{u"Welke diameter van een bout kun", u"je met een schuifmaat meten?"}, u"de buitendiameter.",
            u"de kerndiameter.", u"de flankdiameter."},
        // 6
        {{u"Welke diameter van een moer kun", u"je met een schuifmaat meten?"}, u"de buitendiameter.",
            u"de kerndiameter.", u"de flankdiameter."},
        // 7
        {{u"De vorm van", u"bewegingsschroefdraad is meestal"}, u"Trapeziumvormig.", u"Driehoekig.", u"Rond."},
        // 8
        {{u"M 24 wil zeggen:", u"metrische schroefdraad met een"}, u"spoed van 24 mm.", u"kerndiameter van 24 mm.",
            u"buitendiameter van 24 mm."},
        // 9
        {{u"Een voordeel van een grote", u"spoed is dat"}, u"de moer niet snel lostrilt.",
            u"de as minder verzwakt wordt.", u"de draad niet snel slijt."},
        // 10
        {{u"De aanduiding Tr 20 x 4 betekent:", u"Trapeziumschroefdraad waarvan"}, u"D = 20 en p = 4",
            u"d = 20 en p = 4", u"D = 20 en s = 4"},
    }},
    u"CABBABACCB",
};

} // namespace

// Returns a reference to the constant, never a copy.
const QuestionBank& threadsBank() { return kBank; }

} // namespace content::banks
