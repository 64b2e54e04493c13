// The help messages of the cutting-speed screen, line by line. Leading
// blanks are part of the text.
#include "speed/speed_help.h"

#include "speed/speed_texts.h"

#include <array>
#include <initializer_list>
#include <span>

namespace speed {

namespace {

constexpr int kInfo = 64;

struct Row {
    int page; // -1 for a table chapter's one message
    QStringView title;
    std::initializer_list<QStringView> lines;
    bool endsWithBreak = false;
};

using L = std::initializer_list<QStringView>;

const Row kSpeedTable {-1, u"De snijsnelheidstabel.",
    L {u"Zet de donkere horizontale balk op het", u"materiaal dat je gaat bewerken.", u"",
        u"Zet de donkere verticale balk onder de soort", u"beitel (snelstaal of hardmetaal).", u"",
        u"Daarna kies je tussen voor- en nadraaien.", u"", u"Bij voordraaien krijg je een ruw oppervlak.",
        u"Bij nadraaien is de bewerkingstijd groter.", u"", u"Op de kruising van de twee balken staat de",
        u"snijsnelheid."}};

const Row kVdnDiagram {-1, u"Het Vdn-diagram.",
    L {u"Met de gele lijn stel je de diameter in.", u"", u"Met de groene lijn stel je de snijsnelheid in.", u"",
        u"Vanuit het kruispunt van deze twee lijnen zak", u"je tot een rode lijn. Aan het einde van die",
        u"lijn staat dan het in te stellen toerental.", u"", u"De snijsnelheid kun je uit een tabel halen.",
        u"Klik daarvoor op 'Vorige Menu' en kies", u"de tabel voor de snijsnelheid."}};

// The drilling, reaming and tapping tables: the last but one line ends in
// the tool. Reaming and tapping are also done by hand, which needs no speed:
// there kNotNeededByHand and the tool's own line follow the first paragraph.
const Row kToolTables {-1, u"Snijsnelheid en toerental.",
    L {u"De snijsnelheid is een van de gegevens die", u"nodig zijn om het toerental te bepalen.", u"",
        u"Wanneer je hier de snijsnelheid bepaald hebt,", u"kun je met het Vdn-diagram het toerental", u"bepalen.", u"",
        u"In het Vdn-diagram stel je de hier gevonden", u"snijsnelheid en de diameter van de ",
        u"Dan lees je het in te stellen toerental af."}};
constexpr int kByHandAt = 3;
constexpr QStringView kNotNeededByHand = u"Deze tabel heb je niet nodig wanneer je met";

struct ToolTable {
    state::ChapterId chapter;
    QStringView tool;
    QStringView byHand; // empty: the help says nothing of work by hand
};
constexpr ToolTable kToolTableRows[] = {
    {state::ChapterId::DrillingSpeedTable, u"boor in.", {}},
    {state::ChapterId::ReamingSpeedTable, u"ruimer in.", u"de hand ruimt."},
    {state::ChapterId::TappingSpeedTable, u"tap in.", u"de hand tapt."},
};

const Row kReamerTable {-1, u"Boormaat voor ruimen.",
    L {u"Als je moet ruimen, dan moet je kleiner", u"voorboren dan de maat die op de ruimer staat.", u"",
        u"Met de hier getekende tabel kun je bepalen", u"hoe groot je moet voorboren.", u"",
        u"Stel daarvoor eerst het te bewerken materiaal", u"in. Gebruik daarvoor de verticale schuifbalk.", u"",
        u"Dan moet je de nominale maat instellen met de", u"horizontale schuifbalk.",
        u"Moet je b.v. 25H7 ruimen, dan is de nominale", u"maat 25 mm. (Valt tussen 21 - 30)", u"",
        u"Zijn beide ingesteld, dan bereken je de", u"boormaat door de gevonden waarde van de",
        u"nominale maat af te trekken.", u"", u"Voorbeeld:",
        u"----------------------------------------------------------------",
        u"25H7 / Messing ==> 25 - 0,3 = 24,7 mm boren."}};

const Row kCuttingSpeed[] = {
    {0, u"Zaag jij of zaag ik?",
        L {u"3 kilometer per uur lijkt langzaam, maar", u"is toch snel.", u"", u"Stel je voor dat je staal moet zagen,",
            u"over een lengte van 3 km.", u"Je moet dan wel in 1 uur klaar zijn.", u"",
            u"Dan is het toch een heel eind."}},
    {1, u"Snijsnelheid.",
        L {u"Wanneer je staal moet zagen, gaat dat", u"langzamer dan wanneer je hout moet", u"zagen.", u"",
            u"Het maakt ook uit of je zaagt of slijpt."}},
    {2, u"Treksterkte.",
        L {u"De treksterkte is minstens 360 N/mm2.", u"", u"Wanneer je aan een draad met een",
            u"doorsnede van een vierkant millimeter", u"trekt, breekt die draad bij een kracht",
            u"van 360 newton of meer.", u"", u"Dat is het gewicht van ongeveer 36 kg."}},
    {3, u"Bewerkingen.",
        L {u"Verschillende soorten bewerkingen zijn:", u"", u"        - Boren.", u"        - Frezen.",
            u"        - Schaven.", u"        - Zagen.     enz."}},
    {4, u"Welke beitel gebruik jij?",
        L {u"Je moet eerst aangeven welke beitel je", u"in de werkplaats gebruikt.", u"",
            u"Dat doe je door op de tekening", u"van de beitel te klikken."}},
    {5, u"Voor- en nadraaien.",
        L {u"Voordraaien doe je wanneer je werkstuk", u"nog lang niet op maat is.", u"",
            u"Je gaat nadraaien wanneer je werkstuk", u"25,5 mm dik is en 25,0 mm moet worden."}},
    {6, u"Voor- en nadraaien.", L {u"Wanneer je verder wilt, klik je op", u"'Voordraaien' of 'Nadraaien'."}},
    {7, u"Snijsnelheidstabel.",
        L {u"De bewerking is draaien.", u"", u"Op het scherm staat ook de tabel die",
            u"je voor het draaien moet gebruiken.", u"", u"Kijk maar bij het knipperende blok."}},
    {8, u"S235.",
        L {u"De S staat voor constructiestaal.", u"Vroeger heette S235: Fe 360.",
            u"Fe = ijzer (ferrum). 360 is de treksterkte", u"in N/mm2 die het staal minstens heeft.", u"",
            u"Fe 690 (nu: E360) is sterker dan S235.", u"Bij de nieuwe namen is het getal niet",
            u"de treksterkte.", u"", u"S235 hoort bij    tot 600 N/mm2",
            u"Fe 690 hoort bij    600 tot 800 N/mm2"}},
    {9, u"Snelstaal of hardmetaal.",
        L {u"Wanneer je de tabel goed bekijkt, zie je", u"dat er verschillende waarden staan voor",
            u"het gebruik van een snelstalen of", u"hardmetalen beitel.", u"",
            u"In het begin van deze les heb jij gekozen", u"voor een "}},
    {10, u"Voordraaien of nadraaien.",
        L {u"In het begin van deze les heb je gekozen", u"voor ", u"", u"In de tabel kun je zien dat er verschil",
            u"is tussen voor- en nadraaien."}},
    {11, u"Balken.",
        L {u"De (donkere) balken geven het volgende aan.", u"", u"Horizontaal  -  Het werkstukmateriaal (S235).", u"",
            u"Verticaal       - Voor- of nadraaien.", u"                      - Snelstaal of hardmetaal."}},
    {12, u"Vdn-diagram.",
        L {u"Wanneer je ook het in te stellen toerental", u"wilt opzoeken, moet je na deze les kiezen",
            u"voor 'Toerental Vdn. Theorie.'", u"", u"In die les wordt uitgelegd hoe je een",
            u"toerental moet opzoeken."}},
    {13, u"Snijsnelheid.",
        L {u"Kijk naast BRONS onder Snelstaal - Nadr", u"", u"Op de kruising van deze gegevens vind je dan",
            u"de gevraagde snijsnelheid.", u"", u"Als je verder gaat, krijg je het antwoord ook", u"te zien."}},
    {14, u"Waar staat de snijsnelheid?",
        L {u"Op het scherm wordt de plaats waar de", u"snijsnelheid staat met een rode pijl aangegeven."}, true},
    {15, u"Toets.",
        L {u"Hier staan de belangrijkste onderwerpen", u"van deze les.", u"",
            u"Als je begrepen hebt hoe je de snijsnelheid", u"uit de tabel moet lezen en je de",
            u"trefwoorden van deze pagina kent, is de", u"toets geen probleem."},
        true},
};
constexpr QStringView kHssTool = u"snelstalen beitel.";
constexpr QStringView kCarbideTool = u"hardmetalen beitel.";
constexpr QStringView kRoughing = u"voordraaien.";
constexpr QStringView kFinishing = u"nadraaien.";

const Row kVdnLesson[] = {
    {0, u"Vdn-diagram.",
        L {u"Nu gaan we bepalen hoe snel bijvoorbeeld", u"de draaibank moet draaien.", u"",
            u"Je leert in deze les hoe je dat", u"toerental kunt vinden."},
        true},
    {1, u"Vuistregel.",
        L {u"Wanneer je een werkstuk met een grote", u"diameter moet draaien, dan stel je een", u"laag toerental in.",
            u"", u"Dunne werkstukken mogen met een hoger", u"toerental gedraaid worden.", u"",
            u"In deze les zul je het verschil duidelijk", u"kunnen zien."}},
    {2, u"CNC-machines.",
        L {u"Op een computergestuurde draaibank zal,", u"wanneer het werkstuk dunner gedraaid is,",
            u"het toerental iets verhoogd worden."},
        true},
    {3, u"Instellen.",
        L {u"Met de muis kun je, door op de pijltjes", u"te klikken, de donkere balken verplaatsen.", u"",
            u"Zet de horizontale balk op Fe 690 (600-800)", u"", u"Zet de verticale balk onder Snelstaal/nadr."}},
    {4, u"Snijsnelheid.",
        L {u"De donkere balken kruisen elkaar op 35.", u"", u"Dit getal geeft aan hoe snel het materiaal",
            u"bewerkt mag worden."}},
    {5, u"Vdn?", L {u"V = snijsnelheid.", u"d = diameter.", u"n = toerental."}},
    {6, u"Wat is wat?",
        L {u"Er zijn twee gegevens bekend.", u"", u"V = Snijsnelheid = 35 m/min", u"d = Diameter = 25 mm", u"",
            u"Deze gegevens kun je rechtsbovenaan het", u"scherm zien staan."},
        true},
    {7, u"Diameter instellen.",
        L {u"De gele lijn geeft de diameter aan.", u"", u"Wanneer je op de kleine pijl rechts",
            u"onder aan het scherm klikt, zal de", u"gele lijn verschuiven.", u"",
            u"Verschuif de gele lijn, totdat deze", u"precies op 25 mm staat."}},
    {8, u"Diameter instellen.", L {u"De gele lijn staat nu precies op", u"25 millimeter."}},
    {9, u"Snijsnelheid instellen.",
        L {u"De groene lijn geeft de snijsnelheid aan.", u"", u"Wanneer je op de kleine pijl rechts",
            u"onder aan het scherm klikt, zal de", u"groene lijn verschuiven.", u"",
            u"Verschuif de groene lijn, totdat deze", u"precies op 35 m/min staat."}},
    {10, u"Snijsnelheid instellen.", L {u"De groene lijn staat nu precies op", u"35 meter per minuut."}},
    {11, u"Toerental aflezen.",
        L {u"Daar waar de groene en gele lijn elkaar", u"kruisen, is een klein zwart streepje getekend.", u"",
            u"Dit streepje stopt, wanneer het een rode lijn", u"raakt."}},
    {12, u"Toerental.",
        L {u"Volg de rode lijn tot aan de bovenkant van", u"het diagram. Daar staat het toerental dat je",
            u"op de draaibank moet instellen.", u"", u"Hier dus 400 omwentelingen per minuut."}},
    {13, u"Instellen.",
        L {u"Gebruik de schuifbalken (rechts onder) om", u"de gele lijn op 20 te zetten.", u"",
            u"Daarna moet je de groene lijn op 80 zetten."}},
    {15, u"Toerental bepalen.", L {u"Met een dikke blauwe lijn wordt aangegeven", u"hoe je het toerental kunt vinden."},
        true},
    {16, u"Toets.",
        L {u"Dit is het einde van de les. Lees het overzicht", u"nog eens door.", u"",
            u"Wanneer je met het Vdn-diagram kunt werken,", u"zal de toets niet te moeilijk voor je zijn."}},
};

const Row kLinesPlaced {14, u"Toerental bepalen.",
    L {u"Ga nu vanuit de kruisende lijnen naar de eerste", u"rode lijn die je eronder tegenkomt.", u"",
        u"Volg die rode lijn, tot bovenaan in het diagram.", u"Daar staat het gezochte toerental."}};
const Row kLinesNotPlaced {14, u"Instellen.",
    L {u"De lijnen staan niet op de juiste plaats.", u"Klik op 'Terug' en stel ze opnieuw in.", u"",
        u"Je kunt alleen maar verder als de lijnen", u"op de goede plaats staan."}};

constexpr QStringView kNoHelp = u"Er is nu geen hulp beschikbaar.";

HelpMessage fromRow(const Row& row)
{
    HelpMessage m;
    m.title = row.title.toString();
    m.style = kInfo;
    for (QStringView line : row.lines)
        m.lines.push_back(line.toString());
    m.endsWithBreak = row.endsWithBreak;
    return m;
}

const Row* pageRow(std::span<const Row> rows, int page)
{
    for (const Row& r : rows)
        if (r.page == page)
            return &r;
    return nullptr;
}

HelpMessage toolTableHelp(state::ChapterId chapter)
{
    HelpMessage m = fromRow(kToolTables);
    for (const ToolTable& t : kToolTableRows) {
        if (t.chapter != chapter)
            continue;
        m.lines[m.lines.size() - 2] += t.tool.toString();
        if (t.byHand.isEmpty())
            continue;
        int at = kByHandAt;
        for (QStringView line : {kNotNeededByHand, t.byHand, QStringView(u"")})
            m.lines.insert(at++, line.toString());
    }
    return m;
}

HelpMessage fallback()
{
    HelpMessage m;
    m.lines.push_back(kNoHelp.toString());
    return m;
}

} // namespace

QString HelpMessage::text() const
{
    QString t = lines.join(QStringLiteral("\r\n"));
    if (endsWithBreak)
        t += QStringLiteral("\r\n");
    return t;
}

HelpMessage speedHelp(state::ChapterId chapter, int page, const HelpChoices& choices)
{
    using Id = state::ChapterId;
    switch (chapter) {
    case Id::CuttingSpeedTable:
        return fromRow(kSpeedTable);
    case Id::VdnDiagram:
        return fromRow(kVdnDiagram);
    case Id::DrillingSpeedTable:
    case Id::ReamingSpeedTable:
    case Id::TappingSpeedTable:
        return toolTableHelp(chapter);
    case Id::ReamingDrillSizes:
        return fromRow(kReamerTable);
    case Id::CuttingSpeedLesson: {
        const Row* row = pageRow(kCuttingSpeed, page);
        if (!row)
            return fallback();
        HelpMessage m = fromRow(*row);
        if (page == 9)
            m.lines.last() += (choices.toolMaterial == 0 ? kHssTool : kCarbideTool).toString();
        if (page == 10)
            m.lines[1] += (choices.roughFinish == 0 ? kRoughing : kFinishing).toString();
        if (page == 14)
            m.drawing = HelpDrawing::RedArrow;
        return m;
    }
    case Id::VdnLesson: {
        if (page == 14)
            return fromRow(judgeVdnExercise3(choices.hScroll, choices.vScroll) ? kLinesPlaced : kLinesNotPlaced);
        const Row* row = pageRow(kVdnLesson, page);
        if (!row)
            return fallback();
        HelpMessage m = fromRow(*row);
        if (page == 15)
            m.drawing = HelpDrawing::BluePath;
        return m;
    }
    default:
        return fallback();
    }
}

bool judgeVdnExercise3(int h, int v) { return v >= 2840 && v <= 2870 && h >= 1400 && h <= 1430; }

} // namespace speed
