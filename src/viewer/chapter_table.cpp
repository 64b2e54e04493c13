#include "viewer/chapter_table.h"

#include <array>

namespace viewer {

namespace {

using S = SummaryKind;
using H = HandOverKind;
using T = state::QuizTopic;
constexpr int kAllThreePictures = FirstPictureBit | SecondPictureBit | ThirdPictureBit;

// procedure, subject, lesson, pages (first, last forward, last back),
// summary, hand-over, topic, wipe range, no forward wipe on, no back wipe
// onto, no wipe coming from, leave lines and title, summary kind, heading,
// heading x, panel colour, pictures hidden, hand-over kind, panel reset,
// font and ink first, ISO box pages.
constexpr std::array<ChapterRow, 10> kChapters {{
    {u"LessonTurningTools", 1, kAnyLessonCode, 0, kLastPage, kLastPage, 9, 10, T::TurningTools, 0, kLastPage, kNone, kNone, kNone,
        u"Je hebt nog niet alles over beitels gelezen", {}, u"STOPPEN MET BEITELS?", S::OwnPage, {}, 250, 7, 0,
        H::HidePanels, true, false, kNone, kNone, kNone},
    {u"LessonMillingOne", 2, kAnyLessonCode, 0, 10, 9, kNone, kNone, T::Milling, 0, kLastPage, kNone, 9, kNone,
        u"Je hebt nog niet alles over frezen gelezen", {}, u"STOPPEN MET FREZEN?", S::Template, {}, 1000, 8, 0,
        H::ClearScreen, true, false, kNone, kNone, kNone},
    {u"LessonMillingTwo", 2, kAnyLessonCode, 10, 20, 17, 17, 18, T::Milling, kNone, kNone, kNone, kNone, kNone,
        u"Je hebt nog niet alles over frezen gelezen", {}, u"STOPPEN MET FREZEN?", S::Template,
        u"Soorten frezen - Autolock - Tegenlopend frezen.", 1000, 8, FirstPictureBit, H::ClearScreen, false, false,
        kNone, kNone, kNone},
    {u"LessonDrilling", 3, 1, 0, kLastPage, kLastPage, 16, 17, T::Drilling, 0, 15, 0, kNone, kNone,
        u"Je hebt nog niet alles over boren gelezen", {}, u"STOPPEN MET BOREN?", S::Template,
        u"Soorten boren :  Centerboor Verzinkboor Penboor Trappenboor.", 250, 8, FirstPictureBit | SecondPictureBit,
        H::ClearScreen, false, false, kNone, kNone, kNone},
    {u"LessonReaming", 3, 2, 0, kLastPage, kLastPage, 21, 22, T::Reaming, 0, 20, 0, kNone, kNone,
        u"Je hebt nog niet alles over ruimen gelezen", {}, u"STOPPEN MET BOREN?", S::Template, u"Ruimen", 250, 8,
        FirstPictureBit | SecondPictureBit, H::ClearScreen, false, false, kNone, kNone, kNone},
    {u"LessonThreads", 4, 1, 0, kLastPage, kLastPage, 32, 33, T::Threads, 1, 31, 1, kNone, kNone,
        u"Je hebt nog niet alles over schroefdraad gelezen", {}, u"STOPPEN MET SCHROEFDRAAD?", S::Template,
        u"Schroefdraad.", 250, 7, kAllThreePictures, H::ClearScreen, false, false, kNone, kNone, kNone},
    {u"LessonFasteners", 4, 2, 0, kLastPage, kLastPage, 28, 29, T::Fasteners, 1, 27, 1, kNone, kNone,
        u"Je hebt nog niet alles over bevestigings-", u"artikelen gelezen.", u"STOPPEN MET BEVESTIGINGSARTIKELEN?",
        S::Template, u"Bevestigingsartikelen.", 250, 7, kAllThreePictures, H::ClearScreen, false, false, kNone, kNone,
        kNone},
    {u"LessonTappingDieCutting", 4, 3, 0, kLastPage, kLastPage, 33, 34, T::TappingDieCutting, 1, 32, 1, kNone, kNone,
        u"Je hebt nog niet alles over tappen en snijden", u"gelezen.", u"STOPPEN MET TAPPEN en SNIJDEN?", S::Template,
        u"Tappen en Snijden.", 250, 7, kAllThreePictures, H::ClearScreen, false, false, kNone, kNone, kNone},
    {u"LessonIsoFits", 5, 13, 0, kLastPage, kLastPage, 38, 39, T::IsoFits, 1, 18, 1, kNone, 19,
        u"Je hebt nog niet alles over passingen gelezen", {}, u"STOPPEN MET PASSINGEN?", S::Template,
        u"ISO - Passingstelsel", 250, 7, kAllThreePictures, H::ClearScreen, false, true, 19, 20, 37},
    {u"LessonFitConcepts", 5, 14, 0, kLastPage, kLastPage, 46, 47, T::FitConcepts, 1, 45, 1, kNone, kNone,
        u"Je hebt nog niet alles over maatbegrippen gelezen.", {}, u"STOPPEN MET MAATBEGRIPPEN?", S::Template,
        u"Passingen.", 250, 7, kAllThreePictures, H::ClearScreen, false, false, kNone, kNone, kNone},
}};

// The cutting-speed screen's two lessons: found by procedure or lesson code,
// never by a lesson-screen step. Their summaries are ordinary pages, their
// help and leave question the screen's own.
constexpr std::array<ChapterRow, 2> kSpeedChapters {{
    {u"LessonCuttingSpeed", 0, 1, 0, kLastPage, kLastPage, 15, 16, T::CuttingSpeed, 0, kLastPage, kNone, kNone, kNone, {}, {}, {},
        S::OwnPage, {}, 0, 0, 0, H::Resume, false, false, kNone, kNone, kNone, WipeStyle::SpeedPanel, 0, 0},
    {u"LessonVdnDiagram", 0, 3, 0, kLastPage, kLastPage, 16, 17, T::VdnDiagram, 0, kLastPage, 1, kNone, kNone, {}, {}, {},
        S::OwnPage, {}, 0, 0, 0, H::Resume, false, false, kNone, kNone, kNone, WipeStyle::VdnPanel, 11, 5},
}};

bool serves(const ChapterRow& r, int subject, int lesson)
{
    return r.subject == subject && (r.lesson == kAnyLessonCode || r.lesson == lesson);
}

} // namespace

std::span<const ChapterRow> chapterTable() { return kChapters; }

const ChapterRow* chapterRow(QStringView procedure)
{
    for (const ChapterRow& r : kChapters)
        if (r.procedure == procedure)
            return &r;
    for (const ChapterRow& r : kSpeedChapters)
        if (r.procedure == procedure)
            return &r;
    return nullptr;
}

const ChapterRow* speedChapterRow(int lesson)
{
    for (const ChapterRow& r : kSpeedChapters)
        if (r.lesson == lesson)
            return &r;
    return nullptr;
}

const ChapterRow* chapterOf(int subject, int lesson)
{
    const ChapterRow* found = nullptr;
    for (const ChapterRow& r : kChapters)
        if (serves(r, subject, lesson))
            found = &r; // the last one: milling's second chapter holds its summary
    return found;
}

std::vector<const ChapterRow*> chapterCalls(int subject, int lesson, int page, Step step)
{
    std::vector<const ChapterRow*> calls;
    for (const ChapterRow& r : kChapters) {
        if (!serves(r, subject, lesson))
            continue;
        const int last = step == Step::Forward ? r.lastPageForward : r.lastPageBack;
        if (page >= r.firstPage && page <= last)
            calls.push_back(&r);
    }
    return calls;
}

WipeKind wipeFor(const ChapterRow& row, int previousPage, int currentPage)
{
    if (row.wipeFrom == kNone || currentPage < row.wipeFrom || currentPage > row.wipeTo)
        return WipeKind::None;
    if (row.noWipeComingFrom != kNone && previousPage == row.noWipeComingFrom)
        return WipeKind::None;
    if (previousPage > currentPage)
        return currentPage == row.noBackWipeOnto ? WipeKind::None : WipeKind::Back;
    if (previousPage != currentPage && currentPage != row.noForwardWipeOn)
        return WipeKind::Forward;
    return WipeKind::None;
}

} // namespace viewer
