// Every text table of the program, each line measured against the box it is
// printed in with the screens' own font metrics, every message drawn in its
// box and read back line by line, and every text checked for leftovers that
// must never reach a pupil.
#include "app/app_texts.h"
#include "content/explanations.h"
#include "content/iso286_texts.h"
#include "content/page_tables_texts.h"
#include "content/question_bank.h"
#include "content/results_texts.h"
#include "content/speed_table_texts.h"
#include "content/speed_tables.h"
#include "content/thread_tables.h"
#include "lessons/register.h"
#include "lessons/threads/fasteners_texts.h"
#include "lessons/threads/threads_texts.h"
#include "lessons/tools/tool_panels_texts.h"
#include "login/login_texts.h"
#include "machining/machining_texts.h"
#include "menus/catalogue.h"
#include "menus/lesson_preparation_texts.h"
#include "menus/menu_help.h"
#include "menus/menu_texts.h"
#include "quiz/explanation_texts.h"
#include "quiz/question_page_texts.h"
#include "quiz/quiz_texts.h"
#include "records/data_folder_texts.h"
#include "records/records_texts.h"
#include "speed/speed_help.h"
#include "speed/speed_texts.h"
#include "state/shared_texts.h"
#include "state/student_record.h"
#include "tables/fit_pages_texts.h"
#include "tables/tables_texts.h"
#include "ui/canvas.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/printed_text.h"
#include "ui/ui_texts.h"
#include "ui/zoomed_glyphs.h"
#include "viewer/chapter_pages.h"
#include "viewer/lesson_screen_texts.h"
#include "viewer/page_help_texts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace {

using ui::PrintBox;
using ui::PrintedText;

// The title panel runs from x 1000 to its right edge at 9420; the title is
// printed at 15 points.
constexpr PrintBox kTitlePanel {u"MS Sans Serif", 15, false, 9420 - 1000};
constexpr PrintBox kMainMenuButton {u"Arial", 14.25, true, menus::kMainMenuButtonWidth, true};
// The quiz: question lines from x 200 to 4570, answers on option buttons of
// 4575 twips after their round mark (20 pixels).
constexpr PrintBox kQuestionLine {u"Arial", 12, true, 4570 - 200};
constexpr PrintBox kAnswer {u"Arial", 12, true, 4575 - 300, true};
// The teacher's question detail in the results views: from x 3900 to the
// panel's edge at 9370, the third and fourth line on one.
constexpr PrintBox kDetailLine {u"MS Sans Serif", 10, true, 9370 - 3900};

// The bank lines of the cutting-speed and Vdn table questions never reach
// the quiz screen: asked, the page prints its own lines beside the table or
// the diagram; reviewed, the explanation reprints the question's data (both
// measured with their texts below). Their one box is the teacher's question
// detail. Every other question, Vdn question 6 too, prints its bank lines
// in the question area.
bool printedInQuestionArea(int topic, int number)
{
    const content::TopicExplanations* t = content::topicExplanations(state::quizTopicAt(topic));
    using content::Reprint;
    const bool ownText = t && (t->reprint == Reprint::SpeedTable || t->reprint == Reprint::VdnDiagram);
    return !(ownText && number >= t->firstReprinted);
}

// The two menus' help panels, each entry in the room it has on its line:
// up to the next entry, or to the edge of its box (the topics panel's grey
// box, the descriptions' sunken frame).
std::vector<PrintedText> menuHelpPanelTexts()
{
    std::vector<PrintedText> all;
    const PrintBox topics {u"MS Sans Serif", menus::kTopicsPanelFontSize, true, 0};
    for (const menus::TopicsPanelRow& row : menus::mainMenuHelpPanel())
        for (const auto* line : {&row.firstLine, &row.secondLine})
            for (size_t i = 0; i < line->size(); ++i) {
                PrintBox box = topics;
                box.widthTwips = (i + 1 < line->size() ? (*line)[i + 1].x : row.box.x2) - (*line)[i].x;
                all.push_back({(*line)[i].text.toString(), box});
            }
    const PrintBox descriptions {u"MS Sans Serif", menus::kDescriptionFontSize, true, 0};
    for (int subject = 1; subject <= 5; ++subject)
        for (const menus::DescriptionRow& row : menus::lessonDescriptions(state::subjectAt(subject))) {
            const menus::Description& d = row.text;
            PrintBox box = descriptions;
            box.widthTwips = (d.second.isEmpty() ? row.sunkenFrame.x2 : menus::kDescriptionSecondX) - d.x;
            all.push_back({d.text.toString(), box});
            if (!d.second.isEmpty()) {
                box.widthTwips = row.sunkenFrame.x2 - menus::kDescriptionSecondX;
                all.push_back({d.second.toString(), box});
            }
        }
    return all;
}

std::vector<PrintedText> everyTable()
{
    std::vector<PrintedText> all = login::printedTexts();
    for (PrintedText& t : content::printedTexts())
        all.push_back(std::move(t));
    all.push_back({state::titleLine(), kTitlePanel});
    all.push_back({state::teacherTitleLine(), kTitlePanel});
    all.push_back({state::kChangedMeanwhile.toString(), ui::kMessageBox});
    all.push_back({state::kPupilGoneMeanwhile.toString(), ui::kMessageBox});
    all.push_back({state::kPupilChangedMeanwhile.toString(), ui::kMessageBox});
    for (int which = 0; which < records::kDataFolderTextCount; ++which)
        all.push_back({records::dataFolderMessage(records::DataFolderText(which), QStringLiteral("/home/school/Data")),
            ui::kMessageBox});
    for (int cause = 0; cause < records::kFileCauseCount; ++cause) {
        const QString file = QStringLiteral("/home/school/Data/mechdata.dat");
        all.push_back({records::fileUnusableText(file, records::FileCause(cause)), ui::kMessageBox});
        all.push_back({records::fileUnusableText(QStringLiteral("/home/school/Data/mechdata.jnl"),
                           records::FileCause(cause), records::UnusableFile::Journal),
            ui::kMessageBox});
        all.push_back({records::fileUnwritableAtStartText(file, records::FileCause(cause)), ui::kMessageBox});
    }
    for (int cause = 0; cause < ui::FontTrouble::CauseCount; ++cause)
        all.push_back({app::texts::fontsUnusableText(
                           {ui::FontTrouble::Cause(cause), QStringLiteral("/usr/share/fonts/truetype/liberation"),
                               QStringLiteral("LiberationSansNarrow-BoldItalic.ttf")}),
            ui::kMessageBox});
    const QString folder = QStringLiteral("/media/leraar/USB-STICK");
    for (const QString& text : {records::teacherCodeUncheckableText(), records::mergeSourceNoClassText(),
             records::mergeSkippedText(1, 0), records::mergeSkippedText(12, 12), records::mergeNotFoundText(),
             records::mergeStoppedText(folder), records::mergeOwnFileText(), records::mergeFolderUnreadableText(folder),
             records::mergeFileUnreadableText(folder + QStringLiteral("/mechdata.dat")),
             records::mergeClassFullText(QStringLiteral("3MTA")),
             records::mergeClassesLeftOutText({QStringLiteral("4MTB"), QStringLiteral("4MTC")}),
             records::mergeNamesakesLeftOutText(QStringList(13,
                 records::mergeNamesakeLine(
                     QStringLiteral("WWWWWWWWW"), QStringLiteral("WWWWWWWWWWWWWWW WWWWWWWWWW WWWWWWWWWWWWWWW")))),
             records::retryText(), records::settingsUnreadableText(QStringLiteral("/home/school/Data/korvanex.ini"))})
        all.push_back({text, ui::kMessageBox});
    for (int cause = 0; cause < records::kSourceCauseCount; ++cause) {
        all.push_back({records::mergeFolderUnreadableText(folder, records::SourceCause(cause)), ui::kMessageBox});
        all.push_back({records::mergeFileUnreadableText(folder + QStringLiteral("/mechdata.dat"),
                           records::SourceCause(cause)),
            ui::kMessageBox});
    }
    {
        const QStringList classLines {records::damagedClassLine(25),
            records::classWithGapsLine(QStringLiteral("WWWWWWWWW"),
                {1, 3, 5, 6, 7, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28})};
        const QStringList passwordLines {records::damagedPasswordLine(
            QStringLiteral("WWWWWWWWWWWWWWW WWWWWWWWWW WWWWWWWWWWWWWWW"), QStringLiteral("WWWWWWWWW"), 30)};
        for (const auto& [classes, codes] : {std::pair {classLines, passwordLines},
                 std::pair {classLines, QStringList()}, std::pair {QStringList(), passwordLines}})
            all.push_back({records::studentFileDamagedText(classes, codes), ui::kMessageBox});
    }
    all.push_back({app::texts::kStopQuestion.toString(), ui::kMessageBox});
    all.push_back({menus::marksLegendMessage(), ui::kMessageBox});
    all.push_back({menus::noMoreHelpMessage(), ui::kMessageBox});
    for (PrintedText& t : menuHelpPanelTexts())
        all.push_back(std::move(t));
    for (const auto& row : menus::mainMenuRows())
        all.push_back({row.caption.toString(), kMainMenuButton});
    all.push_back({menus::texts::kStopCaption.toString(), {u"Arial", 8.25, true, 1455, true}});
    all.push_back({menus::texts::kHelpCaption.toString(), {u"Arial", 8.25, true, 975, true}});
    for (const auto& lesson : menus::lessonCatalogue())
        all.push_back({lesson.caption.toString(),
            {u"Arial", 8.25, true, double(menus::subMenuButtonFrame(lesson.button).width), true}});
    // The sub-menu's heading from x 500 in its title panel (to 9450), and its
    // Help and Hoofdmenu buttons.
    for (const menus::Subject& subject : menus::subjects()) {
        all.push_back({subject.heading.toString(), {u"MS Sans Serif", 15, true, 9450 - 500}});
        for (const menus::ButtonSetting& b : menus::subMenuLayout(subject.key))
            if (b.button == 7 || b.button == 8)
                all.push_back(
                    {b.caption.toString(), {u"Arial", 8.25, true, double(menus::subMenuButtonFrame(b.button).width), true}});
    }
    for (const auto& table : viewer::helpTables())
        for (const auto& row : table.rows)
            all.push_back({viewer::helpText(row), ui::kMessageBox});
    // The two untitled help notices: no chapter open, an ISO page without help.
    for (const auto& [subject, chapter, page] : {std::tuple {state::Subject::None, state::ChapterId::None, 0},
             std::tuple {state::Subject::Fits, state::ChapterId::IsoFits, 39}})
        all.push_back({viewer::pageHelp(subject, chapter, page, {})->text, ui::kMessageBox});
    for (auto& t : quiz::printedTexts())
        all.push_back(std::move(t));
    for (auto& t : quiz::explanationPrintedTexts())
        all.push_back(std::move(t));
    for (const PrintedText& t : viewer::texts::printedTexts())
        all.push_back(t);
    for (PrintedText& t : machining::texts::printedTexts())
        all.push_back(std::move(t));
    for (auto& t : quiz::questionPagePrintedTexts())
        all.push_back(std::move(t));
    // The page tables' own words are measured in their cells by the tables' containment test.
    for (const PrintedText& t : content::texts::pointingTexts())
        all.push_back(t);
    for (const PrintedText& t : speed::texts::printedTexts())
        all.push_back(t);
    for (QStringView caption :
        {tables::texts::kMetric, tables::texts::kMetricFine, tables::texts::kUncCoarse, tables::texts::kUnfFine})
        all.push_back({caption.toString(), {u"Arial", 8.25, true, 2415, true}});
    // The reference tables screen: help, headings, legend and subtitles in
    // their panels (the rows are measured in their columns by its own test).
    using Id = state::ChapterId;
    for (Id chapter : {Id::TapDrillSizes, Id::ThreadTables, Id::FitCalculator, Id::PreferredFits})
        all.push_back(
            {tables::texts::helpMessage(chapter, QStringLiteral("\r\n"), QStringLiteral("\t")), ui::kMessageBox});
    all.push_back({tables::texts::kTapDrillHeading.toString(), {u"MS Sans Serif", 14, true, 4800 - 1000}});
    for (int t = 0; t < 4; ++t)
        all.push_back({tables::texts::tapDrillHeader(t).toString(), {u"MS Sans Serif", 10, true, 4000 - 600}});
    // A tap-drill row's designation from the row's start at 700 to the tab
    // stop under the header's second word, where the pitch begins.
    {
        ui::Canvas c;
        c.setFontName(QStringLiteral("MS Sans Serif"));
        c.setFontBold(true);
        c.setFontSize(10);
        for (int t = 0; t < 4; ++t) {
            const double stop = 600 + c.textWidth(tables::texts::tapDrillHeaderUpTo(t, 1).toString());
            for (const content::TapDrillRow& row : content::tapDrillTable(t).rows)
                all.push_back({row.designation.toString(), {u"MS Sans Serif", 10, true, stop - 700}});
        }
    }
    for (int t = 0; t < 4; ++t) {
        all.push_back({tables::texts::dimensionTitle(t).toString(), {u"MS Sans Serif", 14, true, 4300 - 800}});
        all.push_back({content::tapDrillTable(t).subtitle.toString(), {u"MS Sans Serif", 14, true, 9400 - 5600}});
    }
    // The pipe button prints the title itself and clears to print column 25.
    all.push_back({tables::texts::dimensionTitle(3).toString(), {u"MS Sans Serif", 14, true, 3600 - 800}});
    for (int t = 0; t < 4; ++t)
        for (QStringView line : tables::texts::dimensionLegend(t))
            all.push_back({line.toString(), {u"MS Sans Serif", 12, true, 4300 - 800}});
    for (PrintedText& t : tables::texts::fitPagesPrintedTexts())
        all.push_back(std::move(t));
    for (Id chapter : {Id::TapDrillSizes, Id::ThreadTables, Id::PreferredFits})
        for (QStringView caption : menus::tableButtonCaptions(chapter))
            all.push_back({caption.toString(), {u"Arial", 8.25, true, 2415, true}});
    for (QStringView caption : {menus::kRoughingCaption, menus::kFinishingCaption})
        all.push_back({caption.toString(), {u"Arial", 8.25, true, 2175, true}});
    for (PrintedText& t : lessons::chapterPrintedTexts())
        all.push_back(std::move(t));
    // The tool panels' boxes: Arial bold 20 in 2340 twips; the toggle button 1455.
    for (const auto& panels : {menus::turningPanels(), menus::millingPanels()})
        for (const ui::ToolPanelSetting& p : panels) {
            for (QStringView box : {p.name, p.material})
                all.push_back({box.toString(), {u"Arial", 20, true, 2340, true, 375}});
            all.push_back({p.toggleCaption.toString(), {u"Arial", 8.25, true, 1455, true}});
        }
    for (int topic = 1; topic <= 11; ++topic) {
        for (int number = 1; number <= 10; ++number) {
            const content::QuizQuestion q = content::fetchQuestion(topic, number);
            if (printedInQuestionArea(topic, number))
                for (QStringView line : q.lines)
                    all.push_back({line.toString(), kQuestionLine});
            for (const QString& line : {q.lines[0].toString(), q.lines[1].toString(),
                     q.lines[2].toString() + u' ' + q.lines[3].toString()})
                all.push_back({line, kDetailLine});
            for (QStringView answer : {q.answerA, q.answerB, q.answerC})
                all.push_back({answer.toString(), kAnswer});
        }
    }
    return all;
}

} // namespace

namespace {

// How many device pixels `line` takes in `box` at `zoom`, in the font that
// draws it: a control's caption in the control's font at that zoom; a
// canvas's text as the canvas prints it, at a larger zoom to the right end
// of its last glyph (the device's glyphs keep the zoom-1 line's width, but
// for a glyph moved where it would touch its neighbour, however far that
// takes it).
double drawnWidth(const QString& line, const PrintBox& box, double zoom)
{
    if (box.control) {
        const int inner = box.heightTwips > 0 ? int(std::lround(box.heightTwips / 15 * zoom)) : 1 << 20;
        return QFontMetrics(ui::Fonts::controlFont(box.font.toString(), box.points, box.bold, inner, zoom))
            .horizontalAdvance(line);
    }
    const QFont font = ui::Fonts::canvasFont(box.font.toString(), box.points, box.bold);
    if (zoom == 1.0)
        return QFontMetrics(font).horizontalAdvance(line);
    QFont device = font;
    device.setPixelSize(int(std::lround(font.pixelSize() * zoom)));
    double right = 0;
    for (const QGlyphRun& run : ui::zoomedLine(line, font, device, zoom, 0)) {
        const QList<QPointF> at = run.positions();
        const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(run.glyphIndexes());
        for (qsizetype i = 0; i < at.size(); ++i)
            right = std::max(right, at[i].x() + advances[i].x());
    }
    return right;
}

} // namespace

// Every line of every text table fits the box it is printed in, at zoom 1,
// 1.6 and 2.25, measured in the font that draws it there.
TEST(TextTables, EveryLineFitsItsBoxAtEveryZoom)
{
    const QRegularExpression lineBreak(QStringLiteral("\r\n|\n\r|\r|\n"));
    const std::vector<PrintedText> all = everyTable();
    ASSERT_GT(all.size(), 300u);
    for (double zoom : {1.0, 1.6, 2.25})
        for (const PrintedText& t : all)
            for (const QString& line : t.text.split(lineBreak)) {
                const double width = drawnWidth(line, t.box, zoom);
                const double room = t.box.widthTwips / 15 * zoom;
                if (width > room)
                    ADD_FAILURE() << "zoom " << zoom << ": \"" << line.toStdString() << "\" is " << width
                                  << " pixels wide in a box of " << room << (t.box.control ? " (a control)" : "");
            }
}

namespace {

// A glyph's inked pixels drawn alone at (0, 0) on its baseline, by row: the
// first and last inked column (the same glyph of the same font is looked up
// once).
using GlyphRows = std::map<int, std::pair<int, int>>;

const GlyphRows& glyphRows(const QRawFont& font, quint32 glyph)
{
    static std::map<std::pair<QString, quint32>, GlyphRows> known;
    const auto key = std::pair(font.familyName() + font.styleName() + QString::number(font.pixelSize()), glyph);
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    const int size = int(font.pixelSize()) * 3 + 8;
    QImage image(size, size, QImage::Format_Alpha8);
    image.fill(0);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        QGlyphRun one;
        one.setRawFont(font);
        one.setGlyphIndexes({glyph});
        one.setPositions({QPointF(size / 3, 2 * size / 3)});
        p.drawGlyphRun(QPointF(0, 0), one);
    }
    GlyphRows rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.constScanLine(y)[x]) {
                auto [row, fresh] = rows.try_emplace(y - 2 * size / 3, x - size / 3, x - size / 3);
                row->second.first = std::min(row->second.first, x - size / 3);
                row->second.second = std::max(row->second.second, x - size / 3);
            }
    return known.emplace(key, std::move(rows)).first->second;
}

// The font `box` draws its text in at zoom 1.
QFont zoomOneFont(const PrintBox& box)
{
    return box.control ? ui::Fonts::controlFont(box.font.toString(), box.points, box.bold,
               box.heightTwips > 0 ? int(std::lround(box.heightTwips / 15)) : 1 << 20)
                       : ui::Fonts::canvasFont(box.font.toString(), box.points, box.bold);
}

} // namespace

// Every line of every text table at zoom 1, in the font that draws it, as
// the font engine lays it out: no two neighbouring glyphs of a word ink the
// same pixel, and no blank leaves fewer empty columns between its words than
// two letters of the line leave between them. (At the small sizes a digit
// pair or a full stop leaves as many as the narrowest blank after a comma in
// a few lines; CanvasText.EveryBlankIsWiderThanTheGapsBetweenLetters holds
// the blanks of running text wider.) A tab sets its columns apart and is
// left out.
TEST(TextTables, NoTwoNeighbouringGlyphsShareAPixelAndEveryBlankIsWider)
{
    const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\n\\r|\\r|\\n"));
    int lines = 0;
    for (const PrintedText& t : everyTable()) {
        const QFont font = zoomOneFont(t.box);
        for (const QString& line : t.text.split(lineBreak)) {
            if (line.trimmed().isEmpty() || line.contains(u'\t'))
                continue;
            ++lines;
            struct Placed {
                const GlyphRows* rows;
                int x;
                bool afterBlank;
            };
            std::vector<Placed> placed;
            bool blank = false;
            for (const QGlyphRun& run : ui::lineGlyphs(line, font)) {
                const QList<quint32> ids = run.glyphIndexes();
                const QList<QPointF> at = run.positions();
                for (qsizetype i = 0; i < ids.size(); ++i) {
                    const GlyphRows& rows = glyphRows(run.rawFont(), ids[i]);
                    if (rows.empty()) {
                        blank = true;
                        continue;
                    }
                    placed.push_back({&rows, int(std::lround(at[i].x())), blank && !placed.empty()});
                    blank = false;
                }
            }
            int narrowestBlank = INT_MAX;
            int widestLetterGap = INT_MIN;
            for (size_t g = 1; g < placed.size(); ++g) {
                const Placed& a = placed[g - 1];
                const Placed& b = placed[g];
                int aRight = INT_MIN;
                for (const auto& [y, span] : *a.rows)
                    aRight = std::max(aRight, span.second + a.x);
                int bLeft = INT_MAX;
                for (const auto& [y, span] : *b.rows)
                    bLeft = std::min(bLeft, span.first + b.x);
                const int columns = bLeft - aRight - 1;
                if (b.afterBlank) {
                    narrowestBlank = std::min(narrowestBlank, columns);
                    continue;
                }
                widestLetterGap = std::max(widestLetterGap, columns);
                // Neighbours that share a row share a pixel where their spans
                // in it cross.
                for (const auto& [y, span] : *a.rows)
                    if (const auto other = b.rows->find(y); other != b.rows->end()
                        && other->second.first + b.x <= span.second + a.x && span.first + a.x <= other->second.second + b.x)
                        for (int x = std::max(span.first + a.x, other->second.first + b.x);
                             x <= std::min(span.second + a.x, other->second.second + b.x); ++x)
                            ADD_FAILURE() << "\"" << line.toStdString() << "\": glyphs " << g - 1 << " and " << g
                                          << " ink the same pixel";
            }
            if (narrowestBlank != INT_MAX && widestLetterGap != INT_MIN)
                EXPECT_GE(narrowestBlank, widestLetterGap)
                    << "\"" << line.toStdString() << "\": a blank narrower than the gap between two letters";
        }
    }
    EXPECT_GT(lines, 3000);
}

namespace {

// The pixels of row `y` of `image` (RGB32), each read as pixel() reads it
// when or-ed with kOpaque. The rows are read through their pointers, not
// pixel by pixel: a box at the largest zoom has a million pixels, read a
// few times over for each of hundreds of texts.
const QRgb* pixelRow(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }
constexpr QRgb kOpaque = 0xff000000;

// The colour of most pixels of `image` (RGB32): the background its text is
// drawn on. Counted run by run of one colour, as a row is mostly background.
QRgb backgroundOf(const QImage& image)
{
    std::map<QRgb, int> count;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = pixelRow(image, y);
        for (int x = 0, end; x < width; x = end) {
            const QRgb colour = row[x] | kOpaque;
            for (end = x + 1; end < width && (row[end] | kOpaque) == colour;)
                ++end;
            count[colour] += end - x;
        }
    }
    return std::max_element(count.begin(), count.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
    })->first;
}

// The runs of rows of `image` (RGB32) that hold ink, a pixel of another
// colour than its `background`: each run's first and last row. Lines of
// text stand apart by blank rows.
std::vector<std::pair<int, int>> inkedRowRuns(const QImage& image, QRgb background)
{
    std::vector<std::pair<int, int>> runs;
    bool inRun = false;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = pixelRow(image, y);
        bool inked = false;
        for (int x = 0; x < width && !inked; ++x)
            inked = (row[x] | kOpaque) != background;
        if (inked && !inRun)
            runs.push_back({y, y});
        if (inked)
            runs.back().second = y;
        inRun = inked;
    }
    return runs;
}

// The first and last inked column of `image` (RGB32) in the rows from `top`
// to `bottom`.
std::pair<int, int> inkedColumns(const QImage& image, QRgb background, int top, int bottom)
{
    int left = INT_MAX, right = INT_MIN;
    const int width = image.width();
    for (int y = top; y <= bottom; ++y) {
        const QRgb* row = pixelRow(image, y);
        for (int x = 0; x < width; ++x)
            if ((row[x] | kOpaque) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    }
    return {left, right};
}

// The rows `line` inks in `font`, drawn alone and whole as a box draws it
// (at any zoom the box's font is its own), and its first and last
// inked column from where the line starts; no rows for a line that inks
// nothing.
struct LineInk {
    int rows = 0;
    int left = 0;
    int right = 0;
};

LineInk inkOf(const QString& line, const QFont& font)
{
    static std::map<std::pair<QString, QString>, LineInk> known;
    const auto key = std::pair(font.toString(), line);
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    const QFontMetrics fm(font);
    const int margin = fm.height();
    QImage img(
        fm.boundingRect(QRect(), Qt::TextExpandTabs, line).width() + 4 * margin, 3 * margin, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        const QRect room = img.rect().adjusted(margin, margin, 0, 0);
        constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
        p.drawText(room, flags, line);
    }
    const std::vector<std::pair<int, int>> runs = inkedRowRuns(img, qRgb(255, 255, 255));
    LineInk ink;
    if (!runs.empty()) {
        ink.rows = runs.back().second - runs.front().first + 1;
        const auto [left, right] = inkedColumns(img, qRgb(255, 255, 255), runs.front().first, runs.back().second);
        ink.left = left - margin;
        ink.right = right - margin;
    }
    known[key] = ink;
    return ink;
}

// `lines`, as a box lays them out from the column `start`, are
// shown whole in `image`, the box's text area read back: in order, the rows
// and columns each line that inks anything inks drawn alone. A line's runs
// of inked rows are gathered as long as they stay within its height (the
// dots of an i or j stand apart from a line of small letters); a line cut
// at the area's top or bottom comes out shorter, one cut at a side (a j
// that begins it hooks left of the line) narrower, and a line left out is
// missing. Where a tab stands in a line, the view and the label set it
// each at its own stops, so only the line's start is held there.
void expectEveryLineWhole(const QImage& image, const QStringList& lines, const QFont& font, int start)
{
    const QImage shown = image.convertToFormat(QImage::Format_RGB32);
    const QRgb background = backgroundOf(shown);
    const std::vector<std::pair<int, int>> runs = inkedRowRuns(shown, background);
    size_t next = 0;
    int inking = 0;
    for (const QString& line : lines) {
        const LineInk ink = inkOf(line, font);
        if (ink.rows == 0)
            continue;
        ++inking;
        SCOPED_TRACE(testing::Message() << "line " << inking << ": " << line.toStdString());
        if (next == runs.size()) {
            ADD_FAILURE() << "the line is not drawn";
            continue;
        }
        const int top = runs[next].first;
        int bottom = runs[next++].second;
        while (next < runs.size() && runs[next].second - top < ink.rows)
            bottom = runs[next++].second;
        EXPECT_EQ(bottom - top + 1, ink.rows) << "the line is cut at its top or bottom";
        const auto [left, right] = inkedColumns(shown, background, top, bottom);
        EXPECT_EQ(left, start + ink.left) << "the line is cut at its start";
        if (!line.contains(u'\t'))
            EXPECT_EQ(right, start + ink.right) << "the line is cut at its end";
    }
    EXPECT_EQ(next, runs.size()) << "more lines drawn than the text's " << inking;
}

// The lines of a label's text as it draws them: its own lines, each broken
// between words where the label wraps.
QStringList labelLines(const QLabel& label)
{
    const QStringList paragraphs = label.text().split(u'\n');
    if (!label.wordWrap())
        return paragraphs;
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label.contentsRect().width());
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

// The lines of a text view as its document lays them out.
QStringList viewLines(const QTextEdit& view)
{
    QStringList lines;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength());
        }
    return lines;
}

// The u"..." literals of each source file under `folder`, as written.
struct SourceLiterals {
    QString file; // its name, for messages
    QStringList literals;
    QString path;
};

SourceLiterals sourceLiteralsOf(const QString& path)
{
    // A literal starts at a u" that ends no word ("Vorige Menu" in a comment is none).
    static const QRegularExpression literal(QStringLiteral("(?<![\\w])u\"((?:[^\"\\\\]|\\\\.)*)\""));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    SourceLiterals source {QFileInfo(f).fileName(), {}, QFileInfo(f).absoluteFilePath()};
    for (auto m = literal.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();)
        source.literals << m.next().captured(1);
    return source;
}

std::vector<SourceLiterals> sourceLiterals(const QString& folder)
{
    std::vector<SourceLiterals> all;
    QDirIterator it(
        folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        all.push_back(sourceLiteralsOf(it.next()));
    return all;
}

// The folders whose sources hold the texts a pupil or teacher reads: the
// program's and the picture generator's, which draws words into pictures.
QStringList textSourceRoots()
{
    return {QStringLiteral(KX_SOURCE_DIR), QFileInfo(QStringLiteral(KX_PICTURES_TSV)).absolutePath()};
}

// A literal of a source as the program holds it: its escapes undone.
QString unescaped(const QString& literal)
{
    QString text;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        if (literal[i] != u'\\' || i + 1 == literal.size()) {
            text += literal[i];
            continue;
        }
        const QChar e = literal[++i];
        if (e == u'u' && i + 4 < literal.size()) {
            text += QChar(char16_t(literal.mid(i + 1, 4).toUShort(nullptr, 16)));
            i += 4;
        } else {
            text += e == u'r' ? QChar(u'\r') : e == u'n' ? QChar(u'\n') : e == u't' ? QChar(u'\t') : e;
        }
    }
    return text;
}

// Literals of a chapter's sources that are no line on a screen: the
// procedures that name chapters, picture files, font names, control names
// (the main menu's rows' among them), answer keys; the names of the help
// tables, for test messages; and the window titles of the help boxes and of
// the cutting-speed screen, which the window manager draws.
bool printedByNoChapter(const QString& text)
{
    static const QRegularExpression code(QStringLiteral("^(Lesson[A-Z]\\w*|[\\w-]+\\.(bmp|gif|png|jpg|wmf)|Arial|"
                                                        "Arial Narrow|MS Sans Serif|[A-Z][a-zA-Z]+\\d+|[ABC]{10})$"));
    static const QSet<QString> titles = [] {
        QSet<QString> all {speed::texts::kCaption.toString()};
        for (const viewer::HelpTable& table : viewer::helpTables()) {
            all << QString::fromUtf16(table.name);
            for (const viewer::HelpRow& row : table.rows)
                if (row.title)
                    all << QString::fromUtf16(row.title);
        }
        for (const viewer::ChapterPages& pages : viewer::registeredChapterPages())
            all << QString::fromUtf16(pages.helpName);
        // The control names of the main menu's rows, which the catalogue holds.
        for (const menus::MainMenuRow& row : menus::mainMenuRows())
            all << row.control.toString();
        return all;
    }();
    return text.trimmed().isEmpty() || code.match(text).hasMatch() || titles.contains(text);
}

// The texts drawn in a message box: once each, whatever tables give them.
QStringList messageBoxTexts()
{
    QStringList texts;
    for (const PrintedText& t : everyTable())
        if (t.box.font == ui::kMessageBox.font && t.box.points == ui::kMessageBox.points
            && t.box.widthTwips == ui::kMessageBox.widthTwips && !texts.contains(t.text))
            texts << t.text;
    return texts;
}

// A zoom of the stage and whether the box shows its text as selectable
// text: each a test of its own, so that each fits its time limit on a
// small machine, also under the sanitizers.
class EveryBox : public testing::TestWithParam<std::tuple<double, bool>> { };

} // namespace

// Every text the program shows in a message box (help of every chapter and
// screen, messages, notices, questions, the teacher's boxes) drawn in its
// box at each zoom of the stage, in a label and as the selectable text of a
// box that names a path, and read back from the pixels: every line is
// there, whole, and the box stays on the stage. The box is sized by the
// toolkit's line spacing, so text drawn at another pitch loses the top of
// its first line and the bottom of its last, or a last line altogether.
TEST_P(EveryBox, ShowsEveryLineOfItsTextWhole)
{
    static const QStringList texts = messageBoxTexts();
    ASSERT_GT(texts.size(), 200);
    const auto [zoom, selectable] = GetParam();
    const int style = platform::MsgBox::OkOnly
        | (selectable ? platform::MsgBox::Critical | platform::MsgBox::SelectableText : platform::MsgBox::Information);
    const QSize stage(static_cast<int>(std::floor(640 * zoom)), static_cast<int>(std::floor(480 * zoom)));
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(60).toStdString());
        ui::MessageDialog box(nullptr, text, style, {}, zoom, stage.width());
        box.adjustSize();
        EXPECT_LE(box.width(), stage.width());
        EXPECT_LE(box.height(), stage.height());
        if (QLabel* label = box.textLabel()) {
            expectEveryLineWhole(
                label->grab().toImage(), labelLines(*label), label->font(), label->contentsRect().left());
        } else {
            ASSERT_TRUE(selectable);
            QTextDocument* document = box.textView()->document();
            expectEveryLineWhole(box.textView()->viewport()->grab().toImage(), viewLines(*box.textView()),
                document->defaultFont(), int(document->rootFrame()->frameFormat().leftMargin()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, EveryBox, testing::Combine(testing::Values(1.0, 1.6, 2.25), testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<double, bool>>& info) {
        return "zoom" + std::to_string(int(std::get<0>(info.param) * 100))
            + (std::get<1>(info.param) ? "_selectable" : "_label");
    });

// The chapters' texts are measured above through the lists their tables
// give of what they print, with the box of each (lessons::chapterPrintedTexts
// gathers the lesson screen's, the cutting-speed screen and the quiz give
// theirs). Read from the sources, every text a chapter holds must be one
// of those measured, or a piece of one: a text table that no list gives
// fails here instead of going unmeasured. The same holds for the help
// texts of the two menus and of the lesson screen.
TEST(TextTables, EveryTextOfTheChaptersSourcesIsMeasured)
{
    QSet<QString> measured;
    QString joined;
    for (const PrintedText& t : everyTable()) {
        measured << t.text;
        joined += t.text + u'\x01';
    }
    const QString src = QStringLiteral(KX_SOURCE_DIR);
    std::vector<SourceLiterals> sources;
    for (const QString& folder : {src + QStringLiteral("/lessons"), src + QStringLiteral("/speed"),
             src + QStringLiteral("/content/banks"), src + QStringLiteral("/content/explanations")})
        for (SourceLiterals& source : sourceLiterals(folder))
            sources.push_back(std::move(source));
    for (const char* file :
        {"/menus/menu_texts.cpp", "/menus/catalogue.cpp", "/viewer/page_help_texts.h", "/viewer/page_help_texts.cpp"})
        sources.push_back(sourceLiteralsOf(src + QString::fromLatin1(file)));
    int files = 0, texts = 0;
    for (const SourceLiterals& source : sources) {
        ++files;
        for (const QString& literal : source.literals) {
            const QString text = unescaped(literal);
            if (printedByNoChapter(text))
                continue;
            ++texts;
            // The threads chapter marks a lowered index digit with "_".
            const QString shown = QString(text).remove(u'_');
            EXPECT_TRUE(measured.contains(shown) || joined.contains(shown))
                << source.file.toStdString() << ": \"" << text.toStdString() << "\" is measured nowhere";
        }
    }
    EXPECT_GT(files, 50);
    EXPECT_GT(texts, 3000);
}

TEST(TextTables, NoPlaceholderOrStrayControlCharacter)
{
    const QStringList marks {QStringLiteral("TODO"), QStringLiteral("FIXME"), QStringLiteral("XXX"),
        QStringLiteral("lorem"), QStringLiteral("placeholder"), QStringLiteral("tekst volgt")};
    for (const PrintedText& t : everyTable()) {
        SCOPED_TRACE(t.text.toStdString());
        for (const QString& m : marks)
            EXPECT_FALSE(t.text.contains(m, Qt::CaseInsensitive));
        for (QChar c : t.text)
            EXPECT_TRUE(c >= u' ' || c == u'\r' || c == u'\n' || c == u'\t') << int(c.unicode());
    }
}

namespace {

// The invisible format characters `text` holds, each as "U+00AD": the
// characters of Unicode's category Cf (the soft hyphen, the zero-width
// space, joiners and direction marks, the word joiner, the byte order mark
// and the rest of them).
QStringList formatCharactersIn(const QString& text)
{
    QStringList found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (QChar::category(c) == QChar::Other_Format)
            found << QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper();
    }
    return found;
}

// A line of a source with its character escapes undone ("\u00AD", and
// "\U" with eight digits), an escaped backslash left as it is.
QString withEscapesUndone(const QString& line)
{
    static const QRegularExpression escape(QStringLiteral("\\\\(?:\\\\|u([0-9A-Fa-f]{4})|U([0-9A-Fa-f]{8}))"));
    QString out;
    qsizetype from = 0;
    for (auto it = escape.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += line.mid(from, m.capturedStart() - from);
        const QString digits = m.captured(1) + m.captured(2);
        const char32_t c = char32_t(digits.toUInt(nullptr, 16));
        if (digits.isEmpty())
            out += m.captured();
        else if (QChar::requiresSurrogates(c))
            out += QChar(QChar::highSurrogate(c)) + QString(QChar(QChar::lowSurrogate(c)));
        else
            out += QChar(char16_t(c));
        from = m.capturedEnd();
    }
    return out + line.mid(from);
}

} // namespace

// No text holds an invisible format character. The eye sees nothing where
// one stands, so a blank beside it still looks like one blank, or none
// ("overgans" and "passing" around a soft hyphen read as one word), and the
// slip it hides reaches the pupil; read as a blank it would hide a slip all
// the same. Every text source is read line by line, written as characters
// or as escapes, and every text as the program shows it.
TEST(TextTables, NoTextHoldsAnInvisibleFormatCharacter)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n\r|\r|\n"));
    int files = 0;
    for (const QString& root : textSourceRoots()) {
        QDirIterator it(
            root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            ++files;
            const QStringList lines = QString::fromUtf8(f.readAll()).split(lineBreak);
            for (qsizetype i = 0; i < lines.size(); ++i)
                if (const QStringList found = formatCharactersIn(withEscapesUndone(lines[i])); !found.isEmpty())
                    ADD_FAILURE() << QFileInfo(f).fileName().toStdString() << ":" << i + 1 << ": "
                                  << found.join(QStringLiteral(", ")).toStdString() << " in "
                                  << lines[i].trimmed().toStdString();
        }
    }
    EXPECT_GT(files, 100);
    int texts = 0;
    for (const PrintedText& t : everyTable()) {
        ++texts;
        if (const QStringList found = formatCharactersIn(t.text); !found.isEmpty())
            ADD_FAILURE() << found.join(QStringLiteral(", ")).toStdString() << " in \"" << t.text.toStdString() << "\"";
    }
    EXPECT_GT(texts, 300);
}

namespace {

// One character the eye reads as a blank between two words: a space of any
// width (a no-break space among them), a tab, or a zero-width space, which
// shows nothing where it stands.
QString eyeBlank() { return QStringLiteral("[\\p{Zs}\\t\\x{200B}]"); }

// Slips to look for in many texts, each matched without regard to case
// unless it says otherwise. A text is read once for all of them by their
// alternation; only a text that holds one is read slip by slip, to name
// the slip. (A slip's "(?-i)" ends with its own group in the alternation.)
class Slips {
public:
    explicit Slips(const QStringList& slips)
    {
        QStringList groups;
        for (const QString& slip : slips) {
            each_.emplace_back(slip, QRegularExpression::CaseInsensitiveOption);
            groups << QStringLiteral("(?:") + slip + u')';
        }
        any_.setPattern(groups.join(u'|'));
        any_.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
    }

    const std::vector<QRegularExpression>& each() const { return each_; }
    bool valid() const { return any_.isValid(); }

    // Whether any slip is in any of `forms`.
    bool anyIn(const QStringList& forms) const
    {
        return std::any_of(forms.begin(), forms.end(), [&](const QString& form) { return form.contains(any_); });
    }

private:
    std::vector<QRegularExpression> each_;
    QRegularExpression any_;
};

} // namespace

// Words and facts that were mended so that pupils do not learn them wrongly:
// none may come back in any text the program or its pictures show.
TEST(TextTables, NoMendedSlipOrOutdatedFactComesBack)
{
    const QStringList slips {
        QStringLiteral("kwaliteitscijder"),
        QStringLiteral("nijsnijder"),
        QStringLiteral("overganspassing"),
        QStringLiteral("millimters"),
        QStringLiteral("buitendiamer"),
        QStringLiteral("hooger"),
        QStringLiteral("\\bde de\\b"),
        QStringLiteral("\\bonstaa"),
        QStringLiteral("\\bwoor\\b"),
        QStringLiteral("cranckspie"),
        QStringLiteral("cranqspie"),
        QStringLiteral("omweltelingen"),
        QStringLiteral("opzioeken"),
        QStringLiteral("gebruikt je\\b"),
        // ISO 286 has the grades 01 to 18, and no letter O.
        QStringLiteral("01 tot en met 16"),
        QStringLiteral("\\bJ-O\\b"),
        // M8 is tapped from 6,8 mm; 7 mm is above the largest minor diameter.
        QStringLiteral("boor 7(?![,\\d])"),
        QStringLiteral("Ronde schroefdraad wordt niet"),
        QStringLiteral("S staat voor ongelegeerd"),
        // Thousands are grouped with a space, as on the pages and pictures.
        QStringLiteral("\\b10\\.000\\b"),
        // Workshop slang: the milling page and its help say "los breken".
        QStringLiteral("laten schrikken"),
        // Slips of the help texts.
        QStringLiteral("vlakbeitel beitel"),
        QStringLiteral("\\bin de\\.$"),
        QStringLiteral("uitelkaar"),
        QStringLiteral("boornoemen"),
        QStringLiteral("trapppen"),
        QStringLiteral("\\bnu nu\\b"),
        QStringLiteral("tegen houder"),
        QStringLiteral("overhoekste"),
        QStringLiteral("overgangs passing"),
        QStringLiteral("kwaliteits cijfer"),
        // Slips of the quiz explanations.
        QStringLiteral("(?-i)\\bM/min"),
        QStringLiteral("snelstalen beitel en\\."),
        QStringLiteral("is voor gebruikt"),
        QStringLiteral("^van 90 graden hebben"),
        QStringLiteral("Deze boor heeft een hoek van"),
        QStringLiteral(",omdat"),
        QStringLiteral("niet boren\\.\\\\\""),
        QStringLiteral("heen verstelbare"),
        QStringLiteral("schroevedraaier"),
        QStringLiteral("\\bmat zaagsnede"),
        QStringLiteral("ondermeer"),
        QStringLiteral("Dit is snijraam"),
        QStringLiteral("evengrote"),
        QStringLiteral("1000 ste\\b"),
        QStringLiteral("Vast Los Over"),
        // Slips of the pages and tables.
        QStringLiteral("\\b0\\.8 %"),
        QStringLiteral("(?-i)\\bKg\\b"),
        QStringLiteral("vertika"),
        QStringLiteral("peutro"),
        QStringLiteral("cobalt"),
        // There is no Fe 1180: that strength is alloyed steel. Fe is iron.
        QStringLiteral("\\bFe 1180\\b"),
        QStringLiteral("\\bferro\\b"),
        // The socket head's width is in neither table nor picture.
        QStringLiteral("ongeveer 16 mm"),
        // A gear rim is shrunk onto a flywheel; the tap goes on the key, with the heel of the hand.
        QStringLiteral("tandkrans om een tandwiel"),
        QStringLiteral("met je vuist"),
        // Slips of the third read: pages, help, quiz texts and the drawings.
        QStringLiteral("dat daarvoor gebruikt wordt"),
        QStringLiteral("vast- geschroefd"),
        QStringLiteral("Wanneer de dichter"),
        QStringLiteral("Als je dus wilt ruimen"),
        QStringLiteral("om er mee te"),
        QStringLiteral("je er mee gaat"),
        QStringLiteral("Denk er aan"),
        QStringLiteral("(?-i)'Toon Hardmet\\.'"),
        QStringLiteral("LOSSE-, "),
        QStringLiteral("VASTE- passing"),
        QStringLiteral("geven (vaste|losse)-$"),
        QStringLiteral("noemen we S235$"),
        QStringLiteral("IJzer komt bijna niet voor"),
        QStringLiteral("Bij dit koolstofpercentage"),
        QStringLiteral(",Kobalt"),
        QStringLiteral("(?-i)De Lengte"),
        QStringLiteral("^gaat draaien$"),
        QStringLiteral("^alleen sleuven en hoeken frezen$"),
        QStringLiteral("^ook boren$"),
        QStringLiteral("een niet verspanende"),
        QStringLiteral("frezen is verspanend"),
        QStringLiteral("verzinken van schroeven"),
        QStringLiteral("(?-i)^de (Buiten|Kern|Flank)diameter\\.$"),
        QStringLiteral("bevestigings-schroefdraad genoemd"),
        QStringLiteral("M 24, is"),
        QStringLiteral("sleutelwijdte\\(s\\)"),
        QStringLiteral("draadlengte\\(b\\)"),
        QStringLiteral("23,7mm"),
        QStringLiteral("er bij opgeteld"),
        QStringLiteral("kwaliteitscijfer\\. Deze$"),
        QStringLiteral("Wel goed in de tabel gekeken"),
        QStringLiteral("wel duizendsten van maken"),
        QStringLiteral("as\\. 30h7"),
        QStringLiteral("voor een - gezien"),
        QStringLiteral("Alleen in het ISO-passingstelsel"),
        QStringLiteral("120 - 140 moest zijn"),
        // No steel is called S360; the Vdn lesson turns Fe 690.
        QStringLiteral("\\bS360\\b"),
        // Turning tools, milling, drilling and reaming: the fourth read.
        QStringLiteral("gloeilamp"),
        QStringLiteral("hardmetaal is een legering"),
        QStringLiteral("materialen net$"),
        QStringLiteral("Alleen bij een steekbeitel wordt"),
        QStringLiteral("Bij de hardmetalen STEEKBEITEL"),
        QStringLiteral("^Dat is staal met $"),
        QStringLiteral("'bewerken"),
        QStringLiteral("klik in '?bewerk"),
        QStringLiteral("^Wanneer je in $"),
        QStringLiteral("zien moet je in$"),
        QStringLiteral("een keer in terug"),
        QStringLiteral("plaatselijk dunner maken van je werkstuk$"),
        QStringLiteral("^Met een steekbeitel kun je\\?"),
        QStringLiteral("driesnijder"),
        QStringLiteral("sleutel kun je de spanmoer$"),
        QStringLiteral("Je kunt alleen met een spiebaanfrees"),
        QStringLiteral("MANTEL[- ]KOP"),
        QStringLiteral("Omdat je er niet 'alleen'"),
        QStringLiteral("en is wel geschikt"),
        QStringLiteral("Hiernaast is een werkstuk en"),
        QStringLiteral("zien, dat het rechter"),
        QStringLiteral("RECHTS-OM"),
        QStringLiteral("gefreesde deel"),
        QStringLiteral("uit :  Center"),
        QStringLiteral("Let er op dat de frees"),
        QStringLiteral("Wanneer je terug gaat"),
        QStringLiteral("Een verzonken schroef zal dus niet"),
        QStringLiteral("^afgetekend en gecenterd"),
        QStringLiteral("zonder aftekenen en centeren"),
        QStringLiteral("Punthoek = 60"),
        QStringLiteral("\\bHSS 25\\b"),
        QStringLiteral("Deze punt is afhankelijk"),
        QStringLiteral("Hierop staat meestal de diameter en"),
        QStringLiteral("punt-hoek"),
        QStringLiteral("in een keer een grote"),
        QStringLiteral("(?-i)Niet verspanende"),
        QStringLiteral("vast of losdraaien"),
        QStringLiteral("Race-fietsen"),
        QStringLiteral("groeven is :"),
        QStringLiteral("(?-i)^de (PUNTHOEK|GELEIDINGSRAND)"),
        QStringLiteral("\\brond (de )?20\\b"),
        QStringLiteral("^34,[46] mm\\.$"),
        QStringLiteral("0,0064"),
        QStringLiteral("^6,4$"),
        QStringLiteral("kun je dus niet boren"),
        QStringLiteral("8 snijkanten heeft"),
        QStringLiteral("^8 tanden"),
        QStringLiteral("kun je alleen geen gaten"),
        QStringLiteral("Je mag alleen niet"),
        QStringLiteral("24,7mm"),
        QStringLiteral("meer tijd kost,$"),
        QStringLiteral("ruimer 20, is"),
        QStringLiteral("staat er achter"),
        QStringLiteral("van binnen ruw"),
        QStringLiteral("Hand ruimer"),
        QStringLiteral("dun staalplaat"),
        QStringLiteral("(verdelen we in|ruimer zijn|ruimer is|ruimer heeft) :"),
        QStringLiteral("^(Wanneer|Waarom) ga je ruimen$"),
        // The cutting-speed and Vdn lessons, their helps and quizzes: facts,
        // names and slips of the fourth read.
        QStringLiteral("\\bFe (420|590|640|680)\\b"),
        QStringLiteral("heeft dus een treksterkte"),
        QStringLiteral("Gietstaal hard"),
        QStringLiteral("Op het materiaal worden geen gegevens"),
        QStringLiteral("De kleur zegt alleen iets over"),
        QStringLiteral("^Dat is ongeveer 36 kg"),
        QStringLiteral("kilometerteller van een brommer"),
        QStringLiteral("\\b(64|640|6000) omw/min"),
        QStringLiteral("klik dan in verder"),
        QStringLiteral("wilt moet je in $"),
        QStringLiteral("^voor of nadraaien"),
        QStringLiteral("over het vdn diagram"),
        QStringLiteral("V\\.d\\.n Diagram"),
        QStringLiteral("^Onder de tabel zie je$"),
        QStringLiteral("^Op de tabel is nu een$"),
        QStringLiteral("^bovenaan de tabel\\.$"),
        QStringLiteral("^uit de grafiek\\.$"),
        QStringLiteral("(horizontale|verticale) lijnen (op|onder) "),
        QStringLiteral("gele lijnen kruisen elkaar op 35"),
        QStringLiteral("Klik in 'Terug' en zet"),
        QStringLiteral("Klik in terug en stel"),
        QStringLiteral("aanduiding voor ongele-$"),
        QStringLiteral("Als je het goed is"),
        QStringLiteral("^Wat is de treksterkte van [^?]*$"),
        QStringLiteral("doe je er mee"),
        QStringLiteral("hier ondergetekende werkstuk"),
        QStringLiteral("lijnen raken elkaar op$"),
        QStringLiteral("^goede plaats in het$"),
        QStringLiteral("je er onder"),
        QStringLiteral("Draaioefening o25"),
        QStringLiteral("^o(18|25)$"),
        // Threads, fasteners, tapping and die cutting: facts, terms and slips
        // of the fourth read.
        QStringLiteral("heeft dus een fijne spoed"),
        QStringLiteral("Een fijne spoed trilt"),
        QStringLiteral("Moer trilt snel los"),
        QStringLiteral("^juist erg groot\\.$"),
        QStringLiteral("Buitendraad wordt aangeduid met"),
        QStringLiteral("Door de grote vorm"),
        QStringLiteral("buitenkant iets groter gemaakt"),
        QStringLiteral("Een voorbeeld van een fiets"),
        QStringLiteral("bijvoorbeeld de moeren van$"),
        QStringLiteral("heet daarom een schroef met zaagsnede"),
        QStringLiteral("25, \\.+ 140$"),
        QStringLiteral("antwoord volledig verkeerd"),
        QStringLiteral("NIET rond 16"),
        QStringLiteral("(?-i)^f \\d+,\\d\\d$"),
        QStringLiteral("^voorbewerken\\?$"),
        QStringLiteral("de tap er zo in passen"),
        QStringLiteral("niet kunnen snijden en niet beschadigen"),
        QStringLiteral("Handtappen zullen meestal zwakker"),
        QStringLiteral("binnenzeskantbout"),
        QStringLiteral("(2|geen) ringen\\.$"),
        QStringLiteral("drie taps\\b|de taps na|(?-i)^Taps (en|zijn)\\b"),
        QStringLiteral("Bevestigingschroefdraad|Bewegingschroefdraad"),
        QStringLiteral("trapezium- ?vormig"),
        QStringLiteral("Trapezium schroefdraad"),
        QStringLiteral("(?-i)^(Bevestigings-|Bewegings - )schroefdraad\\.$"),
        QStringLiteral("(?-i)(FLANK|BUITEN|KERN)-DIAMETER"),
        QStringLiteral("(?-i)^(Buiten|Kern|Flank)-diameter( moer| bout)?\\.$"),
        QStringLiteral("Hier is buitendiameter van"),
        QStringLiteral("buitendiameter van de moer en de bout zijn"),
        QStringLiteral("^aanduiding M30\\.$"),
        QStringLiteral("(?-i)Bankschroef en de Beitelslede"),
        QStringLiteral("(?-i)de Buitendiameter\\. \\(d en D\\)"),
        QStringLiteral("bij bouten moeren"),
        QStringLiteral("Het cijfer geeft de grootste"),
        QStringLiteral("b\\.v\\. M24|\\(b\\.v\\. (Zeskantbout|M12|60 mm)\\.\\)"),
        QStringLiteral("aantal diameters gaan aanwijzen"),
        QStringLiteral("schroefdraad-micrometer"),
        QStringLiteral("van een (bout|moer), kun"),
        QStringLiteral("(?-i)Bevestigings-artikelen"),
        QStringLiteral("VERZONKEN-schroef"),
        QStringLiteral("Wanneer de aanduiding is"),
        QStringLiteral("(?-i)In Cilinderkopschroef"),
        QStringLiteral("Let er op dat alleen"),
        QStringLiteral("16-17 losmaken$|schroefdraad tot de kop$|^tabel niet voor$|getekende schroef$"),
        QStringLiteral("In welk blok zit schroefdraad$"),
        QStringLiteral("(?-i)Bij de Zeskantbout, Cilinderkopschroef|met Zaagsnede, $"),
        QStringLiteral("^- Maak de schroefdraad met een set tappen\\.$"),
        QStringLiteral("voorboor-maat"),
        QStringLiteral("Midden-snijder|^Na-snijder$"),
        QStringLiteral("(?-i)Bij Machinetappen"),
        QStringLiteral("M5,M6"),
        QStringLiteral("^gereedschap is\\?$|^Hieronder is getekend\\?$"),
        QStringLiteral("Rekenmachine\\?\\."),
        QStringLiteral("(?-i)^de Spoed voor M16|buitendiameter voor M16 ="),
        QStringLiteral("^Vul de waarden in$"),
        QStringLiteral("(?-i)\\(Met een (tap\\)|snijplaat\\.\\))"),
        // The fit concepts and the ISO system of fits: the person who signs
        // is the "ondergetekende", a word doubled over a line break, hyphens
        // where nothing is left out, a blank before a colon, a column that
        // is a row, and facts that a pupil would learn wrongly.
        QStringLiteral("ondergetekend"),
        QStringLiteral("\\bop\\s+op\\b"),
        QStringLiteral("komende les besproken"),
        QStringLiteral("horizontale kolom"),
        QStringLiteral("grootste-\\s+en\\b"),
        QStringLiteral("HOOFD letters"),
        QStringLiteral("Kleine- letters"),
        QStringLiteral("Klik in verder"),
        QStringLiteral("(bovenste|onderste) aanduiding"),
        QStringLiteral("passingen invoeren$"),
        QStringLiteral("(maar aan|maximaal|minimaal|Aanduiding|ook staan|krijg je) :"),
        QStringLiteral("mm\\.\\) en de kleinste"),
        QStringLiteral("(?-i)0,5 MM"),
        QStringLiteral("(?-i)een (Zuiger|Centerpons)"),
        QStringLiteral("(?-i)MAAT begrippen"),
        QStringLiteral("\\ber in draaien"),
        QStringLiteral("\\ber weer af halen"),
        QStringLiteral("40,3 mm dan"),
        QStringLiteral("Wanneer je verder gaat zie je dat de AS"),
        QStringLiteral("Het geeft de plaats van het tolerantieveld"),
        QStringLiteral("van elk deel apart bekijken wat ze"),
        QStringLiteral("GAT dus 25H7"),
        QStringLiteral("Nu dus de AS dus"),
        QStringLiteral("(?-i)Kl\\. Gr ="),
        QStringLiteral("1000-ste"),
        QStringLiteral("weet ga dan verder"),
        QStringLiteral("verder kunt gaan moet"),
        QStringLiteral("(?-i)^(7 Het kwaliteitscijfer|De kenletter de plaats|Het kwaliteitscijfer de grootte)"),
        QStringLiteral("(?-i)De KENLETTER \\(g\\)"),
        QStringLiteral("Passingen\\?\\."),
        QStringLiteral("nauwkeurigheid van een\\s+passing wordt"),
        QStringLiteral("Deze bewerkingen hebben invloed op"),
        QStringLiteral("ruimte die je krijgt"),
        QStringLiteral("\\b50 - 80\\b"),
        QStringLiteral("maten 51\\b"),
        QStringLiteral("Kijk maar of je hem ziet staan"),
        QStringLiteral("Passingen zijn onderdelen"),
        QStringLiteral("naar verhouding veel te groot"),
        QStringLiteral("\\(30h7\\)"),
        QStringLiteral("29,979"),
        QStringLiteral("25,998"),
        QStringLiteral("Grootste grensmaat is 25 - 0,011"),
        QStringLiteral("0,035 en 0,022"),
        QStringLiteral("getekende as \\(g6\\)"),
        QStringLiteral("De as g6 past"),
        QStringLiteral("In getekende figuur"),
        // Slips of the fifth read: a stop, a comma or a colon out of place,
        // a word split or joined wrongly, capitals in the middle of a sentence.
        QStringLiteral("^van 600 - 800 N/mm2$"),
        QStringLiteral("kies je er$"),
        QStringLiteral("! !\\."),
        QStringLiteral("bepaald door :|^\\d\\. (Bewerking|Materiaal|Beitel|Voor/Na) :"),
        QStringLiteral("Alle gegevens, die|zie je hierboven staan$"),
        QStringLiteral("verder wilt moet"),
        QStringLiteral("(?-i)^Vdn-Diagram\\.$"),
        QStringLiteral("(?-i)bijv\\. De\\b"),
        QStringLiteral("\\+/- 50 millimeter"),
        QStringLiteral("\\ber bij staan|^Het zijn alleen wel 1/1000 mm$"),
        QStringLiteral("(kern|flank|buiten)-diameter"),
        QStringLiteral("bestaat uit :"),
        QStringLiteral("cilinderkop-schroef"),
        QStringLiteral("(?-i)in een\\s+(Wringijzer|Snijraam)"),
        // Facts and terms of the fifth read: the diagram has one name, and a
        // class's place is not a pupil's.
        QStringLiteral("Zo sterk is alleen gelegeerd"),
        QStringLiteral("\\bVdn diagram|^tekening laat zien waar$|In de figuur wordt dat punt"),
        QStringLiteral("plaats %1 heeft geen klasnaam|naar zichzelf terugwijzen"),
        // Facts of the sixth read: a quiz answer the lesson gives too, an
        // old steel grade taught as the rule, a countersink that makes
        // holes, explanations that contradict the lesson or say nothing,
        // and texts that say what the program does not do.
        QStringLiteral("Een handruimer heeft geen verstelbare"),
        QStringLiteral("^snelstaal is$|Meer of minder koolstof geeft verkeerde|Snelstaal = Staal \\+"),
        QStringLiteral("verzinkboor gebruik je om gaten te maken"),
        QStringLiteral("Vergelijkbaar met een vingerfrees en een"),
        QStringLiteral("Je kunt deze lessen nog niet doen|Je kunt niet verbeteren|Terug naar hoofdmenu"),
        QStringLiteral("^\\(Vorige menu|kun je in 'TABELLEN schroefdraad' vinden"),
        QStringLiteral("Afhankelijk van de nauwkeurigheid is|kleiner dan de diameter \\(d\\)"),
        QStringLiteral("S235 is 360"),
        // Terms of the sixth read: one thing under one name, a button quoted
        // as its caption, and one clicks "op" a button.
        QStringLiteral("over ruimen gelezen\\.?\\nSTOPPEN MET BOREN"),
        QStringLiteral("(?-i)^BOORMAAT TAPPEN|'STOPPEN'|Klik '|^Freesbank\\.$|^Over\\s*$"),
        QStringLiteral("\\bdraaimaat voor snijden|Hier geldt +Maat|geldt maat = D"),
        QStringLiteral("10 = Passingstelsel|(?-i)\\bVdndiagram|\\bVdn-Diagram\\b"),
        QStringLiteral("Klik op Meelopend|aan het handvat|- rood: de grootste grensmaat"),
        // Slips of the sixth read: a blank before a colon or question mark,
        // a comma between two verb clusters or before "dat", a sentence
        // without its stop, capitals in the middle of a sentence, split
        // compounds and misspellings.
        QStringLiteral(" :(\\s|$)|(Langsdraaien|Vlakken|Steken|leerling|programma) \\?|weten\\?\\."),
        QStringLiteral("gemaakt zijn worden|gedraaid wordt kan|bot (is|zijn) wordt|getekend zijn moeten"),
        QStringLiteral("snijkanten zijn is|gaat frezen denk|freesmachine kan het|bewerking, wordt|verder gaat zie"),
        QStringLiteral("gat boort, met een|werken, dan wanneer"),
        QStringLiteral("Hardmetaal gemaakt zijn worden van|(?-i)^- (Langsdraaien|Mesbeitel)\\.$"),
        QStringLiteral("geen hulp meer beschikbaar$|^Je hebt nog niet alles over \\w+ gelezen$"),
        QStringLiteral("cilindrische schacht$|= 11,7 mm$|nu toe behaalde cijfers$|toets een  \\d"),
        QStringLiteral("Je hoef |Geschikt om mee aan de omtrek|frees zijn ze geel|(?-i)VAN DE$|\\bIso "),
        QStringLiteral("\\d+mm\\)|Machine en Handruimer|bestaande as \\(werkstuk\\)|^De hieronder getekende ruimer "
                       "is\\nMachineruimer"),
        QStringLiteral("^Foutje\\.\\nJe kunt duidelijk verschil|(?-i)^snijsnelheid BOREN"),
        QStringLiteral("Leraarmodule het wachtwoord|Geheim\\.!|(?-i)KLas WISSEN|Naam van de Klas|^Voornaam$"),
        QStringLiteral("PASSINSTELSEL|(?-i)de Spoed en|= Buitendiameter$|^Voor  $|^ (worden|geeft) "),
        QStringLiteral("de spoed\\.\\\\\"|spoed is, dat|machinetap is, dat|waarvan,$|kop !|zo ver als het kan"),
        QStringLiteral("Cilinderkopschroeven of Zeskantbouten|(?-i)^de (Spoed|Boormaat) ="),
        QStringLiteral("(?-i)Eerste tap, Tweede tap|Handtappen en Machinetappen|Snijmoer en een Snijplaat"),
        QStringLiteral("Tevens worden de volgende|\\(Op een as\\.\\)|\\(1e 2e en 3e tap\\.\\)"),
        QStringLiteral("Van een zuiger is de tolerantie|voor hun geldende|22\\+0,0"),
        // A capital after "belaste" on the line before; the list of uses may
        // start a line with it.
        QStringLiteral("logenomen|inelkaar|Krimpverbindingenen|(?-i)belaste\\nStalen tandwielen| treed "),
        QStringLiteral("rookgas ventilatoren|gereedschap machines|produktie|passing-maten|^bladeren$"),
        QStringLiteral("staat [pK]6 dus|Denk om de duizendste millimeters|Let er op|\\bVerspaande\\b|(?-i)MantelKOP"),
        QStringLiteral("Bevestigings art\\.|Ger-leer"),
        // The two speed lessons' question on leaving named the turning tools
        // chapter, the panel beside the speed tables called the table a
        // diagram, the speed table's help had a hyphen in its title and a
        // double blank in a line, and S235 was taught as exactly 360 N/mm2.
        QStringLiteral("Kan niet terug\\.\\nSTOPPEN MET BEITELS|"
                       "STOPPEN MET BEITELS\\?\\nJe hebt nog niet alles over (snijsnelheid|het Vdn)"),
        QStringLiteral("donkere balken'? op de\\s+juiste plek in het diagram"),
        QStringLiteral("Snijsnelheid-tabel"),
        QStringLiteral("\\bde  tabel"),
        QStringLiteral("treksterkte is 360\\b"),
        // A row of exclamation marks, thousandths called millimetres, one
        // table under two names.
        QStringLiteral("! ! !"),
        QStringLiteral("duizendste\\s+millimeters"),
        QStringLiteral("Bevestigings-Pijp"),
        // Marks doubled or set apart, a compound split by a dash, the floppy
        // of old, two names of one field, drilling called what countersinks,
        // tapered screws called rare, S235 taught as exactly 360 N/mm², and
        // the bolt's outside diameter named after its core.
        QStringLiteral("!!"),
        QStringLiteral(" !"),
        QStringLiteral("BEVESTIGINGS - "),
        QStringLiteral("op de disk"),
        QStringLiteral("tolerantiegebied"),
        QStringLiteral("nageboord met een verzinkboor"),
        QStringLiteral("Tapse schroeven komen bijna niet voor"),
        QStringLiteral("treksterkte van 360"),
        QStringLiteral("heten ze vaak d3"),
        // Fe 360 was named after the least strength the steel has; H6/n5 and
        // H7/p6 can have play or no interference at some sizes, so they are
        // held without locking only mostly.
        QStringLiteral("zo sterk is het staal"),
        QStringLiteral("borg(en|ing is) niet nodig"),
        // Materials, the milling directions and the pitch in a formula in
        // small letters inside a sentence; compounds written as one word; a
        // stop after the brackets, not before them.
        QStringLiteral("(?-i)Snelstaal of (van )?Hardmetaal"),
        QStringLiteral("(?-i)gesinterd uit Wolfram|(Wolfram|Kobalt|Titaan)(,|,? en| \\+) (Kobalt|Titaan|Koolstof)"),
        QStringLiteral("(?-i)LOPEND Frezen"),
        QStringLiteral("(?-i)- Spoed\\b|^Spoed (/|= de spoed)"),
        QStringLiteral("Want de maat 40,3"),
        QStringLiteral("\\b(linker|rechter) (gat|moer|deel)\\b"),
        QStringLiteral("\\. \\((Taps|met een tap|met een snijplaat|Hier 8)\\)"),
        // Help titles: a question that ends in a stop, a question without its subject.
        QStringLiteral("^Loop jij of loop ik\\.$"),
        QStringLiteral("^Waar staat\\?$"),
        // Fe 690 is named after the least strength it has, as Fe 360 is.
        QStringLiteral("treksterkte van (Fe )?690\\b"),
        // The keyway cutter's right cutting edge is longer than the left one,
        // not wider.
        QStringLiteral("breder is dan het\\s+linker"),
        // The pitch in a legend in small letters, as the diameter beside it.
        QStringLiteral("(?-i)^p = Spoed$"),
        // Conical said in words, not by a word in brackets.
        QStringLiteral("als Taps\\. \\(Schuin\\)"),
        // "Stoppen" is on the main menu, not on the quiz's screen.
        QStringLiteral("Klik op Stoppen, log opnieuw in"),
        // Screw 2 alone is the countersunk one; all three sit sunk.
        QStringLiteral("schroeven zijn verzonken"),
        // Each answer of the shell mill's question judges its whole sentence,
        // and the explanation says "kun je", as the question does.
        QStringLiteral("(?-i)^Met een mantelfrees kun je boren$"),
        QStringLiteral("^en hoeken frezen\\.$"),
        QStringLiteral("getekende frees mag je\\s+ook geen hoeken"),
        // A symbol's meaning in small letters after "=".
        QStringLiteral("(?-i)= (Spoed|Buitendiameter|Kerndiameter|Flankdiameter)\\b"),
        // A material inside a sentence in small letters, the stop after the brackets.
        QStringLiteral("(?-i)gebruiken voor Staal\\b"),
        QStringLiteral("Steel\\. \\(Snelstaal\\)|(?-i)\\(Snelstaal\\)"),
        // A pupil is not damaged, his data are; "met al haar leerlingen"
        // comes before the verb; namesakes need one name of their own, the
        // same on both computers, or the next merge makes one child two.
        QStringLiteral("beschadigde leerling(en)?\\b|niet samengevoegd, met al|een verschillende naam"),
        // A cutter's explanation says what it can do, as its question asks;
        // the data a page quotes are written as the data box writes them.
        QStringLiteral("(spiebaanfrees|deze frees) mag je|(?-i)^d = Diameter = 25 mm\\.$"),
        // "Hoofdletters ... is" reads as spoken Dutch; the Vdn review reprints
        // the data as the question page writes them, without a stop.
        QStringLiteral("Alleen andere hoofdletters"),
        QStringLiteral("(?-i)^Snijsnelheid = \\d+ m/min\\.$"),
    };
    const Slips matcher(slips);
    ASSERT_TRUE(matcher.valid());
    const std::vector<QRegularExpression>& patterns = matcher.each();
    // A text is read as written and as the eye reads it: a no-break space
    // (or any other), a tab and a zero-width space as a blank, each run of
    // blanks as one blank, and each line without the blanks at its ends. A
    // line that ends in a blank, joined to the next by another
    // ("treksterkte " / "van 360 N/mm"), a blank typed twice, a blank left
    // after the last word ("p = Spoed "), a no-break space or a tab between
    // two words ("Stoppen," and "log") or a zero-width space beside a blank
    // ("zijn" and "verzonken") hides no slip. A source's literal is read by
    // the eye with its escapes undone. (A slip that is two blanks is matched
    // as written.)
    static const QRegularExpression spaces(eyeBlank() + u'+');
    static const QRegularExpression lineEnds(QStringLiteral("(?<=^|\\n) | (?=\\r?\\n|$)"));
    const auto eyeReading = [](const QString& text, bool escaped) {
        QString eye = escaped ? unescaped(text) : text;
        return eye.replace(spaces, QStringLiteral(" ")).remove(lineEnds);
    };
    // Two texts as the eye reads them, joined by a line break or a blank:
    // each line of either already lacks the blanks at its ends, so a blank
    // that would stand at a line's end is left out.
    const auto eyeJoined = [](const QString& first, QChar joint, const QString& second) {
        const bool atLineEnd = first.isEmpty() || first.endsWith(u'\n') || second.isEmpty() || second.startsWith(u'\r')
            || second.startsWith(u'\n');
        return joint == u' ' && atLineEnd ? first + second : first + joint + second;
    };
    // A text's readings, each made once and matched against every slip.
    const auto readings = [](const QString& text, const QString& eye) {
        return eye == text ? QStringList {text} : QStringList {text, eye};
    };
    const auto holds = [](const QStringList& forms, const QRegularExpression& slip) {
        return std::any_of(forms.begin(), forms.end(), [&](const QString& form) { return form.contains(slip); });
    };
    int files = 0;
    for (const QString& root : textSourceRoots())
        for (const SourceLiterals& source : sourceLiterals(root)) {
            ++files;
            // The lines of a text are literals one after the other; a slip
            // broken over two of them ("op" / "op het scherm") is read in
            // the pair, joined by a line break as it is printed and by a
            // blank as it is read ("treksterkte" / "van 360 N/mm").
            QString previous, previousEye;
            QStringList previousForms {previous};
            for (const QString& text : source.literals) {
                const QString eye = eyeReading(text, true);
                const QStringList textForms = readings(text, eye);
                const std::array<QString, 2> pairs {previous + u'\n' + text, previous + u' ' + text};
                const std::array<QStringList, 2> pairForms {readings(pairs[0], eyeJoined(previousEye, u'\n', eye)),
                    readings(pairs[1], eyeJoined(previousEye, u' ', eye))};
                // Slip by slip only where one is, to name it.
                if (matcher.anyIn(textForms) || matcher.anyIn(pairForms[0]) || matcher.anyIn(pairForms[1]))
                    for (const QRegularExpression& slip : patterns) {
                        const bool inText = holds(textForms, slip);
                        EXPECT_FALSE(inText) << source.file.toStdString() << ": " << text.toStdString() << " ("
                                             << slip.pattern().toStdString() << ")";
                        if (inText || holds(previousForms, slip))
                            continue;
                        for (size_t joint = 0; joint < pairs.size(); ++joint)
                            EXPECT_FALSE(holds(pairForms[joint], slip))
                                << source.file.toStdString() << ": " << pairs[joint].toStdString() << " ("
                                << slip.pattern().toStdString() << ")";
                    }
                previous = text;
                previousEye = eye;
                previousForms = textForms;
            }
        }
    EXPECT_GT(files, 100);
    // Texts put together in code (the login screen's helps, the results'
    // boxes, the reference tables' helps) are read as the program shows them,
    // and with their lines run together as one reads them.
    static const QRegularExpression lineBreak(QStringLiteral("\r?\n"));
    for (const PrintedText& t : everyTable()) {
        const QString oneLine = QString(t.text).replace(lineBreak, QStringLiteral(" "));
        const QStringList forms
            = readings(t.text, eyeReading(t.text, false)) + readings(oneLine, eyeReading(oneLine, false));
        if (!matcher.anyIn(forms))
            continue;
        for (const QRegularExpression& slip : patterns)
            EXPECT_FALSE(holds(forms, slip)) << t.text.toStdString() << " (" << slip.pattern().toStdString() << ")";
    }
}

namespace {

// The materials the lessons teach, steel and iron among them. Inside a
// sentence they are written in small letters.
const QRegularExpression& materialName()
{
    static const QRegularExpression name(QStringLiteral("\\b(staal|ijzer|koolstof|wolfram|kobalt|titaan|vanadium|koper|"
                                                        "tin|brons|lood|snelstaal|hardmetaal)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return name;
}

// The speed tables' row and column names as the tables write them
// ("Brons", "Snelstaal.", "Staal ongelegeerd").
const QStringList& tableNames()
{
    static const QStringList names = [] {
        QStringList all {content::texts::kHighSpeedSteel.toString(), content::texts::kCarbide.toString()};
        for (const content::TableLine& line : content::tableLines())
            all << line.text.toString();
        for (const content::ReamerRow& row : content::reamerRows())
            all << row.material.toString();
        return all;
    }();
    return names;
}

// The words of those names.
const QSet<QString>& tableNameWords()
{
    static const QSet<QString> words = [] {
        static const QRegularExpression word(QStringLiteral("\\p{L}+"));
        QSet<QString> all;
        for (const QString& name : tableNames())
            for (auto m = word.globalMatch(name); m.hasNext();)
                all << m.next().captured();
        return all;
    }();
    return words;
}

// Whether the material that ends at `end` of `text` closes a name whose
// words each begin with a capital and whose first letters spell an
// abbreviation that `context` writes in capitals: "Hard Speciaal Staal"
// beside "HSS betekent", as "High Speed Steel".
bool spellsOutAnAbbreviation(const QString& text, qsizetype end, const QString& context)
{
    static const QRegularExpression capitalWords(QStringLiteral("(?:\\p{Lu}\\p{L}*\\s+)+\\p{Lu}\\p{L}*$"));
    const QRegularExpressionMatch name = capitalWords.match(text.left(end));
    if (!name.hasMatch())
        return false;
    QString initials;
    for (const QString& w : name.captured().split(u' ', Qt::SkipEmptyParts))
        initials += w.front();
    return context.contains(
        QRegularExpression(QStringLiteral("(?<!\\p{L})") + initials + QStringLiteral("(?!\\p{L})")));
}

// Whether a word after `before`, the text of its line before it, begins a
// sentence or an item: nothing stands before it, or a mark that closes a
// sentence and no abbreviation ("b.v."), or a dash that begins an item of a
// list or a label's value ("- Brons", "Materiaal - Brons"), with blanks,
// brackets and quotes opened in between.
bool beginsASentence(QStringView before)
{
    static const QSet<QString> abbreviations {QStringLiteral("b.v."), QStringLiteral("bijv."), QStringLiteral("o.a."),
        QStringLiteral("d.w.z."), QStringLiteral("voordr."), QStringLiteral("nadr.")};
    while (!before.isEmpty() && QStringView(u" ('\"").contains(before.back()))
        before.chop(1);
    if (before.isEmpty())
        return true;
    if (before.back() == u'-')
        return before.size() == 1 || before[before.size() - 2] == u' ';
    if (before.back() != u'.' && before.back() != u'?' && before.back() != u'!')
        return false;
    return !abbreviations.contains(before.mid(before.lastIndexOf(u' ') + 1).toString().toLower());
}

// The materials `text` writes with a capital inside a sentence, each with
// the words before it. `previous` is the line printed before it: where
// that ends in a word or a comma, the sentence goes on in `text`. Not
// inside a sentence are a word in capitals (a heading's, "BRONS"), a line
// that holds nothing but the name (a box's, a heading's or an answer's:
// "Snelstaal", "= Snelstaal"), a row or column name of the speed tables
// written as the table writes it, right after a word that points into the
// table ("onder Snelstaal", "achter Brons") or whole where it is more than
// one word ("kijken bij Staal ongelegeerd"), and a name spelled out from
// an abbreviation of `context` (the question an answer answers).
QStringList capitalMaterialsInside(const QString& text, const QString& previous = {}, const QString& context = {})
{
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    static const QStringList pointing {
        QStringLiteral("onder"), QStringLiteral("naast"), QStringLiteral("achter"), QStringLiteral("boven")};
    QStringList found;
    for (auto m = materialName().globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch name = m.next();
        const QString written = name.captured();
        if (written.front().isLower() || written == written.toUpper())
            continue;
        auto words = word.globalMatch(text);
        if (words.next().captured() == written && !words.hasNext())
            continue; // the name alone
        QString before = text.left(name.capturedStart());
        if (beginsASentence(before)) {
            // Only a word that starts its line can go on from the line before.
            const QString open = previous.trimmed();
            const bool goesOn = !open.isEmpty() && (open.back().isLetter() || open.back() == u',');
            if (!goesOn || !before.trimmed().isEmpty())
                continue;
            before = previous + u' ' + before;
        }
        const QStringList wordsBefore = before.split(u' ', Qt::SkipEmptyParts);
        if (!wordsBefore.isEmpty() && pointing.contains(wordsBefore.back().toLower())
            && tableNameWords().contains(written))
            continue;
        const QStringView from = QStringView(text).mid(name.capturedStart());
        if (std::any_of(tableNames().begin(), tableNames().end(),
                [&](const QString& table) { return table.contains(u' ') && from.startsWith(table); }))
            continue;
        if (spellsOutAnAbbreviation(text, name.capturedEnd(), context))
            continue;
        found << (before + written).simplified();
    }
    return found;
}

} // namespace

// A material is no name: inside a sentence of a lesson, a help, a question,
// an answer or an explanation it is written in small letters ("0,8 %
// koolstof en 18 % wolfram", "kiezen tussen snelstaal en hardmetaal"), so
// that a pupil does not learn it as a name and no answer stands out by a
// capital. The sources are read by their literals in order, each after the
// one before it; the question banks by question, their lines as one text
// and each answer as a text of its own, which starts its sentence.
TEST(TextTables, MaterialsAreInSmallLettersInsideASentence)
{
    const QString banks = QDir(QStringLiteral(KX_SOURCE_DIR "/content/banks")).absolutePath() + u'/';
    int texts = 0;
    for (const QString& root : textSourceRoots())
        for (const SourceLiterals& source : sourceLiterals(root)) {
            if (source.path.startsWith(banks))
                continue;
            // A line that stands for the one before it with another material
            // (the screen shows "Snelstaal en " or "Hardmetaal en ") goes on
            // from the line that one goes on from.
            QString previous, shown;
            for (const QString& literal : source.literals) {
                const QString text = unescaped(literal);
                texts += materialName().match(text).hasMatch();
                const QString other = QString(text).replace(materialName(), QStringLiteral("*"));
                if (other == text || other != QString(shown).replace(materialName(), QStringLiteral("*")))
                    previous = shown;
                for (const QString& inside : capitalMaterialsInside(text, previous))
                    ADD_FAILURE() << source.file.toStdString() << ": \"" << text.toStdString() << "\": \""
                                  << inside.toStdString() << "\"";
                shown = text;
            }
        }
    for (int topic = 1; topic <= state::kQuizTopicCount; ++topic)
        for (int number = 1; number <= 10; ++number) {
            const content::QuizQuestion q = content::fetchQuestion(topic, number);
            QStringList question;
            for (QStringView line : q.lines)
                question << line.toString();
            const QString asked = question.join(u' ');
            for (const QString& text : {asked, q.answerA.toString(), q.answerB.toString(), q.answerC.toString()}) {
                texts += materialName().match(text).hasMatch();
                for (const QString& inside : capitalMaterialsInside(text, {}, asked))
                    ADD_FAILURE() << "quiz " << topic << " question " << number << ": \"" << text.toStdString()
                                  << "\": \"" << inside.toStdString() << "\"";
            }
        }
    EXPECT_GT(texts, 100);
}

// The three answers of a question look alike, so that no letter gives the
// right one away: a material that is not an answer's first word is written
// in small letters in each of them, in capitals neither ("Koper en tin."
// beside "Wolfram, kobalt, titaan, koolstof."), and one that is begins
// with a capital where the answers that begin with other words do, in a
// small letter where they do not ("Snelstaal." beside "Staal met ..."). A
// name spelled out from the question's abbreviation writes each of its
// words with a capital ("Hard Speciaal Staal." for "HSS").
TEST(TextTables, TheAnswersOfAQuestionWriteMaterialsAlike)
{
    static const QRegularExpression firstWord(QStringLiteral("^\\s*(\\p{L}+)"));
    int materials = 0;
    for (int topic = 1; topic <= state::kQuizTopicCount; ++topic)
        for (int number = 1; number <= 10; ++number) {
            const content::QuizQuestion q = content::fetchQuestion(topic, number);
            const QStringList answers {q.answerA.toString(), q.answerB.toString(), q.answerC.toString()};
            QStringList question;
            for (QStringView line : q.lines)
                question << line.toString();
            // How the answers that begin with a word other than a material
            // begin: with a capital, a small letter, or both.
            std::set<bool> capitals;
            for (const QString& answer : answers)
                if (const QString w = firstWord.match(answer).captured(1);
                    w.size() > 1 && !materialName().match(w).hasMatch())
                    capitals.insert(w.front().isUpper());
            QStringList unlike;
            for (const QString& answer : answers)
                for (auto m = materialName().globalMatch(answer); m.hasNext();) {
                    const QRegularExpressionMatch name = m.next();
                    const QString written = name.captured();
                    ++materials;
                    const bool first = name.capturedStart() == firstWord.match(answer).capturedStart(1);
                    if (first ? capitals.size() == 1 && written.front().isUpper() != *capitals.begin()
                              : written != written.toLower()
                                && !spellsOutAnAbbreviation(answer, name.capturedEnd(), question.join(u' ')))
                        unlike << written;
                }
            EXPECT_TRUE(unlike.isEmpty()) << "quiz " << topic << " question " << number << ": \""
                                          << answers.join(QStringLiteral("\", \"")).toStdString() << "\" write "
                                          << unlike.join(QStringLiteral(", ")).toStdString() << " unlike the others";
        }
    EXPECT_GT(materials, 10);
}

namespace {

// A symbol: a letter, with the digit of its index ("d1", lowered "d_1"),
// alone or with a second one ("d en D").
QString symbol() { return QStringLiteral("\\p{L}(?:_?\\d)?(?: en \\p{L}(?:_?\\d)?)?"); }

// What one symbol stands for, said after "=": a meaning that begins with a
// word. The symbol's letter starts its word, so that "Boormaat = D - spoed"
// and "De kenletter = H" explain no symbol. A blank stands before the "=",
// as the eye reads blanks, a run of them too ("V  = snijsnelheid."); after
// it a blank may be missing ("d =Diameter."), and the line still says what
// the symbol stands for. A symbol written against its "=" ("d=D", the
// thread tables' heading) says that two are equal and explains nothing.
const QRegularExpression& symbolMeaning()
{
    static const QRegularExpression entry(QStringLiteral("(?<![\\p{L}\\d_])") + symbol() + eyeBlank()
        + QStringLiteral("+=") + eyeBlank() + QStringLiteral("*(\\p{L}+)"));
    return entry;
}

// A text of its own that is a symbol: the first half of a legend's row
// whose second half is its "= meaning" ("d", "= buitendiameter").
const QRegularExpression& symbolAlone()
{
    static const QRegularExpression alone(u'^' + symbol() + eyeBlank() + QStringLiteral("*$"));
    return alone;
}

// The second half of such a row: a text that starts with one "=", with a
// blank after it or without ("= spoed.", "=spoed.").
const QRegularExpression& meaningAlone()
{
    static const QRegularExpression meaning(QStringLiteral("^=(?!=)"));
    return meaning;
}

struct SourceLine {
    QString file;
    QString text;
};

// The lines of the program's text sources in their order, each literal's
// lines with their escapes undone, a symbol of its own joined to the
// "= meaning" that follows it ("p " and "= spoed." as "p = spoed.").
std::vector<SourceLine> sourceLinesWithLegendRowsJoined()
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n\r|\r|\n"));
    std::vector<SourceLine> lines;
    for (const QString& root : textSourceRoots())
        for (const SourceLiterals& source : sourceLiterals(root)) {
            QStringList texts;
            for (const QString& literal : source.literals)
                texts << unescaped(literal).split(lineBreak);
            for (qsizetype i = 0; i < texts.size(); ++i) {
                QString text = texts[i];
                if (i + 1 < texts.size() && text.contains(symbolAlone()) && texts[i + 1].contains(meaningAlone()))
                    text = text.trimmed() + u' ' + texts[++i];
                lines.push_back({source.file, text});
            }
        }
    return lines;
}

// The symbols `line` explains, each with where it stands, the first word of
// its meaning, and whether it gives a value after its meaning ("V =
// Snijsnelheid = 35 m/min": the data a page shows, no legend).
struct Explained {
    qsizetype start;
    QString meaning;
    bool value;
};

std::vector<Explained> explainedSymbols(const QString& line)
{
    static const QRegularExpression value(QStringLiteral("^[^=]*=") + eyeBlank() + QStringLiteral("*\\d"));
    std::vector<Explained> all;
    for (auto m = symbolMeaning().globalMatch(line); m.hasNext();) {
        const QRegularExpressionMatch entry = m.next();
        all.push_back({entry.capturedStart(), entry.captured(1), false});
    }
    for (size_t i = 0; i < all.size(); ++i) {
        const qsizetype end = i + 1 < all.size() ? all[i + 1].start : line.size();
        const qsizetype from = line.indexOf(u'=', all[i].start) + 1;
        all[i].value = line.mid(from, end - from).contains(value);
    }
    return all;
}

} // namespace

// A legend says what each symbol stands for in small letters after "=",
// as a word inside a sentence ("p = spoed.", "d en D = buitendiameter."),
// and ends its lines alike: each with a stop, or none. A legend is a run of
// lines, one after another in their source, that each say what one symbol
// stands for ("- V = snijsnelheid in m/min"); a line that explains two
// ("V = snijsnelheid    d = diameter") is a sentence, and one that gives a
// value after the meaning is the data of a page: either ends a legend. A
// symbol explained inside a sentence takes a small letter after "=" too.
// A word in capitals stays, and a legend of numbers or colours names
// things by their names ("1 = Beitels.", "= Spanmoer.").
TEST(TextTables, EveryLegendWritesSmallLettersAfterTheEqualsSignAndEndsItsLinesAlike)
{
    std::vector<std::vector<SourceLine>> legends;
    QString file;
    int explained = 0;
    for (const SourceLine& line : sourceLinesWithLegendRowsJoined()) {
        const std::vector<Explained> symbols = explainedSymbols(line.text);
        for (const Explained& s : symbols) {
            if (s.value)
                continue;
            ++explained;
            EXPECT_TRUE(s.meaning.size() < 2 || s.meaning.front().isLower() || s.meaning == s.meaning.toUpper())
                << line.file.toStdString() << ": \"" << line.text.toStdString() << "\"";
        }
        static const QRegularExpression item(QStringLiteral("^(- )?"));
        const bool legendLine = symbols.size() == 1 && !symbols.front().value
            && symbols.front().start == item.match(line.text).capturedLength();
        if (!legendLine) {
            file.clear();
            continue;
        }
        if (file != line.file || legends.empty())
            legends.emplace_back();
        legends.back().push_back(line);
        file = line.file;
    }
    EXPECT_GT(explained, 40);

    QSet<QString> legendLines;
    for (const std::vector<SourceLine>& legend : legends) {
        QStringList texts;
        std::set<bool> stops;
        for (const SourceLine& line : legend) {
            texts << line.text;
            stops.insert(line.text.trimmed().endsWith(u'.'));
            legendLines << line.text;
        }
        EXPECT_EQ(stops.size(), 1u) << legend.front().file.toStdString() << ": \""
                                    << texts.join(QStringLiteral("\" / \"")).toStdString()
                                    << "\": some lines end with a stop, others without";
    }
    // The legends the reading must find: the thread tables', the threads
    // lesson's symbols and the bolt's.
    QStringList expected;
    for (int table = 0; table < 4; ++table)
        for (QStringView line : tables::texts::dimensionLegend(table))
            expected << line.toString();
    for (const lessons::threads::LegendLine& line : lessons::threads::symbolLegend())
        expected << line.label.trimmed().toString() + u' ' + line.value.toString();
    for (const lessons::fasteners::LegendRow& row : lessons::fasteners::boltLegend())
        expected << row.letter.toString() + u' ' + row.explanation.toString();
    for (const QString& line : expected)
        EXPECT_TRUE(legendLines.contains(line)) << "\"" << line.toStdString() << "\" is read as no legend's line";
    EXPECT_GT(legends.size(), 8u);
}

namespace {

// The window name of every help box the program shows: the lessons' pages,
// the cutting-speed screen's chapters and pages (an empty title is the
// program's own) and the quiz's table questions.
std::vector<QString> everyHelpTitle()
{
    std::vector<QString> titles {QString::fromUtf16(viewer::kSummaryHelpTitle)};
    for (const viewer::HelpTable& table : viewer::helpTables())
        for (const viewer::HelpRow& row : table.rows)
            if (row.showsMessage())
                titles.push_back(QString::fromUtf16(row.title));
    // The Vdn lesson's exercise page has one title for lines set right and
    // one for lines set wrong.
    const speed::HelpChoices linesPlaced {0, 0, 1400, 2840};
    for (int chapter = 0; chapter <= int(state::ChapterId::ResultsTable); ++chapter)
        for (int page = 0; page <= 40; ++page)
            for (const speed::HelpChoices& choices : {speed::HelpChoices {}, linesPlaced}) {
                const QString title = speed::speedHelp(state::ChapterId(chapter), page, choices).title;
                if (!title.isEmpty())
                    titles.push_back(title);
            }
    for (int question = 1; question <= 10; ++question)
        if (const auto help = quiz::speedTableHelp(question, QStringLiteral("\r\n")))
            titles.push_back(help->title);
    std::sort(titles.begin(), titles.end());
    titles.erase(std::unique(titles.begin(), titles.end()), titles.end());
    return titles;
}

} // namespace

// A help box's name reads as a short sentence: it ends in one closing mark
// ("?!" is one), has no blank before "?" or "!", and a capital only at its
// start or in a word in capitals for emphasis ("ZEER", "S235").
TEST(TextTables, EveryHelpTitleEndsInOneMarkWithoutCapitalsInside)
{
    const QRegularExpression oneMark(QStringLiteral("[^.?! ](\\.|\\?|!|\\?!)$"));
    const QRegularExpression blankBeforeMark(QStringLiteral(" [?!]"));
    const QRegularExpression word(QStringLiteral("\\p{L}+"));
    // The diagram is named after its three letters.
    const QStringList names {QStringLiteral("Vdn")};
    // The fit tables' help is titled with its menu button's caption, word for
    // word, as the pupil reads it on the button.
    const QStringList captions {QStringLiteral("Passing Tabellen.")};
    const std::vector<QString> titles = everyHelpTitle();
    EXPECT_GT(titles.size(), 200u);
    for (const QString& title : titles) {
        if (captions.contains(title))
            continue;
        SCOPED_TRACE(title.toStdString());
        EXPECT_TRUE(title.contains(oneMark));
        EXPECT_FALSE(title.contains(blankBeforeMark));
        auto words = word.globalMatch(title);
        if (words.hasNext())
            words.next(); // the first word starts with its capital
        while (words.hasNext()) {
            const QString w = words.next().captured();
            const bool capitalInside = std::any_of(w.begin(), w.end(), [](QChar c) { return c.isUpper(); });
            EXPECT_FALSE(capitalInside && w != w.toUpper() && !names.contains(w)) << w.toStdString();
        }
    }
}

namespace {

// A chapter's texts name buttons to click by their captions in quotes. Such a
// name must be a caption of the screen the text is shown on, word for word,
// or the pupil looks for a button that is not there. A quoted name counts as
// a button's when its sentence clicks or chooses ("klik", "klikt", "kiest" ...)
// and the name follows "op", "in", "voor", "of" or the clicking word itself:
// "Klik op 'Verder'", "op 'toon Snelst.' of 'toon Hardmet.' klikt". Words
// quoted for other reasons ("kans op 'vreten'", "op deze 'schuifbalken'
// klikt") are left alone. A text may send the pupil on to a lesson of the
// menus by its button's caption, word for word ("kiezen voor 'Toerental Vdn.
// Theorie.'"); a sentence that names the menu ("in het vorige menu kiezen
// voor ...") may leave out the full stop that ends the caption. Such a
// caption written without its quotes or in other spelling ("kiezen voor
// Toerental Vdn-theorie") is a slip as well, and so is a quoted caption of
// the screen with a small first letter, in any sentence ("weer 'verder'
// gaan").
struct ButtonNameSlip {
    QString file, name, sentence;
};

struct MenuCaptions {
    QSet<QString> exact, withoutStop;
    std::vector<QRegularExpression> loose; // each caption's words, whatever stands between them
};

std::vector<ButtonNameSlip> unknownButtonNames(
    const QString& file, const QString& text, const QSet<QString>& captions, const MenuCaptions& menu)
{
    static const QRegularExpression quoted(QStringLiteral("(?<![\\p{L}\\d])'([^'\\r\\n]{1,30})'(?![\\p{L}\\d])"));
    static const QRegularExpression clicking(
        QStringLiteral("\\b(klik\\w*|kies|kiest|kiezen)\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lastWord(QStringLiteral("([\\p{L}]+)\\W*$"));
    static const QStringList before {QStringLiteral("op"), QStringLiteral("in"), QStringLiteral("voor"),
        QStringLiteral("of"), QStringLiteral("klik"), QStringLiteral("klikt"), QStringLiteral("kies"),
        QStringLiteral("kiest")};
    // The same text with every quoted name blanked out, so that a full stop
    // inside a caption ('toon Hardmet.') ends no sentence.
    QString masked = text;
    std::vector<QRegularExpressionMatch> names;
    for (auto it = quoted.globalMatch(text); it.hasNext();) {
        names.push_back(it.next());
        const QRegularExpressionMatch& m = names.back();
        masked.replace(m.capturedStart(1), m.capturedLength(1), QString(m.capturedLength(1), u'x'));
    }
    static const QRegularExpression sentenceEnd(QStringLiteral("[.!?](\\s|$)"));
    struct Sentence {
        QString text;
        bool aboutMenu;
    };
    // The bounds of the sentence around a name.
    const auto sentenceBounds = [&](qsizetype from, qsizetype to) {
        const qsizetype start = masked.lastIndexOf(sentenceEnd, from) + 1;
        qsizetype end = masked.indexOf(sentenceEnd, to);
        if (end < 0)
            end = masked.size();
        return std::pair {start, end - start + 1};
    };
    // The sentence around a name, when it clicks or chooses that name.
    const auto clickingSentence = [&](qsizetype from, qsizetype to) -> std::optional<Sentence> {
        const auto [start, length] = sentenceBounds(from, to);
        const QString sentence = masked.mid(start, length);
        const QRegularExpressionMatch word = lastWord.match(text.left(from));
        if (!sentence.contains(clicking) || !word.hasMatch() || !before.contains(word.captured(1).toLower()))
            return std::nullopt;
        return Sentence {
            text.mid(start, length).simplified(), sentence.contains(QStringLiteral("menu"), Qt::CaseInsensitive)};
    };
    // A caption written with another first letter ("'verder'" for "Verder")
    // names its button whatever the sentence does with it.
    const auto otherCase = [&](const QString& name) {
        return std::any_of(captions.begin(), captions.end(),
            [&](const QString& caption) { return caption.compare(name, Qt::CaseInsensitive) == 0; });
    };
    std::vector<ButtonNameSlip> slips;
    for (const QRegularExpressionMatch& m : names) {
        const std::optional<Sentence> sentence = clickingSentence(m.capturedStart(), m.capturedEnd());
        const QString name = m.captured(1);
        if (captions.contains(name) || menu.exact.contains(name))
            continue;
        if (sentence && !(sentence->aboutMenu && menu.withoutStop.contains(name)))
            slips.push_back({file, name, sentence->text});
        else if (otherCase(name)) {
            const auto [start, length] = sentenceBounds(m.capturedStart(), m.capturedEnd());
            slips.push_back({file, name, text.mid(start, length).simplified()});
        }
    }
    for (const QRegularExpression& caption : menu.loose)
        for (auto it = caption.globalMatch(masked); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (const std::optional<Sentence> sentence = clickingSentence(m.capturedStart(), m.capturedEnd()))
                slips.push_back({file, m.captured(), sentence->text});
        }
    return slips;
}

} // namespace

TEST(TextTables, QuotedButtonNamesAreCaptionsOfTheirScreen)
{
    const QSet<QString> shared {state::kNextCaption.toString(), state::kBackCaption.toString(),
        state::kHelpCaption.toString(), state::kPreviousMenuCaption.toString()};
    // The lesson screen: the page buttons, the tool panels' "Bewerk" and
    // toggle buttons in either state, and the ISO lesson's table switch.
    QSet<QString> lesson = shared;
    lesson << state::kDemonstrateCaption.toString() << viewer::texts::kShowCarbide.toString()
           << content::texts::kShafts.toString() << content::texts::kHoles.toString();
    for (state::Subject subject : {state::Subject::Turning, state::Subject::Milling})
        for (int panel = 1; panel <= 3; ++panel)
            for (int face = 1; face <= 2; ++face)
                if (const lessons::PanelFace* f = lessons::panelFace(subject, panel, face))
                    lesson << f->toggleCaption.toString();
    // The cutting-speed and Vdn screen: the page buttons and the choice of
    // roughing or finishing.
    QSet<QString> speedScreen = shared;
    speedScreen << menus::kRoughingCaption.toString() << menus::kFinishingCaption.toString();
    // The quiz: its questions and explanations.
    const QSet<QString> quizScreen {quiz::texts::kNextQuestion.toString(), state::kHelpCaption.toString()};
    ASSERT_TRUE(lesson.contains(QStringLiteral("toon Snelst.")));
    // The buttons of the menus of lessons.
    MenuCaptions menu;
    const QRegularExpression between(QStringLiteral("[^\\p{L}\\d]+"));
    for (const auto& row : menus::lessonCatalogue()) {
        const QString caption = row.caption.toString();
        menu.exact << caption;
        menu.withoutStop << (caption.endsWith(u'.') ? caption.chopped(1) : caption);
        QStringList words = caption.split(between, Qt::SkipEmptyParts);
        for (QString& w : words)
            w = QRegularExpression::escape(w);
        menu.loose.emplace_back(QStringLiteral("(?<![\\p{L}\\d])") + words.join(between.pattern())
                + QStringLiteral("(?![\\p{L}\\d])"),
            QRegularExpression::CaseInsensitiveOption);
    }

    // Each chapter's text tables, by the screen that shows them. The
    // literals of one file are read as one running text, so that a sentence
    // printed in pieces ("Wanneer je op " + "'toon Snelst.' ") reads whole.
    const QString src = QStringLiteral(KX_SOURCE_DIR);
    const std::pair<QString, const QSet<QString>*> folders[] = {
        {src + QStringLiteral("/lessons"), &lesson},
        {src + QStringLiteral("/viewer"), &lesson},
        {src + QStringLiteral("/speed"), &speedScreen},
        {src + QStringLiteral("/content/banks"), &quizScreen},
        {src + QStringLiteral("/content/explanations"), &quizScreen},
        {src + QStringLiteral("/quiz"), &quizScreen},
    };
    const QRegularExpression escapedBreak(QStringLiteral("\\\\[rnt]"));
    int files = 0, clicks = 0;
    std::vector<ButtonNameSlip> slips;
    for (const auto& [folder, captions] : folders)
        for (const SourceLiterals& source : sourceLiterals(folder)) {
            ++files;
            QStringList pieces;
            for (QString literal : source.literals)
                pieces << literal.replace(escapedBreak, QStringLiteral(" "));
            const QString text = pieces.join(u' ');
            clicks += int(text.count(QStringLiteral("klik"), Qt::CaseInsensitive));
            for (ButtonNameSlip& s : unknownButtonNames(source.file, text, *captions, menu))
                slips.push_back(std::move(s));
        }
    EXPECT_GT(files, 50);
    EXPECT_GT(clicks, 10);

    // Texts put together in code, read as they are shown: the login
    // screen's helps and boxes beside its buttons (the teacher's results
    // views among them) and the message box's own, and the reference
    // tables' helps beside that screen's buttons.
    QSet<QString> loginScreen = shared;
    for (QStringView caption : {login::texts::kStopCaption, login::texts::kAddClassCaption,
             login::texts::kAddNameCaption, login::texts::kPupilManagementCaption, login::texts::kTeacherModuleCaption,
             login::texts::kAddClassFootCaption, login::texts::kDeleteClassCaption, login::texts::kPupilResultsCaption,
             login::texts::kClassResultsCaption, login::texts::kMergeCaption, login::texts::kChangeCodeCaption,
             login::texts::kNextPupilCaption, login::texts::kPreviousPupilCaption, login::texts::kShowCodeCaption,
             login::texts::kDeletePupilCaption, login::texts::kAddPupilCaption, login::texts::kLeaveClassCaption,
             content::kPreviousPupilCaption, content::kNextPupilCaption, content::kPupilListCaption,
             content::kPrintCaption, content::kDeleteClassCaption, content::kClassResultsCaption,
             content::kChangeCodeCaption, ui::texts::kOkCaption, ui::texts::kCancelCaption, ui::texts::kYesCaption,
             ui::texts::kNoCaption})
        loginScreen << caption.toString();
    for (const PrintedText& t : login::printedTexts())
        for (ButtonNameSlip& s : unknownButtonNames(QStringLiteral("login screen"), t.text, loginScreen, menu))
            slips.push_back(std::move(s));
    using Id = state::ChapterId;
    for (Id chapter : {Id::TapDrillSizes, Id::ThreadTables, Id::FitCalculator, Id::PreferredFits}) {
        QSet<QString> tablesScreen = shared;
        for (QStringView caption : menus::tableButtonCaptions(chapter))
            tablesScreen << caption.toString();
        const QString help = tables::texts::helpMessage(chapter, QStringLiteral("\r\n"), QStringLiteral("\t"));
        for (ButtonNameSlip& s : unknownButtonNames(QStringLiteral("tables screen"), help, tablesScreen, menu))
            slips.push_back(std::move(s));
    }
    for (const ButtonNameSlip& s : slips)
        ADD_FAILURE() << s.file.toStdString() << ": '" << s.name.toStdString() << "' is no caption of its screen, in \""
                      << s.sentence.toStdString() << "\"";
}

// A help that sends the pupil to a menu's button ("'TABELLEN schroefdraad'",
// "(Vorige menu - Snijsnelheid Bepalen)") names a button he finds on the
// menu he came from: on every sub-menu with a row that opens the help's
// screen, or on the menu the help names ("(menu Schroefdraad)"). A caption
// names a route where it stands in quotes or on a line that says "menu".
TEST(TextTables, AMenuRouteAHelpGivesIsOnEverySubMenuThatOpensItsScreen)
{
    using Id = state::ChapterId;
    std::map<Id, std::set<state::Subject>> reachedFrom;
    std::map<state::Subject, QStringList> captionsOf;
    for (const menus::LessonEntry& row : menus::lessonCatalogue()) {
        reachedFrom[row.chapter].insert(row.subject);
        captionsOf[row.subject] << row.caption.toString();
    }
    // Every help of the lesson, speed and reference tables screens, by chapter.
    std::set<std::pair<Id, QString>> helps;
    for (const viewer::HelpTable& table : viewer::helpTables())
        for (const viewer::HelpRow& row : table.rows)
            if (row.showsMessage())
                helps.insert({table.chapter, viewer::helpText(row)});
    for (const auto& [chapter, subjects] : reachedFrom) {
        const menus::Screen screen = menus::catalogueRow(chapter)->screen;
        if (screen == menus::Screen::Speed)
            for (int page = 0; page <= 20; ++page)
                helps.insert({chapter, speed::speedHelp(chapter, page, {}).text()});
        if (screen == menus::Screen::Tables)
            helps.insert(
                {chapter, tables::texts::helpMessage(chapter, QStringLiteral("\r\n"), QStringLiteral("\t"))});
    }
    const auto plain = [](const QString& caption) {
        QString c = caption.toLower().simplified();
        return c.endsWith(u'.') ? c.chopped(1) : c;
    };
    const QRegularExpression between(QStringLiteral("[^\\p{L}\\d]+"));
    std::vector<std::pair<QString, QRegularExpression>> captions;
    for (const menus::LessonEntry& row : menus::lessonCatalogue()) {
        QStringList words = row.caption.toString().split(between, Qt::SkipEmptyParts);
        for (QString& w : words)
            w = QRegularExpression::escape(w);
        captions.push_back({row.caption.toString(),
            QRegularExpression(QStringLiteral("(?<![\\p{L}\\d])") + words.join(between.pattern())
                    + QStringLiteral("(?![\\p{L}\\d])"),
                QRegularExpression::CaseInsensitiveOption)});
    }
    int routes = 0;
    for (const auto& [chapter, help] : helps) {
        std::set<state::Subject> named;
        for (const menus::Subject& subject : menus::subjects())
            if (help.contains(QStringLiteral("menu ") + subject.caption.toString(), Qt::CaseInsensitive))
                named.insert(subject.key);
        const std::set<state::Subject>& menusToCheck = named.empty() ? reachedFrom[chapter] : named;
        for (const QString& line : help.split(QStringLiteral("\r\n")))
            for (const auto& [caption, words] : captions)
                for (auto it = words.globalMatch(line); it.hasNext();) {
                    const QRegularExpressionMatch m = it.next();
                    const bool quoted = m.capturedStart() > 0 && line.at(m.capturedStart() - 1) == u'\'';
                    if (!quoted && !line.contains(QStringLiteral("menu"), Qt::CaseInsensitive))
                        continue;
                    ++routes;
                    for (state::Subject subject : menusToCheck) {
                        const QStringList& onMenu = captionsOf[subject];
                        EXPECT_TRUE(std::any_of(onMenu.begin(), onMenu.end(),
                            [&](const QString& c) { return plain(c) == plain(caption); }))
                            << "'" << caption.toStdString() << "' is on no button of the sub-menu of subject "
                            << int(subject) << ", in: " << line.toStdString();
                    }
                }
    }
    EXPECT_GE(routes, 3);
}

// A word broken over a line ("spie-" / "baanfrees") reads as two words to a
// pupil. Over the program's text tables, read from their sources line by
// line (the literals of a table follow one another as its lines do, and a
// line break inside a literal parts it too) and as the program shows the
// texts it puts together: no line ends in a letter and a hyphen while the
// next starts with a small letter. A hyphen with a blank after it stays
// ("Mes- Vlak- of", "Hand- en", "voor- of nadraaien").
TEST(TextTables, NoWordIsBrokenOverALine)
{
    const QRegularExpression brokenEnd(QStringLiteral("\\p{L}-$"));
    const QRegularExpression smallStart(QStringLiteral("^\\p{Ll}"));
    int pairs = 0;
    auto check = [&](const QString& where, const QStringList& lines) {
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            ++pairs;
            if (lines[i].contains(brokenEnd) && lines[i + 1].contains(smallStart))
                ADD_FAILURE() << where.toStdString() << ": \"" << lines[i].toStdString() << "\" / \""
                              << lines[i + 1].toStdString() << "\"";
        }
    };
    const QRegularExpression lineBreak(QStringLiteral("\r\n|\n\r|\r|\n"));
    // The tables by kind: text, page, help and explanation tables, the
    // question banks, and the rows of the catalogue and the chapter table.
    const QString src = QStringLiteral(KX_SOURCE_DIR);
    const struct {
        const char* kind;
        QRegularExpression path;
    } tables[] = {
        {"text tables", QRegularExpression(QStringLiteral("_texts\\.(cpp|h)$"))},
        {"page tables", QRegularExpression(QStringLiteral("(_pages|page_table_data)\\.(cpp|h)$"))},
        {"help tables", QRegularExpression(QStringLiteral("help\\w*\\.(cpp|h)$"))},
        {"explanation tables", QRegularExpression(QStringLiteral("/content/explanations/"))},
        {"question banks", QRegularExpression(QStringLiteral("/content/banks/"))},
        {"catalogue and chapter table", QRegularExpression(QStringLiteral("/(catalogue|chapter_table)\\.cpp$"))},
    };
    for (const auto& table : tables) {
        int files = 0;
        QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.contains(table.path))
                continue;
            ++files;
            QStringList lines;
            for (const QString& literal : sourceLiteralsOf(path).literals)
                lines << unescaped(literal).split(lineBreak);
            check(QFileInfo(path).fileName(), lines);
        }
        EXPECT_GT(files, 0) << table.kind;
    }
    for (const PrintedText& t : everyTable())
        check(QStringLiteral("shown"), t.text.split(lineBreak));
    EXPECT_GT(pairs, 5000);
}
