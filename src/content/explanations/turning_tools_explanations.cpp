/*
 * Holds the review explanations for the turning-tools quiz, returned by turningTools(). Each
 * question() lists answers a, b and c in order with one right(), then an optional picture. The
 * three tool drawings are named constants because several questions show the same tool. kWelding
 * is a wrong answer that two questions share. Questions 1, 2, 4 and 8 show no picture.
 */
#include "content/explanations/explanation_tables.h"

// The turning-tools quiz: the parting tools and the carbide-tipped knife tool
// stand beside the questions about them.

namespace content::explanations {

namespace {

// The high-speed steel parting tool, shown only with question 3; there the right answer is cutting
// several grooves side by side.
constexpr ExplanationPicture kHssPartingTool {u"stebsnel.bmp", 1000};
// The carbide-tipped parting tool, shown only with question 6. Its right answer says the tip is
// brazed because there is no room for a screw.
constexpr ExplanationPicture kCarbidePartingTool {u"stebhard.bmp", 1000};
// The carbide-tipped knife tool, shown with questions 5, 7, 9 and 10. Question 7's right answer
// points at the clamping screw visible in this drawing.
constexpr ExplanationPicture kCarbideKnifeTool {u"mesbhard.bmp", 1000};

// Questions 6 and 7 answer c alike.
constexpr AnswerBlock kWelding
    = wrong(u"Bij lassen wordt het plaatje te heet:", u"het kan scheuren.");

// There are ten questions. In questions 6 and 7 the shared kWelding block stands as answer c,
// between the first two blocks and the picture. Question 10 passes its picture on a separate line.
constexpr TopicExplanations kTable {{{
    question(wrong(u"Snelstaal bevat wel wat vanadium, maar", u"veel minder dan wolfram."),
        right(u"Door wolfram blijft snelstaal ook", u"bij hoge temperatuur hard."),
        wrong(u"Lood is erg zacht en heeft een", u"laag smeltpunt.")),
    question(wrong(u"Hoe meer koolstof, hoe harder het staal.", u"Bij 0,0 - 0,6 % C is het staal te zacht."),
        right(u"Zo staat het in deze les: snelstaal", u"met ongeveer 0,8 % koolstof."),
        wrong(u"Snelstaal zoals in deze les heeft ongeveer", u"0,8 % koolstof.")),
    question(wrong(u"Deze beitel zal te snel gaan trillen", u"wanneer je ermee gaat vlakken."),
        wrong(u"Ga je met deze beitel langsdraaien, dan", u"zal de punt naar rechts buigen en breken."),
        right(u"Je kunt met deze beitel meerdere", u"groeven naast elkaar steken."), kHssPartingTool),
    question(right(u"Deze materialen worden voor", u"hardmetaal gebruikt."),
        wrong(u"In hardmetaal zit bijna geen ijzer.", u"Het zou anders te zacht worden."),
        wrong(u"Wanneer je koper en tin legeert, krijg", u"je brons.")),
    question(wrong(u"De schroefdraadbeitel moet een punthoek", u"van 55 of 60 graden hebben."),
        right(u"Met de hiernaast getekende beitel kun je", u"langsdraaien. (Verplaatsing met support.)"),
        wrong(u"Groeven steek je met een steekbeitel."), kCarbideKnifeTool),
    question(right(u"Er is geen ruimte om het plaatje te", u"schroeven, daarom (hard-)solderen."),
        wrong(u"Bij de mesbeitel is er wel ruimte voor", u"een klemschroef."), kWelding, kCarbidePartingTool),
    question(wrong(u"In deze les is alleen het plaatje van", u"de steekbeitel gesoldeerd."),
        right(u"Je kunt hiernaast duidelijk de", u"klemschroef zien."), kWelding, kCarbideKnifeTool),
    question(right(u"Een toolbit wordt van snelstaal", u"gemaakt. De vorm wordt geslepen."),
        wrong(u"Wegwerpbeitelplaatjes zijn driehoekige", u"of vierhoekige hardmetalen plaatjes."),
        wrong(u"Een toolbit is zelf een beitel, geen", u"gereedschap voor beitelplaatjes.")),
    question(right(u"Dit is een mesbeitel met hardmetalen", u"punt. Met deze beitel kun je langsdraaien."),
        wrong(u"Bij een vlakbeitel moet de snijkant aan", u"de voorkant zitten."),
        wrong(u"Bij een steekbeitel moet de snijkant ook", u"aan de voorkant zitten."), kCarbideKnifeTool),
    question(wrong(u"De beitelpunt is gemaakt van hardmetaal.", u"Deze genoemde legering is snelstaal."),
        wrong(u"Een beitel van snelstaal is uit één stuk", u"gemaakt. Hier zie je twee materialen."),
        right(u"Hardmetalen beitelplaatjes zijn driehoekig", u"of vierhoekig. Hier duidelijk herkenbaar."),
        kCarbideKnifeTool),
}}};

} // namespace

// Returns a reference to the constant table, which lives for the whole run.
const TopicExplanations& turningTools() { return kTable; }

} // namespace content::explanations
