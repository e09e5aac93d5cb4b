/*
 * Checks the two steps that prepare the day texts of a month: filling in holidays with fixed
 * dates, and padding the texts with line break tags until all days have equally many. Both work on
 * a list with one text per day, day 1 at index 0.
 */
#include <gtest/gtest.h>

#include "month_editors/DayEvents.h"

#include <map>

using namespace kalivo;
using namespace Qt::StringLiterals;

namespace {

// 31 empty day texts with the given days (1-based) filled in.
QStringList days(const std::map<int, QString>& filled) {
    // Starts with empty texts for all days. The keys must lie from 1 to DayBoxCount, because day -
    // 1 is used as index unchecked.
    QStringList texts(DayBoxCount);
    for (const auto& [day, text] : filled) texts[day - 1] = text;
    return texts;
}

}  // namespace

TEST(HolidayFill, FillsTheFixedDatesOfTheNamedMonth) {
    struct Case {
        QString month;
        std::map<int, QString> filled;
    };
    // Whole lists are compared, so a holiday on a wrong day or one too many fails as well. A month
    // without fixed dates and an unknown name both give a full list of empty texts, not an empty
    // list.
    const Case cases[] = {
        {u"January"_s, {{1, u"New Year's Day"_s}}},
        {u"February"_s, {{14, u"Valentine's Day"_s}}},
        {u"March"_s, {}},
        {u"April"_s, {{1, u"April Fool's Day"_s}, {15, u"Income Tax Filing Day"_s}}},
        {u"July"_s, {{4, u"Independence Day"_s}}},
        {u"October"_s, {{31, u"Halloween"_s}}},
        {u"December"_s, {{24, u"Christmas Eve"_s}, {25, u"Christmas Day"_s}, {31, u"New Year's Eve"_s}}},
        // The month box is compared exactly: no trimming, no case folding.
        {u" January"_s, {}},
        {u"January "_s, {}},
        {u"january"_s, {}},
        {QString(), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(HolidayFill(c.month), days(c.filled)) << c.month.toStdString();
}

// Index 8 of "New Year's Day" is the apostrophe; 39 is the ASCII code, which a typographic quote
// would not match.
TEST(HolidayFill, ApostropheIsTheAsciiOne) {
    EXPECT_EQ(HolidayFill(u"January"_s).at(0).at(8), QChar(39));
}

TEST(AdjBRs, CountsOnlyTheUpperCaseTag) {
    struct Case {
        QString text;
        int count;
    };
    // The four characters must match exactly, so variants with a slash, a blank or small letters
    // count nothing. In the last text the inner tag counts once; the pieces around it are not
    // joined into another.
    const Case cases[] = {
        {QString(), 0},     {u"Independence Day"_s, 0},          {u"A<BR>B<BR>C<BR>"_s, 3},
        {u"<BR><BR>"_s, 2}, {u"A<br>B<Br><BR/><BR ></BR>"_s, 0}, {u"<B<BR>R>"_s, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(LineBreakCount(c.text), c.count) << c.text.toStdString();
}

TEST(AdjBRs, PadsEveryDayToTheLargestCount) {
    struct Case {
        const char* name;
        QStringList before, after;
    };
    // The largest count is three, from day 3. Day 10 has two and gets one more, the holiday and
    // the empty days get three, and day 3 stays as it is.
    QStringList allThree(DayBoxCount, u"<BR><BR><BR>"_s);
    allThree[2] = u"A<BR>B<BR>C<BR>"_s;
    allThree[9] = u"D<BR>E<BR><BR>"_s;
    allThree[3] = u"Independence Day<BR><BR><BR>"_s;

    QStringList allOne(DayBoxCount, u"<BR>"_s);
    allOne[0] = u"A<BR>"_s;
    allOne[1] = u"New Year's Day<BR>"_s;

    QStringList lowerCase(DayBoxCount, u"<BR><BR>"_s);
    lowerCase[4] = u"A<br>B<br><BR><BR>"_s;
    lowerCase[29] = u"C<BR>D<BR>"_s;

    const Case cases[] = {
        {"three, two and a holiday",
         days({{3, u"A<BR>B<BR>C<BR>"_s}, {10, u"D<BR>E<BR>"_s}, {4, u"Independence Day"_s}}), allThree},
        {"largest count one", days({{1, u"A<BR>"_s}, {2, u"New Year's Day"_s}}), allOne},
        {"no line breaks anywhere", days({{24, u"Christmas Eve"_s}, {25, u"Christmas Day"_s}}),
         days({{24, u"Christmas Eve"_s}, {25, u"Christmas Day"_s}})},
        // Lower-case tags count nothing; day 30 raises the count for every other day.
        {"lower-case tags and a late day", days({{5, u"A<br>B<br>"_s}, {30, u"C<BR>D<BR>"_s}}), lowerCase},
        {"all empty", days({}), days({})},
    };
    for (const Case& c : cases) {
        const QStringList once = AdjBRs(c.before);
        EXPECT_EQ(once, c.after) << c.name;
        // After one run all counts are equal, so there is nothing left to add. Repeated use must
        // not make the texts grow.
        EXPECT_EQ(AdjBRs(once), once) << c.name << ": a second run changes nothing";
    }
}
