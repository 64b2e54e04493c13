/*
 * Keeps the list of shipped chapters in one place. registerChapters first adds every chapter's
 * redraw plan and page help, then gives the registry one instance of each chapter class under its
 * procedure name; registerChapterPages does only the first part. chapterPrintedTexts merges the
 * chapters' printed-text lists into one vector and adds the titles of the three thread chapters.
 */
#include "lessons/register.h"

#include "lessons/fits/fit_concepts.h"
#include "lessons/fits/fit_lesson_texts.h"
#include "lessons/fits/iso_fits.h"
#include "lessons/threads/fasteners.h"
#include "lessons/threads/fasteners_texts.h"
#include "lessons/threads/tapping.h"
#include "lessons/threads/tapping_texts.h"
#include "lessons/threads/threads.h"
#include "lessons/threads/threads_texts.h"
#include "lessons/tools/drilling.h"
#include "lessons/tools/milling.h"
#include "lessons/tools/reaming.h"
#include "lessons/tools/tool_lesson_texts.h"
#include "lessons/tools/tool_panels_texts.h"
#include "lessons/tools/turning_tools.h"

#include "viewer/chapter_pages.h"
#include "viewer/chapter_registry.h"

#include <memory>

namespace lessons {

void registerChapters()
{
    // Every chapter of the lesson screen comes with its own class; the
    // program registers them all before it builds a screen, after the
    // rows of the chapter table that name them.
    registerChapterPages();
    auto& registry = viewer::ChapterRegistry::instance();
    // Each string must match the chapter procedure named in the chapter table's rows; the
    // procedure name and its class name can differ, as with LessonTurningTools and TurningTools.
    registry.add(u"LessonDrilling", std::make_unique<LessonDrilling>());
    registry.add(u"LessonMillingOne", std::make_unique<LessonMillingOne>());
    registry.add(u"LessonMillingTwo", std::make_unique<LessonMillingTwo>());
    registry.add(u"LessonReaming", std::make_unique<LessonReaming>());
    registry.add(u"LessonTurningTools", std::make_unique<TurningTools>());
    registry.add(u"LessonThreads", std::make_unique<LessonThreads>());
    registry.add(u"LessonFasteners", std::make_unique<LessonFasteners>());
    registry.add(u"LessonTappingDieCutting", std::make_unique<LessonTappingDieCutting>());
    registry.add(u"LessonFitConcepts", std::make_unique<LessonFitConcepts>());
    registry.add(u"LessonIsoFits", std::make_unique<LessonIsoFits>());
}

void registerChapterPages()
{
    // In the order of the subjects, the order the page help is listed in.
    for (const viewer::ChapterPages& pages : {turningToolsPages(), millingPages(), drillingPages(), reamingPages(),
             threadsPages(), fastenersPages(), tappingPages(), isoFitsPages(), fitConceptsPages(),
             isoTableViewerPages()})
        viewer::addChapterPages(pages);
}

std::vector<ui::PrintedText> chapterPrintedTexts()
{
    std::vector<ui::PrintedText> all;
    // Each entry is a function. Its result is walked by mutable reference so that every text can
    // be moved into all instead of being copied.
    for (auto texts : {toolLessonPrintedTexts, threads::threadsPrintedTexts, fasteners::fastenersPrintedTexts,
             tapping::tappingPrintedTexts, fitLessonPrintedTexts, toolPanelPrintedTexts, turningToolsPrintedTexts,
             millingPrintedTexts})
        for (ui::PrintedText& t : texts())
            all.push_back(std::move(t));
    // The titles of the three thread chapters are built with ThreadChapter::printedTitle and added
    // after all the lists.
    for (QStringView title : {threads::titleText(), fasteners::titleText(), tapping::titleText()})
        all.push_back(ThreadChapter::printedTitle(title));
    return all;
}

} // namespace lessons
