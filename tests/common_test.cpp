/*
 * Pins down small text, number, border, page-head and file-name helpers against literal inputs and
 * results. The tests share no state, so each can run alone. Tables are walked with EXPECT instead
 * of ASSERT, so that one wrong row does not hide the rows after it, and the input or expected text
 * is streamed to tell which row failed.
 */
#include <gtest/gtest.h>

#include "common/BorderPreset.h"
#include "common/PageHead.h"
#include "common/Text.h"

using namespace kalivo;

// Blank means the space character here: tab, carriage return and line feed stay, even at the ends.
// Both variants must agree. Qt compares a null string equal to an empty one, so the last two rows
// accept either.
TEST(TrimBlanks, RemovesBlanksOnlyAtBothEnds) {
    struct Case {
        QString in, out;
    };
    const Case cases[] = {
        {QStringLiteral("  1998 "), QStringLiteral("1998")},
        {QStringLiteral("\t1998\r\n"), QStringLiteral("\t1998\r\n")},
        {QStringLiteral(" a b "), QStringLiteral("a b")},
        {QStringLiteral("   "), QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trimBlanks(c.in), c.out) << c.in.toStdString();
        EXPECT_EQ(trimBlanksView(c.in), c.out) << c.in.toStdString();
    }
}

TEST(Decimal, WritesTheDigitsWithASignWhenNegative) {
    struct Case {
        int number;
        QString digits;
    };
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int. For
    // the same reason its digits cannot be had by negating the number as an int first.
    const Case cases[] = {
        {0, QStringLiteral("0")},
        {7, QStringLiteral("7")},
        {31, QStringLiteral("31")},
        {100, QStringLiteral("100")},
        {-5, QStringLiteral("-5")},
        {2147483647, QStringLiteral("2147483647")},
        {-2147483647 - 1, QStringLiteral("-2147483648")},
    };
    for (const auto& c : cases) EXPECT_EQ(Decimal(c.number).view(), c.digits) << c.number;
}

// A refused line is quoted so that the user sees what makes it wrong.
TEST(QuotedLine, ShowsWhatCannotBeSeen) {
    struct Case {
        QString line, quoted;
    };
    // The cut comes after 40 characters: 45 x give 40 x and three dots. With 39 x, an emoji and a
    // y, the emoji is the fortieth character but takes two UTF-16 units, so 41 units are kept and
    // the y goes.
    const Case cases[] = {
        {QStringLiteral("#FF0000"), QStringLiteral("\"#FF0000\"")},
        {QStringLiteral(" #FF0000 "), QStringLiteral("\" #FF0000 \"")},
        {QStringLiteral("\t#FF0000"), QStringLiteral("\"\\t#FF0000\"")},
        {QStringLiteral("\u00A0#FF0000"), QStringLiteral("\"U+00A0#FF0000\"")},
        {QStringLiteral("#FF0000\r"), QStringLiteral("\"#FF0000\\r\"")},
        {QStringLiteral("a\u200Bb\uFEFF\u0001"), QStringLiteral("\"aU+200BbU+FEFFU+0001\"")},
        {QStringLiteral("Spring\u2028Schedule\u3000"), QStringLiteral("\"SpringU+2028ScheduleU+3000\"")},
        // The editor's frame marks and the other noncharacters.
        {QStringLiteral("a\uFDD0b\uFDD1c\uFFFE"), QStringLiteral("\"aU+FDD0bU+FDD1cU+FFFE\"")},
        {QStringLiteral("Caf\u00E9 \U0001F600"), QStringLiteral("\"Caf\u00E9 \U0001F600\"")},
        {QString(), QStringLiteral("\"\"")},
        {QString(45, u'x'), QStringLiteral("\"") + QString(40, u'x') + QStringLiteral("...\"")},
        // A character outside the first plane is not cut in half.
        {QString(39, u'x') + QStringLiteral("\U0001F600y"),
         QStringLiteral("\"") + QString(39, u'x') + QStringLiteral("\U0001F600...\"")},
    };
    for (const auto& c : cases) EXPECT_EQ(QuotedLine(c.line), c.quoted) << c.quoted.toStdString();
}

TEST(BorderPreset, GivesSpacingPaddingAndBorder) {
    EXPECT_EQ(borderNumbers(BorderPreset::Thin).border, 2);
    EXPECT_EQ(borderNumbers(BorderPreset::Medium).padding, 4);
    EXPECT_EQ(borderNumbers(BorderPreset::Thick).spacing, 5);
    EXPECT_EQ(borderNumbers(BorderPreset::Thick).border, 10);
    // None takes away the spacing but keeps a padding of 4.
    EXPECT_EQ(borderNumbers(BorderPreset::None).spacing, 0);
    EXPECT_EQ(borderNumbers(BorderPreset::None).padding, 4);
}

TEST(PageHead, WritesThreeLinesWithCrLf) {
    EXPECT_EQ(PageHead(QStringLiteral("1998")),
              QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>1998</TITLE></HEAD>\r\n"));
    // Text already in the page must stay in front of the head.
    QString page = QStringLiteral("<!-- before -->\r\n");
    AppendPageHead(page, u"1998");
    EXPECT_EQ(page, QStringLiteral("<!-- before -->\r\n<HTML>\r\n<HEAD>\r\n<TITLE>1998</TITLE></HEAD>\r\n"));
}

TEST(BareFileName, TakesThePartAfterTheLastSlash) {
    struct Case {
        const char* path;
        const char* bare;
    };
    const Case cases[] = {
        {"/home/ann/pics/logo.gif", "logo.gif"},
        // A backslash is an ordinary character of a name on this platform.
        {"/home/ann/pics/back\\slash.png", "back\\slash.png"},
        {"C:\\pics\\logo.gif", "C:\\pics\\logo.gif"},
        {"//server/share/logo.gif", "logo.gif"},
        {"/home/ann/", ""},
        {"/", ""},
        // No separator: the path is a name already.
        {"logo.gif", "logo.gif"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BareFileName(QString::fromUtf8(c.path)), QString::fromUtf8(c.bare)) << c.path;
}
