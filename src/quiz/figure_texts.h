#pragma once
// The texts of the figure questions: the cutting-speed table questions, the
// ISO fits table questions and the Vdn-diagram questions, printed on the
// right of the figure.
#include "content/explanations.h"
#include "ui/printed_text.h"

#include <QStringView>

#include <array>
#include <span>
#include <vector>

namespace quiz::figure_texts {

// Cutting-speed questions 6 to 10: four lines, then the data under the label.
inline constexpr std::array<QStringView, 4> kSpeedLines {
    u"Bepaal met behulp van de tabel",
    u"de SNIJSNELHEID.",
    u"Gebruik de schuifbalken om de",
    u"juiste snijsnelheid op te zoeken.",
};
inline constexpr QStringView kSpeedDataLabel = u"Gegevens:";
// The three data lines of question 6 + i; a strength with its raised "2".
std::span<const content::ExplanationLine, 3> speedData(int question);

// ISO fits questions 7 to 10: two lines of question 7 + i.
std::span<const QStringView, 2> isoLines(int question);

// Vdn-diagram questions 7 to 10: three lines, then the two data lines.
inline constexpr std::array<QStringView, 3> kVdnLines {
    u"Bepaal met behulp van",
    u"het Vdn-diagram het in",
    u"te stellen toerental.",
};
std::span<const QStringView, 2> vdnData(int question);

// The figures of the workpiece sketch of Vdn question 3.
inline constexpr QStringView kSketch40 = u"40";
inline constexpr QStringView kSketch10 = u"10";
inline constexpr QStringView kSketch30 = u"30";

// Every text above with the box it is printed in.
std::vector<ui::PrintedText> printedTexts();

} // namespace quiz::figure_texts
