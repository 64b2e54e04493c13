#pragma once
// The texts of the cutting-speed lesson and the Vdn lesson:
// the page paragraphs as lines with their ink and gap, and the single words
// the pages put together with a choice.
#include "ui/printed_text.h"

#include <QStringView>

#include <span>
#include <vector>

namespace speed::lessontexts {

// One line of a page: `gap` twips are added to the current y first; an
// empty text is an empty line.
struct Line {
    QStringView text;
    int ink = 0; // palette number
    double gap = 0; // twips
};
using Lines = std::span<const Line>;

// --- the cutting-speed lesson ---
Lines cutPage0();
Lines cutPage1();
Lines cutPage2Body(); // after the heading, up to "Het gebruikte materiaal is dus"
Lines cutPage3Body(); // up to "De soort bewerking is dus:"
Lines cutPage4Body(); // the panel text
Lines cutPage4Carbide(); // label lines under the carbide tool's heading
Lines cutPage4Hss(); // the same for the high-speed-steel tool
Lines cutPage5Body();
Lines cutPage6Body();
Lines cutPage7();
Lines cutPage8Before(); // up to the superscript of "360 N/mm"
Lines cutPage8After(); // "In dit geval ..." to "- Staal ongelegeerd"
Lines cutPage11Tail(); // "Ga dan verder ..." to "de donkere balken."
Lines cutPage12Head();
Lines cutPage12Tail();
Lines cutPage13Head();
Lines cutExampleData(); // the four data lines of pages 13 and 14

inline constexpr QStringView kHeading1 = u"1.";
inline constexpr QStringView kHeading1a = u"Het materiaal waar het werkstuk";
inline constexpr QStringView kHeading1b = u"van gemaakt moet worden.";
inline constexpr QStringView kHeading2 = u"2.";
inline constexpr QStringView kHeading2a = u"De soort bewerking.";
inline constexpr QStringView kHeading3 = u"3.";
inline constexpr QStringView kHeading3a = u"Het materiaal waar de BEITEL";
inline constexpr QStringView kHeading3b = u"van gemaakt is.";
inline constexpr QStringView kHeading4 = u"4.";
inline constexpr QStringView kHeading4a = u"Voordraaien of nadraaien.";
inline constexpr QStringView kStrengthIs = u"De treksterkte is";
inline constexpr QStringView kStrength360 = u"minstens 360 N/mm";
inline constexpr QStringView kMaterialIsThus = u"Het gebruikte materiaal is dus";
inline constexpr QStringView kS235JR = u"S235JR.";
inline constexpr QStringView kTurningIs = u"De soort bewerking is dus:";
inline constexpr QStringView kTurning = u"Draaien.";
inline constexpr QStringView kKnifeTool = u"Mesbeitel";
inline constexpr QStringView kCarbideCaps = u"HARDMETAAL.";
inline constexpr QStringView kHighSpeedSteelCaps = u"SNELSTAAL.";
inline constexpr QStringView kHighSpeedSteelOr = u"SNELSTAAL ";
inline constexpr QStringView kOr = u"of ";
inline constexpr QStringView kClickTheRightTool1 = u"Klik hiernaast op de juiste";
inline constexpr QStringView kClickTheRightTool2 = u"beitel.";
inline constexpr QStringView kSquared = u"2";
inline constexpr QStringView kFullStop = u".";
// Pages 8 to 12.
inline constexpr QStringView kS235Strength = u"360 N/mm";
inline constexpr QStringView kUpTo600 = u"- tot 600 N/mm";
inline constexpr QStringView kData2 = u"2. Werkstukmateriaal = S235.";
inline constexpr QStringView kData3 = u"3. Beitelmateriaal = ";
inline constexpr QStringView kHighSpeedSteelDot = u"Snelstaal.";
inline constexpr QStringView kCarbideDot = u"Hardmetaal.";
inline constexpr QStringView kChooseTool1 = u"In de tabel kun je kiezen tussen";
inline constexpr QStringView kChooseTool2 = u"snelstaal en hardmetaal.";
inline constexpr QStringView kYouChose = u"Jij hebt aangegeven dat je met een";
inline constexpr QStringView kHighSpeedSteelAdjective = u"snelstalen ";
inline constexpr QStringView kCarbideAdjective = u"hardmetalen ";
inline constexpr QStringView kToolTurns = u"beitel draait.";
inline constexpr QStringView kThenTable = u"Dan moet je in de tabel ook";
inline constexpr QStringView kBelow = u"onder ";
inline constexpr QStringView kHighSpeedSteelSp = u"Snelstaal ";
inline constexpr QStringView kCarbideSp = u"Hardmetaal ";
inline constexpr QStringView kLook = u"kijken.";
inline constexpr QStringView kData4 = u"4. ";
inline constexpr QStringView kRoughTurningDot = u"Voordraaien.";
inline constexpr QStringView kFinishTurningDot = u"Nadraaien.";
inline constexpr QStringView kChooseRf1 = u"Onder de beitelmaterialen kun je";
inline constexpr QStringView kChooseRf2 = u"kiezen tussen Voordr en Nadr.";
inline constexpr QStringView kYouWant = u"Jij hebt aangegeven dat je wilt";
inline constexpr QStringView kWantRoughTurning = u"voordraaien.";
inline constexpr QStringView kWantFinishTurning = u"nadraaien.";
inline constexpr QStringView kRoughTurningSp = u"Voordraaien ";
inline constexpr QStringView kFinishTurningSp = u"Nadraaien ";
inline constexpr QStringView kThenTableUnder = u"Dan moet je in de tabel onder";
inline constexpr QStringView kAlsoAt = u"ook bij ";
inline constexpr QStringView kLookUnder = u"Kijk nu onder ";
inline constexpr QStringView kHighSpeedSteelAnd = u"Snelstaal en ";
inline constexpr QStringView kCarbideAnd = u"Hardmetaal en ";
inline constexpr QStringView kYouFind = u"Je vindt daar ";
inline constexpr QStringView kMMin = u" m/min.";
inline constexpr QStringView kForUs = u"Voor ons dus ";
inline constexpr QStringView kMeterPerMinute = u" meter per minuut.";
inline constexpr QStringView kLookUp = u"Zoek in de tabel de snijsnelheid op";
inline constexpr QStringView kClickNext = u"en klik dan op 'Verder'.";
inline constexpr QStringView kIfRight = u"Als het goed is, heb je";
inline constexpr QStringView k100 = u"100 m/min";
inline constexpr QStringView kFound = u"gevonden.";
// The speed by the two choices: [tool material][rough or finish].
QStringView speedFound(int toolMaterial, int roughFinish);
// Page 15.
inline constexpr QStringView kSumTitle = u"Draaien - Snijsnelheid - Theorie";
inline constexpr QStringView kSumIntro = u"De belangrijkste onderwerpen staan hier nog eens op het scherm.";
inline constexpr QStringView kSumThe = u"De ";
inline constexpr QStringView kSumCuttingSpeed = u"SNIJSNELHEID ";
inline constexpr QStringView kSumIs = u"is het snelheidsverschil tussen de beitel en het werkstuk.";
inline constexpr QStringView kSumBy = u"De SNIJSNELHEID wordt bepaald door: ";
Lines sumFactors();
inline constexpr QStringView kSumS235 = u"S235 ";
inline constexpr QStringView kSumS235Text = u"is ongelegeerd staal met een treksterkte van minstens 360 N/mm";
inline constexpr QStringView kSumFe360 = u"Fe 360 ";
inline constexpr QStringView kSumFe360Text = u"is de oude naam van S235,";
inline constexpr QStringView kSumAnd = u"en ";
inline constexpr QStringView kSumFe690 = u"Fe 690 ";
inline constexpr QStringView kSumFe690Text = u"heeft een treksterkte van minstens 690 N/mm";
inline constexpr QStringView kSumRough = u"Voordraaien =";
inline constexpr QStringView kSumRough1 = u"veel materiaal verspanen, waardoor echter wel het";
inline constexpr QStringView kSumRough2 = u"oppervlak ruw wordt.";
inline constexpr QStringView kSumFinish = u"Nadraaien =";
inline constexpr QStringView kSumFinish1 = u"weinig materiaal verspanen, waardoor je wel een glad";
inline constexpr QStringView kSumFinish2 = u"oppervlak verkrijgt, dat nauwkeurig aan een maat kan voldoen.";
// The drawings.
inline constexpr QStringView kDrawingTitle = u"Draaioefening \u00D825 x 70";
inline constexpr QStringView kMatFe690 = u"Mat: Fe 690";
inline constexpr QStringView kMatS235JR = u"Mat: S235JR";
inline constexpr QStringView k70 = u"70";
inline constexpr QStringView k45 = u"45";
inline constexpr QStringView kMark18 = u"\u00D818";
inline constexpr QStringView kMark25 = u"\u00D825";
inline constexpr QStringView kRoughCaption = u"VOORDRAAIEN.";
inline constexpr QStringView kFinishCaption = u"NADRAAIEN.";
inline constexpr QStringView kRoughTurning = u"Voordraaien";
inline constexpr QStringView kFinishTurning = u"Nadraaien";
inline constexpr QStringView kPanelLabels[4] = {u"1. Bewerking:", u"2. Materiaal:", u"3. Beitel:", u"4. Voor/Na:"};
inline constexpr QStringView kPanelTurning = u"Draaien";
inline constexpr QStringView kPanelS235 = u"S235";
inline constexpr QStringView kPanelHighSpeedSteel = u"Snelstaal";
inline constexpr QStringView kPanelCarbide = u"Hardmetaal";
inline constexpr QStringView kCarbideToolPicture = u"mesbhard.bmp";
inline constexpr QStringView kHighSpeedSteelToolPicture = u"mesbsnel.bmp";

// --- the Vdn lesson ---
inline constexpr QStringView kVdnTitle = u"Vdn-diagram.";
Lines vdnPage0();
Lines vdnPage1();
Lines vdnPage2();
Lines vdnPage3Head(); // up to "Het volgende is bekend:"
struct Given {
    QStringView label;
    QStringView value;
};
std::span<const Given> vdnPage3Given();
Lines vdnPage3Tail();
Lines vdnPage4Wrong();
Lines vdnPage4Right();
Lines vdnPage5();
Lines vdnPage6Head(); // up to the numbers line
inline constexpr QStringView kVdnNumbers = u"(0, 12, 15, 20, 25 enz.)";
Lines vdnPage6Tail();
Lines vdnPage7();
Lines vdnPage9();
Lines vdnPage11();
Lines vdnPage12Head();
inline constexpr QStringView kInThisExample = u"In dit voorbeeld";
inline constexpr QStringView k400 = u" 400";
Lines vdnPage12Tail();
Lines vdnPage13();
Lines vdnPage15();
inline constexpr QStringView kVdnSumTitle = u"Draaien - Vdn-diagram - Theorie";
Lines vdnSummary(); // from "Om het toerental..." to "De letters Vdn ..."
Lines vdnSummaryLetters();
inline constexpr QStringView kWrong = u"FOUT.";
// Exercise feedback: the lines after a verdict's first line.
Lines vdnEx1Right();
Lines vdnEx1Nearly();
Lines vdnEx1Wrong();
Lines vdnEx1Always();
Lines vdnEx2Right();
Lines vdnEx2Wrong();
Lines vdnEx2Always();
Lines vdnEx3Right();
Lines vdnEx3Diameter();
Lines vdnEx3Speed();
Lines vdnEx3Both();
inline constexpr QStringView kRightFirst = u"Je hebt het goed gedaan.";
inline constexpr QStringView kNearlyFirst = u"Je hebt het bijna goed.";

} // namespace speed::lessontexts
