/*
 * Checks the calendar tables and year arithmetic by comparing them with hand-written values and
 * with QDate. A typed year goes through YearFromText, or through YearNumber, optionally PlusOne,
 * and then RoundYear, to become a 16-bit year; FindYearType maps that year to one of fourteen year
 * types, and the type selects month rows and the HTML text of a quarter. Types 1 to 7 are common
 * years beginning on Sunday to Saturday, and types 8 to 14 are leap years in the same weekday
 * order. The modCalDec tables are public and are filled by Load methods or by the first lookup and
 * emptied by Release methods, so the order of loads, lookups and releases matters in tests that
 * read a table directly.
 */
#include <gtest/gtest.h>

#include "calendar/YearText.h"
#include "calendar/modCalDec.h"

#include <QDate>
#include <QStringList>

#include <limits>

using namespace kalivo;

namespace {

// Ends every line with CR LF, the last one included, so the result can be compared with a whole
// QuarterRow text. An empty string in the list becomes a bare line break.
QString crlfLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

}  // namespace

TEST(FindYearType, TurnsYearTextsIntoTypesThroughTheCycle) {
    struct Case {
        const char* text;
        int cycleYear;
        int yearType;
    };
    // The cycle year is the year's place in a 28-year cycle, counted 1 to 28: 2016 is 72 * 28, so
    // it gives 28 and not 0, and -1 gives 27. The cycle ignores the century rule, which is why
    // 1900 and 2100 are expected to have the leap types 8 and 13. Two digits are taken literally:
    // 98 is the year 98, with cycle year 14, not 1998.
    const Case cases[] = {
        {"2016", 28, 13}, {"2017", 1, 1},     {"2024", 8, 9},  {"1", 1, 1},      {"4", 4, 11},
        {"28", 28, 13},   {"0", 28, 13},      {"-1", 27, 5},   {"2023.5", 8, 9}, {"2024.5", 8, 9},
        {"1900", 24, 8},  {"2100", 28, 13},   {"29", 1, 1},    {"-5", 23, 7},    {"1998", 10, 5},
        {"98", 14, 3},    {"-32768", 20, 10}, {"32767", 7, 1},
    };
    modCalDec tables;
    for (const auto& c : cases) {
        const auto year = YearFromText(QString::fromLatin1(c.text));
        // Stops the test on an empty result, because the next checks dereference the optional.
        ASSERT_TRUE(year.has_value()) << c.text;
        EXPECT_EQ(CycleYear(*year), c.cycleYear) << c.text;
        EXPECT_EQ(tables.FindYearType(*year), c.yearType) << c.text;
    }
}

TEST(FindYearType, FillsTheReferenceTableItself) {
    // No load comes before the first lookup, so FindYearType has to fill YearRefTable by itself.
    modCalDec tables;
    EXPECT_EQ(tables.FindYearType(2023), 1);
    tables.ReleaseYearRef();
    // The year a fiscal year ends in, looked up after a release.
    EXPECT_EQ(tables.FindYearType(2024), 9);
    // The table is shifted by one against the cycle year: entry k belongs to cycle year k - 1, and
    // entries 0 and 1 repeat cycle years 27 and 28. For example 2024 has cycle year 8, and entry 9
    // holds its type 9.
    const std::int16_t expected[30] = {5, 13, 1,  2, 3, 11, 6,  7, 1, 9, 4, 5, 6, 14, 2,
                                       3, 4,  12, 7, 1, 2,  10, 5, 6, 7, 8, 3, 4, 5,  13};
    // Reading the entries directly works only because the lookup of 2024 has refilled the table
    // after the release.
    for (int k = 0; k < 30; ++k)
        EXPECT_EQ(tables.YearRefTable[static_cast<std::size_t>(k)], expected[k]) << k;
}

TEST(FindYearType, MatchesTheGregorianCalendarFrom1901To2099) {
    modCalDec tables;
    // The range stops short of 1900 and 2100, which are common years in the Gregorian calendar
    // although they are divisible by 4. Between them every fourth year is a leap year, so weekdays
    // and leap years repeat every 28 years.
    for (int year = 1901; year <= 2099; ++year) {
        const QDate first(year, 1, 1);
        // The remainder moves Sunday from 7 to 1 and Monday from 1 to 2, the numbering of the year
        // types. 1 January 2024 is a Monday, which gives 2, and the leap year adds 7, making type
        // 9.
        const int weekday = first.dayOfWeek() % 7 + 1;  // QDate counts Monday 1 .. Sunday 7
        EXPECT_EQ(tables.FindYearType(static_cast<std::int16_t>(year)),
                  weekday + (QDate::isLeapYear(year) ? 7 : 0))
            << year;
    }
}

TEST(MonthTable, AgreesWithTheGregorianCalendarForAWholeCycle) {
    modCalDec tables;
    // These 28 years have the cycle years 1 to 28 and between them use all fourteen year types, so
    // all 168 month rows are compared with QDate.
    for (int year = 2017; year <= 2044; ++year) {
        const int yearType = tables.FindYearType(static_cast<std::int16_t>(year));
        for (int m = 1; m <= 12; ++m) {
            const QDate first(year, m, 1);
            const int firstDay = first.dayOfWeek() % 7 + 1;
            const int days = first.daysInMonth();
            // The week rows are the blank days before the 1st plus the days of the month, divided
            // by 7 and rounded up. A month of 31 days beginning on Saturday gives (6 + 31 + 6) / 7
            // = 6; one of 28 days beginning on Sunday gives 34 / 7 = 4.
            const MonthRow expected{static_cast<std::int16_t>(firstDay), static_cast<std::int16_t>(days),
                                    static_cast<std::int16_t>((firstDay - 1 + days + 6) / 7)};
            EXPECT_EQ(tables.MonthOf(yearType, m), expected) << year << "-" << m;
        }
    }
}

TEST(CycleYear, StaysInOneToTwentyEightForAnyInt) {
    // The negative values matter because the C++ remainder takes the sign of the dividend: -27 %
    // 28 is -27, while the cycle year has to be 1.
    for (int year : {std::numeric_limits<int>::min(), -32768, -28, -27, 0, 1, 28, 32767,
                     std::numeric_limits<int>::max()}) {
        const int r = CycleYear(year);
        EXPECT_GE(r, 1) << year;
        EXPECT_LE(r, 28) << year;
        // Widened before subtracting, since the smallest int minus a positive r would overflow.
        EXPECT_EQ((static_cast<long long>(year) - r) % 28, 0) << year;
    }
}

TEST(MonthNumber, ComparesTrimmedTextExactly) {
    struct Case {
        QString text;
        int month;
    };
    // Only spaces around the name are ignored: a leading tab, other letter case or an abbreviation
    // gives 0, the result for no month.
    const Case cases[] = {
        {QStringLiteral(" March "), 3}, {QStringLiteral("march"), 0},     {QString(), 0},
        {QStringLiteral("January"), 1}, {QStringLiteral("December"), 12}, {QStringLiteral("\tMarch"), 0},
        {QStringLiteral("Mar"), 0},     {QStringLiteral("MARCH"), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(MonthNumber(c.text), c.month) << c.text.toStdString();
    EXPECT_EQ(MonthName(9), QStringLiteral("September"));
    // Numbers outside 1 to 12 give an empty name. QString treats null and empty strings as equal,
    // so this check doesn't tell them apart.
    EXPECT_EQ(MonthName(0), QString());
    EXPECT_EQ(MonthName(13), QString());
}

TEST(MonthTable, HoldsTheGregorianRows) {
    modCalDec tables;
    tables.LoadMonth();
    struct Case {
        int row;
        MonthRow value;
    };
    // A row's index is (type - 1) * 12 + month: 50 is 4 * 12 + 2, February of type 5, and 158 is
    // 13 * 12 + 2, the leap February of type 14. The values are first weekday, days and week rows.
    const Case cases[] = {
        {1, {1, 31, 5}},  {2, {4, 28, 5}},  {4, {7, 30, 6}},   {50, {1, 28, 4}},
        {82, {7, 31, 6}}, {97, {2, 31, 5}}, {158, {3, 29, 5}}, {168, {6, 31, 6}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(tables.MonthTable[static_cast<std::size_t>(c.row)].has_value()) << c.row;
        EXPECT_EQ(*tables.MonthTable[static_cast<std::size_t>(c.row)], c.value) << c.row;
    }
    // Months count from 1, so the lowest index in use is 1 and entry 0 stays empty even after a
    // load.
    EXPECT_FALSE(tables.MonthTable[0].has_value());

    // February of type 5, April of type 1, January of type 9, October of type 7.
    EXPECT_EQ(tables.MonthOf(5, 2), (MonthRow{1, 28, 4}));
    EXPECT_EQ(tables.MonthOf(1, 4), (MonthRow{7, 30, 6}));
    EXPECT_EQ(tables.MonthOf(9, 1), (MonthRow{2, 31, 5}));
    EXPECT_EQ(tables.MonthOf(7, 10), (MonthRow{7, 31, 6}));
    // A type or month out of range has to give a default row. Without a check on the month, type 1
    // with month 13 would compute index 13, which is January of type 2.
    EXPECT_EQ(tables.MonthOf(0, 1), MonthRow{});
    EXPECT_EQ(tables.MonthOf(1, 13), MonthRow{});
}

TEST(MonthTable, CountsWeekRowsAndLeapFebruaries) {
    modCalDec tables;
    // Needed here because the loop dereferences the table entries directly instead of going
    // through MonthOf.
    tables.LoadMonth();
    int rows[7] = {};
    for (int t = 1; t <= 14; ++t) {
        int firstDay = 0;
        for (int m = 1; m <= 12; ++m) {
            const MonthRow row = *tables.MonthTable[static_cast<std::size_t>((t - 1) * 12 + m)];
            // These two bounds also protect the counter array below, which is indexed by the
            // number of week rows.
            ASSERT_GE(row.WeekRows, 4);
            ASSERT_LE(row.WeekRows, 6);
            ++rows[row.WeekRows];
            if (m == 1) firstDay = row.FirstDay;
            if (m == 2) {
                EXPECT_EQ(row.MonthDays, t >= 8 ? 29 : 28) << t;
            }
        }
        // Types 8 to 14 begin on the same weekdays as types 1 to 7, so type 8 gives 7 % 7 + 1 = 1,
        // Sunday again.
        EXPECT_EQ(firstDay, (t - 1) % 7 + 1) << t;
    }
    // The single month with four week rows is the February of type 5, with 28 days beginning on a
    // Sunday. The three counts add up to 14 * 12 = 168.
    EXPECT_EQ(rows[4], 1);
    EXPECT_EQ(rows[5], 131);
    EXPECT_EQ(rows[6], 36);
}

TEST(CalendarTables, ReleasesEmptyEveryEntry) {
    modCalDec tables;
    tables.LoadYearRef();
    tables.LoadMonth();
    // Each call fills the quarters of one type, so all fourteen are loaded to give
    // ReleaseQuarterRows something to empty in every type.
    for (int t = 1; t <= 14; ++t) tables.LoadYear(t);

    tables.ReleaseYearRef();
    tables.ReleaseMonth();
    tables.ReleaseQuarterRows();
    for (const auto& entry : tables.YearRefTable) EXPECT_FALSE(entry.has_value());
    for (const auto& row : tables.MonthTable) EXPECT_FALSE(row.has_value());
    for (const auto& entries : tables.QuarterRowTable)
        for (const auto& text : entries) EXPECT_TRUE(text.isEmpty());

    // A reader after a release gets the full values again.
    EXPECT_EQ(tables.MonthOf(5, 2), (MonthRow{1, 28, 4}));
    EXPECT_EQ(tables.FindYearType(1998), 5);
}

TEST(QuarterRow, FirstQuarterOfASundayCommonYearLineByLine) {
    // Each week row is padded to 20 characters, the width of the weekday heading, even after the
    // last day. The empty strings are the blank lines between two months; none follows the third.
    const QString expected = crlfLines({
        QStringLiteral("<tr><th><font size=5>January</font></th>"),
        QStringLiteral("<th><font size=5>February</font></th>"),
        QStringLiteral("<th><font size=5>March</font></th>"),
        QStringLiteral("</tr><tr>"),
        QStringLiteral("<td><pre>"),
        QStringLiteral("Su Mo Tu We Th Fr Sa"),
        QStringLiteral(" 1  2  3  4  5  6  7"),
        QStringLiteral(" 8  9 10 11 12 13 14"),
        QStringLiteral("15 16 17 18 19 20 21"),
        QStringLiteral("22 23 24 25 26 27 28"),
        QStringLiteral("29 30 31            "),
        QStringLiteral("</pre></td>"),
        QString(),
        QStringLiteral("<td><pre>"),
        QStringLiteral("Su Mo Tu We Th Fr Sa"),
        QStringLiteral("          1  2  3  4"),
        QStringLiteral(" 5  6  7  8  9 10 11"),
        QStringLiteral("12 13 14 15 16 17 18"),
        QStringLiteral("19 20 21 22 23 24 25"),
        QStringLiteral("26 27 28            "),
        QStringLiteral("</pre></td>"),
        QString(),
        QStringLiteral("<td><pre>"),
        QStringLiteral("Su Mo Tu We Th Fr Sa"),
        QStringLiteral("          1  2  3  4"),
        QStringLiteral(" 5  6  7  8  9 10 11"),
        QStringLiteral("12 13 14 15 16 17 18"),
        QStringLiteral("19 20 21 22 23 24 25"),
        QStringLiteral("26 27 28 29 30 31   "),
        QStringLiteral("</pre></td>"),
        QStringLiteral("</tr>"),
    });
    // Checks the expected text itself first, so that a slip in the list above shows up as a wrong
    // length: 545 characters in 31 lines, plus 2 for each line end, make 607.
    ASSERT_EQ(expected.size(), 607);
    EXPECT_EQ(QuarterRow(1, 1), expected);
}

TEST(QuarterRow, LengthsOfAllFiftySixRows) {
    // Indexed by type, so row 0 is unused. Within a quarter the lengths differ by week rows, each
    // worth 20 characters plus the line end: a first quarter with five rows in each month has 607,
    // and one with a six-row month has 629. Type 5 has 587, since its February loses a
    // 20-character row but keeps an empty line in its place.
    const int lengths[15][4] = {
        {},
        {607, 621, 628, 632},
        {607, 599, 628, 632},
        {629, 621, 606, 610},
        {629, 599, 628, 632},
        {587, 621, 628, 610},
        {629, 621, 606, 632},
        {629, 599, 628, 632},
        {607, 599, 628, 632},
        {629, 621, 606, 610},
        {629, 599, 628, 632},
        {607, 621, 628, 610},
        {607, 621, 606, 632},
        {629, 599, 628, 632},
        {629, 621, 628, 632},
    };
    for (int t = 1; t <= 14; ++t)
        for (int q = 1; q <= 4; ++q) {
            const QString row = QuarterRow(t, q);
            EXPECT_EQ(row.size(), lengths[t][q - 1]) << t << "/" << q;
            EXPECT_TRUE(row.endsWith(QStringLiteral("</tr>\r\n"))) << t << "/" << q;
            // Apart from the quarter with the four-week February, two empty lines.
            EXPECT_EQ(row.count(QStringLiteral("\r\n\r\n")), t == 5 && q == 1 ? 3 : 2) << t << "/" << q;
            // Equal counts mean that no line feed stands without its carriage return.
            EXPECT_EQ(row.count(u'\n'), row.count(QStringLiteral("\r\n")));
        }
}

TEST(QuarterRow, FourWeekFebruaryGetsAnEmptyLine) {
    const QString row = QuarterRow(5, 1);
    EXPECT_EQ(row.size(), 587);
    // The same number of lines as the first quarter of type 1, because the empty line stands in
    // for the missing fifth week.
    EXPECT_EQ(row.count(QStringLiteral("\r\n")), 31);
    // January of type 5 begins on Thursday and ends on Saturday the 31st, so February begins on
    // Sunday and fills exactly four rows.
    EXPECT_TRUE(row.contains(QStringLiteral("25 26 27 28 29 30 31\r\n</pre></td>\r\n\r\n<td><pre>\r\n")));
    EXPECT_TRUE(
        row.contains(QStringLiteral("<td><pre>\r\nSu Mo Tu We Th Fr Sa\r\n"
                                    " 1  2  3  4  5  6  7\r\n 8  9 10 11 12 13 14\r\n"
                                    "15 16 17 18 19 20 21\r\n22 23 24 25 26 27 28\r\n"
                                    "\r\n</pre></td>\r\n\r\n<td><pre>\r\n")));
}

TEST(QuarterRow, MonthsBeginningLateInTheWeek) {
    // January of a year beginning on a Saturday and on a Friday; a leap February.
    EXPECT_TRUE(QuarterRow(7, 1).contains(QStringLiteral("Sa\r\n                   1\r\n")));
    // With the 1st on a Saturday the later weeks begin on 2, 9, 16, 23 and 30, which leaves two
    // days for a sixth row. A year beginning on Friday leaves only the 31st.
    EXPECT_TRUE(QuarterRow(7, 1).contains(QStringLiteral("\r\n30 31               \r\n</pre>")));
    EXPECT_TRUE(QuarterRow(6, 1).contains(QStringLiteral("\r\n31                  \r\n</pre>")));
    EXPECT_TRUE(QuarterRow(8, 1).contains(
        QStringLiteral("<td><pre>\r\nSu Mo Tu We Th Fr Sa\r\n          1  2  3  4\r\n"
                       " 5  6  7  8  9 10 11\r\n12 13 14 15 16 17 18\r\n"
                       "19 20 21 22 23 24 25\r\n26 27 28 29         \r\n")));
    EXPECT_TRUE(
        QuarterRow(14, 4).endsWith(QStringLiteral("\r\n31                  \r\n</pre></td>\r\n</tr>\r\n")));
    // An unknown type or quarter gives an empty text rather than a partial row.
    EXPECT_EQ(QuarterRow(0, 1), QString());
    EXPECT_EQ(QuarterRow(1, 5), QString());
}

TEST(LoadYear, FillsOnlyTheFourEntriesOfItsType) {
    modCalDec tables;
    // A marker in another type's entry, which would be overwritten if LoadYear(3) touched more
    // than its own type.
    tables.QuarterRowTable[1][1] = QStringLiteral("left alone");
    tables.LoadYear(3);
    const auto first = tables.QuarterRowTable[3];
    // A second load must leave the same texts; if it appended to the entries, they would no longer
    // equal QuarterRow.
    tables.LoadYear(3);
    for (int q = 1; q <= 4; ++q) {
        EXPECT_EQ(tables.QuarterRowTable[3][static_cast<std::size_t>(q)], QuarterRow(3, q)) << q;
        EXPECT_EQ(tables.QuarterRowTable[3][static_cast<std::size_t>(q)], first[static_cast<std::size_t>(q)]);
    }
    // Quarters count from 1, so entry 0 of a loaded type stays empty.
    EXPECT_TRUE(tables.QuarterRowTable[3][0].isEmpty());
    EXPECT_EQ(tables.QuarterRowTable[1][1], QStringLiteral("left alone"));
    for (int t = 0; t <= 14; ++t) {
        if (t == 3) continue;
        for (int q = 0; q <= 4; ++q) {
            if (t == 1 && q == 1) continue;
            EXPECT_TRUE(
                tables.QuarterRowTable[static_cast<std::size_t>(t)][static_cast<std::size_t>(q)].isEmpty());
        }
    }
    tables.LoadYear(15);  // no such type: nothing written, no crash
    tables.LoadYear(0);
    EXPECT_TRUE(tables.QuarterRowTable[0][1].isEmpty());
}

TEST(YearNumber, AcceptsOnlyPlainDecimalNumbers) {
    // Accepted texts with the number they hold in its shortest form.
    struct Case {
        QString text;
        std::optional<QString> number;
    };
    // Spaces at the ends are dropped, but tabs and line ends make the text invalid. One sign is
    // allowed, and a decimal point needs digits on both sides. The shortest form drops a plus
    // sign, leading zeros, closing zeros of the fraction and the minus of a zero: 0098 becomes 98
    // and -0.00 becomes 0.
    const Case cases[] = {
        {QStringLiteral("1998"), QStringLiteral("1998")},
        {QStringLiteral(" 1998 "), QStringLiteral("1998")},
        {QStringLiteral("1998.5"), QStringLiteral("1998.5")},
        {QStringLiteral("-1"), QStringLiteral("-1")},
        {QStringLiteral("+7"), QStringLiteral("7")},
        {QStringLiteral("0098"), QStringLiteral("98")},
        {QStringLiteral("  -0.25"), QStringLiteral("-0.25")},
        {QStringLiteral("1998.50"), QStringLiteral("1998.5")},
        {QStringLiteral("1998.000"), QStringLiteral("1998")},
        {QStringLiteral("000"), QStringLiteral("0")},
        {QStringLiteral("-0.00"), QStringLiteral("0")},
        {QStringLiteral("0.0012"), QStringLiteral("0.0012")},
        {QStringLiteral("1998.1234567890123456789"), QStringLiteral("1998.1234567890123456789")},
        {QString(), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("abc"), std::nullopt},
        {QStringLiteral("1,998"), std::nullopt},
        {QStringLiteral("1e3"), std::nullopt},
        {QStringLiteral("0x10"), std::nullopt},
        {QStringLiteral("\t1998"), std::nullopt},
        {QStringLiteral("1998\t"), std::nullopt},
        {QStringLiteral(" 1998\t "), std::nullopt},
        {QStringLiteral("1998\r\n"), std::nullopt},
        {QStringLiteral("1998."), std::nullopt},
        {QStringLiteral(".5"), std::nullopt},
        {QStringLiteral("-"), std::nullopt},
        {QStringLiteral("- 1"), std::nullopt},
        {QStringLiteral("--1"), std::nullopt},
        {QStringLiteral("19 98"), std::nullopt},
        {QStringLiteral("1.2.3"), std::nullopt},
        {QStringLiteral("inf"), std::nullopt},
        {QStringLiteral("nan"), std::nullopt},
        {QStringLiteral("1998,5"), std::nullopt},
        {QString::fromUtf8("\u0661\u0669\u0669\u0668"), std::nullopt},  // Arabic-Indic digits
        {QString::fromUtf8("\u00a01998"), std::nullopt},                // no-break space
    };
    for (const auto& c : cases) {
        const auto number = YearNumber(c.text);
        // Turns a parsed number into its text but keeps a refusal as an empty optional, so one
        // comparison covers both accepted and refused texts.
        EXPECT_EQ(number ? std::optional<QString>(ShortestNumber(*number)) : std::nullopt, c.number)
            << c.text.toStdString();
    }
}

TEST(YearNumber, HugeAndTinyDigitStrings) {
    // A number of 401 digits is far beyond any integer type, so the range check has to cope with
    // its length and not wrap round.
    EXPECT_FALSE(YearFromText(QStringLiteral("1") + QString(400, u'0')).has_value());
    const QString tiny = QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1");
    // The value is too small for a double, which would store it as 0, so getting the same text
    // back shows that the digits are kept.
    EXPECT_EQ(ShortestNumber(*YearNumber(tiny)), tiny);
    EXPECT_EQ(YearFromText(tiny), std::int16_t{0});
    // Just above a half, by a digit 402 places after the point, so it rounds up to 1. Exactly 0.5
    // would go to the even neighbour 0.
    EXPECT_EQ(YearFromText(QStringLiteral("0.5") + QString(400, u'0') + QStringLiteral("1")),
              std::int16_t{1});
    // Twenty nines exceed even an unsigned 64-bit integer.
    EXPECT_FALSE(YearFromText(QStringLiteral("99999999999999999999")).has_value());
}

// Rounded on the digits as typed: a double would take the long texts below for
// exact halves and round them the wrong way.
TEST(RoundYear, HalvesGoToTheEvenNeighbourWithinSixteenBits) {
    struct Case {
        const char* text;
        std::optional<std::int16_t> year;
    };
    // The limits apply to the rounded year, not to the typed number. So -32768.5 is accepted, as
    // its half goes to the even -32768, while 32767.5 goes to 32768 and is refused. Leading zeros
    // don't count towards the size: 00032767 is still 32767.
    const Case cases[] = {
        {"2023.5", 2024},
        {"2024.5", 2024},
        {"1998.5", 1998},
        {"1999.5", 2000},
        {"1998.50", 1998},
        {"1998.4", 1998},
        {"1998.6", 1999},
        {"1998.49", 1998},
        {"1998.51", 1999},
        {"2024.5000000000000000001", 2025},
        {"2023.4999999999999999999", 2023},
        {"32767.49999999999999999", 32767},
        {"-0.5", 0},
        {"-1.5", -2},
        {"-2.5", -2},
        {"-2.5000000000000000001", -3},
        {"32767", 32767},
        {"32767.4", 32767},
        {"32767.5", std::nullopt},
        {"32768", std::nullopt},
        {"-32768", -32768},
        {"-32768.5", -32768},
        {"-32768.50000000000000001", std::nullopt},
        {"-32768.6", std::nullopt},
        {"00032767", 32767},
        {"99999", std::nullopt},
        {"100000", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(YearFromText(QString::fromLatin1(c.text)), c.year) << c.text;
}

TEST(YearFromText, RefusesTheYearAfterTheLast) {
    EXPECT_EQ(YearFromText(QStringLiteral("32767")), std::int16_t{32767});
    // What a fiscal year beginning in 32767 would need as its second year.
    EXPECT_FALSE(RoundYear(PlusOne(*YearNumber(QStringLiteral("32767")))).has_value());
    EXPECT_EQ(RoundYear(PlusOne(*YearNumber(QStringLiteral("32766.49999999999999999")))),
              std::int16_t{32767});
    EXPECT_FALSE(YearFromText(QString()).has_value());
    EXPECT_EQ(YearFromText(QStringLiteral(" 1998 ")), std::int16_t{1998});
    EXPECT_EQ(YearFromText(QStringLiteral("1998.5")), std::int16_t{1998});
    // One is added before rounding, and the order shows: 1998.5 alone rounds to 1998, but 1999.5
    // rounds to 2000, so the two years of this fiscal year lie two apart.
    EXPECT_EQ(RoundYear(PlusOne(*YearNumber(QStringLiteral("1998.5")))), std::int16_t{2000});
}

TEST(PlusOne, AddsOneOnTheDigitsAsTyped) {
    struct Case {
        const char* text;
        const char* plusOne;
    };
    // The fraction stays as it is unless the sum crosses zero: -1.5 gives -0.5, but -0.25 gives
    // 0.75, the complement of the fraction. The complement keeps its zeros, so -0.99 gives 0.01. A
    // carry may lengthen the number, as from 9999 to 10000, and -1 gives 0 without a sign.
    const Case cases[] = {
        {"1998", "1999"},
        {"1998.5", "1999.5"},
        {"1998.1", "1999.1"},
        {"1998.1234567890123456789", "1999.1234567890123456789"},
        {"1999.9", "2000.9"},
        {"9999", "10000"},
        {"99999999999999999999.5", "100000000000000000000.5"},
        {"32767", "32768"},
        {"0", "1"},
        {"-0", "1"},
        {"+7", "8"},
        {"0098", "99"},
        {"1998.50", "1999.5"},
        {"0.00000001", "1.00000001"},
        {"-1", "0"},
        {"-2", "-1"},
        {"-1.5", "-0.5"},
        {"-1000.25", "-999.25"},
        {"-0.5", "0.5"},
        {"-0.25", "0.75"},
        {"-0.05", "0.95"},
        {"-0.99", "0.01"},
        {"-0.001", "0.999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortestNumber(PlusOne(*YearNumber(QString::fromLatin1(c.text)))),
                  QString::fromLatin1(c.plusOne))
            << c.text;
}
