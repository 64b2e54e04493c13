/*
 * Checks the login texts: the prompt for each mode along with the number it writes through its
 * optional pointer, the help text for each mode and registration flag, and the layout of the start
 * notice.
 */
#include "login/login_texts.h"

#include <gtest/gtest.h>

using namespace login;

TEST(LoginTexts, PromptsByMode)
{
    double x = 0;
    EXPECT_EQ(loginPrompt(login::LoginMode::PickClass, &x), "Selecteer je eigen klas.");
    // The prompt call overwrites x, so each mode's number is checked straight after its own call.
    EXPECT_EQ(x, 1450);
    EXPECT_EQ(loginPrompt(login::LoginMode::TeacherCode, &x), "Wachtwoord voor de leraarmodule:");
    EXPECT_EQ(x, 1250);
    // Called without the pointer, both list modes give the same prompt.
    EXPECT_EQ(loginPrompt(login::LoginMode::OverviewPickClass), loginPrompt(login::LoginMode::ResultsPickClass));
    EXPECT_EQ(loginPrompt(login::LoginMode::StudentResults), "");
}

TEST(LoginTexts, HelpFollowsModeAndRegistration)
{
    EXPECT_EQ(loginHelp(login::LoginMode::PickClass, true),
        "Klik in de lijst op je eigen klas.\r\rStaat je klas niet in de lijst, "
        "klik dan op 'Klas Toevoegen'.");
    EXPECT_TRUE(loginHelp(login::LoginMode::PickName, false).endsWith("vraag dan je leraar wat je moet doen."));
    EXPECT_EQ(loginHelp(login::LoginMode::StudentPassword, true), "Voer je wachtwoord in.\r\r");
    EXPECT_TRUE(loginHelp(login::LoginMode::RegisterName, true).endsWith("Heb je er geen, dan laat je het vak leeg."));
    EXPECT_EQ(loginHelp(login::LoginMode::TeacherCode, true), "oeps.... nog even aanpassen.");
}

TEST(LoginTexts, NoticeShape)
{
    const QString notice = startNotice("\r\n");
    // The notice is split on the same separator it was built with, so a trailing break leaves an
    // empty last element.
    const QStringList lines = notice.split("\r\n");
    EXPECT_EQ(lines.first(), "Dit programma is vrij om te gebruiken.");
    EXPECT_EQ(lines.last(), ""); // ends with a line break
    EXPECT_EQ(lines.count(QString(67, '-')), 2);
    ASSERT_EQ(disclaimerLines().size(), 6);
    for (const QString& l : disclaimerLines())
        EXPECT_LE(l.size(), 67) << l.toStdString();
    EXPECT_FALSE(notice.contains("www") || notice.contains("http"));
    EXPECT_FALSE(noticeLineText().isEmpty());
}
