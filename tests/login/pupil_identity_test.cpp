// Who the pupil shown is, through every screen that acts on him, while
// another computer changes his class in the same student file: a quiz
// grade, "Wis!", "Code =" shown and wiped, a rename, the redo of a lesson,
// a name picked from a list that stood, and "Volgende". Class 3A holds two
// pupils named Jan Dijk, A (the pupil the screen or session shows, slot 3)
// and B, or A alone. Wherever A still stands, each acts on him where he is
// now; where he is gone, or another child of his names, or a pupil of his
// names registered since, may stand in his record, nothing is written, the
// user is told once, and that child's record stays byte for byte.
#include "content/results_texts.h"
#include "login/login_screen.h"
#include "login/login_texts.h"
#include "quiz/quiz_fixture.h"
#include "quiz/quiz_texts.h"
#include "records/lesson_result.h"
#include "records/password_field.h"
#include "records/pupil_identity.h"
#include "records/records_texts.h"
#include "state/shared_texts.h"
#include "support/box_lines.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quiz_test::QuizTest;
using records_testing::classBlock;
using records_testing::pupil;
using records_testing::result;
using state::StudentRecord;
using Pupils = std::vector<StudentRecord>;

StudentRecord coded(StudentRecord r, const QString& code)
{
    r.setPassword(code);
    return r;
}

StudentRecord graded(StudentRecord r, int lesson, const QString& field)
{
    r.setLessonResult(lesson, field);
    return r;
}

const QString kExample = QStringLiteral("BBCABABAAA"); // nine right: "BBCABABAAa 9"

// A's slot now, or what the step meets instead.
constexpr int kGone = 0; // no record is A
constexpr int kCannotTell = -1; // one record may be A or another child
constexpr int kEitherOfTwo = -2; // two records may be A, and nothing tells which

// What another computer did to class 3A while A was shown.
struct Meanwhile {
    const char* what;
    Pupils read; // as the screen or the session read the class; A in slot 3
    Pupils now;
    int at; // A's slot now, kGone, kCannotTell or kEitherOfTwo
    // Where the rule cannot tell: the slot of the record he most likely is,
    // which the class screen shows with its box (0: not looked at).
    int shows = 0;
    // A's first login is one of the changes elsewhere: the quiz's own
    // login, on this computer, cannot be it.
    bool firstLoginElsewhere = false;
};

// Every change of class 3A that the paths are driven through, one row each.
std::vector<Meanwhile> meanwhiles()
{
    const StudentRecord a = graded(graded(coded(pupil("Jan", "Dijk"), "#JA"), 2, result(2, 7)), 5, result(5, 6));
    const StudentRecord aWithoutCode = coded(a, QString());
    const StudentRecord aRedone = graded(a, 5, QString());
    const StudentRecord b = graded(coded(pupil("Jan", "Dijk"), "#JB"), 1, result(1, 10));
    const StudentRecord bWithoutCode = coded(b, QString());
    const StudentRecord bRegraded = graded(b, 3, result(3, 8));
    const StudentRecord piet = coded(pupil("Piet", "Vos"), "#PV");
    const StudentRecord pieter = coded(pupil("Pieter", "Vos"), "#PV"); // Piet, renamed elsewhere
    const StudentRecord kees = coded(pupil("Kees", "Bos"), "#KB");
    const StudentRecord eva = coded(pupil("Eva", "Kok"), "#EK");
    const StudentRecord ola = coded(pupil("Ola", "Berg"), "#OB");
    const StudentRecord anotherJan = coded(pupil("Jan", "Dijk"), "#JX");
    const StudentRecord bRedoneWithoutCode = graded(bWithoutCode, 1, QString());
    const StudentRecord registeredJan = pupil("Jan", "Dijk"); // no code, no grade yet
    // A as another computer's teacher typed him before correcting the capitals.
    const auto inCapitals = [](StudentRecord r) {
        r.setFirstName(QStringLiteral("JAN"));
        r.setLastName(QStringLiteral("DIJK"));
        return r;
    };
    const StudentRecord aCaps = inCapitals(a);
    const StudentRecord aCapsWithoutCode = inCapitals(aWithoutCode);
    // Early in a school year: pupils without grades, and some without codes.
    const StudentRecord fresh = pupil("Jan", "Dijk");
    const StudentRecord aNoGrade = coded(fresh, "#JA");
    const StudentRecord bNoGrade = coded(fresh, "#JB");
    const StudentRecord bLesson1 = graded(fresh, 1, result(1, 10));
    // Two pupils of one class who both chose JA.
    const StudentRecord bCodeJA = graded(coded(fresh, "#JA"), 1, result(1, 10));
    // A classmate whose misspelt name a teacher elsewhere corrects into A's.
    const StudentRecord janDyk = graded(coded(pupil("Jan", "Dyk"), "#JD"), 1, result(1, 10));
    const StudentRecord janDykCorrected = graded(coded(pupil("Jan", "Dijk"), "#JD"), 1, result(1, 10));
    // A and Kees, of other names, both chose JA: it is nobody's own.
    const StudentRecord aJA = graded(coded(fresh, "#JA"), 1, result(1, 6));
    const StudentRecord keesJA = coded(kees, "#JA");

    return {
        {"A deleted, B of another code stays", {b, piet, a, kees}, {b, piet, kees}, kGone},
        {"B deleted", {b, piet, a, kees}, {piet, a, kees}, 2},
        {"B sets his first code", {bWithoutCode, piet, a, kees}, {b, piet, a, kees}, 3},
        {"a grade of B's changes", {b, piet, a, kees}, {bRegraded, piet, a, kees}, 3},
        {"the teacher redoes a lesson of A's", {b, piet, a, kees}, {b, piet, aRedone, kees}, 3},
        {"A without a code deleted, B with his", {b, piet, aWithoutCode, kees}, {b, piet, kees}, kGone},
        {"A alone deleted, a Jan Dijk of another code added", {eva, piet, a, kees}, {eva, piet, kees, anotherJan},
            kGone},
        {"A alone sets his first code", {eva, piet, aWithoutCode, kees}, {eva, piet, a, kees}, 3},
        {"A alone, his code wiped", {eva, piet, a, kees}, {eva, piet, aWithoutCode, kees}, 3},
        {"A alone, a lesson of his redone", {eva, piet, a, kees}, {eva, piet, aRedone, kees}, 3},
        {"two alike in every field, the first deleted", {a, piet, a, kees}, {piet, a, kees}, 2},
        // Piet stays between them: the one left is the first.
        {"two alike in every field, the second deleted", {a, piet, a, kees}, {a, piet, kees}, kGone},
        // Two changes elsewhere: A deleted, and a change of B's own that
        // takes away what told him from A. Piet, between them, stays: B
        // cannot have passed him.
        {"A deleted, B's code wiped", {b, piet, a, kees}, {bWithoutCode, piet, kees}, kGone},
        {"A and B without codes, A deleted, B sets his first code", {bWithoutCode, piet, aWithoutCode, kees},
            {b, piet, kees}, kGone},
        {"B without a code, A deleted, B's lesson redone", {bWithoutCode, piet, a, kees},
            {bRedoneWithoutCode, piet, kees}, kGone},
        {"A without a code deleted, B's code wiped", {b, piet, aWithoutCode, kees}, {bWithoutCode, piet, kees},
            kGone},
        {"JAN DIJK and Jan Dijk, JAN DIJK deleted, Jan Dijk's code wiped", {b, piet, aCaps, kees},
            {bWithoutCode, piet, kees}, kGone},
        {"A alone deleted, a pupil of his names registers", {eva, piet, a, kees}, {eva, piet, kees, registeredJan},
            kGone},
        // With nobody between them, B may stand where A stood.
        {"B right above A, A deleted, B's code wiped", {eva, b, a, kees}, {eva, bWithoutCode, kees}, kCannotTell, 2},
        {"B right above A, both codes wiped, nobody after them", {piet, b, a}, {piet, bWithoutCode, aWithoutCode},
            kEitherOfTwo, 3},
        {"the teacher corrects A's capitals beside B", {b, piet, aCaps, kees}, {b, piet, a, kees}, 3},
        // B stands above A, and nobody passes a classmate.
        {"A without a code, his capitals corrected beside B", {b, piet, aCapsWithoutCode, kees},
            {b, piet, aWithoutCode, kees}, 3},
        {"A without a code beside B sets his first code", {b, piet, aWithoutCode, kees}, {b, piet, a, kees}, 3},
        // Pupils without grades, where one change elsewhere makes a namesake,
        // or a pupil registered since, look like A as read.
        {"A and B without grades, A deleted, B's code wiped", {bNoGrade, piet, aNoGrade, kees}, {fresh, piet, kees},
            kGone},
        {"B without a grade, A's first code, B's code wiped", {bNoGrade, piet, fresh, kees},
            {fresh, piet, aNoGrade, kees}, 3},
        {"A without a grade, B with lesson 1, A deleted, B's lesson redone", {bLesson1, piet, aNoGrade, kees},
            {fresh, piet, kees}, kGone},
        {"A without code and grade, A's first code, B's lesson redone", {bLesson1, piet, fresh, kees},
            {fresh, piet, aNoGrade, kees}, 3},
        {"A and B without grades, A deleted, a Jan Dijk registers", {bNoGrade, piet, aNoGrade, kees},
            {bNoGrade, piet, kees, fresh}, kGone},
        {"A alone without code and grade, his first code, a Jan Dijk registers", {eva, piet, fresh, kees},
            {eva, piet, aNoGrade, kees, fresh}, 3},
        {"B also chose JA, A deleted", {bCodeJA, piet, a, kees}, {bCodeJA, piet, kees}, kGone},
        {"B also chose JA, a grade of B's changes", {bCodeJA, piet, a, kees},
            {graded(bCodeJA, 3, result(3, 8)), piet, a, kees}, 3},
        // Nothing changed: every step acts on A, also where a pupil
        // registered since would look the same as he.
        {"nothing changed", {b, piet, a, kees}, {b, piet, a, kees}, 3},
        {"nothing changed, A without code and grade below B with lesson 1", {bLesson1, piet, fresh, kees},
            {bLesson1, piet, fresh, kees}, 3},
        {"nothing changed, A alone without code and grade", {eva, piet, fresh, kees}, {eva, piet, fresh, kees}, 3},
        {"nothing changed, A without code with lesson 1 above B without code and grade", {eva, piet, bLesson1, fresh},
            {eva, piet, bLesson1, fresh}, 3},
        {"nothing of his names changed, Piet renamed", {b, piet, aWithoutCode, kees},
            {b, pieter, aWithoutCode, kees}, 3},
        // Piet renamed is no way of the whole class: the ways of his names
        // alone decide.
        {"Piet renamed, a lesson of A without a code redone", {b, piet, aWithoutCode, kees},
            {b, pieter, graded(aWithoutCode, 5, QString()), kees}, 3},
        // A code chosen anew, and a pupil registered since who logged in,
        // are the program's own paths: they never make another child he.
        {"B forgot his code: wiped, and JX chosen at his next login", {b, piet, fresh, kees},
            {coded(b, "#JX"), piet, fresh, kees}, 3},
        {"B deleted, a Jan Dijk registers and logs in at once", {bLesson1, piet, fresh, kees},
            {piet, fresh, kees, coded(fresh, "#JN")}, 2},
        // Kees stays between A and what B may have become.
        {"A deleted during his quiz, a Jan Dijk registers and chooses a code", {piet, ola, aNoGrade, kees, fresh},
            {piet, ola, kees, fresh, coded(fresh, "#JN")}, kGone},
        {"A's code wiped, and JY chosen", {ola, piet, aNoGrade, kees, fresh}, {ola, piet, coded(fresh, "#JY"), kees, fresh},
            3},
        // A teacher's rename may give a classmate A's names: where A has no
        // code of his own, the corrected child may stand where A stood.
        {"Jan Dyk corrected into Jan Dijk, A without code or grade deleted", {ola, janDyk, fresh, kees},
            {ola, janDykCorrected, kees}, kCannotTell, 2},
        {"Jan Dyk corrected into Jan Dijk, the JAN DIJK below A deleted", {ola, janDyk, fresh, inCapitals(fresh), kees},
            {ola, janDykCorrected, fresh, kees}, kEitherOfTwo, 3},
        {"Jan Dyk corrected into Jan Dijk, A keeps his code", {ola, janDyk, a, kees}, {ola, janDykCorrected, a, kees}, 3},
        {"Jan Dyk corrected into Jan Dijk with his code wiped, A stays", {ola, janDyk, aWithoutCode, kees},
            {ola, coded(janDykCorrected, QString()), aWithoutCode, kees}, 3},
        // A code that a classmate of other names held too is nobody's own:
        // B may have chosen it, and Kees been renamed into his names.
        {"Kees also chose JA, B's first code JA, Kees deleted", {piet, fresh, aJA, keesJA},
            {piet, coded(fresh, "#JA"), aJA}, kEitherOfTwo, 3},
        // The screen shows him where the fewest changes put him: Piet's
        // delete and his first code, not the JAN DIJK who moved up into
        // his slot.
        {"Piet deleted while A logs in for the first time, JAN DIJK below him",
            {ola, piet, fresh, inCapitals(fresh), kees}, {ola, aNoGrade, inCapitals(fresh), kees}, kEitherOfTwo, 2,
            true},
    };
}

// The quiz's one box where the grade goes nowhere, by what the session met
// instead of A: where two records may be he, the teacher must tell them
// apart; where one may be he or another child, the pupil calls the teacher
// before he logs in again; else he is gone.
QStringView quizNotSavedText(int at)
{
    switch (at) {
    case kEitherOfTwo:
        return quiz::texts::kNotSavedNamesakes;
    case kCannotTell:
        return quiz::texts::kNotSavedMayBeAnother;
    case kGone:
        break;
    }
    return quiz::texts::kNotSavedPupilGone;
}

class PupilIdentityTest : public QuizTest {
protected:
    login::LoginScreen* login() const { return static_cast<login::LoginScreen*>(stage->screen(ui::ScreenId::Login)); }

    // The program started anew on class 3A of `pupils`, at the login screen.
    void startOn(const Pupils& pupils) { startOnFile(classBlock(QStringLiteral("#3A"), pupils)); }
    // The same on a whole file.
    void startOnFile(const QByteArray& bytes)
    {
        writeStudentFile(bytes);
        testing_support::settle();
        stage.reset();
        state::resetSession();
        records::resetClassTable();
        dialogs = {};
        watchBoxes();
        makeStage();
        QCoreApplication::postEvent(
            login(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
        login()->show();
        testing_support::settle();
    }
    void choose(int row)
    {
        ASSERT_TRUE(login()->pickList->visible());
        login()->pickList->rowPressed(row, 1, 0, 0, 0);
        testing_support::settle();
    }
    void type(ui::TextBox* box, const QString& keys)
    {
        testing_support::type(box, keys);
        testing_support::settle();
    }
    void enterTeacherModule()
    {
        click(login()->teacherModuleButton);
        type(login()->entryBox, QStringLiteral("kopris\r"));
    }
    // The class screen of 3A showing the pupil in slot 3.
    void showThirdPupil()
    {
        enterTeacherModule();
        click(login()->teacherModuleButton);
        choose(0);
        click(login()->nextPupilButton);
        click(login()->nextPupilButton);
        ASSERT_EQ(login()->slotLabel->caption().trimmed(), QStringLiteral("3"));
    }
    // A, in slot 3 of the name list, logs in with his code "ja" (chosen now
    // where he has none) and stands in the main menu.
    void logInAsThirdPupil()
    {
        choose(0);
        choose(2);
        type(login()->entryBox, QStringLiteral("ja\r"));
        ASSERT_EQ(stage->front(), mainMenu);
    }
    // The class overview of 3A, and the click on the grade of lesson 2 in
    // row 3.
    void openClassOverview()
    {
        enterTeacherModule();
        click(login()->classResultsButton);
        choose(0);
    }
    void clickLessonTwoOfRowThree()
    {
        testing_support::clickAt(login(), 3075 + 300.0 * 2 + 150, 405 + 210.0 * 3 + 105);
        testing_support::settle();
    }
    // Every box from now on goes through `dialogs`, and at each, while it
    // stands, the test asks whether another copy could have the file.
    void watchBoxes()
    {
        watching = std::make_unique<records_testing::FileWatchingDialogs>([this] { return fileFreeForOthers(); }, &dialogs);
        platform::services().dialogs = watching.get();
    }
    // Whether the file was free for another copy at every box since
    // watchBoxes().
    bool freeAtEveryBox() const
    {
        return std::all_of(watching->freeAtBox.begin(), watching->freeAtBox.end(), [](bool free) { return free; });
    }
    std::unique_ptr<records_testing::FileWatchingDialogs> watching;

    int timesShown(QStringView text) const
    {
        return int(std::count_if(dialogs.shown().begin(), dialogs.shown().end(),
            [&](const testing_support::DialogRecord& box) { return box.text == text; }));
    }
    QString shownFirstName() const { return login()->pupilFirstNameBox->text().trimmed(); }
    int shownSlot() const { return login()->slotLabel->caption().trimmed().toInt(); }
};

// One way of acting on A: `before` brings the screen to him on the file as
// read, `act` acts after the other computer's change, `check` judges the
// outcome when A stands at `at` (the class as it is now).
struct Path {
    const char* what;
    std::function<void()> before;
    std::function<void()> act;
    std::function<void(const Pupils& now, int at)> check;
    // Whether the path acts on the row: the redo needs his lesson 2, and the
    // quiz's login gives A a code before the other computer's change.
    std::function<bool(const Meanwhile& row)> acts = [](const Meanwhile&) { return true; };
};

// The paths, each a test of its own through every row.
enum class Step { QuizGrade, Wis, CodeShown, CodeWiped, Rename, Redo, NamePicked, Volgende };

// A path in words, as each row's trace names it.
const char* whatOf(Step step)
{
    switch (step) {
    case Step::QuizGrade:
        return "a quiz grade";
    case Step::Wis:
        return "\"Wis!\"";
    case Step::CodeShown:
        return "\"Code =\" shown";
    case Step::CodeWiped:
        return "\"Code =\" wiped";
    case Step::Rename:
        return "a rename";
    case Step::Redo:
        return "the redo of a lesson";
    case Step::NamePicked:
        return "a name picked from a list that stood";
    case Step::Volgende:
        return "\"Volgende\"";
    }
    return "";
}

// The same words as a test's name: "a quiz grade" is AQuizGrade, "Wis!"
// Wis.
std::string testNameOf(Step step)
{
    std::string name;
    bool wordStarts = true;
    for (const char c : std::string_view(whatOf(step))) {
        const bool letter = std::isalnum(static_cast<unsigned char>(c));
        if (letter)
            name += wordStarts ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStarts = !letter;
    }
    return name;
}

// The parameter as GoogleTest prints it, and ctest's name of the test with it.
void PrintTo(Step step, std::ostream* out) { *out << testNameOf(step); }

class PupilIdentityPathTest : public PupilIdentityTest, public testing::WithParamInterface<Step> {
protected:
    // Class 3A of `pupils`, the whole file.
    static QByteArray file(const Pupils& pupils) { return classBlock(QStringLiteral("#3A"), pupils); }
    // The class as it is now with A changed by `change`.
    static QByteArray withA(Pupils now, int at, const std::function<void(StudentRecord&)>& change)
    {
        change(now[size_t(at - 1)]);
        return file(now);
    }

    // Nothing written, and the screen's box once: that A is no longer in
    // the file where he is gone, else that the file changed.
    void toldOnce(const Pupils& now, int at = kCannotTell) const
    {
        EXPECT_EQ(studentFileBytes(), file(now));
        // The class screen shows the record he most likely is.
        if (current->shows > 0 && login()->mode() == login::LoginMode::ClassStudents) {
            EXPECT_EQ(shownSlot(), current->shows);
            EXPECT_EQ(shownFirstName(), now[size_t(current->shows - 1)].firstName.trimmed());
        }
        EXPECT_EQ(timesShown(state::kPupilGoneMeanwhile), at == kGone ? 1 : 0);
        EXPECT_EQ(timesShown(state::kPupilChangedMeanwhile), at == kGone ? 0 : 1);
        for (const auto& box : dialogs.shown())
            if (box.text == state::kPupilGoneMeanwhile || box.text == state::kPupilChangedMeanwhile)
                testing_support::expectWholeLinesAtEveryZoom(box);
    }
    // The answer to the box the step asks, then a click on `button`.
    std::function<void()> answered(int answer, ui::CommandButton* login::LoginScreen::*button)
    {
        return [this, answer, button] {
            dialogs.answer(answer);
            click(login()->*button);
        };
    }

    // The path of `step`, acting on A where the row puts him.
    Path pathOf(Step step)
    {
        const auto onClassScreen = [this] { showThirdPupil(); };
        switch (step) {
        case Step::QuizGrade:
            return {whatOf(step),
                [this] {
                    logInAsThirdPupil();
                    dialogs = {};
                },
                [this] {
                    handOver();
                    answerAll(kExample);
                },
                [this](const Pupils& now, int at) {
                    if (at <= 0) {
                        // The grade goes nowhere, and the pupil is told
                        // why.
                        EXPECT_EQ(studentFileBytes(), file(now));
                        ASSERT_EQ(dialogs.shown().size(), 1u);
                        EXPECT_EQ(dialogs.shown()[0].text, quizNotSavedText(at));
                        return;
                    }
                    EXPECT_EQ(studentFileBytes(),
                        withA(now, at, [](StudentRecord& r) { r.setLessonResult(1, QStringLiteral("BBCABABAAa 9")); }));
                    EXPECT_EQ(state::session().slot, at);
                },
                [](const Meanwhile& row) {
                    return !row.firstLoginElsewhere && (row.read != row.now || records::holdsCode(row.read[2]));
                }};
        case Step::Wis:
            return {whatOf(step), onClassScreen, answered(platform::MsgBox::Yes, &login::LoginScreen::deletePupilButton),
                [this](Pupils now, int at) {
                    if (at <= 0)
                        return toldOnce(now, at);
                    now.erase(now.begin() + (at - 1));
                    EXPECT_EQ(studentFileBytes(), file(now));
                }};
        case Step::CodeShown:
            return {whatOf(step), onClassScreen,
                answered(platform::MsgBox::No, &login::LoginScreen::showCodeButton), [this](const Pupils& now, int at) {
                    if (at <= 0)
                        return toldOnce(now, at);
                    EXPECT_EQ(studentFileBytes(), file(now));
                    const StudentRecord& aNow = now[size_t(at - 1)];
                    if (records::hasPassword(aNow)) {
                        ASSERT_EQ(dialogs.shown().size(), 1u);
                        EXPECT_TRUE(dialogs.shown()[0].text.contains(records::storedPassword(aNow).trimmed()));
                    } else {
                        EXPECT_TRUE(dialogs.shown().empty()); // no code to show: a beep
                    }
                }};
        case Step::CodeWiped:
            return {whatOf(step), onClassScreen,
                answered(platform::MsgBox::Yes, &login::LoginScreen::showCodeButton),
                [this](const Pupils& now, int at) {
                    if (at <= 0)
                        return toldOnce(now, at);
                    EXPECT_EQ(studentFileBytes(), withA(now, at, [](StudentRecord& r) { r.setPassword(QString()); }));
                }};
        case Step::Rename:
            return {whatOf(step), onClassScreen,
                [this] {
                    login()->pupilLastNameBox->setText(QStringLiteral("Dijk-Vos"));
                    dialogs.answer(platform::MsgBox::Ok);
                    type(login()->pupilLastNameBox, QStringLiteral("\r"));
                },
                [this](const Pupils& now, int at) {
                    // The rename writes back the names shown: names changed
                    // elsewhere since, if only in their capitals, are told.
                    if (at <= 0)
                        return toldOnce(now, at);
                    if (!records::sameField(now[size_t(at - 1)], aAsRead, 1))
                        return toldOnce(now);
                    EXPECT_EQ(studentFileBytes(),
                        withA(now, at, [](StudentRecord& r) { r.setLastName(QStringLiteral("Dijk-Vos")); }));
                }};
        case Step::Redo:
            return {whatOf(step), [this] { openClassOverview(); },
                [this] {
                    dialogs.answer(platform::MsgBox::Yes);
                    clickLessonTwoOfRowThree();
                },
                [this](const Pupils& now, int at) {
                    if (at <= 0)
                        return toldOnce(now, at);
                    EXPECT_EQ(
                        studentFileBytes(), withA(now, at, [](StudentRecord& r) { r.setLessonResult(2, QString()); }));
                },
                [](const Meanwhile& row) { return records::LessonResult::parse(row.read[2].lessonResult[2]).done(); }};
        case Step::NamePicked:
            return {whatOf(step), [this] { choose(0); },
                [this] {
                    choose(2);
                    type(login()->entryBox, codeTyped + QStringLiteral("\r"));
                },
                [this](const Pupils& now, int at) {
                    // Gone, he picks again from the names as they are now:
                    // he is told to try again. Where a record of his names
                    // may be he or another child, he calls the teacher: he
                    // might pick that child's name.
                    if (at <= 0) {
                        EXPECT_EQ(studentFileBytes(), file(now));
                        ASSERT_EQ(dialogs.shown().size(), 1u);
                        EXPECT_EQ(dialogs.shown()[0].text,
                            at == kGone ? state::kChangedMeanwhile : login::texts::kCallTeacherBeforeLogin);
                        return;
                    }
                    // He logs in where he is now with the code he has;
                    // without one he chooses one.
                    EXPECT_EQ(stage->front(), mainMenu);
                    EXPECT_EQ(state::session().slot, at);
                    EXPECT_EQ(studentFileBytes(), withA(now, at, [](StudentRecord& r) {
                        if (!records::hasPassword(r))
                            r.setPassword(QStringLiteral("#JA"));
                    }));
                }};
        case Step::Volgende:
            return {whatOf(step), onClassScreen, [this] { click(login()->nextPupilButton); },
                [this](const Pupils& now, int at) {
                    // From where he is now; from where he stood when he is
                    // gone or the rule cannot tell, without a box: the pupil
                    // after him may have moved into his slot. A record there
                    // still as he was shown is passed: it may be he.
                    int next = at <= 0 ? 3 : at + 1;
                    while (at <= 0 && next <= int(now.size()) && records::alike(now[size_t(next - 1)], aAsRead))
                        ++next;
                    EXPECT_EQ(studentFileBytes(), file(now));
                    if (next > int(now.size())) {
                        // Nobody after him: the screen stays on the record
                        // he most likely is, and says he was the last.
                        EXPECT_EQ(shownSlot(), at > 0 ? at : current->shows);
                        ASSERT_EQ(dialogs.shown().size(), 1u);
                        EXPECT_EQ(dialogs.shown()[0].text, content::kLastPupil);
                        return;
                    }
                    EXPECT_EQ(shownSlot(), next);
                    EXPECT_EQ(shownFirstName(), now[size_t(next - 1)].firstName.trimmed());
                    EXPECT_TRUE(dialogs.shown().empty());
                }};
        }
        ADD_FAILURE() << "a step without a path";
        return {};
    }

    const Meanwhile* current = nullptr; // the row the path runs through
    StudentRecord aAsRead; // A as the screen or session of the row read him
    QString codeTyped; // the code A types at his login: his own now, else "ja"
};

TEST_P(PupilIdentityPathTest, APupilIsFoundWhereHeIsNowAndNeverInAnotherChild)
{
    const Path path = pathOf(GetParam());
    for (const Meanwhile& row : meanwhiles()) {
        if (!path.acts(row))
            continue;
        SCOPED_TRACE(std::string(row.what) + ", " + path.what);
        startOn(row.read);
        current = &row;
        aAsRead = row.read[2];
        codeTyped = row.at > 0 && records::hasPassword(row.now[size_t(row.at - 1)])
            ? records::storedPassword(row.now[size_t(row.at - 1)]).trimmed().toLower()
            : QStringLiteral("ja");
        path.before();
        writeStudentFile(file(row.now));
        dialogs = {};
        watchBoxes();
        path.act();
        path.check(row.now, row.at);
        EXPECT_TRUE(freeAtEveryBox());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPath, PupilIdentityPathTest,
    testing::Values(Step::QuizGrade, Step::Wis, Step::CodeShown, Step::CodeWiped, Step::Rename, Step::Redo,
        Step::NamePicked, Step::Volgende),
    [](const testing::TestParamInfo<Step>& info) { return testNameOf(info.param); });

// Where the rule cannot tell, "Wis!" deletes nobody and the class screen
// shows the record A most likely is: the one the fewest changes elsewhere
// give him, not the namesake who moved up into his slot. Read again, that
// record is the pupil shown, and a second "Wis!" deletes it and nobody else.
TEST_F(PupilIdentityTest, AfterARefusalTheClassScreenShowsTheRecordHeMostLikelyIs)
{
    const StudentRecord fresh = pupil("Jan", "Dijk");
    StudentRecord janDijkInCapitals = fresh;
    janDijkInCapitals.setFirstName(QStringLiteral("JAN"));
    janDijkInCapitals.setLastName(QStringLiteral("DIJK"));
    const StudentRecord ola = coded(pupil("Ola", "Berg"), "#OB");
    const StudentRecord piet = coded(pupil("Piet", "Vos"), "#PV");
    const StudentRecord kees = coded(pupil("Kees", "Bos"), "#KB");
    const StudentRecord aJA = graded(coded(fresh, "#JA"), 1, result(1, 6));
    const struct {
        const char* what;
        Pupils read; // A in slot 3
        Pupils now;
        int shows; // the record A most likely is
    } rows[] = {
        {"Piet deleted while A logs in for the first time, JAN DIJK below him",
            {ola, piet, fresh, janDijkInCapitals, kees}, {ola, coded(fresh, "#JA"), janDijkInCapitals, kees}, 2},
        {"Kees also chose JA, B's first code JA, Kees deleted", {piet, fresh, aJA, coded(kees, "#JA")},
            {piet, coded(fresh, "#JA"), aJA}, 3},
    };
    const auto file = [](const Pupils& pupils) { return classBlock(QStringLiteral("#3A"), pupils); };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        startOn(row.read);
        showThirdPupil();
        writeStudentFile(file(row.now));
        dialogs = {};
        dialogs.answer(platform::MsgBox::Yes);
        click(login()->deletePupilButton);
        EXPECT_EQ(studentFileBytes(), file(row.now));
        EXPECT_EQ(timesShown(state::kPupilChangedMeanwhile), 1);
        EXPECT_EQ(shownSlot(), row.shows);
        EXPECT_EQ(login()->pupilFirstNameBox->text().trimmed(), row.now[size_t(row.shows - 1)].firstName.trimmed());

        dialogs = {};
        dialogs.answer(platform::MsgBox::Yes);
        click(login()->deletePupilButton);
        Pupils left = row.now;
        left.erase(left.begin() + (row.shows - 1));
        EXPECT_EQ(studentFileBytes(), file(left));
        EXPECT_EQ(timesShown(state::kPupilChangedMeanwhile), 0);
    }
}

// Piet, before A, was deleted elsewhere, so A stands in slot 2 now, and an
// older copy is writing that record: a step that reads his class and then
// meets the copy's lock asks "Nog eens proberen?" with the file let go, and
// OK runs it again from the file as it is then. While the box stands, the
// older copy writes A's record: a grade of its own, which the step keeps
// beside its own change, or other names, after which A is gone and nothing
// is written.
TEST_F(PupilIdentityTest, OkAfterTheRetryQuestionActsOnTheFileAsItIsThen)
{
    const StudentRecord a = graded(graded(coded(pupil("Jan", "Dijk"), "#JA"), 2, result(2, 7)), 5, result(5, 6));
    const StudentRecord b = graded(coded(pupil("Jan", "Dijk"), "#JB"), 1, result(1, 10));
    const StudentRecord piet = coded(pupil("Piet", "Vos"), "#PV");
    const StudentRecord kees = coded(pupil("Kees", "Bos"), "#KB");
    const auto file = [](const Pupils& pupils) { return classBlock(QStringLiteral("#3A"), pupils); };
    const int ok = platform::MsgBox::Ok;
    const int yes = platform::MsgBox::Yes;

    const struct {
        const char* what;
        std::function<void()> before;
        std::vector<int> answers; // the boxes of the step, the retry question's OK among them
        std::function<void()> act;
        std::function<void(Pupils&)> change; // the step's own change of A, in slot 2
        QStringView goneBox = state::kPupilGoneMeanwhile; // where A is gone
    } paths[] = {
        {"a quiz grade", [&] { logInAsThirdPupil(); },
            {ok},
            [&] {
                handOver();
                answerAll(kExample);
            },
            [](Pupils& p) { p[1].setLessonResult(1, QStringLiteral("BBCABABAAa 9")); }, quiz::texts::kNotSavedPupilGone},
        {"\"Wis!\"", [&] { showThirdPupil(); }, {yes, ok}, [&] { click(login()->deletePupilButton); },
            [](Pupils& p) { p.erase(p.begin() + 1); }},
        {"\"Code =\" wiped", [&] { showThirdPupil(); }, {ok, yes}, [&] { click(login()->showCodeButton); },
            [](Pupils& p) { p[1].setPassword(QString()); }},
        {"a rename", [&] { showThirdPupil(); }, {ok, ok},
            [&] {
                login()->pupilLastNameBox->setText(QStringLiteral("Dijk-Vos"));
                type(login()->pupilLastNameBox, QStringLiteral("\r"));
            },
            [](Pupils& p) { p[1].setLastName(QStringLiteral("Dijk-Vos")); }},
        {"the redo of a lesson",
            [&] { openClassOverview(); }, {ok, yes}, [&] { clickLessonTwoOfRowThree(); },
            [](Pupils& p) { p[1].setLessonResult(2, QString()); }},
        {"a name picked from a list that stood", [&] { choose(0); }, {ok},
            [&] {
                choose(2);
                type(login()->entryBox, QStringLiteral("ja\r"));
            },
            [](Pupils&) {}, state::kChangedMeanwhile},
    };
    const struct {
        const char* what;
        std::function<void(StudentRecord&)> write; // the older copy's write of A
        bool gone;
    } writes[] = {
        {"a grade of its own", [](StudentRecord& r) { r.setLessonResult(7, result(7, 5)); }, false},
        {"other names", [](StudentRecord& r) { r.setLastName(QStringLiteral("Dijkstra")); }, true},
    };
    for (const auto& path : paths)
        for (const auto& w : writes) {
            SCOPED_TRACE(std::string(path.what) + ", " + w.what);
            startOn({b, piet, a, kees});
            path.before();
            writeStudentFile(file({b, a, kees}));
            dialogs = {};
            Pupils written {b, a, kees};
            w.write(written[1]);
            using Kind = platform::RecordFile::LockKind;
            ASSERT_EQ(otherCopy().lockWholeFileAsOlderCopies(Kind::Shared), platform::FileStatus::Ok);
            ASSERT_EQ(otherCopy().lockRecord(2, Kind::Exclusive), platform::FileStatus::Ok);
            testing_support::MeanwhileDialogs asked;
            asked.whileTitled = records::retryTitle();
            asked.meanwhile = [&] {
                writeStudentFile(file(written));
                otherCopy().close();
            };
            for (const int answer : path.answers)
                asked.answer(answer);
            platform::services().dialogs = &asked;
            path.act();
            platform::services().dialogs = &dialogs;
            otherCopy().close();

            const auto timesAsked = [&](const QString& text) {
                return std::count_if(asked.shown().begin(), asked.shown().end(),
                    [&](const testing_support::DialogRecord& box) { return box.text == text; });
            };
            EXPECT_EQ(timesAsked(records::retryText()), 1);
            if (w.gone) {
                EXPECT_EQ(studentFileBytes(), file(written));
                EXPECT_EQ(timesAsked(path.goneBox.toString()), 1);
                continue;
            }
            path.change(written);
            EXPECT_EQ(studentFileBytes(), file(written));
        }
}

// On a network folder each read and each lock is a round trip: on a full
// file of 25 classes of 30 pupils, each step on class 25's last pupil reads
// his class once (twice for "Code =", which reads to show the code and
// again to wipe it), whatever the rule has to weigh.
TEST_F(PupilIdentityTest, EachStepOnAFullFileReadsItsClassOnce)
{
    QByteArray full;
    std::vector<StudentRecord> pupils;
    for (int slot = 1; slot <= state::kSlotsPerClass; ++slot)
        pupils.push_back(coded(pupil(QStringLiteral("Kind%1").arg(slot), "Bakker"), QStringLiteral("#K%1").arg(slot)));
    for (int c = 1; c <= 25; ++c)
        full += classBlock(QStringLiteral("#K%1").arg(c), pupils);
    startOnFile(full);
    // Watching the file at a box takes locks of its own: these are counted
    // without it.
    platform::services().dialogs = &dialogs;
    enterTeacherModule();
    click(login()->teacherModuleButton);
    const auto counted = [](const std::function<void()>& step) {
        const platform::RecordFileUse before = platform::recordFileUse();
        step();
        const platform::RecordFileUse after = platform::recordFileUse();
        return std::pair {after.reads - before.reads, after.locks - before.locks};
    };
    EXPECT_EQ(counted([&] { choose(24); }), (std::pair {1L, 4L})) << "a class picked";
    for (int slot = 2; slot < state::kSlotsPerClass; ++slot)
        click(login()->nextPupilButton);
    EXPECT_EQ(counted([&] { click(login()->nextPupilButton); }), (std::pair {1L, 4L})) << "\"Volgende\"";
    ASSERT_EQ(shownSlot(), state::kSlotsPerClass);
    EXPECT_EQ(counted([&] { click(login()->previousPupilButton); }), (std::pair {1L, 4L})) << "\"Vorige\"";
    click(login()->nextPupilButton);
    dialogs.answer(platform::MsgBox::Yes);
    EXPECT_EQ(counted([&] { click(login()->showCodeButton); }), (std::pair {2L, 7L})) << "\"Code =\" wiped";
    EXPECT_EQ(counted([&] {
        login()->pupilLastNameBox->setText(QStringLiteral("Smit"));
        dialogs.answer(platform::MsgBox::Ok);
        type(login()->pupilLastNameBox, QStringLiteral("\r"));
    }),
        (std::pair {1L, 3L}))
        << "a rename";
    EXPECT_EQ(recordAt(records::recordNumber(25, 30)).lastName.trimmed(), QStringLiteral("Smit"));
    EXPECT_TRUE(recordAt(records::recordNumber(25, 30)).password.trimmed().isEmpty());

    // The session of class 25's pupil 29: a quiz grade, and his own results
    // read again.
    const int record = records::recordNumber(25, 29);
    records::PupilSession().logIn(listedNow(25, recordAt(records::recordNumber(25, 1)).className, 29));
    EXPECT_EQ(counted([] {
        records::PupilSession().storeLessonResult(state::QuizTopic::Milling, records::LessonResult::fromAnswers(u"BBCABABAAa"));
    }),
        (std::pair {1L, 3L}))
        << "a quiz grade";
    EXPECT_TRUE(records::LessonResult::parse(recordAt(record).lessonResult[state::QuizTopic::Milling]).done());
    EXPECT_EQ(counted([] { records::PupilSession().refreshOwnRecord(); }), (std::pair {1L, 4L})) << "his results";
}

} // namespace
