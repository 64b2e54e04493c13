/*
 * Describes the menus as constant data: the lesson catalogue, the subjects with their headings and
 * button-order flag, and the main menu's rows. Catalogue rows are grouped by subject, with gaps in
 * button numbers (Turning uses 1, 3, 4, 5, 6 and 9), and some chapters are listed under several
 * subjects. Lookups scan these tables linearly and return spans, copies or pointers into them.
 * subMenuLayout merges a subject's rows with its button order and two fixed footer buttons into
 * one settings list, and subMenuButtonFrame gives each button's frame by number.
 */
#include "menus/catalogue.h"

#include <algorithm>
#include <array>

namespace menus {

namespace {

using T = state::QuizTopic;
using Sb = state::Subject;
using C = state::ChapterId;

// Every lesson button, subject by subject, top to bottom.
constexpr std::array<LessonEntry, 30> kCatalogue {{
    {
        .subject = Sb::Turning,
        .button = 1,
        .caption = u"Soorten BEITELS.",
        .top = 1200,
        .chapter = C::TurningTools,
        .screen = Screen::Lesson,
        .setUp = SetUp::TurningToolPanels,
        .kind = RowKind::Chapter,
        .topic = T::TurningTools,
        .description = {.x = 3900, .y = 1270, .text = u"Mes- Vlak- of Steekbeit. Snelst. of Hardmet."},
    },
    {
        .subject = Sb::Turning,
        .button = 3,
        .caption = u"Bijzondere Beitelvormen",
        .top = 1800,
        .chapter = C::SpecialTurningTools,
        .screen = Screen::Machining,
        .setUp = SetUp::PicturePage,
        .kind = RowKind::Follower,
        .topic = T::TurningTools,
        .description = {.x = 3900, .y = 1890, .text = u"- Binnendraaibeitels.", .second = u"- Schroefdraadbeitels."},
    },
    {
        .subject = Sb::Turning,
        .button = 4,
        .caption = u"Snijsnelheid Theorie",
        .top = 2800,
        .chapter = C::CuttingSpeedLesson,
        .screen = Screen::Speed,
        .setUp = SetUp::CuttingSpeedChapter,
        .kind = RowKind::Chapter,
        .topic = T::CuttingSpeed,
        .description = {.x = 3900, .y = 2890, .text = u"- Wat is snijsnelheid?", .second = u"- Wat doe je ermee?"},
    },
    {
        .subject = Sb::Turning,
        .button = 5,
        .caption = u"Snijsnelheid Bepalen",
        .top = 3400,
        .chapter = C::CuttingSpeedTable,
        .screen = Screen::Speed,
        .setUp = SetUp::SpeedTables,
        .kind = RowKind::Follower,
        .topic = T::CuttingSpeed,
        .description = {.x = 3900, .y = 3480, .text = u"Tabel voor het bepalen van snijsnelheid."},
    },
    {
        .subject = Sb::Turning,
        .button = 6,
        .caption = u"Toerental Vdn. Theorie.",
        .top = 4400,
        .chapter = C::VdnLesson,
        .screen = Screen::Speed,
        .setUp = SetUp::VdnChapter,
        .kind = RowKind::Chapter,
        .topic = T::VdnDiagram,
        .description = {.x = 3900, .y = 4490, .text = u"Leren werken met het Vdn-diagram."},
    },
    {
        .subject = Sb::Turning,
        .button = 9,
        .caption = u"Vdn-diagram.",
        .top = 5000,
        .chapter = C::VdnDiagram,
        .screen = Screen::Speed,
        .setUp = SetUp::VdnDiagram,
        .kind = RowKind::Follower,
        .topic = T::VdnDiagram,
        .description = {.x = 3900, .y = 5090, .text = u"Het Vdn-diagram om een toerental te vinden."},
    },

    {
        .subject = Sb::Milling,
        .button = 1,
        .caption = u"Soorten FREZEN.",
        .top = 1200,
        .chapter = C::Milling,
        .screen = Screen::Lesson,
        .setUp = SetUp::MillingCutterPanels,
        .kind = RowKind::Chapter,
        .topic = T::Milling,
        .description = {.x = 3800, .y = 1270, .text = u"Vinger- en spiebaanfrez. Snelst. of Hardmet."},
    },
    {
        .subject = Sb::Milling,
        .button = 3,
        .caption = u"Bijzondere FREZEN.",
        .top = 1800,
        .chapter = C::SpecialMillingCutters,
        .screen = Screen::Machining,
        .setUp = SetUp::PicturePage,
        .kind = RowKind::Follower,
        .topic = T::Milling,
        .description = {.x = 3800, .y = 1890, .text = u"T-gleuf- Zwaluwstaart- Hoek- en Schijffrees."},
    },
    {
        .subject = Sb::Milling,
        .button = 4,
        .caption = u"Mee/Tegenlopend frezen.",
        .top = 2800,
        .chapter = C::ClimbMilling,
        .screen = Screen::Machining,
        .setUp = SetUp::ClimbMilling,
        .kind = RowKind::Follower,
        .topic = T::Milling,
        .description = {.x = 3800, .y = 2890, .text = u"Plaats van de frees en het werkstuk."},
    },
    {
        .subject = Sb::Milling,
        .button = 5,
        .caption = u"Snijsnelheid Bepalen",
        .top = 3800,
        .chapter = C::CuttingSpeedTable,
        .screen = Screen::Speed,
        .setUp = SetUp::SpeedTables,
        .kind = RowKind::Follower,
        .topic = T::CuttingSpeed,
        .description = {.x = 3800, .y = 3890, .text = u"Tabel voor het bepalen van snijsnelheid."},
    },
    {
        .subject = Sb::Milling,
        .button = 9,
        .caption = u"Vdn-diagram.",
        .top = 4800,
        .chapter = C::VdnDiagram,
        .screen = Screen::Speed,
        .setUp = SetUp::VdnDiagram,
        .kind = RowKind::Follower,
        .topic = T::VdnDiagram,
        .description = {.x = 3800, .y = 4890, .text = u"Het Vdn-diagram om een toerental te vinden."},
    },

    {
        .subject = Sb::DrillingReaming,
        .button = 1,
        .caption = u"Soorten BOREN.",
        .top = 1000,
        .chapter = C::Drilling,
        .screen = Screen::Lesson,
        .setUp = SetUp::DrillReamerPictures,
        .kind = RowKind::Chapter,
        .topic = T::Drilling,
        .description = {.x = 3900, .y = 1100, .text = u"Center- Verzink- Trappen- en Penboor."},
    },
    {
        .subject = Sb::DrillingReaming,
        .button = 2,
        .caption = u"Snijsnelheid BOREN.",
        .top = 1600,
        .chapter = C::DrillingSpeedTable,
        .screen = Screen::Speed,
        .setUp = SetUp::SpeedTablesWithoutScroll,
        .kind = RowKind::Follower,
        .topic = T::CuttingSpeed,
        .description = {.x = 3900, .y = 1700, .text = u"Tabel voor het bepalen van snijsnelheid."},
    },
    {
        .subject = Sb::DrillingReaming,
        .button = 3,
        .caption = u"Soorten RUIMERS.",
        .top = 2600,
        .chapter = C::Reaming,
        .screen = Screen::Lesson,
        .setUp = SetUp::DrillReamerPictures,
        .kind = RowKind::Chapter,
        .topic = T::Reaming,
        .description = {.x = 3900, .y = 2700, .text = u"Hand- en machineruimer, verstelbare ruimer."},
    },
    {
        .subject = Sb::DrillingReaming,
        .button = 4,
        .caption = u"Snijsnelheid RUIMEN.",
        .top = 3200,
        .chapter = C::ReamingSpeedTable,
        .screen = Screen::Speed,
        .setUp = SetUp::SpeedTablesWithoutScroll,
        .kind = RowKind::Follower,
        .topic = T::CuttingSpeed,
        .description = {.x = 3900, .y = 3300, .text = u"Tabel voor het bepalen van snijsnelheid."},
    },
    {
        .subject = Sb::DrillingReaming,
        .button = 5,
        .caption = u"BOORMAAT voor RUIMEN.",
        .top = 3800,
        .chapter = C::ReamingDrillSizes,
        .screen = Screen::Speed,
        .setUp = SetUp::ReamingDrillTable,
        .kind = RowKind::Follower,
        .topic = T::Reaming,
        .description = {.x = 3900, .y = 3900, .text = u"Tabel met de voorboormaten voor ruimen."},
    },
    {
        .subject = Sb::DrillingReaming,
        .button = 6,
        .caption = u"BOORMAAT voor TAPPEN.",
        .top = 4800,
        .chapter = C::TapDrillSizes,
        .screen = Screen::Tables,
        .setUp = SetUp::TablesForm,
        .kind = RowKind::Follower,
        .topic = T::Drilling,
        .description = {.x = 3900, .y = 4900, .text = u"Tabel met de voorboormaten voor tappen."},
    },
    {
        .subject = Sb::DrillingReaming,
        .button = 9,
        .caption = u"Vdn-diagram.",
        .top = 5400,
        .chapter = C::VdnDiagram,
        .screen = Screen::Speed,
        .setUp = SetUp::VdnDiagram,
        .kind = RowKind::Follower,
        .topic = T::VdnDiagram,
        .description = {.x = 3900, .y = 5500, .text = u"Het Vdn-diagram om een toerental te vinden."},
    },

    {
        .subject = Sb::Threads,
        .button = 1,
        .caption = u"Soorten SCHROEFDRAAD",
        .top = 1000,
        .chapter = C::Threads,
        .screen = Screen::Lesson,
        .setUp = SetUp::ThreadTextPages,
        .kind = RowKind::Chapter,
        .topic = T::Threads,
        .description = {.x = 3900, .y = 1100, .text = u"Bewegings- en Bevestigingsschroefdraad."},
    },
    {
        .subject = Sb::Threads,
        .button = 2,
        .caption = u"Bevestigingsartikelen",
        .top = 1600,
        .chapter = C::Fasteners,
        .screen = Screen::Lesson,
        .setUp = SetUp::ThreadTextPages,
        .kind = RowKind::Chapter,
        .topic = T::Fasteners,
        .description = {.x = 3900, .y = 1700, .text = u"Zeskantbouten en Cilinderkopschroeven."},
    },
    {
        .subject = Sb::Threads,
        .button = 3,
        .caption = u"TAPPEN en SNIJDEN",
        .top = 2600,
        .chapter = C::TappingDieCutting,
        .screen = Screen::Lesson,
        .setUp = SetUp::ThreadTextPages,
        .kind = RowKind::Chapter,
        .topic = T::TappingDieCutting,
        .description = {.x = 3900, .y = 2700, .text = u"Schroefdraad maken in een gat of op een as."},
    },
    {
        .subject = Sb::Threads,
        .button = 4,
        .caption = u"Snijsnelheid TAPPEN",
        .top = 3200,
        .chapter = C::TappingSpeedTable,
        .screen = Screen::Speed,
        .setUp = SetUp::SpeedTablesWithoutScroll,
        .kind = RowKind::Follower,
        .topic = T::TappingDieCutting,
        .description = {.x = 3900, .y = 3300, .text = u"Tabel voor het bepalen van snijsnelheid."},
    },
    {
        .subject = Sb::Threads,
        .button = 5,
        .caption = u"BOORMAAT voor TAPPEN",
        .top = 3800,
        .chapter = C::TapDrillSizes,
        .screen = Screen::Tables,
        .setUp = SetUp::TablesForm,
        .kind = RowKind::Follower,
        .topic = T::TappingDieCutting,
        .description = {.x = 3900, .y = 3900, .text = u"Tabel met de voorboormaten voor tappen."},
    },
    {
        .subject = Sb::Threads,
        .button = 6,
        .caption = u"TABELLEN schroefdraad",
        .top = 4800,
        .chapter = C::ThreadTables,
        .screen = Screen::Tables,
        .setUp = SetUp::TablesForm,
        .kind = RowKind::Follower,
        .topic = T::Threads,
        .description = {.x = 3900, .y = 4900, .text = u"Metrische- en Trapeziumschroefdraad."},
    },
    {
        .subject = Sb::Threads,
        .button = 9,
        .caption = u"Vdn-diagram.",
        .top = 5400,
        .chapter = C::VdnDiagram,
        .screen = Screen::Speed,
        .setUp = SetUp::VdnDiagram,
        .kind = RowKind::Follower,
        .topic = T::VdnDiagram,
        .description = {.x = 3900, .y = 5500, .text = u"Het Vdn-diagram om een toerental te vinden."},
    },

    {
        .subject = Sb::Fits,
        .button = 1,
        .caption = u"Maatbegrippen.",
        .top = 1200,
        .chapter = C::FitConcepts,
        .screen = Screen::Lesson,
        .setUp = SetUp::FitTextPages,
        .kind = RowKind::Chapter,
        .topic = T::FitConcepts,
        .description = {.x = 3800, .y = 1270, .text = u"Grensmaten Tolerantie Soorten passingen."},
    },
    {
        .subject = Sb::Fits,
        .button = 3,
        .caption = u"ISO-Passingstelsel.",
        .top = 1800,
        .chapter = C::IsoFits,
        .screen = Screen::Lesson,
        .setUp = SetUp::FitTextPages,
        .kind = RowKind::Chapter,
        .topic = T::IsoFits,
        .description = {.x = 3800, .y = 1890, .text = u"Bepaling van grensmaten volgens ISO-pass."},
    },
    {
        .subject = Sb::Fits,
        .button = 4,
        .caption = u"Voorkeuren Passingen.",
        .top = 2800,
        .chapter = C::PreferredFits,
        .screen = Screen::Tables,
        .setUp = SetUp::TablesForm,
        .kind = RowKind::Follower,
        .topic = T::IsoFits,
        .description = {.x = 3800, .y = 2890, .text = u"Welke passing waar/wanneer toe te passen."},
    },
    {
        .subject = Sb::Fits,
        .button = 5,
        .caption = u"Bepaling Grensmaten.",
        .top = 3800,
        .chapter = C::FitCalculator,
        .screen = Screen::Tables,
        .setUp = SetUp::TablesForm,
        .kind = RowKind::Follower,
        .topic = T::IsoFits,
        .description = {.x = 3800, .y = 3890, .text = u"Bepaling Grensmaten Tolerantie en Speling."},
    },
    {
        .subject = Sb::Fits,
        .button = 9,
        .caption = u"Passing Tabellen.",
        .top = 4800,
        .chapter = C::IsoFitsTables,
        .screen = Screen::Lesson,
        .setUp = SetUp::FitTables,
        .kind = RowKind::Follower,
        .topic = T::IsoFits,
        .description = {.x = 3800, .y = 4890, .text = u"Tabellen met ISO-grensmaatafwijkingen."},
    },
}};

// In the order of the main menu's rows.
constexpr std::array<Subject, 5> kSubjects {{
    {Sb::Turning, u"Hoofddraaien", u"Draaien", u"D R A A I E N.  ", false},
    {Sb::Milling, u"hoofdfrezen", u"Frezen", u"F R E Z E N.  ", true},
    {Sb::DrillingReaming, u"hoofdboren", u"Boren en Ruimen", u"B O R E N  en  R U I M E N.  ", false},
    {Sb::Threads, u"hoofdschroefdraad", u"Schroefdraad", u"S C H R O E F D R A A D.    ", false},
    {Sb::Fits, u"hoofdpassingen", u"Passingen", u"I S O - P A S S I N G S T E L S E L  ", true},
}};

// The first five rows repeat kSubjects' first two strings in the same order; the sixth, captioned
// Behaalde Cijfers, has Sb::None, for which subject() finds nothing and subMenuLayout returns no
// settings.
constexpr std::array<MainMenuRow, kMainMenuRowCount> kMainMenuRows {{
    {u"Hoofddraaien", u"Draaien", Sb::Turning},
    {u"hoofdfrezen", u"Frezen", Sb::Milling},
    {u"hoofdboren", u"Boren en Ruimen", Sb::DrillingReaming},
    {u"hoofdschroefdraad", u"Schroefdraad", Sb::Threads},
    {u"hoofdpassingen", u"Passingen", Sb::Fits},
    {u"hoorfdruwheid", u"Behaalde Cijfers", Sb::None},
}};

// The order in which a subject sets its lesson buttons.
constexpr std::array<int, 7> kUsualOrder {1, 2, 3, 4, 5, 6, 9};
// Used by subjects whose sixLast flag is set, Milling and Fits: button 6 comes after 9. Neither
// has a button 6 row, so for them only the hidden setting moves to the end.
constexpr std::array<int, 7> kSixLastOrder {1, 2, 3, 4, 5, 9, 6};

// A footer button that every submenu shows with the same caption and position.
struct FixedButton {
    int button;
    QStringView caption;
    // Left and top are in the same units as a lesson row's top.
    int left;
    int top;
};
// Appended after the lesson buttons of every known subject, both at top 6500.
constexpr std::array<FixedButton, 2> kFooterButtons {{
    {7, u"Help", 6960, 6500},
    {8, u"Hoofdmenu", 7920, 6500},
}};

} // namespace

// The catalogue in table order; the span points into the constant table.
std::span<const LessonEntry> lessonCatalogue() { return kCatalogue; }

// Copies the subject's rows in catalogue order, so they come out top to bottom as written; a
// subject with no rows gives an empty vector.
std::vector<LessonEntry> lessonsOf(state::Subject subject)
{
    std::vector<LessonEntry> rows;
    std::copy_if(kCatalogue.begin(), kCatalogue.end(), std::back_inserter(rows),
        [subject](const LessonEntry& e) { return e.subject == subject; });
    return rows;
}

// Returns the first row with the chapter, so chapters listed under several subjects resolve to the
// earliest: VdnDiagram gives Turning's button 9 row (top 5000), CuttingSpeedTable Turning's button
// 5 row and TapDrillSizes DrillingReaming's button 6 row. nullptr when no row has the chapter.
const LessonEntry* catalogueRow(state::ChapterId chapter)
{
    for (const LessonEntry& e : kCatalogue)
        if (e.chapter == chapter)
            return &e;
    return nullptr;
}

std::span<const Subject> subjects() { return kSubjects; }

// First subject with the key, or nullptr; Sb::None, used by the main menu's last row, finds none.
const Subject* subject(state::Subject key)
{
    for (const Subject& s : kSubjects)
        if (s.key == key)
            return &s;
    return nullptr;
}

// The main menu's rows in display order.
std::span<const MainMenuRow> mainMenuRows() { return kMainMenuRows; }

// Yields one setting per button in the subject's order and then the two footer buttons, nine for
// any known subject: present buttons shown with their caption, left kLessonButtonLeft and their
// own top; missing ones with both flags false, no caption and position 0, 0.
std::vector<ButtonSetting> subMenuLayout(state::Subject subject)
{
    std::vector<ButtonSetting> settings;
    const Subject* s = menus::subject(subject);
    // An unknown subject, such as Sb::None, gets an empty list rather than nine hidden buttons.
    if (!s)
        return settings;
    const auto rows = lessonsOf(subject);
    // Milling gives: 1 at top 1200, 2 hidden, 3 at 1800, 4 at 2800, 5 at 3800, 9 at 4800, 6
    // hidden, then 7 and 8.
    const auto& order = s->sixLast ? kSixLastOrder : kUsualOrder;
    for (int button : order) {
        // Takes the first row with the button number, so a second row of one subject with the same
        // number would never be shown.
        auto row
            = std::find_if(rows.begin(), rows.end(), [button](const LessonEntry& e) { return e.button == button; });
        // No row for this button, e.g. Turning's button 2: the setting is still added, so the list
        // length does not depend on the subject.
        if (row == rows.end())
            settings.push_back({button, false, false, {}, 0, 0});
        else
            settings.push_back({button, true, true, row->caption, kLessonButtonLeft, row->top});
    }
    // Footer settings come last, after all seven ordered lesson buttons.
    for (const auto& b : kFooterButtons)
        settings.push_back({b.button, true, true, b.caption, b.left, b.top});
    return settings;
}

// Frames by button number; the third number is one less than the button in every case, while the
// first two depend on the kind: 7 and 8 get the smaller footer frames, 9 gets {2535, 495} and the
// rest {2500, 495}.
ButtonFrame subMenuButtonFrame(int button)
{
    switch (button) {
    case 7:
        return {975, 375, 6};
    case 8:
        return {1455, 375, 7};
    case 9:
        return {2535, 495, 8};
    default:
        // Any other number, including 1 to 6 and numbers no menu uses, gets the lesson button
        // frame unchecked: button 4 gives {2500, 495, 3}, button 0 gives a third value of -1.
        return {2500, 495, button - 1};
    }
}

} // namespace menus
