#include "ui/hand_over.h"

#include "ui/dispatcher.h"
#include "ui/screen.h"
#include "ui/screen_intents.h"
#include "ui/stage.h"

namespace ui {

void toQuiz(Screen& from, int topic)
{
    from.hide();
    doEvents();
    Stage* stage = from.stage();
    stage->intent<QuizIntents>().startQuiz(topic);
    stage->screen(ScreenId::Quiz)->show();
}

} // namespace ui
