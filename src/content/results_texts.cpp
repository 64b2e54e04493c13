/*
 * Holds the results views' fixed texts: the per-lesson tables, the question labels and the hint
 * lines. Each per-lesson table is built by byTopic from eleven entries in lesson order.
 * printedTexts pairs each of these texts, plus the header's constants, with the face, size and
 * width of the box it appears in. That gives a width test one flat list to check, so a text added
 * to a view belongs in this list too.
 */
#include "content/results_texts.h"

#include <QString>

namespace content {

// The entries are read by topic, 1 to 11, so their order must follow the lessons'. The same holds
// for the three tables below.
const LessonTexts kGridHeaders = state::byTopic<QStringView>({u"Beitels", u"Snijsnelheid", u"Vdn-diagram", u"Frezen",
    u"Boren", u"Ruimen", u"Schroefdraad", u"Bevest. Art.", u"Tap. snijden", u"Passingen", u"ISO-passing"});

const LessonTexts kDetailWords
    = state::byTopic<QStringView>({u"Draaien.", u"Snijsnelheid.", u"Vdn-diagram.", u"Frezen.", u"Boren.", u"Ruimen.",
        u"Schroefdraad.", u"Bevestigingsart.", u"Tappen/Snijden.", u"Passingen.", u"ISO passingst."});

const LessonTexts kRedoLessonLines = state::byTopic<QStringView>({u"de les over BEITELVORMEN overdoen? ",
    u"de les over SNIJSNELHEID overdoen? ", u"de les over het Vdn-DIAGRAM overdoen? ", u"de les over FREZEN overdoen? ",
    u"de les over BOREN overdoen? ", u"de les over RUIMEN overdoen? ", u"de les over SCHROEFDRAAD overdoen? ",
    u"de les over BEVESTIGINGSARTIKELEN overdoen? ", u"de les over TAPPEN / SNIJDEN overdoen? ",
    u"de les over PASSINGEN overdoen? ", u"de les over het ISO-PASSINGSTELSEL overdoen? "});

const LessonTexts kLegendLines = state::byTopic<QStringView>({u"1 = Beitels.", u"2 = Snijsnelheid.",
    u"3 = Vdn-diagram.", u"4 = Frezen.", u"5 = Boren.", u"6 = Ruimen.", u"7 = Schroefdraad.", u"8 = Bevestigingsart.",
    u"9 = Tappen/Snijden.", u"10 = Passingen.", u"11 = ISO-passingen."});

// The array's size is kQuestionsPerQuiz: extra labels do not compile, and missing ones are left as
// empty views at the end.
const std::array<QStringView, state::kQuestionsPerQuiz> kQuestionLabels = {u"Vraag 1", u"Vraag 2", u"Vraag 3",
    u"Vraag 4", u"Vraag 5", u"Vraag 6", u"Vraag 7", u"Vraag 8", u"Vraag 9", u"Vraag10"};

// Each string is one line of the hint box, and the width test checks each line on its own.
const std::array<std::vector<QStringView>, 3> kHintGroups
    = {std::vector<QStringView> {u"U kunt de leerling", u"een les over laten", u"doen."},
        std::vector<QStringView> {u"Klik daarvoor op", u"de les welke de", u"leerling over mag", u"doen."},
        std::vector<QStringView> {u"De resultaten", u"worden dan gewist."}};

// Collects four texts per lesson, then the grade and question labels, the hint lines, the
// messages, the button captions and the two printout header lines.
std::vector<ui::PrintedText> printedTexts()
{
    // Header boxes are 1200 twips wide; the detail panel runs from x 3900 to
    // 9370; the legend and the hint stand in boxes from x 7400 to 9500.
    constexpr ui::PrintBox header {u"MS Sans Serif", 8, true, 1200};
    // Row labels get 810 twips, left of the grid's first column at 900.
    constexpr ui::PrintBox rowLabel {u"MS Sans Serif", 8, true, 900 - 90};
    // The detail word's box is 2370 twips wide, from 7000 to the panel's right edge at 9370.
    constexpr ui::PrintBox detailWord {u"MS Sans Serif", 14, true, 9370 - 7000};
    constexpr ui::PrintBox legend {u"MS Sans Serif", 10, true, 9500 - 7400};
    constexpr ui::PrintBox hint {u"MS Sans Serif", 10, true, 9500 - 7400};
    // Button captions are checked at 8.25 points in a 2055-twip box.
    constexpr ui::PrintBox button {u"MS Sans Serif", 8.25, true, 2055, true};
    // The printout's lower right box ends at x 9515, less its outline.
    constexpr ui::PrintBox author {u"Arial", 12, true, 9500 - 7570};
    constexpr ui::PrintBox school {u"Arial", 6, true, 9500 - 7500};
    std::vector<ui::PrintedText> all;
    for (int k = 1; k <= state::kQuizTopicCount; ++k) {
        all.push_back({kGridHeaders[k].toString(), header});
        all.push_back({kDetailWords[k].toString(), detailWord});
        // The redo lesson lines are measured in the shared message-box style, like the messages
        // below.
        all.push_back({kRedoLessonLines[k].toString(), ui::kMessageBox});
        all.push_back({kLegendLines[k].toString(), legend});
    }
    all.push_back({kGradeLabel.toString(), rowLabel});
    for (QStringView label : kQuestionLabels)
        all.push_back({label.toString(), rowLabel});
    for (const auto& group : kHintGroups)
        for (QStringView line : group)
            all.push_back({line.toString(), hint});
    for (QStringView t : {kRedoIfYes, kRedoWiped, kRedoTitle, kLastPupil, kFirstPupil, kNoPupilsYet, kPrintFailed})
        all.push_back({t.toString(), ui::kMessageBox});
    for (QStringView t : {kPreviousPupilCaption, kNextPupilCaption, kPupilListCaption, kPrintCaption,
             kDeleteClassCaption, kClassResultsCaption, kChangeCodeCaption})
        all.push_back({t.toString(), button});
    // The two header lines use Arial, unlike the screen texts in MS Sans Serif. Their widths
    // differ because of the 7570 and 7500 left edges.
    all.push_back({kPrintHeaderLine1.toString(), author});
    all.push_back({kPrintHeaderLine2.toString(), school});
    return all;
}

} // namespace content
