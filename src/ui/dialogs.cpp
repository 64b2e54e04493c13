#include "ui/dialogs.h"

#include "ui/dispatcher.h"

#include <QInputDialog>
#include <QPushButton>
#include <QtGlobal>

namespace ui {

namespace {
constexpr int kButtonBits = 7;
constexpr int kIconBits = 0x70;
constexpr int kSecondDefault = 256;
constexpr int kSystemModal = 4096;

const QString kOk = QStringLiteral("OK");
const QString kCancel = QStringLiteral("Annuleren");
const QString kYes = QStringLiteral("Ja");
const QString kNo = QStringLiteral("Nee");
} // namespace

MsgBoxLayout msgBoxLayout(int style)
{
    Q_ASSERT_X((style & ~(kButtonBits | kIconBits | kSecondDefault | kSystemModal)) == 0, "msgBox",
               "unknown style bits");
    MsgBoxLayout l;
    switch (style & kButtonBits) {
    case 1:
        l.buttons = {{kOk, AnswerOk}, {kCancel, AnswerCancel}};
        l.escapeAnswer = AnswerCancel;
        break;
    case 4:
        l.buttons = {{kYes, AnswerYes}, {kNo, AnswerNo}};
        break;
    default:
        Q_ASSERT_X((style & kButtonBits) == 0, "msgBox", "unsupported buttons");
        l.buttons = {{kOk, AnswerOk}};
        l.escapeAnswer = AnswerOk;
    }
    switch (style & kIconBits) {
    case 16: l.icon = QMessageBox::Critical; break;
    case 32: l.icon = QMessageBox::Question; break;
    case 48: l.icon = QMessageBox::Warning; break;
    case 64: l.icon = QMessageBox::Information; break;
    default: l.icon = QMessageBox::NoIcon;
    }
    if ((style & kSecondDefault) && l.buttons.size() > 1)
        l.defaultButton = 1;
    return l;
}

QString messageLines(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') {
            out += c;
            continue;
        }
        out += u'\n';
        // CR LF and LF CR are one break; CR CR or LF LF are two.
        if (i + 1 < text.size()) {
            const QChar next = text.at(i + 1);
            if ((next == u'\r' || next == u'\n') && next != c)
                ++i;
        }
    }
    return out;
}

QString boxTitle(const QString& title) { return title.isEmpty() ? kProgramTitle : title; }

int Dialogs::msgBox(const QString& text, int style, const QString& title)
{
    Q_ASSERT_X(!inPaintEvent(), "msgBox", "message box inside a paint event");
    const MsgBoxLayout layout = msgBoxLayout(style);
    QMessageBox box(parent_);
    box.setWindowTitle(boxTitle(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(messageLines(text));
    box.setIcon(layout.icon);
    box.setWindowModality(Qt::ApplicationModal);
    std::vector<QPushButton*> buttons;
    for (const auto& b : layout.buttons) {
        // Roles that Qt never takes for Esc, so a Yes/No box must be answered.
        const auto role = b.answer == AnswerOk       ? QMessageBox::AcceptRole
                          : b.answer == AnswerCancel ? QMessageBox::RejectRole
                                                     : QMessageBox::ActionRole;
        buttons.push_back(box.addButton(b.label, role));
    }
    box.setDefaultButton(buttons[layout.defaultButton]);
    if (layout.escapeAnswer) {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (layout.buttons[i].answer == *layout.escapeAnswer)
                box.setEscapeButton(buttons[i]);
    }
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return layout.buttons[i].answer;
    return layout.escapeAnswer.value_or(layout.buttons.back().answer);
}

std::optional<QString> Dialogs::inputBox(const QString& prompt, const QString& title,
                                         const QString& defaultText)
{
    Q_ASSERT_X(!inPaintEvent(), "inputBox", "input box inside a paint event");
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(boxTitle(title));
    dialog.setLabelText(messageLines(prompt));
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(kOk);
    dialog.setCancelButtonText(kCancel);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace ui
