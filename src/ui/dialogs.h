#pragma once
// Message box and input box on Qt, with the classic style numbers and
// answers (see platform::DialogService). The mapping from a style number to
// what the box shows is a plain function, so it can be checked without
// opening a window.
#include "platform/services.h"

#include <QDialog>
#include <QFont>
#include <QMargins>
#include <QMessageBox>
#include <QString>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

namespace ui {

inline const QString kProgramTitle = QStringLiteral("KORVANEX");

enum Answer { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

struct MsgBoxLayout {
    struct Button {
        QString label;
        int answer;
        bool operator==(const Button&) const = default;
    };
    std::vector<Button> buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int defaultButton = 0; // index into buttons
    std::optional<int> escapeAnswer; // Esc and the close button; none on Yes/No
    bool selectableText = false; // the text can be selected and copied
};

// Buttons 0 OK, 1 OK and Cancel, 4 Yes and No; icons 16 critical,
// 32 question, 48 exclamation, 64 information; 256 second button default;
// 4096 system modal (every box is modal to the program); MsgBox::SelectableText
// lets the text be selected and copied.
MsgBoxLayout msgBoxLayout(int style);

// Each CR LF, LF CR, lone CR or lone LF becomes one line break ("\n").
QString messageLines(const QString& text);

// The title a box shows: its own, or the program's when it has none.
QString boxTitle(const QString& title);

// The room the window manager's frame takes around a box, at a zoom: a
// title bar above and a thin border on the other sides. A box is placed
// before it is shown, when no platform has told its frame yet, so a box
// that must keep clear of part of the screen allows this much; where the
// platform does tell a frame, the larger of the two counts on each side.
QMargins frameAllowance(double zoom);

// Where a box of `box` pixels, its frame included, stands within `window`
// covering nothing of `keepClear`: below it, else above it, else right of
// it, else left of it, whichever of these first lies wholly within the
// window; along the other axis it stands in the middle of the window, as
// every box does. Where none of them fits, the one of them that covers
// least of `keepClear`, moved into the window as far as it goes (its top
// and left in the window where it is larger). Returns the top-left corner
// of the box's frame.
QPoint placeClearOf(const QRect& window, const QSize& box, const QRect& keepClear);

// The message font at a zoom: the screens' MS Sans Serif at 8.25 points,
// enlarged with the stage.
QFont messageFont(double zoom);

// The program's message box: its text in lines exactly as the program breaks
// them (no line is wrapped unless it is wider than the stage), the buttons
// of its style, and the style's icon. Shown by Dialogs::msgBox; made on its
// own so its layout can be checked without running it.
//
// The text stands in a label, except in a box whose text can be selected
// (one that names a path). That text stands in a read-only text view that
// looks like the label; where a line is wider than the stage it wraps at
// word boundaries and, where a single word is too wide, inside the word: a
// folder or file name can be wider than the box by itself, and a label
// would cut it off at the box's edge. So the whole path is shown while the
// text itself (and what is copied from it) stays as given.
class MessageDialog : public QDialog {
public:
    MessageDialog(QWidget* parent, const QString& text, int style, const QString& title, double zoom, int maxWidthPx);

    int answer() const { return answer_; }
    // The label holding the text, or nullptr when the text is in textView().
    QLabel* textLabel() const { return label_; }
    // The text view of a box whose text can be selected, else nullptr.
    QTextEdit* textView() const { return view_; }
    const std::vector<QPushButton*>& buttons() const { return buttons_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    MsgBoxLayout layout_;
    QLabel* label_ = nullptr;
    QTextEdit* view_ = nullptr;
    std::vector<QPushButton*> buttons_;
    int answer_ = 0;
};

class Stage;

class Dialogs : public platform::DialogService {
public:
    Dialogs() = default;
    // Boxes are centred on the display the stage's backdrop covers and
    // follow the stage's zoom, the boxes shown before the first screen too.
    // A box asked to keep clear of part of the stage stands beside it, on
    // the stage (placeClearOf).
    void setStage(const Stage* stage) { stage_ = stage; }

    int msgBox(const QString& text, int style = 0, const QString& title = {}, const QRect& keepClear = {}) override;
    std::optional<QString> inputBox(
        const QString& prompt, const QString& title = {}, const QString& defaultText = {}) override;

private:
    QWidget* parent() const;
    double zoom() const;
    int maxWidthPx() const;
    void centre(QDialog& box) const;
    // Beside `keepClear` (the stage's own pixels), else centred.
    void place(QDialog& box, const QRect& keepClear) const;

    const Stage* stage_ = nullptr;
};

} // namespace ui
