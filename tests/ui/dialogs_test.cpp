// What a message box shows for each style number, and how its text breaks.
#include "ui/dialogs.h"
#include "ui/translations.h"

#include <QCoreApplication>

#include <QLabel>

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

} // namespace

TEST(MessageDialogLayout, ALineWiderThanTheStageIsWrappedInsideIt)
{
    const QString longLine = QString(400, u'x');
    ui::MessageDialog box(nullptr, longLine, 16, {}, 1.0, 640);
    box.adjustSize();
    EXPECT_TRUE(box.textLabel()->wordWrap());
    EXPECT_LE(box.width(), 640);
}

TEST(QtDialogsInDutch, TheFolderChooserSpeaksDutch)
{
    ASSERT_TRUE(ui::installDutchTranslations());
    const QString lookIn = QCoreApplication::translate("QFileDialog", "Look in:");
    EXPECT_NE(lookIn, QStringLiteral("Look in:"));
}
