/*
 * Compares month pages, and the pieces they are built from, with the exact HTML expected, down to
 * the CR LF line ends. Whole pages are held against fixture texts; pieces, colour fallbacks and
 * day texts against strings written out in tables of cases. Inputs are either a shared sample with
 * a few fields altered or a MonthPageInputs filled by hand. The grid tests hand a MonthRow
 * straight to MonthGridRows and read the day numbers back out of the markup.
 */
#include <gtest/gtest.h>

#include "month/MonthPage.h"
#include "support/MonthSamples.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <vector>

using namespace kalivo;
using kalivo::test::ReadFixture;
using kalivo::test::SameText;

namespace {

// The day numbers of a grid in page order, each with whether it carries the
// leading non-breaking space.
struct NumberCell {
    int day;
    bool spaced;
};

// Finds the cells by what follows the number: digits closed by FONT, B, P and TD in that order. An
// event cell closes FONT and then TD directly, so it does not match. Matches come in text order,
// which is page order.
std::vector<NumberCell> NumberCells(const QString& grid) {
    static const QRegularExpression cell(
        QStringLiteral(R"(<FONT COLOR="[^"]*">(&nbsp;)?(\d+)</FONT></B></P></TD>)"));
    std::vector<NumberCell> cells;
    for (const auto& m : cell.globalMatch(grid)) cells.push_back({m.captured(2).toInt(), m.hasCaptured(1)});
    return cells;
}

// Works out the grid measures from the calendar. QDate counts Monday as 1 and Sunday as 7, while
// the grid week begins on Sunday, so the remainder by 7 plus 1 turns Sunday into 1 and Saturday
// into 7. 1 March 2024 is a Friday: 5 % 7 + 1 gives 6, the first value of the MonthRow{6, 31, 6}
// used further down.
MonthRow RowOf(int year, int month) {
    const QDate first(year, month, 1);
    const int firstDay = first.dayOfWeek() % 7 + 1;
    const int days = first.daysInMonth();
    // Rounds up to whole weeks: the blank cells before day 1 plus the days, with 6 added so that a
    // started week counts. February 2026 gives (0 + 28 + 6) / 7 = 4, March 2024 gives (5 + 31 + 6)
    // / 7 = 6.
    const int weekRows = (firstDay - 1 + days + 6) / 7;
    return MonthRow{static_cast<std::int16_t>(firstDay), static_cast<std::int16_t>(days),
                    static_cast<std::int16_t>(weekRows)};
}

}  // namespace

// Other expectations lean on this fixture: the long colour test rewrites it, the blank day box
// test expects it unchanged, and a window test makes the same page by hand. Change sample and
// fixture together.
TEST(MonthPage, February2026WithAllDefaultsIsTheCompleteDocument) {
    EXPECT_TRUE(SameText(MonthPage(test::February2026Inputs()),
                         ReadFixture(QStringLiteral("month/february-2026.htm"))));
}

TEST(MonthPage, January2023HasFiveRowsAndTheEmptyFooterLine) {
    EXPECT_TRUE(SameText(MonthPage(test::January2023Inputs()),
                         ReadFixture(QStringLiteral("month/january-2023.htm"))));
}

TEST(MonthPage, March2024WithEverythingFilledIn) {
    EXPECT_TRUE(
        SameText(MonthPage(test::March2024Inputs()), ReadFixture(QStringLiteral("month/march-2024.htm"))));
}

TEST(MonthPage, March2024CodeOnlyLeavesOutHeadFooterAndCommentsAndStopsAtThePostText) {
    // Only the mode differs from the previous test, so whatever separates the two fixtures comes
    // from OutputMode::Code.
    MonthPageInputs in = test::March2024Inputs();
    in.mode = OutputMode::Code;
    EXPECT_TRUE(SameText(MonthPage(in), ReadFixture(QStringLiteral("month/march-2024-code.txt"))));
}

// Cuts a page into head, table and tail and checks that neither the mode nor the two paragraphs
// disturb the table. Eight frames and three row counts make 24 pages; a failed ASSERT ends the
// test, so the first bad frame hides the later ones.
TEST(MonthPage, PreAndPostTextFrameTheTableAlikeForEveryGridSize) {
    struct Case {
        OutputMode mode;
        bool pre, post;
        QString head, tail;
    };
    const QString docHead = QStringLiteral(
        "<HTML>\r\n<HEAD>\r\n<TITLE>T</TITLE></HEAD>\r\n<BODY BGCOLOR=\"white\">\r\n<H1>T</H1>\r\n\r\n");
    const QString docTail = QStringLiteral("</BODY>\r\n</HTML>\r\n");
    const QString preP = QStringLiteral("<P>Before</P>\r\n");
    // The line end after the table is there with and without a post text. With one, a full page
    // ends the paragraph with CR LF before the closing tags, while code-only output ends at the
    // closing P tag.
    const Case cases[] = {
        {OutputMode::Html, false, false, docHead, QStringLiteral("\r\n") + docTail},
        {OutputMode::Html, false, true, docHead, QStringLiteral("\r\n<P>After</P>\r\n") + docTail},
        {OutputMode::Html, true, false, docHead + preP, QStringLiteral("\r\n") + docTail},
        {OutputMode::Html, true, true, docHead + preP, QStringLiteral("\r\n<P>After</P>\r\n") + docTail},
        {OutputMode::Code, false, false, QString(), QStringLiteral("\r\n")},
        {OutputMode::Code, false, true, QString(), QStringLiteral("\r\n<P>After</P>")},
        {OutputMode::Code, true, false, preP, QStringLiteral("\r\n")},
        {OutputMode::Code, true, true, preP, QStringLiteral("\r\n<P>After</P>")},
    };
    const MonthRow months[] = {MonthRow{1, 28, 4}, MonthRow{1, 31, 5}, MonthRow{6, 31, 6}};
    for (const MonthRow& month : months) {
        for (const Case& c : cases) {
            MonthPageInputs in;
            in.txtTitle = QStringLiteral("T");
            in.month = month;
            in.mode = c.mode;
            if (c.pre) in.txtPre = QStringLiteral("Before");
            if (c.post) in.txtPost = QStringLiteral("After");
            const QString page = MonthPage(in);
            SCOPED_TRACE(QStringLiteral("rows %1, code %2, pre %3, post %4")
                             .arg(month.WeekRows)
                             .arg(c.mode == OutputMode::Code)
                             .arg(c.pre)
                             .arg(c.post)
                             .toStdString());
            // Both checks must hold before the cut below, which goes by the lengths of head and
            // tail alone and would otherwise take an arbitrary stretch for the table.
            ASSERT_TRUE(page.startsWith(c.head)) << page.left(200).toStdString();
            ASSERT_TRUE(page.endsWith(c.tail)) << page.right(200).toStdString();
            const QString table = page.mid(c.head.size(), page.size() - c.head.size() - c.tail.size());
            EXPECT_TRUE(table.startsWith(QStringLiteral("<CENTER><TABLE CELLSPACING=4 CELLPADDING=4")));
            EXPECT_TRUE(table.endsWith(QStringLiteral("</TR>\r\n</TABLE></CENTER>\r\n")));
            // One heading row, plus a number row and an event row for each week: 9 rows for 4
            // weeks, 13 for 6.
            EXPECT_EQ(table.count(QStringLiteral("<TR>")), 1 + 2 * month.WeekRows);
        }
    }
}

// The paragraph depends on the finished markup, not on the typed text. Three blanks are trimmed to
// nothing, so without tags there is no paragraph, but the bold box alone adds a B pair and that is
// enough to write one. A CR LF is not trimmed away and counts as text.
TEST(MonthPage, AParagraphIsWrittenWhenTheMarkupHoldsAnyCharacter) {
    struct Case {
        QString post;
        bool bold;
        QString tail;
    };
    const Case cases[] = {
        {QStringLiteral("   "), true,
         QStringLiteral("</TABLE></CENTER>\r\n\r\n<P><B></B></P>\r\n</BODY>\r\n")},
        {QStringLiteral("   "), false, QStringLiteral("</TABLE></CENTER>\r\n\r\n</BODY>\r\n")},
        {QString(), true, QStringLiteral("</TABLE></CENTER>\r\n\r\n<P><B></B></P>\r\n</BODY>\r\n")},
        {QStringLiteral("\r\n"), false,
         QStringLiteral("</TABLE></CENTER>\r\n\r\n<P>\r\n</P>\r\n</BODY>\r\n")},
    };
    for (const Case& c : cases) {
        MonthPageInputs in = test::February2026Inputs();
        in.txtPost = c.post;
        in.chkPostBold = c.bold;
        EXPECT_TRUE(MonthPage(in).endsWith(c.tail + QStringLiteral("</HTML>\r\n")))
            << "post [" << c.post.toStdString() << "] bold " << c.bold;
    }
}

// The table's opening serves as a fixed point: whatever stands between the heading's blank line
// and the table is the pre text. An empty between therefore demands that the table follows
// directly.
TEST(MonthPage, APreTextParagraphIsWrittenByTheSameRule) {
    const QString head = QStringLiteral(
        "<HTML>\r\n<HEAD>\r\n<TITLE>February 2026</TITLE></HEAD>\r\n<BODY BGCOLOR=\"white\">\r\n"
        "<H1>February 2026</H1>\r\n\r\n");
    const QString table = QStringLiteral("<CENTER><TABLE CELLSPACING=4");
    struct Case {
        QString pre;
        bool center;
        QString between;
    };
    const Case cases[] = {
        {QStringLiteral("  "), true, QStringLiteral("<P><CENTER></CENTER></P>\r\n")},
        {QStringLiteral("  "), false, QString()},
        {QStringLiteral("\r\n"), false, QStringLiteral("<P>\r\n</P>\r\n")},
        {QStringLiteral(" Club dates "), false, QStringLiteral("<P>Club dates</P>\r\n")},
    };
    for (const Case& c : cases) {
        MonthPageInputs in = test::February2026Inputs();
        in.txtPre = c.pre;
        in.chkPreCenter = c.center;
        EXPECT_TRUE(MonthPage(in).startsWith(head + c.between + table))
            << "pre [" << c.pre.toStdString() << "] center " << c.center;
    }
}

TEST(MonthPage, ANumberColourFarLongerThanUsualStandsWholeInEveryNumberCell) {
    // The number colour goes into all 28 number cells: 56,000 characters more
    // than a page usually holds, so the page grows well past what it reserved.
    MonthPageInputs in = test::February2026Inputs();
    const QString colour = QStringLiteral("#") + QString(2000, u'F');
    in.colors[NumericSlot].background = colour;
    QString expected = ReadFixture(QStringLiteral("month/february-2026.htm"));
    // The expected page is the February fixture with the number background swapped. The text after
    // the quote keeps event cells out: they go on with a Font tag, number cells with P Align. This
    // relies on the sample using #FFFFFF for that background.
    expected.replace(QStringLiteral("<TD BGCOLOR=\"#FFFFFF\"><P Align"),
                     QStringLiteral("<TD BGCOLOR=\"") + colour + QStringLiteral("\"><P Align"));
    EXPECT_TRUE(SameText(MonthPage(in), expected));
}

// Guards the contract of the Append functions: they add to the string they are given and leave its
// contents alone. The marker in before would be lost if one of them assigned to the string or
// cleared it.
TEST(MonthPieces, AppendingAPieceKeepsWhatThePageHeldBefore) {
    MonthPageInputs in;
    in.txtTitle = QStringLiteral(" T ");
    in.chkBold = true;
    in.txtGraphic = QStringLiteral("logo.gif");
    in.txtGrWd = QStringLiteral("40");
    in.txtGrHt = QStringLiteral("20");
    const QString before = QStringLiteral("<!-- before -->\r\n");
    struct Case {
        const char* name;
        std::function<void(QString&)> append;
        QString piece;
    };
    const Case cases[] = {
        {"title", [&](QString& out) { AppendTitleMarkup(out, in); }, QStringLiteral("<B>T</B>")},
        {"body open", [&](QString& out) { AppendMonthBodyOpen(out, in); },
         QStringLiteral("<BODY BGCOLOR=\"white\">\r\n<H1><B>T</B></H1>\r\n")},
        {"graphic", [&](QString& out) { AppendGraphicBlock(out, in); },
         QStringLiteral("<CENTER><img src=\"logo.gif\" WIDTH=\"40\" HEIGHT=\"20\" border=0></CENTER>\r\n")},
        {"table open", [](QString& out) { AppendMonthTableOpen(out, BorderPreset::Thick); },
         QStringLiteral(
             "<CENTER><TABLE CELLSPACING=5 CELLPADDING=5 Align=\"CENTER\" WIDTH=100 BORDER=10>\r\n")},
        {"footer", [](QString& out) { AppendLinkFooterBlock(out, LinkFooter{}); },
         QStringLiteral("<BR>\r\n")},
        {"closing lines",
         [&](QString& out) {
             AppendMonthBodyClose(out, in);
             AppendMonthClosingLine(out);
         },
         QStringLiteral("</BODY>\r\n</HTML>\r\n")},
    };
    for (const Case& c : cases) {
        QString page = before;
        c.append(page);
        EXPECT_EQ(page, before + c.piece) << c.name;
    }
}

TEST(MonthPieces, StyleTagsNestBoldInsideCenterInsideItalic) {
    struct Case {
        bool bold, center, italic;
        QString markup;
    };
    const Case cases[] = {
        {false, false, false, QStringLiteral("May Fair")},
        {true, false, false, QStringLiteral("<B>May Fair</B>")},
        {false, true, false, QStringLiteral("<CENTER>May Fair</CENTER>")},
        {false, false, true, QStringLiteral("<I>May Fair</I>")},
        {true, false, true, QStringLiteral("<I><B>May Fair</B></I>")},
        {true, true, true, QStringLiteral("<I><CENTER><B>May Fair</B></CENTER></I>")},
    };
    for (const Case& c : cases) {
        MonthPageInputs in;
        in.txtTitle = in.txtPre = in.txtPost = QStringLiteral(" May Fair ");
        in.chkBold = in.chkPreBold = in.chkPostBold = c.bold;
        in.chkCenter = in.chkPreCenter = in.chkPostCenter = c.center;
        in.chkItalic = in.chkPreItalic = in.chkPostItalic = c.italic;
        EXPECT_EQ(TitleMarkup(in), c.markup);
        EXPECT_EQ(PreTextMarkup(in), c.markup);
        EXPECT_EQ(PostTextMarkup(in), c.markup);
    }
}

// MonthDefaultTitle puts one blank between month and year and trims nothing, so an empty month
// leaves a leading blank, which the page then trims. Style tags go into the heading only: a bold
// title of blanks gives an empty TITLE but still a B pair.
TEST(MonthPieces, TitleDefaultsAndTheTitleElementCarriesNoTags) {
    EXPECT_EQ(MonthDefaultTitle(QStringLiteral("June"), QStringLiteral("1999")), QStringLiteral("June 1999"));

    MonthPageInputs in = test::February2026Inputs();
    in.txtTitle = MonthDefaultTitle(QString(), QStringLiteral("1999"));
    EXPECT_EQ(in.txtTitle, QStringLiteral(" 1999"));
    EXPECT_TRUE(
        MonthPage(in).startsWith(QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>1999</TITLE></HEAD>\r\n")));

    in.txtTitle = QStringLiteral("   ");
    in.chkBold = true;
    EXPECT_TRUE(
        MonthPage(in).startsWith(QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE></TITLE></HEAD>\r\n<BODY "
                                                "BGCOLOR=\"white\">\r\n<H1><B></B></H1>\r\n\r\n")));
}

TEST(MonthPieces, LocationCommentsFollowTheBoxesAndNameThePickedPaths) {
    struct Case {
        QString graphic, background, graphicPath, backgroundPath, comments;
    };
    const QString g = QStringLiteral("/pics/a.gif");
    const QString b = QStringLiteral("/pics/b.jpg");
    const Case cases[] = {
        {QString(), QString(), g, b, QString()},
        {QString(), QStringLiteral("b.jpg"), g, b,
         QStringLiteral("<!-- Background File Original Location = /pics/b.jpg -->\r\n")},
        {QStringLiteral("other.gif"), QStringLiteral("b.jpg"), g, b,
         QStringLiteral("<!-- Graphic File Original Location = /pics/a.gif -->\r\n"
                        "<!-- Background File Original Location = /pics/b.jpg -->\r\n")},
        // A name the import wrote while nothing was ever picked.
        {QStringLiteral("a.gif"), QString(), QString(), QString(),
         QStringLiteral("<!-- Graphic File Original Location =  -->\r\n")},
        {QString(), QStringLiteral(" "), QString(), b,
         QStringLiteral("<!-- Background File Original Location = /pics/b.jpg -->\r\n")},
    };
    for (const Case& c : cases) {
        MonthPageInputs in;
        in.txtGraphic = c.graphic;
        in.txtBckGrnd = c.background;
        in.GraphicPath = c.graphicPath;
        in.BackgroundPath = c.backgroundPath;
        EXPECT_EQ(LocationComments(in), c.comments);
    }
}

// Emptiness is judged before trimming. Two blanks as background name select the BACKGROUND
// attribute in place of the white BGCOLOR and then trim to an empty value. The graphic block goes
// away once its box holds no character.
TEST(MonthPieces, BoxesOfBlanksStillCountAsFilled) {
    MonthPageInputs in;
    in.txtTitle = QStringLiteral("T");
    in.txtBckGrnd = QStringLiteral("  ");
    EXPECT_EQ(MonthBodyOpen(in), QStringLiteral("<BODY BACKGROUND=\"\">\r\n<H1>T</H1>\r\n"));
    in.txtGraphic = QStringLiteral("logo.gif ");
    EXPECT_EQ(GraphicBlock(in),
              QStringLiteral("<CENTER><img src=\"logo.gif\" WIDTH=\"\" HEIGHT=\"\" border=0></CENTER>\r\n"));
    in.txtGraphic.clear();
    EXPECT_EQ(GraphicBlock(in), QString());
}

TEST(MonthPieces, TableOpenCarriesTheBorderNumbers) {
    struct Case {
        BorderPreset preset;
        QString line;
    };
    const Case cases[] = {
        {BorderPreset::None,
         QStringLiteral("CELLSPACING=0 CELLPADDING=4 Align=\"CENTER\" WIDTH=100 BORDER=4>")},
        {BorderPreset::Thin,
         QStringLiteral("CELLSPACING=2 CELLPADDING=2 Align=\"CENTER\" WIDTH=100 BORDER=2>")},
        {BorderPreset::Medium,
         QStringLiteral("CELLSPACING=4 CELLPADDING=4 Align=\"CENTER\" WIDTH=100 BORDER=4>")},
        {BorderPreset::Thick,
         QStringLiteral("CELLSPACING=5 CELLPADDING=5 Align=\"CENTER\" WIDTH=100 BORDER=10>")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonthTableOpen(c.preset),
                  QStringLiteral("<CENTER><TABLE ") + c.line + QStringLiteral("\r\n"));
}

// The two arrays are shifted: dayTexts counts from 0 and the result goes by day number, so
// dayTexts[4] becomes events[5], and entry 0 repeats day 1. Trimming takes blanks only, so the CR
// LF after Party and the tab before Tab survive.
TEST(MonthDayEvents, AreTrimmedWithDayOneTwiceAndLineBreaksKept) {
    MonthPageInputs in;
    in.dayTexts[0] = QStringLiteral("  Picnic ");
    in.dayTexts[4] = QStringLiteral(" Party<BR>\r\n");
    in.dayTexts[5] = QStringLiteral("\tTab ");
    const MonthDayEventTexts events = MonthDayEvents(in);
    EXPECT_EQ(events[0], QStringLiteral("Picnic"));
    EXPECT_EQ(events[1], QStringLiteral("Picnic"));
    EXPECT_EQ(events[5], QStringLiteral("Party<BR>\r\n"));
    EXPECT_EQ(events[6], QStringLiteral("\tTab"));
}

// The rule works on the array in place and is all or nothing: with no text anywhere each entry, 0
// included, gets the BR tags, while a single text leaves the whole array as it was.
TEST(EmptyEventsRule, FillsEveryDayOnlyWhenNoDayHasText) {
    MonthDayEventTexts blank;
    EmptyEventsRule(blank);
    for (const QString& text : blank) EXPECT_EQ(text, QStringLiteral("<BR><BR><BR>"));

    // The holidays a December gets on its own are texts, so nothing is filled.
    MonthDayEventTexts december;
    december[24] = QStringLiteral("Christmas Eve");
    december[25] = QStringLiteral("Christmas Day");
    december[31] = QStringLiteral("New Year's Eve");
    const MonthDayEventTexts before = december;
    EmptyEventsRule(december);
    EXPECT_EQ(december, before);
    EXPECT_EQ(december[1], QString());
}

TEST(EmptyEventsRule, BlankDayBoxesCountAsEmptyOnThePage) {
    MonthPageInputs in = test::February2026Inputs();
    in.dayTexts[3] = QStringLiteral("   ");
    EXPECT_TRUE(SameText(MonthPage(in), ReadFixture(QStringLiteral("month/february-2026.htm"))));
}

TEST(EmptyEventsRule, ATextAfterTheMonthsLastDayKeepsTheRuleOffAndShowsNowhere) {
    MonthPageInputs in = test::February2026Inputs();
    // Index 29 is day 30, which a February of 28 days does not print. The rule still sees the
    // entry, so the visible days get no filling and day 28 stays empty after its comment.
    in.dayTexts[30 - 1] = QStringLiteral("Leftover");
    const QString page = MonthPage(in);
    EXPECT_FALSE(page.contains(QStringLiteral("Leftover")));
    EXPECT_FALSE(page.contains(QStringLiteral("<BR><BR><BR>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<!-- Day 28 Events -->\r\n\r\n</FONT></TD>\r\n")));
}

// The fallback looks at the box as typed: empty gives font #FFFFFF on background #000000, while
// blanks do not trigger it and are trimmed to nothing. A ColorSlot is written font first,
// background second.
TEST(NumericColors, EmptyBoxesFallBackToWhiteOnBlackAndBlanksGiveNothing) {
    struct Case {
        ColorSlot box, numeric;
    };
    const Case cases[] = {
        {{QString(), QString()}, {QStringLiteral("#FFFFFF"), QStringLiteral("#000000")}},
        {{QStringLiteral("  "), QStringLiteral(" ")}, {QString(), QString()}},
        {{QStringLiteral(" #FF0000 "), QStringLiteral("#00FF00 ")},
         {QStringLiteral("#FF0000"), QStringLiteral("#00FF00")}},
        {{QStringLiteral("#000000"), QStringLiteral("#FFFFFF")},
         {QStringLiteral("#000000"), QStringLiteral("#FFFFFF")}},
    };
    for (const Case& c : cases) {
        MonthPageInputs in;
        in.colors[NumericSlot] = c.box;
        EXPECT_EQ(NumericColors(in), c.numeric)
            << c.box.font.toStdString() << "/" << c.box.background.toStdString();
    }

    MonthPageInputs in = test::February2026Inputs();
    in.colors[NumericSlot] = {QString(), QString()};
    EXPECT_TRUE(
        MonthPage(in).contains(QStringLiteral("<TD BGCOLOR=\"#000000\"><P Align = \"RIGHT\"><B><FONT "
                                              "COLOR=\"#FFFFFF\">&nbsp;1</FONT></B></P></TD>\r\n")));
}

TEST(HeadingColors, AreTrimmedWhileDaySlotsStandAsTheyAre) {
    MonthPageInputs in;
    in.colors[HeadingSlot] = {QStringLiteral(" #FFFF00"), QStringLiteral("#800000  ")};
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(HeadingColors(in), (ColorSlot{QStringLiteral("#FFFF00"), QStringLiteral("#800000")}));
    EXPECT_TRUE(WeekdayHeadingRow(HeadingColors(in))
                    .startsWith(QStringLiteral("<TR>\r\n<TD BGCOLOR=\"#800000\"><Font Color =\"#FFFF00\">")));
}

// MonthGridRows has its own defaults for empty colours, black on white, the reverse of what
// NumericColors gives for empty boxes. The events go in without EmptyEventsRule, so day 31 has no
// BR tags.
TEST(MonthGrid, WorkedExampleCellsWithTheColourDefaults) {
    MonthDayEventTexts events;
    const QString grid = MonthGridRows(MonthRow{6, 31, 6}, ColorSlot{}, ColorSlots{}, events);
    EXPECT_TRUE(
        grid.contains(QStringLiteral("<TD BGCOLOR=\"#FFFFFF\"><P Align = \"RIGHT\"><B><FONT "
                                     "COLOR=\"#000000\">&nbsp;1</FONT></B></P></TD>\r\n")));
    EXPECT_TRUE(
        grid.contains(QStringLiteral("<TD BGCOLOR=\"#FFFFFF\"><Font Size = -2 Color = \"#000000\">"
                                     "<!-- Day 31 Events -->\r\n\r\n</FONT></TD>\r\n")));
}

// In the cases with 5 or 6 rows the space goes by whole rows: a row that holds a one-digit day is
// spaced to its end. Row r ends on day 7 * r - (first weekday - 1), so row 2 of May 2023 ends on
// 14 - 1 = 13, and row 3 of April 2023, which starts on 9, on 21 - 6 = 15. With 4 rows it goes by
// the day and stops at 9, although row 2 runs to 14.
TEST(MonthGrid, SpaceRuleByGridSize) {
    // Days 1..lastSpaced carry the leading space, the others none.
    struct Case {
        MonthRow month;
        int lastSpaced;
        const char* example;
    };
    const Case cases[] = {
        {MonthRow{1, 28, 4}, 9, "February 2026: one-digit days only"},
        {MonthRow{1, 31, 5}, 14, "January 2023: row 2 spaced through 14"},
        {MonthRow{2, 31, 5}, 13, "May 2023: row 2 is 7..13"},
        {MonthRow{5, 31, 5}, 10, "August 2024: row 2 is 4..10"},
        {MonthRow{6, 31, 6}, 9, "March 2024: row 3 begins on 10"},
        {MonthRow{7, 30, 6}, 15, "April 2023: row 3 begins on 9"},
        {MonthRow{7, 29, 5}, 15, "February 2020: rows 2 and 3 spaced"},
        {MonthRow{7, 28, 5}, 15, "February 2025"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        const auto cells =
            NumberCells(MonthGridRows(c.month, ColorSlot{}, ColorSlots{}, MonthDayEventTexts{}));
        ASSERT_EQ(static_cast<int>(cells.size()), c.month.MonthDays);
        for (int i = 0; i < c.month.MonthDays; ++i) {
            EXPECT_EQ(cells[i].day, i + 1);
            EXPECT_EQ(cells[i].spaced, cells[i].day <= c.lastSpaced) << "day " << cells[i].day;
        }
    }
}

// Padding cells before day 1 and after the last day must complete each row to seven. Number cells
// and event comments are counted apart from them, so a padding cell that carried either would
// show.
TEST(MonthGrid, EveryWeekRowOfEveryMonthHasSevenCells) {
    // Fourteen consecutive years meet all fourteen kinds of year.
    for (int year = 2020; year < 2034; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const MonthRow row = RowOf(year, month);
            const QString grid = MonthGridRows(row, ColorSlot{}, ColorSlots{}, MonthDayEventTexts{});
            QStringList rows = grid.split(QStringLiteral("</TR>\r\n"));
            // The grid ends with the separator, so the split leaves an empty last piece. Taking it
            // off proves that nothing follows the last row.
            ASSERT_EQ(rows.takeLast(), QString());
            ASSERT_EQ(rows.size(), 2 * row.WeekRows) << year << "-" << month;
            for (const QString& r : rows)
                EXPECT_EQ(r.count(QStringLiteral("<TD")), 7) << year << "-" << month;
            EXPECT_EQ(grid.count(QStringLiteral(" Events -->")), row.MonthDays);
            EXPECT_EQ(static_cast<int>(NumberCells(grid).size()), row.MonthDays);
        }
    }
}

// The block has two independent parts. The first is a lone BR line or, once the owner box holds
// any character, the sentence with the owner; mail and phone without an owner are dropped. The
// second is a table when an image is named, a plain link when only an address is given, and
// otherwise nothing.
TEST(LinkFooterBlock, CasesOfOwnerAndLink) {
    const QString lead =
        QStringLiteral("<BR><BR>\r\nQuestions, Comments, or Suggestions should be directed to ");
    const QString tableHead = QStringLiteral("<TABLE BORDER=0 ALIGN=\"LEFT\">\r\n<TR>\r\n");
    const QString tableEnd = QStringLiteral("</TR>\r\n</TABLE><BR><BR>\r\n");
    struct Case {
        const char* name;
        LinkFooter footer;
        QString block;
    };
    auto footer = [](const char* url, const char* frame, const char* bb, const char* wd, const char* ht,
                     const char* owner, const char* phone, const char* mail) {
        return LinkFooter{QString::fromUtf8(url),   QString::fromUtf8(frame), QString::fromUtf8(bb),
                          QString::fromUtf8(wd),    QString::fromUtf8(ht),    QString::fromUtf8(owner),
                          QString::fromUtf8(phone), QString::fromUtf8(mail)};
    };
    // Details easily lost in an edit: after a phone number no blank precedes the BR tags, without
    // one it does; the frame is used only together with an image; the link text has a full stop
    // only outside the table.
    const Case cases[] = {
        {"all empty", LinkFooter{}, QStringLiteral("<BR>\r\n")},
        {"owner alone", footer("", "", "", "", "", "Ann", "", ""),
         lead + QStringLiteral("Ann. <BR><BR>\r\n")},
        {"owner, mail and phone", footer("", "", "", "", "", "Ann", "555-0142", "ann@x.example"),
         lead + QStringLiteral("<A HREF=\"mailto:ann@x.example\">Ann</A>, Phone 555-0142.<BR><BR>\r\n")},
        {"mail and phone without owner", footer("", "", "", "", "", "", "555", "ann@x.example"),
         QStringLiteral("<BR>\r\n")},
        {"owner of blanks", footer("", "", "", "", "", "  ", "", ""),
         lead + QStringLiteral(". <BR><BR>\r\n")},
        {"owner of blanks with mail", footer("", "", "", "", "", " ", "", "a@x.example"),
         lead + QStringLiteral("<A HREF=\"mailto:a@x.example\"></A>. <BR><BR>\r\n")},
        {"owner, image and address", footer("http://x.example/", "", "back.gif", "88", "31", "Ann", "", ""),
         lead + QStringLiteral("Ann. <BR><BR>\r\n") + tableHead +
             QStringLiteral("<TD><A HREF=\"http://x.example/\">Back to the previous page</A></TD>\r\n"
                            "<TD><IMG SRC=\"back.gif\"WIDTH=88 HEIGHT= 31 BORDER=0></TD>\r\n") +
             tableEnd},
        {"image and frame", footer("http://x.example/", "main", "back.gif", "88", "31", "", "", ""),
         QStringLiteral("<BR>\r\n") + tableHead +
             QStringLiteral(
                 "<TD><A HREF=\"http://x.example/\" TARGET=\"main\">Back to the previous page</A></TD>\r\n"
                 "<TD><IMG SRC=\"back.gif\"WIDTH=88 HEIGHT= 31 BORDER=0></TD>\r\n") +
             tableEnd},
        {"address and frame without image", footer("http://x.example/", "main", "", "", "", "", "", ""),
         QStringLiteral("<BR>\r\n<A HREF=\"http://x.example/\">Back to the previous page.</A><BR><BR>\r\n")},
        {"image without address or size", footer("", "", "back.gif", "", "", "", "", ""),
         QStringLiteral("<BR>\r\n") + tableHead +
             QStringLiteral("<TD><A HREF=\"\">Back to the previous page</A></TD>\r\n"
                            "<TD><IMG SRC=\"back.gif\"WIDTH= HEIGHT=  BORDER=0></TD>\r\n") +
             tableEnd},
        {"blanks around every field",
         footer(" http://x.example/ ", " main ", " back.gif ", " 88 ", " 31 ", " Ann ", " 555 ",
                " a@x.example "),
         lead + QStringLiteral("<A HREF=\"mailto:a@x.example\">Ann</A>, Phone 555.<BR><BR>\r\n") + tableHead +
             QStringLiteral(
                 "<TD><A HREF=\"http://x.example/\" TARGET=\"main\">Back to the previous page</A></TD>\r\n"
                 "<TD><IMG SRC=\"back.gif\"WIDTH=88 HEIGHT= 31 BORDER=0></TD>\r\n") +
             tableEnd},
    };
    for (const Case& c : cases) EXPECT_TRUE(SameText(LinkFooterBlock(c.footer), c.block)) << c.name;
}

// Off and empty are different states: switched on with empty fields the footer still writes a BR
// line, switched off it writes nothing, and the end tag follows the post paragraph directly.
TEST(LinkFooterBlock, IsLeftOutWhileTheLinkBoxIsOff) {
    MonthPageInputs in = test::March2024Inputs();
    in.chkLink = false;
    EXPECT_EQ(MonthBodyClose(in), QStringLiteral("</BODY>\r\n"));
    EXPECT_TRUE(MonthPage(in).endsWith(
        QStringLiteral("<P><I><B>All meetings start at 7 pm.</B></I></P>\r\n</BODY>\r\n</HTML>\r\n")));
}
