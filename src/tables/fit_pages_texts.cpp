/*
 * Holds the preferred fit texts, four precision classes with five fits each, and lists every text
 * the fit pages print. precisionClasses hands the class table to its users. fitPagesPrintedTexts
 * pairs each text of the calculator and the preferred fits page with its font, point size and the
 * width it has on the page. Those widths come from the same positions the pages draw with, so they
 * change with them.
 */
#include "tables/fit_pages_texts.h"
#include "tables/fit_calculator_page.h"
#include "tables/preferred_fits_page.h"

#include "content/iso286_texts.h"

namespace tables::texts {

namespace {

// The texts as the old tables wrote them, their lists of uses without
// commas included; a word is never broken over a line.
constexpr std::array<PrecisionClass, 4> kClasses {{
    {u"ZEER nauwkeurig werk.",
        {{
            {u"H6/g5", u"ZUIVER LOPENDE passing.",
                {u"Een beweeglijke passing voor onderdelen die", u"zeer nauwkeurig in elkaar moeten passen.",
                    u"Geschikt voor stotende belasting.", u"Kussenblokken Gereedsch.werktuigen Pennen"}},
            {u"H6/j5", u"SCHUIF passing.",
                {u"Half vaste passing. Er kan klemming", u"voorkomen. Bij belasting borgen.",
                    u"Bussen van spiekoppelingen, Riemschijven", u"Zuigerpennen in truckzuigers."}},
            {u"H6/k5", u"KLEM passing.",
                {u"Voor drijvende of gedreven onderdelen op een", u"aseind. Niet regelmatig demonteren, kan met",
                    u"eenvoudige middelen gemonteerd worden.", u"Tandwielen, Nokkenschijven, Hefbomen."}},
            {u"H6/m5", u"DRUK passing.",
                {u"Lichte perspassing. Moet echter nog wel", u"geborgd worden. Kan met eenvoudige",
                    u"middelen losgenomen worden.", u"Verwisselbare tandwielen Ger.werktuigen."}},
            {u"H6/n5", u"LICHTE PERS passing.",
                {u"De klemming van de gemonteerde delen is", u"dusdanig dat borgen meestal niet nodig is.",
                    u"Het vast bevestigen van: Koppelingen", u"Cilindervoeringen Tandkransen op tandwielen."}},
        }}},
    {u"NAUWKEURIG werk.",
        {{
            {u"H7/d9", u"RUIME passing.",
                {u"Voor onderdelen waar veel speling gewenst is.", u"Drijfwerkassen die in meer dan 2 kussenblokken",
                    u"ondersteund worden Niet nauwkeurig uitgelijnde", u"assen Assen die door belasting doorbuigen."}},
            {u"H7/f7", u"LOPENDE passing.",
                {u"Onderdelen die met merkbare speling moeten", u"kunnen bewegen. Werktuigbouw. Nokkenassen",
                    u"Verschuifbare assen in tandwielkasten", u"Excentriekringen Kruispennen."}},
            {u"H7/h6", u"GLIJDENDE passing.",
                {u"Voor onderdelen die goed verschuifbaar moeten", u"zijn, maar geen speling mogen hebben.",
                    u"Wisselwielen Klauwkoppelingen Frees op spil", u"Verwisselbare boorbussen."}},
            {u"H7/k6", u"KLEM passing.",
                {u"Voor montage en demontage is een pers nodig.", u"Weinig kans op invreten, borging noodzakelijk.",
                    u"Excentriekschijven Voeringen Riemschijven", u"Vliegwielen Loopwielen van turbines."}},
            {u"H7/p6", u"PERS passing.",
                {u"De onderdelen moeten met grote kracht in elkaar", u"geperst worden. Borging is meestal niet",
                    u"nodig. Bij demontage treedt beschadiging op.", u"Tandwielen op aseinden Spoorwagonwielen"}},
        }}},
    {u"GEWOON werk.",
        {{
            {u"H8/e9", u"RUIM LOPENDE passing.",
                {u"Voor sneldraaiende assen met constante", u"belasting, die in bedrijf kunnen uitzetten.",
                    u"Assen voor rookgasventilatoren.", u"Bij gebruik van taaie smeermiddelen."}},
            {u"H8/f8", u"LOPENDE passing.",
                {u"Tweevoudig gelagerde assen.", u"Assen in gereedschapsmachines", u"Cardanassen Nokkenassen Krukassen",
                    u"Geleidingen. Drijfwerken."}},
            {u"H8/h7", u"GLIJDENDE passing.",
                {u"Minder ruime passing. Geschikter voor een", u"schommelende of stotende belasting.",
                    u"Kruiskopmetalen Stoomwerktuigen Pompen", u"Drijfwerken."}},
            {u"H8/m7", u"DRUK passing.",
                {u"Onderdelen moeten tegen draaien geborgd", u"worden. Minder kans op 'vreten'.",
                    u"Excentriekschijven Riemschijven Voeringen", u"Vliegwielen."}},
            {u"H8/n7", u"LICHTE pers passing.",
                {u"Meestal overmaat, soms wat speling.", u"Stalen tandwielen Koppelingen", u"Tandkransen",
                    u"Borgen tegen draaien (spie)."}},
        }}},
    {u"RUW werk.",
        {{
            {u"H11/a11", u"ZEER ruime passing.", {u"Zeer ruw werk.", u"Daar waar veel speling kan zijn.", u"", u""}},
            {u"H11/b11", u"ZEER ruime passing.", {u"Zeer ruw werk.", u"Landbouwmachines.", u"", u""}},
            {u"H11/c11", u"RUIME passing.",
                {u"Glijlagers in huishoudmachines.", u"Bronzen bus in traverse voor lasthaak.", u"", u""}},
            {u"H11/d11", u"RUIME passing.", {u"Assen van kabelschijven.", u"Baggermolens.", u"Ankerspillen.", u""}},
            {u"H11/h11", u"GLIJDENDE passing.",
                {u"Spoorwagons Lieren", u"Loopwielen Tandkransen", u"Windmolens", u"Zandzuigers enz."}},
        }}},
}};

} // namespace

// Returns the static table itself, so it lives as long as the program.
const std::array<PrecisionClass, 4>& precisionClasses() { return kClasses; }

// Each entry holds the text, the font name, the point size, a flag that is set in every entry, and
// the width in twips.
std::vector<ui::PrintedText> fitPagesPrintedTexts()
{
    constexpr QStringView font = u"MS Sans Serif";
    std::vector<ui::PrintedText> all;
    auto add = [&](QStringView text, double points, double width) {
        all.push_back({text.toString(), {font, points, true, width}});
    };
    // The calculator: the title in its frame from x 600 to 4600, the labels
    // up to a little before the values, the values to the frame's edge at
    // 9300, the note in the picture's outline (260 pixels).
    add(kFitTitle, 24, 4600 - 600);
    // Nominal and size labels from x 550 up to the size frame's edge at 1700: 1150 twips.
    add(kNominal, 10, 1700 - 550);
    add(kSize, 10, 1700 - 550);
    // Headings get 3700 twips, from 5600 to the frame edge at 9300. Labels get 8220 - 75 - 5450 =
    // 2695 twips.
    for (const ResultBlock& block : kResultBlocks) {
        add(block.heading, 14, 9300 - 5600);
        for (QStringView label : block.labels)
            add(label, 10, kResultValueX - kResultLabelGap - kResultLabelX);
    }
    // The no-value text and the three kinds of fit share the value column, 9300 - 8220 = 1080
    // twips.
    for (content::FitText t : {content::FitText::NoValue, content::FitText::KindClearance,
             content::FitText::KindTransition, content::FitText::KindInterference})
        all.push_back({content::fitText(t), {font, 10, true, 9300 - kResultValueX}});
    // The note is filled with Js16, js16 and 500, the widest letter and grade and the largest size
    // the calculator can step to. Its width is 260 × 15 = 3900 twips.
    all.push_back({content::fitText(content::FitText::TwoClassesAtSize)
                       .arg(QStringLiteral("Js16"), QStringLiteral("js16"), QStringLiteral("500")),
        {font, 12, true, 260 * 15}});
    all.push_back({content::fitText(content::FitText::NotDefined), {font, 12, true, 260 * 15}});
    // The preferred fits: the class name before tab column 28 at 14 points
    // (27 columns of 150 twips from x 0, printed from x 500), the heading
    // from there to the title band's edge at 9000, the designations from
    // x 400 to the names, the rest from there to the frames' edge.
    for (const PrecisionClass& c : kClasses) {
        // Class names get 27 × 150 - 500 = 3550 twips.
        add(c.name, 14, 27 * 150 - 500);
        for (const PreferredFit& fit : c.fits) {
            // Designations, fit names and the four use lines of each fit are listed, the empty
            // lines of the rough classes included.
            add(fit.designation, 10, kFitTextX - 400);
            add(fit.name, 10, kFitFrameRight - kFitTextX);
            for (QStringView line : fit.lines)
                add(line, 10, kFitFrameRight - kFitTextX);
        }
    }
    // The preferred fits title gets 9000 - 4050 = 4950 twips.
    add(kPreferredTitle, 14, 9000 - 27 * 150);
    return all;
}

} // namespace tables::texts
