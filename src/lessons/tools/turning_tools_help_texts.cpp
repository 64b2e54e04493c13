// Page help of the turning-tools chapter (subject 1).
#include "lessons/tools/turning_tools.h"
#include "viewer/help_rows.h"

namespace lessons {

namespace {

using namespace viewer;
using namespace viewer::help;

// Pages 0 to 8 and the summary page 9, which has a text of its own.
constexpr HelpRow kTurningTools[] = {
    page(0, u"BEITELVORMEN en BEWERKEN.",
        {u"Je kunt van elke beitel de hardmetalen", u"en de snelstalen uitvoering zien.", u"",
            u"Wanneer je bijvoorbeeld het verschil", u"tussen de hardmetalen vlakbeitel en de",
            u"snelstalen vlakbeitel wilt zien, dan moet je", u"op 'toon Hardmet.' klikken."}),
    page(1, u"Moeilijke woorden.",
        {u"De woorden die met rood geschreven zijn,", u"moet je proberen te begrijpen.", u"",
            u"Aan het einde van deze les krijg je", u"namelijk een aantal vragen over die", u"woorden."}),
    page(2, u"Langsdraaien?", {u"Klik onder de mesbeitel op", u"'Bewerk'", u"om te zien wat", u"LANGSDRAAIEN is."}),
    page(3, u"Vlakken?", {u"Klik onder de vlakbeitel op", u"'Bewerk'", u"om te zien wat", u"VLAKKEN is."}),
    page(4, u"Steken?", {u"Klik onder de steekbeitel op", u"'Bewerk'", u"om te zien wat", u"STEKEN is."}),
    page(5, u"Elementen - toolbit.",
        {u"Koolstof en wolfram zijn elementen, net", u"als ijzer en bijvoorbeeld aluminium.", u"",
            u"- Koolstof zit in een potlood.", u"- Wolfram zit in de elektrode van de",
            u"   lastoorts bij TIG-lassen.", u"", u"Een toolbit is ongeveer 15 cm lang en",
            u"heeft een rechthoekige doorsnede."}),
    page(6, u"Kleuren van plaatjes.",
        {u"In het echt zijn deze plaatjes grijs of", u"zwart, met een laagje soms goudkleurig.", u"",
            u"Hier zijn ze geel gekleurd om ze duidelijk", u"te laten zien."}),
    page(7, u"Snijkanten.",
        {u"Hier heeft het beitelplaatje drie", u"snijkanten. Wanneer ze alle drie bot",
            u"zijn, wordt het hele plaatje weggegooid."}),
    page(8, u"Hardsolderen.",
        {u"Hardsolderen is als gewoon solderen,", u"maar dan bij een hogere temperatuur",
            u"en niet met soldeertin, maar met", u"zilver of messing.", u"", u"Tegenwoordig worden bijna alle plaatjes",
            u"geklemd of geschroefd."}),
    page(9, u"Toets.",
        {u"De beschreven onderwerpen zijn", u"belangrijk voor de toets.", u"", u"Ook moet je de benamingen van de",
            u"beitels kennen."}),
};

} // namespace

std::span<const viewer::HelpRow> turningToolsHelpRows() { return kTurningTools; }

} // namespace lessons
