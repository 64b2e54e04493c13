#include "content/explanations/explanation_tables.h"

// The reaming quiz: questions 3 to 10 show the reamer, its cutting edges or
// the table of pre-drilling sizes.

namespace content::explanations {

namespace {

constexpr ExplanationPicture kHandReamer {u"ruimklha.bmp", 500};
constexpr ExplanationPicture kUndersizeTable {u"taberuim.bmp", 100};
// The adjustable reamer is drawn twice as wide as the room left of the
// panel. Its box starts left of the screen and ends at 4500, so that the
// part that makes it adjustable shows: both nuts and the blades between
// them (columns 260 to 559 of the drawing).
constexpr ExplanationPicture kAdjustableReamer {u"ruiverst.bmp", -3900, 8400};

// Questions 3 and 6 answer a and b alike.
constexpr AnswerBlock kMachineReamer
    = wrong(u"Een machineruimer heeft korte tanden", u"en meestal een conische schacht.");

constexpr TopicExplanations kTable {{{
    question(wrong(u"Voor het tappen is de boormaat belangrijk."),
        wrong(u"Een uitgesleten gat is te groot en kan niet", u"meer kleiner gemaakt worden."),
        right(u"De zuiverheid geldt voor de maat, de", u"rondheid en de oppervlakteruwheid.")),
    question(right(u"Ruimen zorgt voor een gladde, zuiver", u"ronde en maatzuivere afwerking."),
        wrong(u"Voordat je kunt ruimen, moet je boren.", u"Dat kost dus altijd meer tijd."),
        wrong(u"Ruimen heeft alleen invloed op de", u"afwerking van het bewerkte gat.")),
    question(kMachineReamer, right(u"Hiernaast staat een handruimer.", u"De vierkante kop is voor het wringijzer."),
        wrong(u"Een conische of tapse schacht komt voor", u"bij machineruimers en grote boren."), kHandReamer),
    question(wrong(u"Een spiraalboor heeft maar 2 snijkanten.", u"Een ruimer heeft er veel meer."),
        wrong(u"Met 2 snijkanten gaat een boor slingeren.", u"Een ruimer heeft er meer en loopt rustig."),
        right(u"Deze ruimer heeft 8 snijkanten. Ze", u"zijn onder 42 en 48 graden verdeeld."), {u"ruimpunt.bmp", 200}),
    question(right(u"Dit geruimde gat is op zijn grootst 20,021", u"en op zijn kleinst 20,000 millimeter."),
        wrong(u"Met een goed geslepen boor kun je wel", u"op 0,2 millimeter nauwkeurig boren."),
        wrong(u"Op 2 millimeter is niet nauwkeurig maar", u"grof."), {u"boorruim.bmp", 500}),
    question(wrong(u"Een verstelbare ruimer herken je aan", u"de schroefdraad met moeren."), kMachineReamer,
        right(u"Deze ruimer heeft een vierkante kop en", u"lange tanden."), kHandReamer),
    question(wrong(u"Deze maat geldt voor een ruimer van", u"ongeveer 50 mm."),
        right(u"Voor ruimer 20 geldt als boormaat", u"20 - 0,4 = 19,6 millimeter."),
        wrong(u"Een geboord gat van 20 mm is al te groot", u"om nog te kunnen ruimen."), kUndersizeTable),
    question(wrong(u"Een ondermaat van 0,3 mm geldt voor", u"ruimers van 5 tot 20 mm."),
        right(u"35 mm ligt tussen 20 en 50: ondermaat", u"0,4 - 0,6 mm. Voorboren: 34,4 - 34,6 mm."),
        wrong(u"Een geboord gat van 35 mm is al te groot", u"om nog te kunnen ruimen."), kUndersizeTable),
    question(right(u"Deze ruimer is niet geschikt voor het", u"ruimen van onderbroken gaten."),
        wrong(u"Schroeflijnvormige tanden lopen", u"schuin."),
        wrong(u"Een ruimer met verstelbare tanden", u"heeft schroefdraad en 2 moeren."), {u"ruimklma.bmp", 500}),
    question(wrong(u"Een machineruimer heeft meestal een", u"conische schacht."),
        wrong(u"Een conische ruimer is taps; een", u"verstelbare ruimer is overal even dik."),
        right(u"Een verstelbare ruimer kun je op", u"verschillende maten instellen."), kAdjustableReamer),
}}};

} // namespace

const TopicExplanations& reaming() { return kTable; }

} // namespace content::explanations
