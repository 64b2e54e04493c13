#pragma once
// The "Help" button of the cutting-speed screen: one message per table
// chapter, one per page in the two lessons, as a data table. Two pages also
// draw a pointer once the message is closed.
#include "state/keys.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace speed {

// What a help message depends on besides the chapter and the page.
struct HelpChoices {
    int roughFinish = 0; // cutting-speed lesson: 0 roughing, 1 finishing
    int toolMaterial = 0; // 0 high-speed steel, 1 carbide
    int hScroll = 0; // Vdn lesson: the diameter line's position
    int vScroll = 0; // and the speed line's
};

enum class HelpDrawing { None, RedArrow, BluePath };

struct HelpMessage {
    QString title; // empty: the program's own title
    int style = 0;
    QStringList lines;
    bool endsWithBreak = false;
    HelpDrawing drawing = HelpDrawing::None;
    // The lines joined by carriage return and line feed.
    QString text() const;
};

// The message of the chapter open on the screen, on `page` of a lesson.
HelpMessage speedHelp(state::ChapterId chapter, int page, const HelpChoices& choices);

// Vdn lesson, the third exercise: the diameter line on 20 mm and the speed
// line on 80 m/min. The lesson's own check and the page's help judge by
// this one function.
bool judgeVdnExercise3(int h, int v);

} // namespace speed
