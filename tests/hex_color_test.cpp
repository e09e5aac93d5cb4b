/*
 * Checks the conversion between a colour number and its text, "#" and three hex pairs, in both
 * directions. Red is the number's lowest byte but the first pair of the text, so the bytes change
 * order on the way.
 */
#include <gtest/gtest.h>

#include "common/HexColor.h"

using namespace kalivo;

TEST(HexColorFromValue, WritesRedGreenBlueFromTheDialogsValue) {
    struct Case {
        int value;
        QString hex;
    };
    // 5 + 256 * 30 gives 05, then 1E for 30, then 00. Bits above the lowest 24 are dropped, so
    // 0x1000000 + 255 reads as plain 255.
    const Case cases[] = {
        {255, QStringLiteral("#FF0000")},
        {16711680, QStringLiteral("#0000FF")},
        {0, QStringLiteral("#000000")},
        {5 + 256 * 30, QStringLiteral("#051E00")},
        {0xFFFFFF, QStringLiteral("#FFFFFF")},
        {0x123456, QStringLiteral("#563412")},
        {255 + 256 * 128, QStringLiteral("#FF8000")},
        {0x1000000 + 255, QStringLiteral("#FF0000")},
    };
    for (const Case& c : cases) EXPECT_EQ(HexColorFromValue(c.value), c.hex) << c.value;
}

TEST(HexColorValue, ReadsThreePairsInEitherCase) {
    EXPECT_EQ(HexColorValue(QStringLiteral("#FF8000")), 255 + 256 * 128);
    EXPECT_EQ(HexColorValue(QStringLiteral("#ff8000")), 255 + 256 * 128);
    EXPECT_EQ(HexColorValue(QStringLiteral("#051E00")), 5 + 256 * 30);
    EXPECT_EQ(HexColorValue(QString(DefaultFontColor)), 0);
    EXPECT_EQ(HexColorValue(QString(DefaultBackColor)), 0xFFFFFF);
    // 7685 is 5 + 256 * 30 again, here taken there and back.
    for (const int value : {0, 1, 7685, 0x123456, 0xFFFFFF})
        EXPECT_EQ(HexColorValue(HexColorFromValue(value)), value);
}

TEST(HexColorValue, ReadsTheThreePairsWhateverStandsAroundThem) {
    // The first character may be anything, and whatever follows the third pair is ignored.
    EXPECT_EQ(HexColorValue(QStringLiteral("#FF8000 ")), 0x0080FF);
    EXPECT_EQ(HexColorValue(QStringLiteral("#FF80000")), 0x0080FF);
    EXPECT_EQ(HexColorValue(QStringLiteral("XFF8000")), 0x0080FF);
}

TEST(HexColorValue, GivesNothingForOtherTexts) {
    // "FF8000" fails because its first F is skipped, leaving five digits; a sign is no hex digit
    // either.
    const QString texts[] = {QString(),
                             QStringLiteral("#FF80"),
                             QStringLiteral("FF8000"),
                             QStringLiteral("#FF800G"),
                             QStringLiteral(" #FF8000"),
                             QStringLiteral("#-F8000")};
    for (const QString& text : texts) EXPECT_EQ(HexColorValue(text), std::nullopt) << text.toStdString();
}
