// Page help of the milling chapter (subject 2): its two halves share one
// table, pages 0 to 9 and 10 to 16, summary page 17.
#include "lessons/tools/milling.h"
#include "viewer/help_rows.h"

namespace lessons {

namespace {

using namespace viewer;
using namespace viewer::help;

// Page 6 names the side of the long cutting edge as milling panel 2 draws it.
constexpr HelpRow kMilling[] = {
    page(0, u"Frezen.",
        {u"Er zijn wel hardmetalen mantelfrezen,", u"maar nu gaan we alleen in op de",
            u"verschillen tussen mantelfrezen", u"en mantelkopfrezen.", u"",
            u"Over elke frees kun je straks iets lezen."}),
    page(1, u"Vingerfrees.",
        {u"Klik op 'Bewerk' om te zien wat hoeken en", u"sleuven zijn.", u"", u"Met 'boren' wordt bedoeld dat de frees",
            u"van boven recht in het materiaal steekt,", u"zoals een boor dat doet.", u"",
            u"Zet dus nooit een frees in de boormachine!"}),
    page(2, u"Snijkanten.",
        {u"Een zakmes heeft bijvoorbeeld 1 snijkant en", u"een boor kan er 2 hebben.", u"",
            u"De hier getekende snelstalen vingerfrees", u"heeft vier snijkanten en de spiebaanfrees", u"heeft er 2.",
            u"", u"Hoe meer snijkanten een frees heeft, hoe", u"meer hij kan verspanen. Het gaat dus sneller."}),
    page(3, u"Hardmetaal.",
        {u"Net als bij de beitels van een draaibank,", u"kunnen frezen ook van hardmetaal gemaakt zijn.", u"",
            u"In de getekende frees zijn de hardmetalen", u"plaatjes geel.",
            u"In werkelijkheid zijn ze grijs of zwart, en meestal", u"vierkant, rond of driehoekig van vorm."}),
    page(4, u"Spiebaan.",
        {u"Een spiebaan is een groef in een as.", u"", u"Omdat een snijkant tot het midden loopt, kun",
            u"je met deze frees het materiaal tot in het", u"midden van het gat verspanen.", u"",
            u"Met deze vingerfrees kan dat niet, omdat", u"hij in het midden geen snijkanten heeft.", u"",
            u"Er zijn ook vingerfrezen met een snijkant", u"tot het midden. Daarmee kan het wel."}),
    page(5, u"Nadeel.",
        {u"Ook al kun je meer bewerkingen met een", u"spiebaanfrees uitvoeren, deze frees heeft",
            u"toch een belangrijk nadeel.", u"", u"Omdat er maar twee snijkanten zijn, is de frees",
            u"minder sterk en kan dus minder verspanen."}),
    pageIf(6, HelpCondition::MillingPanel2Not1, 0, u"Links of rechts.",
        {u"De lange snijkant van de spiebaanfrees is nu", u"aan de linkerzijde getekend."}),
    pageIf(6, HelpCondition::MillingPanel2Is1, 0, u"Links of rechts.",
        {u"De lange snijkant van de spiebaanfrees is nu", u"aan de rechterzijde getekend."}),
    page(7, u"Tanden.",
        {u"Vlak frezen is hetzelfde als een lang", u"plat stuk frezen, zoals de bovenkant van", u"een blokje.", u"",
            u"Op de tekening is goed te zien dat er", u"aan de zijkanten geen tanden geslepen zijn."}),
    page(8, u"Tanden.",
        {u"De snijkanten zijn lichtgrijs gekleurd.", u"", u"Duidelijk is te zien dat de tanden aan de",
            u"buitenkant en de zijkant zitten."}),
    page(9, u"Draairichting.",
        {u"Rechtsom draaien wil zeggen met de wijzers", u"van de klok mee.", u"",
            u"Wanneer een frees de verkeerde kant op draait,", u"kan hij niet snijden, en zullen de tanden",
            u"uitbreken of verbranden."}),
    page(10, u"Automatisch.",
        {u"Auto      = automatisch of vanzelf", u"to Lock  = sluiten, vastzetten of vergrendelen", u"",
            u"Denk maar aan automatische deuren, waarbij je", u"zelf de deur niet open hoeft te doen."}),
    page(11, u"Goede of slechte leraar.",
        {u"Als de leraar goed voor je gezorgd heeft, dan", u"ligt ergens op de tafel de houder zoals hij",
            u"hier getekend is.", u"", u"Als dat zo is, schroef hem dan maar uit elkaar",
            u"en kijk hoe de onderdelen er werkelijk uitzien.", u"Denk eraan dat een frees scherp is."}),
    page(12, u"Losbreken.",
        {u"Losbreken houdt in dat je er een korte tik", u"tegen geeft. Dat kan met een kunststofhamer",
            u"of met de muis van je hand.", u"", u"Geef die tik niet tegen de houder maar tegen", u"de sleutel.", u"",
            u"Het is niet hetzelfde als iets losslaan.", u"", u"Om iets los te breken moet 1 tikje",
            u"voldoende zijn."}),
    page(13, u"Tegenlopend frezen.",
        {u"Als je gaat frezen, denk dan aan de hieronder", u"genoemde punten.", u"",
            u"- Let erop dat de frees de goede kant op draait.", u"",
            u"- Het werkstuk moet tegen de frees in bewegen.", u"", u"- Kijk voor die beweging op de plaats waar de",
            u"   frees het werkstuk raakt."}),
    page(14, u"Tegenlopend frezen is beter voor je hart.",
        {u"Als je toch meelopend gaat frezen op een", u"gewone freesmachine, kan het volgende gebeuren.", u"",
            u"- Het werkstuk kan ineens uit de klem schieten.", u"", u"- Van de frees kunnen de tanden afbreken.", u"",
            u"- Het werkstuk kan zwaar beschadigd worden."}),
    page(15, u"Meelopend frezen is slecht voor je leraar.",
        {u"Wanneer je de tekening goed bekijkt, zie je", u"misschien wel dat de frees de neiging heeft",
            u"om het werkstuk mee te trekken.", u"", u"Als er dan ook speling op de spantafel zit,",
            u"zal de volgende tand te veel moeten verspanen.", u"", u"(Het blauwe deel wordt dan te groot.)"}),
    page(16, u"Heen en weer.",
        {u"Wanneer je teruggaat, kun je het", u"verschil tussen meelopend en tegenlopend", u"frezen nog eens zien."}),
    summaryPage(kMillingSummaryPage),
};

} // namespace

std::span<const viewer::HelpRow> millingHelpRows() { return kMilling; }

} // namespace lessons
