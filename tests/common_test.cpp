#include <gtest/gtest.h>

#include "common/BorderPreset.h"
#include "common/PageHead.h"
#include "common/Text.h"

using namespace kalivo;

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
    for (const auto& c : cases) EXPECT_EQ(trimBlanks(c.in), c.out) << c.in.toStdString();
}

TEST(BorderPreset, GivesSpacingPaddingAndBorder) {
    EXPECT_EQ(borderNumbers(BorderPreset::Thin).border, 2);
    EXPECT_EQ(borderNumbers(BorderPreset::Medium).padding, 4);
    EXPECT_EQ(borderNumbers(BorderPreset::Thick).spacing, 5);
    EXPECT_EQ(borderNumbers(BorderPreset::Thick).border, 10);
    EXPECT_EQ(borderNumbers(BorderPreset::None).spacing, 0);
    EXPECT_EQ(borderNumbers(BorderPreset::None).padding, 4);
}

TEST(PageHead, WritesThreeLinesWithCrLf) {
    EXPECT_EQ(PageHead(QStringLiteral("1998")),
              QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>1998</TITLE></HEAD>\r\n"));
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
