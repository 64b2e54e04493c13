#pragma once
// The review panel of the quiz screen: for a wrongly answered question the
// answer the pupil gave and, for each of the bank's answers a, b and c, its
// verdict with the lines that say why, beside the picture of the tool the
// question is about. One renderer draws every topic from the topic's table;
// the tables hold nothing but constant texts, pictures and positions.
//
// Order of drawing: the previous picture hidden when the question changed,
// the blanking of the question area (reprinted questions only), the grey
// panel with its bars and sunken frame, the heading with the given letter,
// the picture of a new question, the three answer blocks, and the reprinted
// question for the questions whose quiz page carries a table or diagram.
#include "content/explanations.h"
#include "quiz/quiz_screen.h"

#include <QStringView>

namespace ui {
class Canvas;
class PictureBox;
} // namespace ui

namespace quiz {

// What the review does with questionPicture. The renderer drops the screen's next
// repaint before every hide and show; a test can watch the order of the
// changes.
class PictureSlot {
public:
    virtual bool visible() const = 0;
    virtual void hide() = 0;
    virtual void load(QStringView file) = 0;
    virtual void place(double left, double top) = 0;
    virtual void setWidth(double width) = 0;
    virtual void show() = 0;

protected:
    ~PictureSlot() = default;
};

// questionPicture itself.
class PictureBoxSlot final : public PictureSlot {
public:
    explicit PictureBoxSlot(ui::PictureBox& box)
        : box_(box)
    {
    }
    bool visible() const override;
    void hide() override;
    void load(QStringView file) override;
    void place(double left, double top) override;
    void setWidth(double width) override;
    void show() override;

private:
    ui::PictureBox& box_;
};

// Prints a line at the current position in `textSize`, with its raised "2"
// (the square of N/mm2) 45 twips higher in the line's raised size. Returns
// how far the position was left raised: a "2" that ends its line stays up
// until the next move down.
double printSquaredLine(ui::Canvas& c, const content::ExplanationLine& line, double textSize);

// Draws the panel of questionNumber of the topic on the quiz screen, with the
// picture changes going through `picture`.
void drawExplanation(QuizScreen& screen, state::QuizTopic topic, PictureSlot& picture);

// The review-panel entries of the dispatch table: each topic gets
// its member, every other field of the table stays as it is.
TopicTable withExplanations(TopicTable table);

} // namespace quiz
