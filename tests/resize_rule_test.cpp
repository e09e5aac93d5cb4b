/*
 * Pins down the sizing rules for back button graphics: when one counts as large, how a measured
 * size is written, how an option caption becomes a percentage, and which new size follows from it.
 * Sizes come back as text, and a leading blank is part of the expected result, so the comparisons
 * are exact.
 */
#include <gtest/gtest.h>

#include "month_editors/ResizeRule.h"

using namespace kalivo;
using namespace Qt::StringLiterals;

TEST(ResizeRule, LargeImageBoundary) {
    struct Case {
        int width, height;
        bool large;
    };
    // A side of 150 is still small and 151 is large, and one such side is enough whatever the
    // other measures.
    const Case cases[] = {
        {150, 150, false}, {151, 10, true}, {10, 151, true}, {151, 151, true}, {88, 31, false}, {0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsLargeBackButton(c.width, c.height), c.large) << c.width << " x " << c.height;
    EXPECT_EQ(LargeGraphicMessage,
              u"This graphic is quite large.  It is recommended that you use the resize button to change the "
              u"size of this graphic image."_s);
}

TEST(ResizeRule, MeasuredSizeHasOneLeadingBlank) {
    EXPECT_EQ(MeasuredSizeText(88), u" 88"_s);
    EXPECT_EQ(MeasuredSizeText(150), u" 150"_s);
}

TEST(ResizeRule, FactorFromOptionCaption) {
    EXPECT_EQ(ResizeFactor(u"25"_s), 25);
    EXPECT_EQ(ResizeFactor(u"75"_s), 75);
    EXPECT_EQ(ResizeFactor(u"150"_s), 150);
    // A caption without a number gives no factor, which is different from a factor of 0.
    EXPECT_EQ(ResizeFactor(u"None"_s), std::nullopt);
    EXPECT_EQ(ResizeFactor(QString()), std::nullopt);
}

TEST(ResizeRule, LongerSideBecomesTheFactor) {
    struct Case {
        int factor, width, height;
        QString newWidth, newHeight;
    };
    // The longer side becomes the factor itself, with a leading blank; the other is scaled to
    // match and has none. For 200 x 150 at 100 the height is 150 * 100 / 200 = 75, and for 1 x 3
    // at 125 the width is 125 / 3, cut down to 41.
    const Case cases[] = {
        {100, 200, 150, u" 100"_s, u"75"_s},
        {50, 150, 200, u"37"_s, u" 50"_s},   // 37.5 cut down
        {25, 80, 80, u"25"_s, u" 25"_s},     // square: the height takes the factor
        {150, 40, 30, u" 150"_s, u"112"_s},  // enlarged
        {125, 1, 3, u"41"_s, u" 125"_s},
        // Factor times side does not fit in 32 bits here.
        {150, 2000000000, 2000000000, u"150"_s, u" 150"_s},
        {100, 2000000000, 2100000000, u"95"_s, u" 100"_s},
    };
    for (const Case& c : cases) {
        const auto size = ResizeBackButton(c.factor, c.width, c.height);
        ASSERT_TRUE(size.has_value()) << c.width << " x " << c.height;
        EXPECT_EQ(size->width, c.newWidth) << c.width << " x " << c.height;
        EXPECT_EQ(size->height, c.newHeight) << c.width << " x " << c.height;
    }
}

// One zero side is enough to give no size, even when the other side could be scaled.
TEST(ResizeRule, ZeroSideChangesNothing) {
    EXPECT_FALSE(ResizeBackButton(100, 0, 50).has_value());
    EXPECT_FALSE(ResizeBackButton(100, 50, 0).has_value());
    EXPECT_FALSE(ResizeBackButton(100, 0, 0).has_value());
}
