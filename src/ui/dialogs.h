#pragma once
// Message box and input box on Qt, with the classic style numbers and
// answers (see platform::DialogService). The mapping from a style number to
// what the box shows is a plain function, so it can be checked without
// opening a window.
#include "platform/services.h"

#include <QMessageBox>
#include <QString>

#include <optional>
#include <vector>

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
    int defaultButton = 0;           // index into buttons
    std::optional<int> escapeAnswer; // Esc and the close button; none on Yes/No
};

// Buttons 0 OK, 1 OK and Cancel, 4 Yes and No; icons 16 critical,
// 32 question, 48 exclamation, 64 information; 256 second button default;
// 4096 system modal (every box is modal to the program).
MsgBoxLayout msgBoxLayout(int style);

// Each CR LF, LF CR, lone CR or lone LF becomes one line break ("\n").
QString messageLines(const QString& text);

// The title a box shows: its own, or the program's when it has none.
QString boxTitle(const QString& title);

class Dialogs : public platform::DialogService {
public:
    explicit Dialogs(QWidget* parent = nullptr)
        : parent_(parent)
    {
    }
    void setParent(QWidget* parent) { parent_ = parent; }

    int msgBox(const QString& text, int style = 0, const QString& title = {}) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title = {},
                                    const QString& defaultText = {}) override;

private:
    QWidget* parent_;
};

} // namespace ui
