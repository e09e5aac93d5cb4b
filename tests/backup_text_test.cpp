/*
 * Checks the text that BackupText makes from a month's inputs, and the pair of functions that keep
 * line breaks out of it. The text is 118 values in a fixed order, each on a line ended by CR LF,
 * and a reader knows a value by its line number alone. The tests therefore look at single lines as
 * well as at the count. A break inside a value is written as a character reference and turned back
 * when read.
 */
#include <gtest/gtest.h>

#include "common/Text.h"
#include "month/BackupText.h"
#include "support/MonthSamples.h"

#include <QStringList>

using namespace kalivo;
using kalivo::test::ReadFixture;
using kalivo::test::SameText;

namespace {

// The 118 values of a backup text, line n at index n - 1.
QStringList BackupLines(const QString& text) {
    // The text must end with CR LF, which leaves an empty last piece. takeLast() both checks and
    // removes it, so the size that callers test is the number of values.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.takeLast(), QString()) << "the last line ends with CR LF";
    return lines;
}

}  // namespace

TEST(BackupText, March2024LineByLine) {
    const QString text = BackupText(test::March2024Inputs());
    EXPECT_EQ(BackupLines(text).size(), 118);
    EXPECT_TRUE(SameText(text, ReadFixture(QStringLiteral("month/march-2024.qvb"))));
}

// The output mode shapes the page only. The same inputs are used twice with nothing but the mode
// changed, so any difference would come from it.
TEST(BackupText, IsTheSameForTheCompleteDocumentAndTheCode) {
    MonthPageInputs in = test::March2024Inputs();
    const QString html = BackupText(in);
    in.mode = OutputMode::Code;
    EXPECT_EQ(BackupText(in), html);
}

TEST(BackupText, DefaultsGiveTheFilledDaysAndEmptyFooterLines) {
    const QStringList lines = BackupLines(BackupText(test::February2026Inputs()));
    ASSERT_EQ(lines.size(), 118);
    EXPECT_EQ(lines[0], QStringLiteral("February"));
    EXPECT_EQ(lines[2], QStringLiteral("February 2026"));
    EXPECT_EQ(lines[5], QStringLiteral("#FFFFFF"));
    EXPECT_EQ(lines[6], QStringLiteral("#000000"));
    for (int n = 10; n <= 40; ++n) EXPECT_EQ(lines[n - 1], QStringLiteral("<BR><BR><BR>")) << "line " << n;
    for (int n = 41; n <= 73; ++n) EXPECT_EQ(lines[n - 1], QStringLiteral("#000000")) << "line " << n;
    for (int n = 74; n <= 106; ++n) EXPECT_EQ(lines[n - 1], QStringLiteral("#FFFFFF")) << "line " << n;
    // Empty values still take up a line each. Leaving them out would shorten the text to 106
    // lines.
    for (int n = 107; n <= 118; ++n) EXPECT_EQ(lines[n - 1], QString()) << "line " << n;
}

TEST(BackupText, NumericColorsFallBackWhileTheSlotLinesStayAsTheBoxesHoldThem) {
    struct Case {
        ColorSlot box;
        QString line6, line7, line41, line74;
    };
    const Case cases[] = {
        {{QString(), QString()}, QStringLiteral("#000000"), QStringLiteral("#FFFFFF"), QString(), QString()},
        {{QStringLiteral("  "), QStringLiteral(" ")},
         QString(),
         QString(),
         QStringLiteral("  "),
         QStringLiteral(" ")},
        {{QStringLiteral(" #FF0000"), QStringLiteral("#00FF00 ")},
         QStringLiteral("#00FF00"),
         QStringLiteral("#FF0000"),
         QStringLiteral(" #FF0000"),
         QStringLiteral("#00FF00 ")},
    };
    for (const Case& c : cases) {
        MonthPageInputs in = test::March2024Inputs();
        in.colors[NumericSlot] = c.box;
        const QStringList lines = BackupLines(BackupText(in));
        // Stops before the indexing below if lines are missing.
        ASSERT_EQ(lines.size(), 118);
        EXPECT_EQ(lines[6 - 1], c.line6);
        EXPECT_EQ(lines[7 - 1], c.line7);
        EXPECT_EQ(lines[41 - 1], c.line41);
        EXPECT_EQ(lines[74 - 1], c.line74);
    }
}

TEST(BackupText, LineBreaksInsideValuesKeepEveryValueOnItsLine) {
    MonthPageInputs in = test::March2024Inputs();
    in.txtPre = QStringLiteral("First\r\nSecond");
    in.txtPost = QStringLiteral("Mac\rUnix\n");
    in.dayTexts[31 - 1] = QStringLiteral("Easter\r\n\r\nSunday");
    in.txtTitle = QStringLiteral("Spring\nSchedule");
    const QStringList lines = BackupLines(BackupText(in));
    ASSERT_EQ(lines.size(), 118);
    EXPECT_EQ(lines[3 - 1], QStringLiteral("<I><B>Spring&#10;Schedule</B></I>"));
    EXPECT_EQ(lines[40 - 1], QStringLiteral("Easter&#13;&#10;&#13;&#10;Sunday"));
    EXPECT_EQ(lines[41 - 1], QStringLiteral("#FFFFFF"));
    EXPECT_EQ(lines[107 - 1], QStringLiteral("<CENTER>First&#13;&#10;Second</CENTER>"));
    EXPECT_EQ(lines[108 - 1], QStringLiteral("<I><B>Mac&#13;Unix&#10;</B></I>"));
    EXPECT_EQ(lines[118 - 1], QStringLiteral("main"));

    // Decoding must give back what was encoded. For the pre-text and post-text that is the value
    // with its tags, as the markup functions return it.
    EXPECT_EQ(decodeLineBreaks(lines[40 - 1]), QStringLiteral("Easter\r\n\r\nSunday"));
    EXPECT_EQ(decodeLineBreaks(lines[107 - 1]), PreTextMarkup(in));
    EXPECT_EQ(decodeLineBreaks(lines[108 - 1]), PostTextMarkup(in));
}

// One rule for the backup and the recurring-events file: a value with a line
// break of any kind is written on one line, a value without one as it stands.
TEST(BackupText, LineBreakReferencesBothWays) {
    struct Case {
        QString value, written;
    };
    // A break is written as the decimal code of its character, so U+2028 becomes &#8232;. If the
    // value holds a break, each "&#" it already had becomes "&#38;#"; other ampersands stay.
    // Decoding undoes this only where it finds a break's reference, so "Tom &#38; Jerry" is left
    // alone.
    const Case cases[] = {
        {QStringLiteral("a\r\nb"), QStringLiteral("a&#13;&#10;b")},
        {QStringLiteral("a\rb"), QStringLiteral("a&#13;b")},
        {QStringLiteral("a\nb"), QStringLiteral("a&#10;b")},
        {QStringLiteral("\n\r"), QStringLiteral("&#10;&#13;")},
        {QStringLiteral("Spring\u2028Schedule"), QStringLiteral("Spring&#8232;Schedule")},
        {QStringLiteral("Ann\u2029Example"), QStringLiteral("Ann&#8233;Example")},
        {QStringLiteral("a\uFDD0b\uFDD1"), QStringLiteral("a&#64976;b&#64977;")},
        {QStringLiteral("no break <BR>"), QStringLiteral("no break <BR>")},
        {QString(), QString()},
        // Without a line break, references the user typed stay as typed.
        {QStringLiteral("Tom &#38; Jerry &copy; &#169;"), QStringLiteral("Tom &#38; Jerry &copy; &#169;")},
        {QStringLiteral("tab\tand\u00A0no-break space"), QStringLiteral("tab\tand\u00A0no-break space")},
        // With one, a "&#" of the value's own is kept apart from the
        // references that stand for the breaks.
        {QStringLiteral("Fish &#38; chips\r\nfrom &#10; on"),
         QStringLiteral("Fish &#38;#38; chips&#13;&#10;from &#38;#10; on")},
        {QStringLiteral("&amp; &nbsp;\n&"), QStringLiteral("&amp; &nbsp;&#10;&")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeLineBreaks(c.value), c.written) << c.written.toStdString();
        EXPECT_EQ(decodeLineBreaks(c.written), c.value) << c.written.toStdString();
    }
    // Only references to break characters are decoded. The tab's &#9; and the named &amp; stay as
    // text.
    EXPECT_EQ(decodeLineBreaks(QStringLiteral("&#13;&#10;&amp;&#9;")), QStringLiteral("\r\n&amp;&#9;"));
    // The one value the file cannot tell from a line break: the literal text
    // of a reference, which a browser shows as the line break anyway.
    EXPECT_EQ(decodeLineBreaks(QStringLiteral("A&#10;B")), QStringLiteral("A\nB"));
}
