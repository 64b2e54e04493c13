#pragma once
// The drilling and reaming chapters on the lesson screen, opened as their
// sub-menu buttons open them, with every picture of the two chapters known
// to the picture store at a size of its own, so that a box's picture tells
// which file it holds.
#include "state/session.h"
#include "viewer/lesson_fixture.h"

#include "lessons/tools/drilling.h"
#include "menus/lesson_preparation.h"

#include <QStringList>

#include <optional>

namespace lessons_test {

using namespace Qt::Literals::StringLiterals;

class ToolLessonTest : public viewer_test::LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        const QStringList files {u"boor.bmp"_s, u"doorblin.bmp"_s, u"boorpunt.bmp"_s, u"cilboor.bmp"_s,
            u"boorhoud.bmp"_s, u"gateblok.bmp"_s, u"centboor.bmp"_s, u"verzboor.bmp"_s, u"penboor.bmp"_s,
            u"trapboor.bmp"_s, u"ruimer.bmp"_s, u"ruimklma.bmp"_s, u"ruimklha.bmp"_s, u"ruimpunt.bmp"_s,
            u"boorruim.bmp"_s, u"ruwhboru.bmp"_s, u"taberuim.bmp"_s, u"ruirecht.bmp"_s, u"gatspgle.bmp"_s,
            u"ruiverst.bmp"_s, u"ruiverwe.bmp"_s, u"ruimconi.bmp"_s, u"kegelpen.bmp"_s};
        for (int i = 0; i < files.size(); ++i)
            pics.sizes.insert(files[i], QSize(100 + 4 * i, 40 + 2 * i));
    }

    void openChapter(state::ChapterId id, std::unique_ptr<viewer::Chapter> chapter, QStringView procedure)
    {
        viewer::ChapterRegistry::instance().add(procedure, std::move(chapter));
        state::session().subject = state::Subject::DrillingReaming;
        state::session().chapter = id;
        stage->screen(ui::ScreenId::SubMenu)->show();
        testing_support::settle();
        menus::PrepareDrillReamerPictures(*stage);
        lesson->show();
        testing_support::settle();
        trackBox(drawn);
        forget();
    }

    // The file a picture box shows: empty when hidden or empty.
    QString fileIn(int box) const
    {
        const ui::PictureBox* p = lesson->picture(box);
        if (!p->visible() || p->picture().isNull())
            return {};
        for (auto it = pics.sizes.begin(); it != pics.sizes.end(); ++it)
            if (*it == p->picture().size())
                return it.key();
        return u"?"_s;
    }
    double centreX(int box) const
    {
        const ui::PictureBox* p = lesson->picture(box);
        return p->left() + p->width() / 2;
    }
    double centreY(int box) const
    {
        const ui::PictureBox* p = lesson->picture(box);
        return p->top() + p->height() / 2;
    }

    // The title line of the info box as it stands after the records: a
    // fill over the box empties it, a line printed at its first line fills
    // it.
    void trackBox(const std::vector<ui::DrawRecord>& records)
    {
        for (const ui::DrawRecord& r : records) {
            if (r.kind == ui::DrawRecord::Clear)
                boxTitle.clear();
            if (r.kind == ui::DrawRecord::BoxFilled && r.x1 <= 230 && r.y1 <= 2430 && r.x2 >= 4270 && r.y2 >= 4840)
                boxTitle.clear();
            if (r.kind == ui::DrawRecord::Text && r.x1 == 600 && r.y1 == 2800)
                boxTitle = r.text;
        }
    }
    // Steps once and follows the info box.
    void step(ui::Control* button)
    {
        forget();
        click(button);
        trackBox(drawn);
    }
    std::optional<size_t> indexOf(const QString& text, size_t from = 0) const
    {
        for (size_t i = from; i < drawn.size(); ++i)
            if (drawn[i].kind == ui::DrawRecord::Text && drawn[i].text == text)
                return i;
        return std::nullopt;
    }
    const ui::DrawRecord* record(const QString& text) const
    {
        const auto i = indexOf(text);
        return i ? &drawn[*i] : nullptr;
    }

    QString boxTitle;
};

} // namespace lessons_test
