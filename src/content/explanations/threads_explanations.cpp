/*
 * Holds the review explanations for the threads quiz, returned by threads(). Each question() takes
 * answers a, b and c in order, with exactly one right(), and optionally the picture drawn beside
 * them. Each string argument is one printed line. That is why an empty string can pad a block and
 * hold the next answer in place.
 */
#include "content/explanations/explanation_tables.h"

// The threads quiz: questions 1, 2, 3, 4, 7 and 9 show the bolt or the thread
// profile they are about. Question 8's answer a ends in an empty line, so
// that answer b stands where it stands after two lines.

namespace content::explanations {

namespace {

// The bolt drawing, shared by questions 1 and 3.
constexpr ExplanationPicture kBolt {u"boutje.bmp", 500};

// Questions 5 and 6 answer c alike.
constexpr AnswerBlock kPitchDiameter
    = wrong(u"De flankdiameter kan alleen met speciaal", u"meetgereedschap gemeten worden.");

// There are ten questions. Questions 5 and 6 reuse kPitchDiameter as answer c, and questions 5, 6,
// 8 and 10 show no picture. Question 10's right answer reads Tr 20 x 4 as a 20 mm outside diameter
// with a 4 mm pitch. Question 8 instead takes the 3 mm pitch of M 24 from tables, not from the
// designation.
constexpr TopicExplanations kTable {{{
    question(wrong(u"Vierkante schroefdraad is", u"bewegingsschroefdraad."),
        wrong(u"Trapeziumschroefdraad is ook", u"bewegingsschroefdraad."),
        right(u"Op de hiernaast getekende bout is", u"bevestigingsschroefdraad aangebracht."), kBolt),
    question(right(u"De letter p geeft de spoed aan. Hiernaast", u"is de spoed getekend."),
        wrong(u"De letter s staat voor de sleutelwijdte", u"van bijvoorbeeld een zeskant."),
        wrong(u"d = de buitendiameter van een bout", u"of een as."), {u"schrveba.bmp", 500}),
    question(wrong(u"Binnendraad of inwendige schroefdraad", u"zit in een moer."),
        right(u"Buitendraad is schroefdraad die op een", u"as aangebracht is."),
        wrong(u"Bewegingsschroefdraad wordt niet voor", u"bouten gebruikt."), kBolt),
    question(wrong(u"De letter p staat voor de spoed van de", u"schroefdraad."),
        right(u"Kleine letters worden gebruikt voor", u"schroefdraad op assen en bouten."),
        wrong(u"Hoofdletters worden gebruikt voor", u"inwendige schroefdraad. (Moeren)"), {u"schbeves.bmp", 50}),
    question(right(u"De buitendiameter is de grootste maat van", u"de schroefdraad en is dus te meten."),
        wrong(u"De bekken zijn te dik om de kerndiameter", u"te kunnen meten."), kPitchDiameter),
    question(wrong(u"De buitendiameter van een moer is met de", u"schuifmaat niet te meten."),
        right(u"De kerndiameter van een moer meet je", u"met de binnenbekken van de schuifmaat."), kPitchDiameter),
    question(right(u"Trapeziumschroefdraad heeft een grote", u"spoed. Het is bewegingsschroefdraad."),
        wrong(u"Driehoekige schroefdraad wordt", u"bevestigingsschroefdraad genoemd."),
        wrong(u"Ronde schroefdraad wordt weinig", u"toegepast."), {u"schbewor.bmp", 400}),
    question(wrong(u"De spoed van M 24 is 3 millimeter.", u""),
        wrong(u"Bij de aanduiding M 24 is 24 de maat van", u"de buitendiameter."),
        right(u"Alleen de buitendiameter staat in de", u"aanduiding. De rest staat in tabellen.")),
    question(wrong(u"Bij een grote spoed is de kans op", u"lostrillen juist groter."),
        wrong(u"Bij een grote spoed wordt de as juist", u"wel verzwakt."),
        right(u"Bij een grote spoed is de draad grover", u"en dieper. Zo'n draad slijt niet snel."), {u"schrspoe.bmp", 500}),
    question(wrong(u"De hoofdletter D staat voor de maat", u"van de binnenschroefdraad."),
        right(u"Bij Tr 20 x 4 is 20 de diameter van de", u"buitendraad en is 4 de spoed."),
        wrong(u"s = de sleutelwijdte. D = de maat voor de", u"inwendige schroefdraad.")),
}}};

} // namespace

// Returns a reference to the constant table, valid for the program's lifetime.
const TopicExplanations& threads() { return kTable; }

} // namespace content::explanations
