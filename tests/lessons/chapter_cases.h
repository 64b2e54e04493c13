#pragma once
// Every chapter a pupil can read, taken from the program's own tables
// rather than from a list in a test: each row of the lesson catalogue that
// is a chapter (its subject and button open it, its screen shows it), with
// the chapter table's row that hands it over to its quiz. A new chapter
// with its row and its sub-menu button is walked without a test's edit.
#include "menus/catalogue.h"
#include "viewer/chapter_table.h"

#include <QString>

#include <string>
#include <vector>

namespace lessons_test {

struct ChapterCase {
    const menus::LessonEntry* entry;
    // The row whose hand-over page opens the quiz (milling's second row);
    // null when the chapter table has none for the button's chapter.
    const viewer::ChapterRow* handOver;
    // The button's caption in letters and digits only, a test's name.
    std::string name;

    int subject() const { return state::subjectNumber(entry->subject); }
    int button() const { return entry->button; }
    state::ChapterId chapter() const { return entry->chapter; }
};

inline std::vector<ChapterCase> everyChapter()
{
    std::vector<ChapterCase> cases;
    for (const menus::LessonEntry& entry : menus::lessonCatalogue()) {
        if (!entry.isChapter())
            continue;
        const viewer::ChapterRow* row = entry.screen == menus::Screen::Speed ? viewer::speedChapterRow(entry.chapter)
                                                                             : viewer::chapterOf(entry.chapter);
        QString name = entry.caption.toString();
        name.removeIf([](QChar c) { return !(c.isLetterOrNumber() && c.unicode() < 128); });
        cases.push_back({&entry, row, name.toStdString()});
    }
    return cases;
}

} // namespace lessons_test
