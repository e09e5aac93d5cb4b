/*
 * Checks the HTML of calendar pages against stored fixture pages and against short texts written
 * out in the tests. Two helpers walk the chain from typed year to page: the text becomes a year,
 * the year a type, the type selects a set of quarter rows, and PeriodRows and PeriodPage turn
 * those rows into the result. A text that gives no usable year ends the chain early with an empty
 * optional. Each helper call builds its own tables, so no state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include "calendar/YearText.h"
#include "calendar/modCalDec.h"
#include "common/BorderPreset.h"
#include "common/OutputMode.h"
#include "common/Text.h"
#include "generators/PeriodPage.h"

#include <QFile>
#include <QStringList>

using namespace kalivo;

namespace {

// The file is opened without text translation and each byte becomes one character, so CR LF pairs
// reach the comparison unchanged. A file that can't be opened yields a message with its path,
// which then shows up in the failed comparison.
QString fixture(const char* name) {
    QFile file(QStringLiteral(KALIVO_FIXTURES_DIR "/period/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("missing fixture ") + file.fileName();
    return QString::fromLatin1(file.readAll());
}

// The steps of the year window's create button, short of the window itself.
std::optional<QString> yearPage(const QString& yearText, const QString& title, BorderPreset border,
                                OutputMode mode) {
    const auto year = YearFromText(yearText);
    if (!year) return std::nullopt;
    modCalDec tables;
    const int t = tables.FindYearType(*year);
    // LoadYear runs before the rows of type t are read. The quarters sit at indexes 1 to 4, so
    // index 0 is not passed on.
    tables.LoadYear(t);
    const auto& q = tables.QuarterRowTable[static_cast<std::size_t>(t)];
    const QString rows = PeriodRows({q[1], q[2], q[3], q[4]});
    return PeriodPage(trimBlanks(title), borderNumbers(border), rows, mode);
}

// The same for the fiscal-year window: October to December of the year, then
// January to September of the next.
std::optional<QString> fiscalPage(const QString& yearText, BorderPreset border, OutputMode mode) {
    // The number stays unrounded here because the title needs it. Rounding happens separately for
    // each year: 1998.5 gives 1998, while 1998.5 plus one is 1999.5 and gives 2000, so the two
    // calendars need not be of consecutive years.
    const auto number = YearNumber(yearText);
    if (!number) return std::nullopt;
    const auto year = RoundYear(*number);
    const auto next = RoundYear(PlusOne(*number));
    // The following year must be usable too, so 32767 fails here although it is a valid year by
    // itself.
    if (!year || !next) return std::nullopt;
    modCalDec tables;
    const int t = tables.FindYearType(*year);
    const int u = tables.FindYearType(*next);
    tables.LoadYear(t);
    tables.LoadYear(u);
    const auto& first = tables.QuarterRowTable[static_cast<std::size_t>(t)];
    const auto& second = tables.QuarterRowTable[static_cast<std::size_t>(u)];
    const QString title =
        QStringLiteral("Fiscal Year ") + yearText + QStringLiteral(" - ") + ShortestNumber(PlusOne(*number));
    // Quarter 4 comes from the first year and quarters 1 to 3 from the second. Trimming touches
    // just the ends of the finished title, so blanks typed before the year remain inside it.
    return PeriodPage(trimBlanks(title), borderNumbers(border),
                      PeriodRows({first[4], second[1], second[2], second[3]}), mode);
}

const QString MediumTableLine =
    QStringLiteral("<CENTER><TABLE CELLSPACING=4 CELLPADDING=4 Align=\"CENTER\" WIDTH=100 BORDER=4>\r\n");

}  // namespace

// One empty line opens the block and another follows each row, so neighbouring rows share a single
// empty line between them. With no rows the opening line is all that is left.
TEST(PeriodRows, PutsAnEmptyLineBeforeAndAfterEveryRow) {
    EXPECT_EQ(PeriodRows({QStringLiteral("a\r\n"), QStringLiteral("b\r\n")}),
              QStringLiteral("\r\na\r\n\r\nb\r\n\r\n"));
    EXPECT_EQ(PeriodRows({}), QStringLiteral("\r\n"));
}

TEST(PeriodPage, YearPageOf1998) {
    EXPECT_EQ(
        yearPage(QStringLiteral("1998"), QStringLiteral("1998"), BorderPreset::Medium, OutputMode::Html),
        fixture("year-1998.htm"));
}

TEST(PeriodPage, FiscalYearPages) {
    EXPECT_EQ(fiscalPage(QStringLiteral("1998"), BorderPreset::Medium, OutputMode::Html),
              fixture("fiscal-1998.htm"));
    EXPECT_EQ(fiscalPage(QStringLiteral("1999"), BorderPreset::Medium, OutputMode::Html),
              fixture("fiscal-1999.htm"));
}

// Spacing, padding and border are separate numbers: Thick uses 5, 5 and 10. Each preset is checked
// in both output modes, as both have to carry the same table line.
TEST(PeriodPage, BorderNumbersInTheTableLine) {
    struct Case {
        BorderPreset border;
        const char* line;
    };
    const Case cases[] = {
        {BorderPreset::Thin,
         "<CENTER><TABLE CELLSPACING=2 CELLPADDING=2 Align=\"CENTER\" WIDTH=100 BORDER=2>\r\n"},
        {BorderPreset::Medium,
         "<CENTER><TABLE CELLSPACING=4 CELLPADDING=4 Align=\"CENTER\" WIDTH=100 BORDER=4>\r\n"},
        {BorderPreset::Thick,
         "<CENTER><TABLE CELLSPACING=5 CELLPADDING=5 Align=\"CENTER\" WIDTH=100 BORDER=10>\r\n"},
        {BorderPreset::None,
         "<CENTER><TABLE CELLSPACING=0 CELLPADDING=4 Align=\"CENTER\" WIDTH=100 BORDER=4>\r\n"},
    };
    for (const auto& c : cases) {
        const QString page = PeriodPage(QStringLiteral("T"), borderNumbers(c.border), QStringLiteral("\r\n"),
                                        OutputMode::Html);
        // Split at CR LF, the page has the HTML, HEAD, TITLE, BODY and heading lines at indexes 0
        // to 4, so the table line is index 5. The section comes back without its line end, which
        // is added again to match the expected text.
        EXPECT_EQ(page.section(QStringLiteral("\r\n"), 5, 5) + QStringLiteral("\r\n"),
                  QString::fromLatin1(c.line));
        EXPECT_EQ(PeriodPage(QStringLiteral("T"), borderNumbers(c.border), QStringLiteral("\r\nR\r\n"),
                             OutputMode::Code),
                  QString::fromLatin1(c.line) + QStringLiteral("\r\nR\r\n</TABLE></CENTER>\r\n"));
    }
}

TEST(PeriodPage, CodeOnlyIsTheTableOfTheWholePage) {
    const QString whole = fixture("year-1998.htm");
    // Dereferencing is allowed because 1998 is a usable year; an empty optional has no value to
    // read.
    const QString code =
        *yearPage(QStringLiteral("1998"), QStringLiteral("1998"), BorderPreset::Medium, OutputMode::Code);
    ASSERT_TRUE(code.startsWith(MediumTableLine));
    ASSERT_TRUE(code.endsWith(QStringLiteral("</TABLE></CENTER>\r\n")));
    // The year appears in the title and heading alone, so its absence shows that code mode leaves
    // both out and that the rows name no year.
    EXPECT_FALSE(code.contains(QStringLiteral("1998")));
    // The document around the table: head, body and heading before it, closing lines after it.
    EXPECT_EQ(QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>1998</TITLE></HEAD>\r\n<BODY BGCOLOR=\"white\">\r\n"
                             "<CENTER><H1>1998</H1></CENTER>\r\n") +
                  code + QStringLiteral("</BODY>\r\n</HTML>\r\n"),
              whole);
}

// The title is neither escaped nor replaced by a default: markup and ampersands arrive unchanged
// in both TITLE and H1, and an empty title leaves both elements empty.
TEST(PeriodPage, TitleGoesInAsGiven) {
    const QString page =
        PeriodPage(QString(), borderNumbers(BorderPreset::Thin), QStringLiteral("\r\n"), OutputMode::Html);
    EXPECT_TRUE(page.startsWith(
        QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE></TITLE></HEAD>\r\n<BODY BGCOLOR=\"white\">\r\n"
                       "<CENTER><H1></H1></CENTER>\r\n")));
    const QString markup = PeriodPage(QStringLiteral("<i>A & B</i>"), borderNumbers(BorderPreset::Thin),
                                      QStringLiteral("\r\n"), OutputMode::Html);
    EXPECT_TRUE(markup.contains(QStringLiteral("<TITLE><i>A & B</i></TITLE>")));
    EXPECT_TRUE(markup.contains(QStringLiteral("<CENTER><H1><i>A & B</i></H1></CENTER>")));
}

TEST(PeriodPage, YearTextsOfTheWindows) {
    // Blanks around the year: the year page is titled 1998, the fiscal title keeps them.
    EXPECT_EQ(
        yearPage(QStringLiteral(" 1998 "), QStringLiteral(" 1998 "), BorderPreset::Medium, OutputMode::Html),
        fixture("year-1998.htm"));
    const QString fiscal = *fiscalPage(QStringLiteral(" 1998 "), BorderPreset::Medium, OutputMode::Html);
    EXPECT_TRUE(fiscal.contains(QStringLiteral("<TITLE>Fiscal Year  1998  - 1999</TITLE>")));

    // "1998.5": the calendar of 1998 under the typed title; the fiscal page ends in 2000.
    const QString half =
        *yearPage(QStringLiteral("1998.5"), QStringLiteral("1998.5"), BorderPreset::Medium, OutputMode::Html);
    QString expected = fixture("year-1998.htm");
    // The angle brackets limit the replacement to text that fills a whole element, which covers
    // the title and the heading.
    expected.replace(QStringLiteral(">1998<"), QStringLiteral(">1998.5<"));
    EXPECT_EQ(half, expected);
    const QString fiscalHalf = *fiscalPage(QStringLiteral("1998.5"), BorderPreset::Medium, OutputMode::Html);
    EXPECT_TRUE(fiscalHalf.contains(QStringLiteral("<TITLE>Fiscal Year 1998.5 - 1999.5</TITLE>")));
    QString fiscal1998 = fixture("fiscal-1998.htm");
    const QString fiscal1999 = fixture("fiscal-1999.htm");
    // October to December of 1998 from one page, January to September of 2000 from the other.
    const qsizetype cutOld = fiscal1998.indexOf(QStringLiteral("<tr><th><font size=5>January"));
    const qsizetype cutNew = fiscal1999.indexOf(QStringLiteral("<tr><th><font size=5>January"));
    const QString body =
        fiscal1998.left(cutOld).replace(QStringLiteral("1998 - 1999"), QStringLiteral("1998.5 - 1999.5")) +
        fiscal1999.mid(cutNew);
    EXPECT_EQ(fiscalHalf, body);

    // 32767 is the highest year accepted. The fiscal page would also need 32768 and so gives
    // nothing, as do an empty text and 32768 itself.
    EXPECT_TRUE(
        yearPage(QStringLiteral("32767"), QStringLiteral("32767"), BorderPreset::Medium, OutputMode::Html)
            .has_value());
    EXPECT_FALSE(fiscalPage(QStringLiteral("32767"), BorderPreset::Medium, OutputMode::Html).has_value());
    EXPECT_FALSE(yearPage(QString(), QString(), BorderPreset::Medium, OutputMode::Html).has_value());
    EXPECT_FALSE(fiscalPage(QString(), BorderPreset::Medium, OutputMode::Html).has_value());
    EXPECT_FALSE(
        yearPage(QStringLiteral("32768"), QString(), BorderPreset::Medium, OutputMode::Html).has_value());
}
