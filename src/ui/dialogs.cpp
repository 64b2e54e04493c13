#include "ui/dialogs.h"

#include "ui/dispatcher.h"
#include "ui/fonts.h"
#include "ui/screen.h"
#include "ui/stage.h"
#include "ui/ui_texts.h"

#include "platform/text_parts.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace ui {

namespace {
constexpr int kButtonBits = 7;
constexpr int kIconBits = 0x70;
constexpr int kSecondDefault = 256;
constexpr int kSelectableText = platform::MsgBox::SelectableText;
constexpr int kSystemModal = 4096;

const QString kOk = texts::kOkCaption.toString();
const QString kCancel = texts::kCancelCaption.toString();
const QString kYes = texts::kYesCaption.toString();
const QString kNo = texts::kNoCaption.toString();
} // namespace

MsgBoxLayout msgBoxLayout(int style)
{
    Q_ASSERT_X((style & ~(kButtonBits | kIconBits | kSecondDefault | kSystemModal | kSelectableText)) == 0, "msgBox",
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
    case 16:
        l.icon = QMessageBox::Critical;
        break;
    case 32:
        l.icon = QMessageBox::Question;
        break;
    case 48:
        l.icon = QMessageBox::Warning;
        break;
    case 64:
        l.icon = QMessageBox::Information;
        break;
    default:
        l.icon = QMessageBox::NoIcon;
    }
    if ((style & kSecondDefault) && l.buttons.size() > 1)
        l.defaultButton = 1;
    l.selectableText = (style & kSelectableText) != 0;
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

QMargins frameAllowance(double zoom)
{
    const int border = static_cast<int>(std::lround(4 * zoom));
    return QMargins(border, static_cast<int>(std::lround(30 * zoom)), border, border);
}

QPoint placeClearOf(const QRect& window, const QSize& box, const QRect& keepClear)
{
    const int middleX = window.left() + (window.width() - box.width()) / 2;
    const int middleY = window.top() + (window.height() - box.height()) / 2;
    const QPoint beside[] = {
        {middleX, keepClear.bottom() + 1},
        {middleX, keepClear.top() - box.height()},
        {keepClear.right() + 1, middleY},
        {keepClear.left() - box.width(), middleY},
    };
    for (const QPoint& at : beside)
        if (window.contains(QRect(at, box)))
            return at;
    // Moved into the window: where the box is larger than the window, its
    // title and first lines stay in it.
    const auto intoWindow = [&](QPoint at) {
        at.setX(std::max(window.left(), std::min(at.x(), window.right() + 1 - box.width())));
        at.setY(std::max(window.top(), std::min(at.y(), window.bottom() + 1 - box.height())));
        return at;
    };
    const auto covered = [&](const QPoint& at) {
        const QRect over = QRect(at, box) & keepClear;
        return qint64(over.width()) * over.height();
    };
    QPoint best = intoWindow(beside[0]);
    for (const QPoint& at : beside) {
        const QPoint moved = intoWindow(at);
        if (covered(moved) < covered(best))
            best = moved;
    }
    return best;
}

QFont messageFont(double zoom)
{
    return Fonts::controlFont(QStringLiteral("MS Sans Serif"), 8.25, false, 1 << 20, zoom);
}

namespace {

QStyle::StandardPixmap iconPixmap(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question:
        return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

// The style's icon at `side` pixels. An icon never gives a pixmap larger
// than its largest drawing, so a large stage gets that one enlarged.
QPixmap iconAt(const QStyle& style, QStyle::StandardPixmap which, int side)
{
    const QPixmap drawn = style.standardIcon(which).pixmap(side, side);
    if (drawn.isNull() || drawn.width() >= side)
        return drawn;
    return drawn.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// How far the ink of `text`'s lines reaches past the room `width` pixels
// wide that the box gives them, drawn in `font` as the box draws them on a
// device of `dpi` dots per inch: a line that starts with a j hooks a pixel
// left of its start. The box's text area is widened by as much, so that no
// line loses a pixel at its sides. Where the text is wrapped (`wrapped`),
// any word may start or end a line, and the room a word ends is its own:
// each word is drawn alone.
QMargins inkOverhang(const QString& text, const QFont& font, int dpi, int width, bool wrapped)
{
    const QFontMetrics fm(font);
    const int margin = fm.height();
    constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextDontClip;
    int left = 0;
    int right = 0;
    // Draws `lines` in a room `advance` pixels wide, a margin around it, and
    // reads how far the ink reaches past the room's start and past `end`.
    const auto measure = [&](const QString& lines, int advance, int lineCount, int end) {
        QImage drawn(advance + 2 * margin, lineCount * (fm.lineSpacing() + 1) + 2 * margin, QImage::Format_RGB32);
        drawn.setDotsPerMeterX(qRound(dpi / 0.0254));
        drawn.setDotsPerMeterY(qRound(dpi / 0.0254));
        drawn.fill(Qt::white);
        {
            QPainter painter(&drawn);
            painter.setFont(font);
            painter.setPen(Qt::black);
            const QRect room(margin, margin, advance, drawn.height() - 2 * margin);
            painter.drawText(room, flags, lines);
        }
        // Only ink left of the room or right of its end counts: each row is
        // read from its two sides inwards, up to the room's edges.
        const int across = drawn.width();
        const auto inked = [](QRgb pixel) { return (pixel & RGB_MASK) != 0xffffff; };
        for (int y = 0; y < drawn.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
            for (int x = 0; x < std::min(margin, across); ++x)
                if (inked(row[x])) {
                    left = std::max(left, margin - x);
                    break;
                }
            for (int x = across - 1; x >= std::max(end, 0); --x)
                if (inked(row[x])) {
                    right = std::max(right, x + 1 - end);
                    break;
                }
        }
    };
    if (!wrapped) {
        if (!text.trimmed().isEmpty())
            measure(text, width, int(text.count(u'\n')) + 1, margin + width);
        return QMargins(left, 0, right, 0);
    }
    for (const QString& word : platform::partsBetween(text, platform::kWordBlanks)) {
        const int advance = fm.boundingRect(QRect(), Qt::TextExpandTabs, word).width();
        measure(word, advance, 1, margin + advance);
    }
    return QMargins(left, 0, right, 0);
}

// The label of a box: its plain text on the box's lines, its sides widened
// by as far as the ink of its lines reaches past them (inkOverhang). The
// toolkit measures a label's text anew whenever its margins or its style
// change, laying a long text out three times for each measure; this one is
// measured once, before it is widened, and a text on its own lines only
// grows by its margins. A wrapped text is measured by the toolkit, as its
// height depends on its width.
class BoxLabel : public QLabel {
public:
    BoxLabel(const QString& text, QWidget* parent)
        : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setText(text);
    }

    // Widens the label's sides by as far as the ink of its lines reaches
    // past them, each on its own line.
    void widenForInk()
    {
        const QSize hint = QLabel::sizeHint();
        const QMargins ink = inkOverhang(text(), font(), logicalDpiY(), hint.width(), false);
        const QSize grown(ink.left() + ink.right(), ink.top() + ink.bottom());
        const QSize least = QLabel::minimumSizeHint() + grown;
        setContentsMargins(ink);
        hints_ = {hint + grown, least};
    }
    // Wraps the text between words in `width` pixels, its sides widened for
    // the ink of any word that may start or end a line.
    void wrapForInk(int width)
    {
        const QMargins ink = inkOverhang(text(), font(), logicalDpiY(), 0, true);
        hints_.reset();
        setWordWrap(true);
        setContentsMargins(ink);
        setFixedWidth(width);
    }

    QSize sizeHint() const override { return hints_ ? hints_->first : QLabel::sizeHint(); }
    QSize minimumSizeHint() const override { return hints_ ? hints_->second : QLabel::minimumSizeHint(); }

private:
    std::optional<std::pair<QSize, QSize>> hints_;
};

// The text of a box that names a path, selectable and copied as given. It
// looks like a label: no frame, no scroll bars, the box's background. On
// one line per line of the text where the widest fits in `room` pixels;
// else `room` pixels wide and wrapped between words where it can and
// inside a word (a folder name wider than the box) where it must. As high
// as its lines.
QTextEdit* selectableText(QWidget* box, const QString& text, int room)
{
    auto* view = new QTextEdit(box);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->viewport()->setAutoFillBackground(false);
    view->setAutoFillBackground(false);
    QPalette palette = view->palette();
    palette.setBrush(QPalette::Text, palette.brush(QPalette::WindowText));
    view->setPalette(palette);
    view->setReadOnly(true);
    view->setUndoRedoEnabled(false);
    view->setAcceptRichText(false);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse);
    view->setFocusPolicy(Qt::ClickFocus);
    view->document()->setDocumentMargin(0);
    view->document()->setDefaultFont(box->font());
    view->setLineWrapMode(QTextEdit::NoWrap);
    view->setPlainText(text);
    auto keepInk = [view, &text](int width, bool wrapped) {
        const QMargins ink = inkOverhang(text, view->document()->defaultFont(), view->logicalDpiY(), width, wrapped);
        QTextFrameFormat frame = view->document()->rootFrame()->frameFormat();
        frame.setLeftMargin(ink.left());
        frame.setRightMargin(ink.right());
        view->document()->rootFrame()->setFrameFormat(frame);
    };
    keepInk(static_cast<int>(std::ceil(view->document()->idealWidth())), false);
    int width = static_cast<int>(std::ceil(view->document()->idealWidth()));
    if (width > room) {
        width = room;
        keepInk(0, true);
        view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        view->setLineWrapMode(QTextEdit::FixedPixelWidth);
        view->setLineWrapColumnOrWidth(width);
    }
    view->setFixedSize(width, static_cast<int>(std::ceil(view->document()->size().height())));
    return view;
}

} // namespace

MessageDialog::MessageDialog(
    QWidget* parent, const QString& text, int style, const QString& title, double zoom, int maxWidthPx)
    : QDialog(parent)
    , layout_(msgBoxLayout(style))
{
    setWindowTitle(boxTitle(title));
    setWindowModality(Qt::ApplicationModal);
    setFont(messageFont(zoom));
    const int gap = static_cast<int>(std::lround(12 * zoom));

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(gap, gap, gap, gap);
    rows->setSpacing(gap);
    auto* top = new QHBoxLayout;
    top->setSpacing(gap);
    int iconWidth = 0;
    if (layout_.icon != QMessageBox::NoIcon) {
        const int side = static_cast<int>(std::lround(32 * zoom));
        auto* icon = new QLabel(this);
        icon->setPixmap(iconAt(*QWidget::style(), iconPixmap(layout_.icon), side));
        icon->setAlignment(Qt::AlignTop);
        top->addWidget(icon);
        iconWidth = side + gap;
    }
    // The program breaks its own lines: the box is as wide as its longest
    // line, and only a line wider than the stage is wrapped.
    const int room = std::max(1, maxWidthPx - iconWidth - 2 * gap);
    if (layout_.selectableText) {
        // What the program says about a file or folder names a path that an
        // administrator must not have to retype: that text can be selected
        // and copied. A path names folders whose names may each be wider
        // than the box: a label wraps only between words and would cut such
        // a name off.
        view_ = selectableText(this, messageLines(text), room);
        top->addWidget(view_, 1, view_->lineWrapMode() == QTextEdit::NoWrap ? Qt::AlignVCenter : Qt::AlignTop);
    } else {
        auto* label = new BoxLabel(messageLines(text), this);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->widenForInk();
        if (label->sizeHint().width() > room)
            label->wrapForInk(room);
        top->addWidget(label, 1);
        label_ = label;
    }
    rows->addLayout(top);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    for (size_t i = 0; i < layout_.buttons.size(); ++i) {
        auto* b = new QPushButton(layout_.buttons[i].label, this);
        b->setAutoDefault(false);
        const int answer = layout_.buttons[i].answer;
        connect(b, &QPushButton::clicked, this, [this, answer] {
            answer_ = answer;
            accept();
        });
        buttonRow->addWidget(b);
        buttons_.push_back(b);
    }
    buttonRow->addStretch(1);
    rows->addLayout(buttonRow);
    buttons_[layout_.defaultButton]->setDefault(true);
    buttons_[layout_.defaultButton]->setFocus();
    rows->setSizeConstraint(QLayout::SetFixedSize);
}

void MessageDialog::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // A Yes/No box must be answered; the others take their escape answer.
        if (layout_.escapeAnswer) {
            answer_ = *layout_.escapeAnswer;
            accept();
        }
        return;
    }
    QDialog::keyPressEvent(e);
}

void MessageDialog::closeEvent(QCloseEvent* e)
{
    if (!layout_.escapeAnswer && answer_ == 0) {
        e->ignore();
        return;
    }
    if (answer_ == 0)
        answer_ = *layout_.escapeAnswer;
    QDialog::closeEvent(e);
}

QWidget* Dialogs::parent() const { return stage_ ? stage_->backdrop() : nullptr; }

double Dialogs::zoom() const { return stage_ ? stage_->zoom() : 1.0; }

int Dialogs::maxWidthPx() const { return static_cast<int>(std::floor(640 * zoom())); }

void Dialogs::centre(QDialog& box) const
{
    box.adjustSize();
    if (stage_) {
        const QRect area = stage_->displayArea();
        box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
    }
}

void Dialogs::place(QDialog& box, const QRect& keepClear) const
{
    if (!stage_ || keepClear.isNull()) {
        centre(box);
        return;
    }
    box.adjustSize();
    // A window's position is its frame's; the frame is the platform's where
    // it already gave one, and at least the allowance.
    const QRect frame = box.frameGeometry();
    const QRect inside = box.geometry();
    const QMargins given(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
        frame.bottom() - inside.bottom());
    const QMargins allowed = frameAllowance(zoom());
    const QMargins around(std::max(given.left(), allowed.left()), std::max(given.top(), allowed.top()),
        std::max(given.right(), allowed.right()), std::max(given.bottom(), allowed.bottom()));
    const QRect window = stage_->stageArea();
    const QRect clear = deviceRectAt(keepClear, zoom()).translated(window.topLeft());
    box.move(placeClearOf(window, box.size().grownBy(around), clear));
}

int Dialogs::msgBox(const QString& text, int style, const QString& title, const QRect& keepClear)
{
    Q_ASSERT_X(!inPaintEvent(), "msgBox", "message box inside a paint event");
    MessageDialog box(parent(), text, style, title, zoom(), maxWidthPx());
    place(box, keepClear);
    box.exec();
    const MsgBoxLayout layout = msgBoxLayout(style);
    if (box.answer() != 0)
        return box.answer();
    return layout.escapeAnswer.value_or(layout.buttons.back().answer);
}

std::optional<QString> Dialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    Q_ASSERT_X(!inPaintEvent(), "inputBox", "input box inside a paint event");
    QDialog dialog(parent());
    dialog.setWindowTitle(boxTitle(title));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setFont(messageFont(zoom()));
    const int gap = static_cast<int>(std::lround(12 * zoom()));
    auto* rows = new QVBoxLayout(&dialog);
    rows->setContentsMargins(gap, gap, gap, gap);
    rows->setSpacing(gap);
    auto* label = new BoxLabel(messageLines(prompt), &dialog);
    label->widenForInk();
    rows->addWidget(label);
    auto* edit = new QLineEdit(defaultText, &dialog);
    rows->addWidget(edit);
    // The same plain "OK" and "Annuleren" as the message boxes, no icons.
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    auto* ok = new QPushButton(kOk, &dialog);
    auto* cancel = new QPushButton(kCancel, &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);
    buttonRow->addStretch(1);
    rows->addLayout(buttonRow);
    rows->setSizeConstraint(QLayout::SetFixedSize);
    edit->setFocus();
    centre(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return edit->text();
}

} // namespace ui
