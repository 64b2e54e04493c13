#include "platform/text_parts.h"

#include <gtest/gtest.h>

using namespace platform;

// A text's words, lines and fields are cut as the regular expressions the
// program used before cut them ("\s+" and "[ \t]+" with empty parts left
// out, "\r\n|\r|\n" with them kept).
TEST(TextParts, WordsLinesAndFieldsAreCutAsBefore)
{
    const struct {
        const char16_t* text;
        QStringList words; // at kWordBlanks
        QStringList lines;
    } cases[] = {
        {u"", {}, {QString()}},
        {u"  \t ", {}, {u"  \t "_qs}},
        {u"Bewerking:  draaien", {u"Bewerking:"_qs, u"draaien"_qs}, {u"Bewerking:  draaien"_qs}},
        {u" a\r\nb\rc\n\nd ", {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs}, {u" a"_qs, u"b"_qs, u"c"_qs, QString(), u"d "_qs}},
        {u"\r\r\n\n", {}, {QString(), QString(), QString(), QString()}},
        {u"x\vy\fz", {u"x"_qs, u"y"_qs, u"z"_qs}, {u"x\vy\fz"_qs}},
        // A no-break space parts no words, as "\s" did not.
        {u"25\u00a0mm\u00a0", {u"25\u00a0mm\u00a0"_qs}, {u"25\u00a0mm\u00a0"_qs}},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(partsBetween(text, kWordBlanks), c.words);
        EXPECT_EQ(linesOf(text), c.lines);
    }
    EXPECT_EQ(partsBetween(u"/dev/sdb1 /media/usb\\040stick vfat rw 0 0", u" \t"),
        (QStringList {u"/dev/sdb1"_qs, u"/media/usb\\040stick"_qs, u"vfat"_qs, u"rw"_qs, u"0"_qs, u"0"_qs}));
}
