/*
 * Tests the help texts shown for each chapter page of the viewer. The tests cover the form of
 * every row: title, packed lines, line length, no placeholder marks and no answer letters. They
 * also check coverage of each chapter up to its summary page, word-for-word texts, and texts and
 * effects that depend on a HelpState, such as the material, the table selector or a stored fit
 * concepts result. They check lookup mark boxes, silent pages and fallback messages as well. A
 * small tokenizer and recursive-descent parser check that every "a - b = c" sum printed in a line
 * adds up. The ISO and thread figures are recomputed from their formulas and searched for as
 * decimal-comma strings.
 */
#include "viewer/chapter_pages.h"
#include "viewer/chapter_table.h"
#include "viewer/page_help_texts.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

using namespace viewer;
using Id = state::ChapterId;

namespace {

// A null pointer becomes a null QString rather than being read, so rows whose title or unused
// lines are nullptr compare as empty.
QString q(const char16_t* s) { return s ? QString::fromUtf16(s) : QString(); }

std::string where(const HelpTable& table, const HelpRow& row)
{
    // A row without a title is labelled " (no message)" instead of a quoted title; the label only
    // feeds SCOPED_TRACE and failure output.
    return q(table.name).toStdString() + " page " + std::to_string(row.firstPage)
        + (row.title ? " \"" + q(row.title).toStdString() + "\"" : std::string(" (no message)"));
}

// By value: helpTables() builds its list on every call, so a reference into
// it would outlive the list.
HelpTable tableOf(Id chapter)
{
    // Returns a copy of the first table whose chapter matches; later tables for the same chapter
    // are never seen.
    for (const HelpTable& table : helpTables()) {
        if (table.chapter == chapter)
            return table;
    }
    // A missing table is a non-fatal failure; the empty table returned lets the caller go on with
    // no rows instead of aborting.
    ADD_FAILURE() << "no table for chapter " << int(chapter);
    return {};
}

// CRLF is the separator the expected texts must use, since the form test below splits helpText on
// "\r\n".
QString join(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

// Once a subject is open the help looks only at the chapter; the subject of
// the chapter's own row stands for it.
state::Subject subjectOf(Id chapter)
{
    const viewer::ChapterRow* row = viewer::chapterOf(chapter);
    // A chapter absent from the chapter table falls back to Subject::Fits rather than
    // dereferencing a null row.
    return row ? row->subject : state::Subject::Fits;
}

PageHelp helpOn(Id chapter, int page, const HelpState& state = {})
{
    // pageHelp returns nullopt for a silent page; this helper treats that as a failure and returns
    // a default PageHelp, so the caller's expectations fail instead of dereferencing an empty
    // optional.
    std::optional<PageHelp> help = pageHelp(subjectOf(chapter), chapter, page, state);
    if (!help) {
        ADD_FAILURE() << "no help on chapter " << int(chapter) << " page " << page;
        return {};
    }
    return *help;
}

// Every state a row can depend on, so that coverage is checked for all.
std::vector<HelpState> allStates()
{
    // 3 materials × 3 selectors × 2 results gives 18 states; the second result is the string the
    // ISO page four test treats as a passed quiz.
    std::vector<HelpState> states;
    for (int material : {0, 1, 2})
        for (int selector : {0, 1, 2})
            for (const char* result : {"", "ABCABCAbca 7   "})
                states.push_back({material, selector, QString::fromLatin1(result)});
    return states;
}

// --- A small evaluator for the sums the texts show ("16 - 0,2 = 15,8 mm.").

struct Token {
    // value is only meaningful for Number tokens and op only for Op tokens; Word stands for any
    // run of text that is not part of a sum.
    enum Kind { Number, Op, Open, Close, Equals, Word } kind;
    double value = 0;
    QChar op;
};

std::vector<Token> tokenize(const QString& line)
{
    std::vector<Token> tokens;
    int i = 0;
    while (i < line.size()) {
        const QChar c = line[i];
        if (c.isSpace()) {
            ++i;
        } else if (c.isDigit()) {
            int j = i;
            while (j < line.size() && line[j].isDigit())
                ++j;
            if (j + 1 < line.size() && line[j] == u',' && line[j + 1].isDigit()) {
                ++j;
                while (j < line.size() && line[j].isDigit())
                    ++j;
            }
            QString number = line.mid(i, j - i);
            number.replace(u',', u'.');
            tokens.push_back({Token::Number, number.toDouble(), {}});
            i = j;
        } else if (c == u'+' || c == u'-' || c == u'/') {
            tokens.push_back({Token::Op, 0, c});
            ++i;
        } else if (c == u'x' && i > 0 && line[i - 1] == u' ' && i + 1 < line.size() && line[i + 1] == u' ') {
            tokens.push_back({Token::Op, 0, u'*'});
            ++i;
        } else if (c == u'(' || c == u')') {
            tokens.push_back({c == u'(' ? Token::Open : Token::Close, 0, {}});
            ++i;
        } else if (c == u'=') {
            tokens.push_back({Token::Equals, 0, {}});
            ++i;
        } else {
            int j = i;
            while (j < line.size() && !line[j].isSpace())
                ++j;
            tokens.push_back({Token::Word, 0, {}});
            i = j;
        }
    }
    return tokens;
}

// Recursive descent over one segment; nullopt unless it is a whole sum.
struct Parser {
    // t refers to the caller's token vector, which must outlive the parser; pos starts at the
    // segment start and end is exclusive.
    const std::vector<Token>& t;
    size_t pos = 0;
    size_t end;
    // Set only by binary operators; a lone "-5" has a value but no operator, so it cannot by
    // itself make a chain count as a sum.
    bool sawOperator = false;

    std::optional<double> primary()
    {
        if (pos >= end)
            return std::nullopt;
        // Unary minus recurses into primary, so "--3" reads as 3 and "-(2 + 1)" as -3.
        if (t[pos].kind == Token::Op && t[pos].op == u'-') {
            ++pos;
            auto v = primary();
            return v ? std::optional<double>(-*v) : std::nullopt;
        }
        if (t[pos].kind == Token::Number)
            return t[pos++].value;
        if (t[pos].kind == Token::Open) {
            ++pos;
            auto v = sum();
            // An unclosed parenthesis, or one closed past the segment end, makes the whole primary
            // fail.
            if (!v || pos >= end || t[pos].kind != Token::Close)
                return std::nullopt;
            ++pos;
            return v;
        }
        return std::nullopt;
    }
    std::optional<double> product()
    {
        auto v = primary();
        // Left-associative: "12 / 2 x 3" gives (12 / 2) * 3 = 18.
        while (v && pos < end && t[pos].kind == Token::Op && (t[pos].op == u'*' || t[pos].op == u'/')) {
            const QChar op = t[pos++].op;
            sawOperator = true;
            auto r = primary();
            if (!r)
                return std::nullopt;
            v = op == u'*' ? *v * *r : *v / *r;
        }
        return v;
    }
    std::optional<double> sum()
    {
        auto v = product();
        // Also left-associative, so "16 - 0,2 - 1" is 14.8 and not 16.8.
        while (v && pos < end && t[pos].kind == Token::Op && (t[pos].op == u'+' || t[pos].op == u'-')) {
            const QChar op = t[pos++].op;
            sawOperator = true;
            auto r = product();
            if (!r)
                return std::nullopt;
            v = op == u'+' ? *v + *r : *v - *r;
        }
        return v;
    }
};

struct Segment {
    std::optional<double> value;
    bool hasOperator = false;
};

Segment evaluate(const std::vector<Token>& tokens, size_t from, size_t to)
{
    // Aggregate initialisation sets t, pos and end in order, so parsing covers tokens [from, to).
    Parser p {tokens, from, to};
    auto v = p.sum();
    // The parse must use the whole segment: "3 4" parses 3, stops with pos short of to, and yields
    // no value; an empty segment also yields none.
    if (!v || p.pos != to)
        return {};
    return {v, p.sawOperator};
}

// The chains of equal sums in a line, each as its list of values; a chain
// whose middle is not a sum is reported as a failure.
std::vector<std::vector<double>> sumChains(const QString& line, const std::string& context)
{
    // A line is split into runs of tokens between Word tokens, each run into segments at '=', and
    // each segment is evaluated alone.
    const std::vector<Token> tokens = tokenize(line);
    std::vector<std::vector<double>> chains;
    size_t i = 0;
    while (i < tokens.size()) {
        if (tokens[i].kind == Token::Word) {
            ++i;
            continue;
        }
        // runEnd stops at the next Word or at the end, so a sum interrupted by a word becomes two
        // separate runs.
        size_t runEnd = i;
        while (runEnd < tokens.size() && tokens[runEnd].kind != Token::Word)
            ++runEnd;
        std::vector<Segment> segments;
        size_t start = i;
        // The k == runEnd step closes the last segment, so a run with n '=' signs gives n + 1
        // segments.
        for (size_t k = i; k <= runEnd; ++k) {
            if (k == runEnd || tokens[k].kind == Token::Equals) {
                segments.push_back(evaluate(tokens, start, k));
                start = k + 1;
            }
        }
        // A run without '=' has one segment and is not a chain.
        if (segments.size() > 1) {
            size_t first = 0, last = segments.size();
            // Empty or unparsable segments at either end are trimmed, so "= 15,8" after a word
            // keeps just the 15.8.
            while (first < last && !segments[first].value)
                ++first;
            while (last > first && !segments[last - 1].value)
                --last;
            bool anyOperator = false;
            std::vector<double> values;
            for (size_t k = first; k < last; ++k) {
                // A segment between two valid ones that is not a sum is flagged here, with the
                // table, page and line in the message.
                EXPECT_TRUE(segments[k].value.has_value()) << context << ": " << line.toStdString();
                if (segments[k].value)
                    values.push_back(*segments[k].value);
                anyOperator = anyOperator || segments[k].hasOperator;
            }
            // At least one operator and two values are required: "k = 10 mm" leaves one value and
            // "1 = 1" has no operator, so neither is checked, while "16 - 0,2 = 15,8 mm." gives
            // the chain {15.8, 15.8}.
            if (values.size() >= 2 && anyOperator)
                chains.push_back(values);
        }
        // runEnd is a Word or the end, so the next pass skips that word.
        i = runEnd;
    }
    return chains;
}

QString allTextOf(const HelpTable& table)
{
    QString all;
    // The rows are joined with '\n' for substring searches over a whole chapter; a figure split
    // across two rows would not be found.
    for (const HelpRow& row : table.rows)
        all += helpText(row) + u'\n';
    return all;
}

// A value in the form the lessons print: decimal comma, fixed decimals.
QString mm(double value, int decimals) { return QString::number(value, 'f', decimals).replace(u'.', u','); }

} // namespace

TEST(PageHelpTexts, EveryRowKeepsTheMessageBoxForm)
{
    static const QRegularExpression placeholder(
        QStringLiteral("TODO|FIXME|XXX|TBD|\\?\\?\\?|lorem|placeholder|[\\[\\]{}\\x{2013}\\x{2014}]"),
        QRegularExpression::CaseInsensitiveOption);
    // Forbids a letter a–c paired with "goed" or "fout", or following "antwoord", so no line names
    // the answer to a question.
    static const QRegularExpression answerLetter(QStringLiteral("\\b[abcABC] = (goed|fout)|antwoord [abcABC]\\b"));
    int messages = 0;
    for (const HelpTable& table : helpTables()) {
        ASSERT_FALSE(table.rows.empty());
        for (const HelpRow& row : table.rows) {
            SCOPED_TRACE(where(table, row));
            EXPECT_LE(row.firstPage, row.lastPage);
            // A row that shows no message may carry no lines.
            if (!row.showsMessage()) {
                EXPECT_EQ(row.lineCount(), 0);
                continue;
            }
            ++messages;
            const QString title = q(row.title);
            EXPECT_FALSE(title.trimmed().isEmpty());
            const int count = row.lineCount();
            ASSERT_GT(count, 0);
            // Lines sit in a fixed array of kMaxHelpLines; every slot after lineCount must be
            // null, so the used lines are packed at the front.
            for (int i = count; i < kMaxHelpLines; ++i)
                EXPECT_EQ(row.lines[i], nullptr) << "a gap in the lines";
            // The first and last lines must be non-empty, so blank lines appear only between
            // paragraphs.
            EXPECT_FALSE(q(row.lines[0]).isEmpty());
            EXPECT_FALSE(q(row.lines[count - 1]).isEmpty());
            for (int i = 0; i < count; ++i) {
                const QString line = q(row.lines[i]);
                EXPECT_LE(line.size(), kMaxHelpLineLength) << line.toStdString();
                EXPECT_NE(line, title);
                EXPECT_FALSE(line.contains(placeholder)) << line.toStdString();
                EXPECT_FALSE(line.contains(answerLetter)) << line.toStdString();
            }
            EXPECT_FALSE(title.contains(placeholder));
            const QString text = helpText(row);
            EXPECT_NE(text, title);
            // The text is the lines joined by CRLF, plus one empty part after a trailing break:
            // the five-line drilling page 1 row splits into 6 parts.
            EXPECT_EQ(text.split(QStringLiteral("\r\n")).size(), count + (row.trailingBreak ? 1 : 0));
            QString withoutBreaks = text;
            // The CRLF separators are removed first, so only control characters inside lines or
            // the title fail.
            withoutBreaks.remove(QStringLiteral("\r\n"));
            for (QChar c : withoutBreaks + title)
                EXPECT_FALSE(c.category() == QChar::Other_Control) << "control character " << int(c.unicode());
        }
    }
    // Guards against every row silently taking the no-message branch.
    EXPECT_GT(messages, 0);
}

// Every chapter of the chapter table has a help row on each of its pages up
// to the summary page, "Toets." on that one, and none beyond it. The ISO
// chapter, whose rows depend on the table shown and which answers a page
// without a row itself, has a test of its own below.
TEST(PageHelpTexts, EveryChapterHasItsRows)
{
    for (const ChapterRow& row : chapterTable()) {
        // Chapters without a summary page, and chapters flagged noHelpFallback, are left to other
        // tests.
        if (row.summaryPage == kNone || chapterPages(row.chapter)->noHelpFallback)
            continue; // a chapter whose pages run on into the next row's, or ISO
        SCOPED_TRACE(row.procedure.toString().toStdString());
        // Every row of the chapter's table lies within pages 0 to the summary page.
        for (const HelpRow& help : tableOf(row.chapter).rows) {
            EXPECT_GE(help.firstPage, 0);
            EXPECT_LE(help.lastPage, row.summaryPage);
        }
        // Each page up to and including the summary page must give a titled message in the row
        // style, so a gap between rows fails here.
        for (int page = 0; page <= row.summaryPage; ++page) {
            SCOPED_TRACE(page);
            const PageHelp help = helpOn(row.chapter, page);
            EXPECT_TRUE(help.showsMessage);
            EXPECT_EQ(help.style, kHelpRowStyle);
            EXPECT_TRUE(help.hasTitle);
        }
        EXPECT_EQ(helpOn(row.chapter, row.summaryPage).title, "Toets.");
    }
}

TEST(PageHelpTexts, IsoChapterCoversPagesZeroToThirtyEightWithOneRowForThirteenAndFourteen)
{
    const HelpTable iso = tableOf(Id::IsoFits);
    // Coverage is checked for all 18 states, since some ISO rows vary with the selector and the
    // stored result.
    for (const HelpState& state : allStates()) {
        for (int page = 0; page <= 38; ++page) {
            SCOPED_TRACE(testing::Message() << "page " << page << " selector " << state.itemSelector);
            const std::optional<PageHelp> help = pageHelp(state::Subject::Fits, Id::IsoFits, page, state);
            if (!help) {
                // Only the two gate pages stay silent, and only without a table.
                EXPECT_TRUE(page == 20 || page == 27);
                EXPECT_TRUE(state.itemSelector != 1 && state.itemSelector != 2);
                continue;
            }
            EXPECT_NE(help->text, "Geen hulp beschikbaar.");
            // Effect-only answers, such as pages 34 and 36, carry neither a title nor a message;
            // every other answer carries both.
            EXPECT_EQ(help->hasTitle, help->showsMessage);
        }
    }
    // Exactly one ISO row spans several pages, and it must be 13 to 14.
    int shared = 0;
    for (const HelpRow& row : iso.rows) {
        EXPECT_LE(row.lastPage, 38);
        if (row.firstPage != row.lastPage) {
            EXPECT_EQ(row.firstPage, 13);
            EXPECT_EQ(row.lastPage, 14);
            ++shared;
        }
    }
    EXPECT_EQ(shared, 1);
    EXPECT_EQ(helpOn(Id::IsoFits, 13).text, helpOn(Id::IsoFits, 14).text);
    EXPECT_EQ(helpOn(Id::IsoFits, 14).title, "Van A-Z.");
    // Page 12 shares the title of the 13–14 row but not its text, so it is a row of its own.
    EXPECT_EQ(helpOn(Id::IsoFits, 12).title, "Van A-Z.");
    EXPECT_NE(helpOn(Id::IsoFits, 12).text, helpOn(Id::IsoFits, 13).text);
    EXPECT_EQ(helpOn(Id::IsoFits, 38).title, "Toets.");
}

TEST(PageHelpTexts, GivenRowsWordForWord)
{
    // The shared summary text; its seven lines are also checked against summaryHelpLines at the
    // end.
    const QString summary = join({"De belangrijkste onderwerpen van de les", "staan hier nog eens op het scherm.", "",
        "Lees het aandachtig door.", "", "Wanneer je het goed gelezen hebt, kun", "je de toets goed maken."});
    struct Case {
        Id chapter;
        int page;
        const char* title;
        QString text;
    };
    // Each case gives the exact title and CRLF-joined text expected on one page; the drilling page
    // 1 text must end in a CRLF.
    const Case cases[] = {
        {Id::TurningTools, 0, "BEITELVORMEN en BEWERKEN.",
            join({"Je kunt van elke beitel de hardmetalen", "en de snelstalen uitvoering zien.", "",
                "Wanneer je bijvoorbeeld het verschil", "tussen de hardmetalen vlakbeitel en de",
                "snelstalen vlakbeitel wilt zien, dan moet je", "op 'toon Hardmet.' klikken."})},
        {Id::Drilling, 1, "Punthoeken.",
            join({"Alleen de punthoek voor het boren in", "staal moet je weten. (118 graden)", "",
                "Alle andere hoeken kun je in je", "tabellenboek terugvinden."})
                + "\r\n"},
        {Id::Reaming, 2, "Machine- en handruimer.",
            join({"De machineruimer wordt in de boormachine", "of de losse kop van de draaibank gespannen.", "",
                "Een handruimer draai je met de hand."})},
        {Id::Reaming, 3, "Machine- en handruimer.",
            join({"De bovenste grote ruimer is een", "machineruimer.", "De tanden zijn hier geel gekleurd.", "",
                "Een wringijzer gebruik je ook bij het", "tappen van schroefdraad. Het is meestal",
                "verstelbaar en past op de vierkante kop."})},
        {Id::Milling, 17, "Toets.", summary},
        {Id::Drilling, 16, "Toets.", summary},
        {Id::TappingDieCutting, 33, "Toets.", summary},
        {Id::IsoFits, 38, "Toets.", summary},
        {Id::TurningTools, 9, "Toets.",
            join({"De beschreven onderwerpen zijn", "belangrijk voor de toets.", "", "Ook moet je de benamingen van de",
                "beitels kennen."})},
        {Id::Threads, 0, "Wat gaan we doen.",
            join({"Alle hier besproken onderwerpen worden", "in de komende les behandeld."})},
        {Id::Fasteners, 0, "Wat gaan we doen.",
            join({"Alle hier besproken onderwerpen worden", "in de komende les behandeld."})},
        {Id::Threads, 19, "Kerndiameter moer.",
            join({"Zet de punt van de pijl onder", "de kerndiameter van een moer", "en achter de aanduiding M6.", "",
                "Druk dan op de linkermuistoets."})},
        {Id::TappingDieCutting, 16, "Hand- en machinetappen.",
            join({"Onder de machinetap zie je straks", "ook een handtap getekend.", "Zo kun je de genoemde verschillen",
                "duidelijk zien."})},
        {Id::IsoFits, 13, "Van A-Z.",
            join({"In de getekende figuur geldt voor de cijfers:", "", "1 - Grootste Grensmaat Gat.",
                "2 - Kleinste Grensmaat Gat.", "3 - Tolerantie Gat.", "", "4 - Grootste Grensmaat As.",
                "5 - Kleinste Grensmaat As.", "6 - Tolerantie As."})},
        {Id::IsoFitsTables, 0, "Passing Tabellen.",
            join({"De hier getekende tabel is natuurlijk zeer", "onvolledig. Gebruik een tabellenboekje voor",
                "ontbrekende aanduidingen.", "", "Ook kun je in het vorige menu kiezen voor", "'Bepaling Grensmaten'.",
                "Daar kun je allerlei passingen invoeren.", "", "Daarvan worden dan de grensmaten, de",
                "tolerantie en de speling berekend.", "", "Op deze pagina is een tabel voor assen en", "gaten te zien.",
                "", "Voor gaten klik je op GATEN.", "Voor assen klik je op assen."})},
        // Rows a metalworking teacher corrected, as signed.
        {Id::Fasteners, 21, "Moerhoogte.",
            join({"Kijk in de tabel naar de kolom m.", "Daar staat overal een streepje.", "",
                "Een cilinderkopschroef draai je meestal in", "een gat met binnendraad. Er hoort dus geen",
                "moer bij, en dus ook geen moerhoogte.", "", "De lengte meet je weer zonder de kop.", "",
                "De meeste letters betekenen hetzelfde als",
                "bij de zeskantbout. Let wel op:", "- s en e zijn nu maten van het zeskantgat", "   in de kop,",
                "- de kop is hoger (k),", "- de draadlengte b en de lengtes l zijn anders."})},
        {Id::Fasteners, 22, "Maten van inbussleutels.",
            join({"Bij een cilinderkopschroef is de", "sleutelwijdte de maat van het zeskantgat in", "de kop.", "",
                "Het nummer van de stiftsleutel is gelijk aan", "die sleutelwijdte. Uit de tabel:",
                "- M6: stiftsleutel 5", "- M8: stiftsleutel 6", "- M10: stiftsleutel 8", "",
                "Een zeskantbout M10 heeft sleutel 17. Voor een", "inbusbout M10 is dat maar sleutel 8.",
                "De kop is wel hoger: k = 10 mm, tegen", "7 mm bij de zeskantbout."})},
        {Id::IsoFits, 16, "Kosten assen en gaten.",
            join({"Een klein kwaliteitscijfer betekent een", "kleine tolerantie. Het werkstuk moet dan",
                "heel nauwkeurig zijn.", "Daar zijn betere machines en meer tijd voor", "nodig. Het wordt dus duurder.",
                "", "Een gat nauwkeurig maken is lastiger dan een", "as. Daarom krijgt het gat vaak een cijfer",
                "hoger, zoals bij 25H7/p6.", "", "Maak een werkstuk dus nooit nauwkeuriger dan", "nodig is.", "",
                "ISO kent de kwaliteitscijfers 01 tot en met 18.", "De rekenhulp 'Bepaling Grensmaten' rekent",
                "met 1 tot en met 16."})},
        {Id::FitConcepts, 41, "Toepassingen.",
            join({"Een vaste passing gebruik je waar delen", "muurvast moeten zitten, zoals een bus in een",
                "naaf of een tandkrans om een vliegwiel.", "", "Maar hoe krijg je de as in een te klein gat?",
                "- Verwarm het gat. Metaal zet uit als het", "   warm wordt. Het gat wordt groter.",
                "- Of koel de as sterk af. Dan krimpt hij.", "- Of pers de as er met veel kracht in.", "",
                "Let op: de maten in deze les zijn groot", "gekozen, zodat je ze goed ziet. Echte",
                "overmaten zijn een paar honderdsten van", "een millimeter. Staal zet maar 0,03 mm",
                "uit op 25 mm als het 100 °C warmer wordt.", "",
                "Als alles weer op kamertemperatuur is, zitten", "de delen vast, zonder schroeven of spie.", "",
                "Let op: pak hete delen altijd met", "handschoenen of een tang."})},
        {Id::Milling, 12, "Losbreken.",
            join({"Losbreken houdt in dat je er een korte tik", "tegen geeft. Dat kan met een kunststofhamer",
                "of met de muis van je hand.", "", "Geef die tik niet tegen de houder maar tegen", "de sleutel.", "",
                "Het is niet hetzelfde als iets losslaan.", "", "Om iets los te breken moet 1 tikje",
                "voldoende zijn."})},
    };
    // Each case must also use the row style, so none of these pages may fall back.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chapter " << int(c.chapter) << " page " << c.page);
        const PageHelp help = helpOn(c.chapter, c.page);
        EXPECT_EQ(help.title, QString::fromUtf8(c.title));
        EXPECT_EQ(help.text, c.text);
        EXPECT_EQ(help.style, kHelpRowStyle);
    }
    // The table viewer shows its one row on any page.
    EXPECT_EQ(helpOn(Id::IsoFitsTables, 37).text, helpOn(Id::IsoFitsTables, 0).text);
    // A negative page still gets the table viewer's row.
    EXPECT_EQ(helpOn(Id::IsoFitsTables, -3).title, "Passing Tabellen.");
    // Titles a metalworking teacher corrected.
    EXPECT_EQ(helpOn(Id::Fasteners, 10).title, "Overhoekse maat.");
    EXPECT_EQ(helpOn(Id::FitConcepts, 42).title, "Overgangspassing.");
    EXPECT_EQ(helpOn(Id::FitConcepts, 45).title, "Overgangspassing.");
    // Only the end of page 20's text is pinned here; the rest may change.
    EXPECT_TRUE(helpOn(Id::FitConcepts, 20).text.endsWith(u"binnenmicrometer of een grenskaliber."));
    // The summary text is one constant.
    EXPECT_EQ(summaryHelpLines().size(), 7u);
}

TEST(PageHelpTexts, MillingPageSixFollowsPanelTwo)
{
    struct Case {
        int material;
        const char* side;
    };
    // Material 1 puts the edge on the right; materials 2 and 0 both give the left side, so 0
    // behaves like 2.
    for (const Case& c : {Case {1, "rechterzijde"}, Case {2, "linkerzijde"}, Case {0, "linkerzijde"}}) {
        SCOPED_TRACE(c.material);
        // Only the material is set; selector 0 and an empty result leave the rest of the state
        // neutral.
        const PageHelp help = helpOn(Id::Milling, 6, {c.material, 0, {}});
        EXPECT_EQ(help.title, "Links of rechts.");
        EXPECT_EQ(help.text,
            join({"De lange snijkant van de spiebaanfrees is nu",
                QStringLiteral("aan de %1 getekend.").arg(QString::fromLatin1(c.side))}));
    }
}

TEST(PageHelpTexts, IsoPageFourAddsThreeLinesOnceFitConceptsIsDone)
{
    const QString head = join({"De aanduiding geeft aan hoe groot een", "bepaalde maat mag en moet zijn.", "",
        "In de tekening staan 2 verschillende", "aanduidingen.", "- Ø 15g6", "- Ø 22 ± 0,2", ""});
    // When done, three lines follow the empty line ending head before the common closing line;
    // otherwise that closing line follows directly.
    const QString done = head + "\r\n"
        + join({"De aanduiding Ø 22 ± 0,2 is in een vorige", "les besproken.", "",
            "De maat Ø 15g6 gaan we in deze les bespreken."});
    const QString notDone = head + "\r\nDe maat Ø 15g6 gaan we in deze les bespreken.";
    struct Case {
        const char* result;
        bool isDone;
    };
    // The cases show that a grade alone, a grade of 0 or a non-digit does not count, and that the
    // grade must be at the twelfth character; only a full stored result counts as done.
    const Case cases[] = {
        {"ABCABCAbca 7   ", true}, // the fit concepts quiz passed
        {"           7   ", false}, // a grade without answers
        {"           0   ", false}, // read as a number: 0
        {"               ", false}, // blank
        {"", false}, // empty field
        {"           V   ", false}, // not a digit
        {"          7    ", false}, // only position 12 counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        const HelpState state {0, 0, QString::fromLatin1(c.result)};
        // fitConceptsDone is checked directly as well as through the page text, so a wrong text
        // can be told apart from a wrong check.
        EXPECT_EQ(fitConceptsDone(state.fitConceptsResult), c.isDone);
        const PageHelp help = helpOn(Id::IsoFits, 4, state);
        EXPECT_EQ(help.title, "Aanduidingen.");
        EXPECT_EQ(help.text, c.isDone ? done : notDone);
    }
}

TEST(PageHelpTexts, IsoTablePagesFollowTheTableOnTheScreen)
{
    struct Case {
        int page, selector;
        const char* title; // nullptr: silent
        const char* firstLine;
        HelpEffect effect;
    };
    // Selector 1 is the shaft table and 2 the hole table, as the page 33 and 35 checks below
    // confirm; a null title means no message.
    const Case cases[] = {
        {20, 0, nullptr, nullptr, HelpEffect::None},
        {20, 1, "Grensmaten.", "De aanduiding is dus 15g6.", HelpEffect::None},
        {20, 2, "Eerst assen, dan verder.", "Voordat je verder kunt gaan, moet je eerst", HelpEffect::None},
        {27, 0, nullptr, nullptr, HelpEffect::None},
        {27, 1, "Eerst GATEN, dan verder.", "Voordat je verder kunt gaan, moet je eerst", HelpEffect::None},
        {27, 2, "Grensmaten.", "De aanduiding is 50D9.", HelpEffect::None},
        {33, 0, "Moeilijk, vind je ook niet?", "Je moet de grensmaten van het gat opzoeken.", HelpEffect::None},
        {33, 1, "Moeilijk, vind je ook niet?", "Je moet de grensmaten van het gat opzoeken.", HelpEffect::None},
        {33, 2, "Moeilijk, vind je ook niet?", "Je moet de grensmaten van het gat opzoeken.", HelpEffect::None},
        {35, 0, "ISO-passingstelsel.", "Je moet de grensmaten van de as opzoeken.", HelpEffect::None},
        {35, 1, "ISO-passingstelsel.", "Je moet de grensmaten van de as opzoeken.", HelpEffect::None},
        {35, 2, "ISO-passingstelsel.", "Je moet de grensmaten van de as opzoeken.", HelpEffect::None},
        {36, 0, nullptr, nullptr, HelpEffect::ToggleLookupMark},
        {36, 1, nullptr, nullptr, HelpEffect::ToggleLookupMark},
        {36, 2, "ISO-passingstelsel.", "Nu staat de tabel voor GATEN op het scherm.", HelpEffect::None},
        {34, 0, nullptr, nullptr, HelpEffect::ToggleLookupMark},
        {34, 1, nullptr, nullptr, HelpEffect::ToggleLookupMark},
        {34, 2, nullptr, nullptr, HelpEffect::ToggleLookupMark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " selector " << c.selector);
        const std::optional<PageHelp> help = pageHelp(state::Subject::Fits, Id::IsoFits, c.page, {0, c.selector, {}});
        // No title and no effect means pageHelp must return nothing; an effect without a title
        // returns a PageHelp with showsMessage false.
        if (!c.title && c.effect == HelpEffect::None) {
            EXPECT_FALSE(help.has_value());
            continue;
        }
        ASSERT_TRUE(help.has_value());
        EXPECT_EQ(help->effect, c.effect);
        EXPECT_EQ(help->showsMessage, c.title != nullptr);
        if (c.title) {
            EXPECT_EQ(help->title, QString::fromUtf8(c.title));
            // Only the first line of the text is compared; the lines below it are checked with
            // contains further down.
            EXPECT_EQ(help->text.split("\r\n").first(), QString::fromUtf8(c.firstLine));
        }
    }
    // Page 33 with the shaft table asks for the hole table first; 35 with the
    // hole table asks for the shaft table.
    EXPECT_TRUE(helpOn(Id::IsoFits, 33, {0, 1, {}}).text.contains("Klik dus eerst op 'GATEN'."));
    EXPECT_FALSE(helpOn(Id::IsoFits, 33, {0, 2, {}}).text.contains("Klik dus eerst"));
    EXPECT_TRUE(helpOn(Id::IsoFits, 35, {0, 2, {}}).text.contains("Klik dus eerst op 'assen'."));
    EXPECT_TRUE(helpOn(Id::IsoFits, 35, {0, 0, {}}).text.contains("- Kijk waar p6 staat."));
}

TEST(PageHelpTexts, LookUpMarkBoxesFollowThePageAndTheTable)
{
    struct Case {
        int page, selector;
        size_t boxes;
        double columnLeft; // 0: no column box
    };
    const Case cases[] = {
        {34, 1, 2, 1100}, // H7 beside the shaft columns
        {34, 2, 2, 2125}, // H7 among the hole columns
        {34, 0, 1, 0}, // only the row
        {36, 1, 2, 4085}, // p6
        {36, 0, 2, 4085},
        {36, 2, 0, 0}, // the hole table: a message instead
        {33, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " selector " << c.selector);
        // boxes[0] is the row box and, when there are two, boxes[1] is the column box.
        const std::vector<MarkBox> boxes = lookupMarkBoxes(c.page, c.selector);
        ASSERT_EQ(boxes.size(), c.boxes);
        if (c.boxes == 0)
            continue;
        // The row of nominal size 25 (18 to 30 mm): the fourth size row.
        EXPECT_EQ(boxes[0].box.top(), 1890 + 3 * 500);
        if (c.boxes == 2)
            EXPECT_EQ(boxes[1].box.left(), c.columnLeft);
    }
}

TEST(PageHelpTexts, SilentPagesAndFallbacks)
{
    struct Silent {
        Id chapter;
        int page;
    };
    // The page that hands over to the quiz has no help of its own, and
    // neither have the tables nor a page before the first.
    std::vector<Silent> silent {
        {Id::ReamingDrillSizes, 0}, {Id::TappingSpeedTable, 0}, {Id::ResultsTable, 0}, {Id::FitConcepts, -1}};
    // Hand-over pages of chapters flagged noHelpFallback are left out; the ISO hand-over page is
    // checked below to get the fallback text instead.
    for (const ChapterRow& row : chapterTable())
        if (row.handOverPage != kNone && !chapterPages(row.chapter)->noHelpFallback)
            silent.push_back({row.chapter, row.handOverPage});
    for (const Silent& s : silent) {
        SCOPED_TRACE(testing::Message() << "chapter " << int(s.chapter) << " page " << s.page);
        // The empty HelpState means these pages stay silent whatever state a row could depend on.
        EXPECT_FALSE(pageHelp(subjectOf(s.chapter), s.chapter, s.page, {}).has_value());
    }
    struct Fallback {
        state::Subject subject;
        Id chapter;
        int page;
        const char* text;
    };
    using Sb = state::Subject;
    // The ISO chapter answers every page without a row of its own, its
    // hand-over page too.
    const int isoHandOver = chapterOf(Id::IsoFits)->handOverPage;
    // Pages without a row in the ISO chapter, even page 120, get the fallback text, while subject
    // None or subjectAt(6) on turning tools gets another one.
    for (const Fallback& f : {Fallback {Sb::Fits, Id::IsoFits, isoHandOver, "Geen hulp beschikbaar."},
             Fallback {Sb::Fits, Id::IsoFits, 120, "Geen hulp beschikbaar."},
             Fallback {Sb::None, Id::TurningTools, 0, "Nog niet klaar."},
             Fallback {state::subjectAt(6), Id::TurningTools, 3, "Nog niet klaar."}}) {
        SCOPED_TRACE(f.text);
        const std::optional<PageHelp> shown = pageHelp(f.subject, f.chapter, f.page, {});
        ASSERT_TRUE(shown.has_value());
        const PageHelp& help = *shown;
        EXPECT_EQ(help.text, QString::fromUtf8(f.text));
        // Fallbacks use their own style and no title, yet still show a message.
        EXPECT_EQ(help.style, kHelpFallbackStyle);
        EXPECT_FALSE(help.hasTitle);
        EXPECT_TRUE(help.showsMessage);
    }
}

TEST(PageHelpTexts, TappingPageSixteenPlacesTheHandTapAfterItsMessage)
{
    const PageHelp help = helpOn(Id::TappingDieCutting, 16);
    EXPECT_TRUE(help.showsMessage);
    // The hand tap picture is shown as an effect of this page's help, and its file name is pinned.
    EXPECT_EQ(help.effect, HelpEffect::ShowHandTap);
    EXPECT_EQ(q(kHandTapPicture), "tap1e.bmp");
    // The neighbouring pages must not trigger the effect, so it belongs to page 16 alone.
    for (int page : {15, 17})
        EXPECT_EQ(helpOn(Id::TappingDieCutting, page).effect, HelpEffect::None);
}

TEST(PageHelpTexts, PointingPagesNameTheAskedCellsInOrder)
{
    const char* sizes[] = {"M6.", "M42.", "M16.", "M5.", "M30."};
    for (int page = 19; page <= 23; ++page) {
        SCOPED_TRACE(page);
        const PageHelp help = helpOn(Id::Threads, page);
        // Page 19 names sizes[0] "M6.", page 23 names sizes[4] "M30.", so the order of the asked
        // cells is fixed.
        EXPECT_TRUE(help.text.contains(QStringLiteral("aanduiding ") + sizes[page - 19]));
        EXPECT_TRUE(help.text.endsWith("Druk dan op de linkermuistoets."));
    }
}

TEST(PageHelpTexts, EverySumInTheTextsAddsUp)
{
    int sums = 0;
    for (const HelpTable& table : helpTables()) {
        for (const HelpRow& row : table.rows) {
            for (int i = 0; i < row.lineCount(); ++i) {
                const QString line = q(row.lines[i]);
                // Each chain's values must match its first value within 1e-9, which absorbs
                // rounding in decimal sums such as 16 - 0,2.
                for (const std::vector<double>& chain : sumChains(line, where(table, row))) {
                    ++sums;
                    for (double v : chain)
                        EXPECT_NEAR(v, chain.front(), 1e-9) << where(table, row) << ": " << line.toStdString();
                }
            }
        }
    }
    // More than 30 chains must be found, so a tokenizer change that stops recognising sums cannot
    // pass by checking none.
    EXPECT_GT(sums, 30);
}

TEST(PageHelpTexts, IsoValuesAgreeWithPublishedDeviations)
{
    // Limit deviations in micrometres as ISO 286-2 publishes them.
    struct Fit {
        const char* designation;
        int nominal, upper, lower;
        int chapterPage;
    };
    const Fit fits[] = {
        {"15g6", 15, -6, -17, 26},
        {"50D9", 50, 142, 80, 30},
    };
    for (const Fit& f : fits) {
        SCOPED_TRACE(f.designation);
        const QString text = helpOn(Id::IsoFits, f.chapterPage).text;
        // For 15g6 this looks for "14,994" and "14,983"; for 50D9 "50,142" and "50,080" on page
        // 30.
        EXPECT_TRUE(text.contains(mm(f.nominal + f.upper / 1000.0, 3))) << text.toStdString();
        EXPECT_TRUE(text.contains(mm(f.nominal + f.lower / 1000.0, 3))) << text.toStdString();
    }
    // The tolerance of 15g6 and of 50D9 as the texts state them.
    EXPECT_TRUE(allTextOf(tableOf(Id::IsoFits)).contains(mm((-6 - -17) / 1000.0, 3) + " mm"));
    // The 50D9 tolerance, (142 - 80) / 1000, must appear as "0,062 mm" on page 30 itself.
    EXPECT_TRUE(helpOn(Id::IsoFits, 30).text.contains(mm((142 - 80) / 1000.0, 3) + " mm"));
}

TEST(PageHelpTexts, ThreadValuesAgreeWithTheBasicProfile)
{
    // ISO 724: bolt root d3 = d - 1,22687 p, nut minor D1 = d - 1,08253 p,
    // pitch diameter d2 = d - 0,64952 p; ISO 261 coarse pitches.
    struct Thread {
        int d;
        double p;
    };
    const Thread m24 {24, 3}, m10 {10, 1.5};
    const QString threads = allTextOf(tableOf(Id::Threads));
    // For M24 with pitch 3 this expects "20,32", and the next two lines expect "20,75" and
    // "22,05".
    EXPECT_TRUE(threads.contains(mm(m24.d - 1.22687 * m24.p, 2)));
    EXPECT_TRUE(threads.contains(mm(m24.d - 1.08253 * m24.p, 2)));
    EXPECT_TRUE(threads.contains(mm(m24.d - 0.64952 * m24.p, 2)));
    // M10 with pitch 1.5 gives a bolt root of 10 - 1.840305, so "8,16" must appear in the
    // fasteners texts.
    EXPECT_TRUE(allTextOf(tableOf(Id::Fasteners)).contains(mm(m10.d - 1.22687 * m10.p, 2)));
    // Tap drill = D - p and the turning diameter before die cutting d - p/10.
    const QString tapping = allTextOf(tableOf(Id::TappingDieCutting));
    // The M10 tap drill, 10 - 1.5, must appear as "8,5 mm".
    EXPECT_TRUE(tapping.contains(mm(m10.d - m10.p, 1) + " mm"));
    // For M16 with pitch 2, 16 - 0.2 gives "15,8 mm" as the turning diameter.
    EXPECT_TRUE(tapping.contains(mm(16 - 2 / 10.0, 1) + " mm"));
    // Hexagon M10, width across flats 17: across corners 17 / cos 30°.
    EXPECT_TRUE(helpOn(Id::Fasteners, 10).text.contains(mm(17 / std::cos(std::numbers::pi / 6), 1) + " mm"));
}
