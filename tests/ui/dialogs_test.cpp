// What a message box shows for each style number, and how its text breaks.
#include "ui/dialogs.h"
#include "ui/translations.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <cmath>

#include <gtest/gtest.h>

namespace {

using ui::MsgBoxLayout;
using B = MsgBoxLayout::Button;

struct StyleCase {
    int style;
    std::vector<B> buttons;
    QMessageBox::Icon icon;
    int defaultButton;
    std::optional<int> escape;
};

TEST(MsgBoxLayout, StyleNumbersGiveButtonsIconDefaultAndEscape)
{
    const B ok {"OK", 1}, cancel {"Annuleren", 2}, yes {"Ja", 6}, no {"Nee", 7};
    const std::vector<StyleCase> cases = {
        {0, {ok}, QMessageBox::NoIcon, 0, 1},
        {1, {ok, cancel}, QMessageBox::NoIcon, 0, 2},
        {4, {yes, no}, QMessageBox::NoIcon, 0, std::nullopt},
        {16, {ok}, QMessageBox::Critical, 0, 1},
        {33, {ok, cancel}, QMessageBox::Question, 0, 2},
        {48, {ok}, QMessageBox::Warning, 0, 1},
        {64, {ok}, QMessageBox::Information, 0, 1},
        {260, {yes, no}, QMessageBox::NoIcon, 1, std::nullopt},
        {292, {yes, no}, QMessageBox::Question, 1, std::nullopt},
        {308, {yes, no}, QMessageBox::Warning, 1, std::nullopt},
        {4096, {ok}, QMessageBox::NoIcon, 0, 1},
        {4100, {yes, no}, QMessageBox::NoIcon, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        const MsgBoxLayout l = ui::msgBoxLayout(c.style);
        EXPECT_EQ(l.buttons, c.buttons);
        EXPECT_EQ(l.icon, c.icon);
        EXPECT_EQ(l.defaultButton, c.defaultButton);
        EXPECT_EQ(l.escapeAnswer, c.escape);
    }
}

TEST(MsgBoxText, EveryKindOfLineBreakIsOneBreak)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"a\r\nb", "a\nb"},
        {"a\rb", "a\nb"},
        {"a\nb", "a\nb"},
        {"a\n\rb", "a\nb"},
        {"a\r\rb", "a\n\nb"},
        {"a\r\n\r\nb", "a\n\nb"},
        {"a\n\r\n\rb", "a\n\nb"},
        {"  ingesprongen", "  ingesprongen"},
        {"kolom\tkolom", "kolom\tkolom"},
        {"eind\r\n", "eind\n"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ui::messageLines(in), out) << in.toStdString();
}

TEST(MsgBoxTitle, NoTitleShowsTheProgramsTitle)
{
    EXPECT_EQ(ui::boxTitle(""), "KORVANEX");
    EXPECT_EQ(ui::boxTitle("Fout"), "Fout");
}

// A box that must keep clear of part of the stage stands below it, else
// above, else right, else left, in the middle of the window the other way;
// where none of those fits, the one that covers least of it.
TEST(BoxClearOf, TheFirstSideThatFitsElseTheLeastCovered)
{
    const QRect window(0, 0, 640, 480);
    const QSize box(400, 150);
    const struct {
        const char* what;
        QRect window;
        QSize box;
        QRect keepClear;
        QPoint at;
    } cases[] = {
        {"fits below", window, box, QRect(87, 168, 363, 92), {120, 260}},
        {"fits below, the window elsewhere on the display", window.translated(320, 300), box,
            QRect(87, 168, 363, 92).translated(320, 300), {440, 560}},
        {"only above fits", window, box, QRect(100, 350, 300, 100), {120, 200}},
        {"only right fits", window, box, QRect(0, 0, 200, 480), {200, 165}},
        {"only left fits", window, box, QRect(440, 0, 200, 480), {40, 165}},
        // Below covers 70 rows of it, above 50, either side 150.
        {"nothing fits: the least covered", window, box, QRect(50, 100, 540, 300), {120, 0}},
        {"wider than the window: below it, from the window's left", window, QSize(700, 200), QRect(87, 168, 363, 92),
            {0, 260}},
        {"larger than the window: at its top left", window, QSize(700, 520), QRect(87, 168, 363, 92), {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ui::placeClearOf(c.window, c.box, c.keepClear), c.at);
    }
}

} // namespace

TEST(MessageDialogLayout, TheIconIsEnlargedWithTheStage)
{
    // Critical, question, warning and information: at zoom 1 the icon is
    // 32 pixels, and it grows with the text around it.
    for (int style : {16, 32, 48, 64})
        for (double zoom : {1.0, 1.6, 2.25}) {
            SCOPED_TRACE(testing::Message() << "style " << style << " zoom " << zoom);
            ui::MessageDialog box(nullptr, QStringLiteral("Wil je stoppen met dit programma ?"), style, {}, zoom,
                static_cast<int>(640 * zoom));
            QPixmap icon;
            for (const QLabel* label : box.findChildren<QLabel*>())
                if (label != box.textLabel())
                    icon = label->pixmap();
            ASSERT_FALSE(icon.isNull());
            EXPECT_EQ(icon.size(), QSize(1, 1) * static_cast<int>(std::lround(32 * zoom)));
            // Drawn over the whole square, not a small icon in a large frame.
            const QImage img = icon.toImage();
            QRect drawn;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qAlpha(img.pixel(x, y)) > 128)
                        drawn |= QRect(x, y, 1, 1);
            EXPECT_GE(drawn.width(), img.width() * 3 / 4);
            EXPECT_GE(drawn.height(), img.height() * 3 / 4);
        }
}

// The label of a box is measured once, before its sides are widened for
// the ink that reaches past them: its size is still the toolkit's measure
// of the same text with the same margins, at every zoom, where a line
// hooks past its start ("j") or ends in blanks.
TEST(MessageDialogLayout, TheTextIsAsLargeAsTheToolkitMeasuresIt)
{
    const QString texts[] = {QStringLiteral("jij moet eerst een klas kiezen."),
        QStringLiteral("Wil je stoppen met dit programma ?\njaar  \nf"),
        QStringLiteral("Het bestand is beschadigd.\n\nVraag je leraar om hulp.")};
    for (const QString& text : texts)
        for (double zoom : {1.0, 1.6, 2.25}) {
            SCOPED_TRACE(testing::Message() << text.toStdString() << " at zoom " << zoom);
            ui::MessageDialog box(nullptr, text, 64, {}, zoom, static_cast<int>(640 * zoom));
            box.adjustSize();
            const QLabel* shown = box.textLabel();
            ASSERT_NE(shown, nullptr);
            QLabel measured;
            measured.setTextFormat(Qt::PlainText);
            measured.setText(shown->text());
            measured.setFont(shown->font());
            measured.setContentsMargins(shown->contentsMargins());
            EXPECT_EQ(shown->sizeHint(), measured.sizeHint());
            EXPECT_EQ(shown->minimumSizeHint(), measured.minimumSizeHint());
            EXPECT_GE(shown->width(), measured.sizeHint().width());
        }
}

TEST(MessageDialogLayout, ALineWiderThanTheStageIsWrappedInsideIt)
{
    const QString longLine = QString(400, u'x');
    ui::MessageDialog box(nullptr, longLine, 16, {}, 1.0, 640);
    box.adjustSize();
    EXPECT_TRUE(box.textLabel()->wordWrap());
    EXPECT_LE(box.width(), 640);
}

// A box about a file or folder names a path that an administrator must not
// have to retype: its text can be selected and copied, whatever its icon.
// Other boxes keep their text still, the critical icon alone too.
TEST(MessageDialogText, ABoxNamingAPathCanBeSelectedAndCopied)
{
    constexpr int kSelectable = platform::MsgBox::SelectableText;
    const QString text = QStringLiteral("De map Data kan niet worden aangemaakt of beschreven:\r/srv/korvanex/Data");
    for (int style : {16 | kSelectable, 0 | kSelectable, 16, 0, 48}) {
        SCOPED_TRACE(style);
        ui::MessageDialog box(nullptr, text, style, {}, 1.0, 640);
        const bool selectable = (style & kSelectable) != 0;
        ASSERT_EQ(box.textView() != nullptr, selectable);
        ASSERT_EQ(box.textLabel() == nullptr, selectable);
        QWidget* shown = selectable ? static_cast<QWidget*>(box.textView()) : box.textLabel();
        if (!selectable)
            box.textLabel()->setSelection(0, int(box.textLabel()->text().size()));
        // Select all and copy, as a user does with the keys.
        QGuiApplication::clipboard()->clear();
        for (Qt::Key key : {Qt::Key_A, Qt::Key_C}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString(QChar(u'a' + (key - Qt::Key_A))));
            QCoreApplication::sendEvent(shown, &press);
        }
        const QString expected = selectable ? QStringLiteral("De map Data kan niet worden aangemaakt of beschreven:\n"
                                                             "/srv/korvanex/Data")
                                            : QString();
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected.toStdString());
        // On one line per line of the text, the box as wide as its longest.
        if (selectable) {
            EXPECT_EQ(box.textView()->document()->lineCount(), 2);
            EXPECT_GE(box.textView()->width(), box.textView()->document()->idealWidth());
        }
    }
}

// A stop message names the folder it cannot use. A folder name can be
// wider than the whole box: the line of the path then breaks inside that
// name, so every character stays inside the box, while the sentences around
// it still break between words; and selecting all and copying gives the
// text, path and all, as given: no break or mark is put into the text.
TEST(MessageDialogText, AFolderNameWiderThanTheBoxBreaksInsideItAndIsCopiedWhole)
{
    QString name;
    while (name.size() < 148)
        name += QStringLiteral("Metaalbewerking_Leerlingen_");
    name.truncate(148);
    const QString path = QStringLiteral("/srv/korvanex/") + name + QStringLiteral("/Data");
    const QString text = QStringLiteral("De map Data kan niet worden aangemaakt of beschreven:\r") + path
        + QStringLiteral("\rVraag de beheerder om deze map aan te maken als die er nog niet is,\r"
                         "en om iedereen die met het programma werkt er lees- en schrijfrechten op te geven "
                         "en die rechten ook op elke map daarboven te zetten.\r"
                         "Het programma stopt nu.");
    const QString shown = ui::messageLines(text);
    constexpr int kStop = platform::MsgBox::Critical | platform::MsgBox::SelectableText;
    for (double zoom : {1.0, 2.25}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        const int stage = static_cast<int>(std::floor(640 * zoom));
        ui::MessageDialog box(nullptr, text, kStop, {}, zoom, stage);
        box.adjustSize();
        box.show();
        EXPECT_LE(box.width(), stage);
        QTextEdit* view = box.textView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(box.textLabel(), nullptr);
        EXPECT_TRUE(box.rect().contains(view->geometry()));
        const QWidget* visible = view->viewport();
        EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);

        // Every line, as laid out, lies inside what the view shows.
        QStringList blocks;
        int nameLines = 0;
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            const QPointF at = view->document()->documentLayout()->blockBoundingRect(block).topLeft();
            QString joined;
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const QString part = block.text().mid(line.textStart(), line.textLength());
                SCOPED_TRACE(part.toStdString());
                EXPECT_GE(at.x() + line.x(), 0);
                EXPECT_LE(at.x() + line.x() + line.naturalTextWidth(), visible->width());
                EXPECT_LE(at.y() + line.y() + line.height(), visible->height() + 0.5);
                joined += part;
                if (!part.contains(u'/') && name.contains(part))
                    ++nameLines; // a line of the folder name alone
                // A sentence breaks only after a space.
                if (block.text().contains(u' ') && i + 1 < layout->lineCount())
                    EXPECT_TRUE(part.endsWith(u' '));
            }
            EXPECT_EQ(joined.toStdString(), block.text().toStdString());
            blocks << joined;
        }
        EXPECT_EQ(blocks.join(u'\n').toStdString(), shown.toStdString());
        EXPECT_GE(nameLines, 1) << "the folder name is broken inside itself";

        // Select all and copy, as a user does with the keys.
        QGuiApplication::clipboard()->clear();
        for (Qt::Key key : {Qt::Key_A, Qt::Key_C}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString(QChar(u'a' + (key - Qt::Key_A))));
            QCoreApplication::sendEvent(view, &press);
        }
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), shown.toStdString());
        EXPECT_TRUE(QGuiApplication::clipboard()->text().split(u'\n').contains(path));

        // With the text clicked into, Enter still answers the box.
        view->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &enter);
        EXPECT_EQ(box.answer(), ui::AnswerOk);
    }
}

TEST(QtDialogsInDutch, TheFolderChooserSpeaksDutch)
{
    ASSERT_TRUE(ui::installDutchTranslations());
    const QString lookIn = QCoreApplication::translate("QFileDialog", "Look in:");
    EXPECT_NE(lookIn, QStringLiteral("Look in:"));
}
