/*
 * Holds the review explanations for the milling quiz and returns them through milling(). Each
 * question() takes the blocks for answers a, b and c, then the picture shown beside them. Drawings
 * that recur across questions are named once as constants. A block repeated word for word, such as
 * kFingerCutter, is also built once and passed in each place it appears.
 */
#include "content/explanations/explanation_tables.h"

// The milling quiz: every question shows the cutter, the milling figure or
// the key it is about. "Mantfrsn.bmp" and "mantfrsn.bmp" name one file.

namespace content::explanations {

namespace {

// The two-edged slot drill, shown with questions 1, 7 and 8; question 1's right answer names it.
constexpr ExplanationPicture kSlotDrill {u"spiefrsn.bmp", 1000};
// The four-edged end mill, shown only with question 2.
constexpr ExplanationPicture kEndMill {u"vingfrsn.bmp", 1000};
// The shell mill, shown with questions 3, 4 and 6. Question 5 writes its own literal rather than
// using this constant, so changing the file name here leaves question 5's picture as it is.
constexpr ExplanationPicture kShellMill {u"mantfrsn.bmp", 1000};

// Question 1 answers b and c alike.
constexpr AnswerBlock kFingerCutter = wrong(u"Een vingerfrees heeft 4, 6 of meer", u"snijkanten.");

// There are ten questions, each with exactly one right() block. Question 10's right block is a
// single line, while the other blocks have two or three. Questions 9 and 10 carry their own
// pictures instead of a named constant.
constexpr TopicExplanations kTable {{{
    question(
        right(u"De hiernaast getekende frees is een", u"spiebaanfrees."), kFingerCutter, kFingerCutter, kSlotDrill),
    question(wrong(u"Een frees met 2 snijkanten is een", u"spiebaanfrees, ook wel",
            u"tweesnijder genoemd."),
        wrong(u"Volgens deze les heeft een vingerfrees", u"4, 6 of meer snijkanten."),
        right(u"Hiernaast is een vingerfrees met vier", u"snijkanten getekend."), kEndMill),
    question(wrong(u"Alleen met een spiebaanfrees kun je", u"ook 'boren'."),
        right(u"Met de hiernaast getekende frees kun je", u"niet 'boren'."),
        wrong(u"Met de hiernaast getekende frees kun je", u"ook geen hoeken frezen."), kShellMill),
    question(wrong(u"Een spiebaanfrees heeft 2 snijkanten en", u"wordt in een freeshouder gemonteerd."),
        wrong(u"Een vingerfrees heeft een schacht en", u"geen boring."),
        right(u"De hiernaast getekende frees is een", u"mantelfrees."), kShellMill),
    question(wrong(u"Alleen met een spiebaanfrees kun je", u"ook boren."),
        right(u"Met deze frees kun je alleen vlakken", u"frezen."),
        wrong(u"Om hoeken te frezen moeten er tanden", u"aan de zijkant geslepen zijn."), {u"Mantfrsn.bmp", 1000}),
    question(right(u"Rechtsom is met de wijzers van de", u"klok mee."),
        wrong(u"Linksom is tegen de wijzers van de", u"klok in."),
        wrong(u"Wanneer de frees linksom draait, kunnen", u"de tanden niet snijden."), kShellMill),
    question(wrong(u"Een vingerfrees heeft 4 of meer", u"snijkanten. Deze getekende frees heeft", u"2 snijkanten."),
        right(u"Deze spiebaanfrees wordt ook wel", u"tweesnijder genoemd."),
        wrong(u"Een mantelkopfrees is een frees met een", u"cilindrische boring."), kSlotDrill),
    question(wrong(u"Je kunt er niet 'alleen' sleuven en", u"hoeken mee frezen, maar ook boren."),
        wrong(u"Deze frees is niet geschikt om er", u"(grote) vlakken mee te frezen."),
        right(u"Dat kan, omdat een snijkant tot aan het", u"midden loopt."), kSlotDrill),
    question(right(u"De frees draait, waar hij het werkstuk", u"raakt, tegen het werkstuk in."),
        wrong(u"Bij meelopend frezen loopt de frees met", u"het werkstuk mee."),
        wrong(u"De hier getekende frees is een", u"mantelkopfrees. Dus niet boren."), {u"teglofrh.bmp", 30}),
    question(wrong(u"Autolock geeft aan dat de frees zichzelf", u"vastzet."),
        right(u"Met deze sleutel tik je de spanmoer los."),
        wrong(u"Je mag met deze sleutel de frees alleen", u"demonteren."), {u"aulocksl.bmp", 100}),
}}};

} // namespace

// Returns a reference to the namespace-scope table, which lives for the whole program.
const TopicExplanations& milling() { return kTable; }

} // namespace content::explanations
