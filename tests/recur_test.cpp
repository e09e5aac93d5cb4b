/*
 * Checks recurring events at three levels: the 54-line text that stores the settings, the placing
 * of the events on the days of a month, and the window that ties both to dialogs and day boxes.
 * The text tests pass settings through RecurFileText, SplitLines and ReadRecurLines, which gives
 * either the fields or a problem. The placing tests collect entries for 31 days, using February
 * 2024 where a month is needed. The window tests script each message and file dialog on the
 * desktop before the click that brings it up, then compare controls, day boxes and saved bytes.
 */
#include "support/Flow.h"
#include "support/LineBreaks.h"
#include "support/Painted.h"
#include "support/Prompts.h"

#include "common/Text.h"
#include "month/frmMonth.h"
#include "month_editors/RecurFile.h"
#include "month_editors/RecurPlacing.h"
#include "month_editors/frmAddEvent.h"
#include "month_editors/frmRecur.h"
#include "platform/Controls.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>

namespace kalivo {
namespace {

// The file of a window at its creation values, written out line by line.
QString CreationFile() {
    QStringList lines{QStringLiteral("0"), QString()};
    for (int event = 0; event < 3; ++event) {
        // The seven weekday buttons, Sunday first. No chosen weekday is written as seven times
        // False, not as a value of its own.
        for (int i = 0; i < 7; ++i) lines << QStringLiteral("False");
        // Weeks 1 to 5 and then All. These ticks are written as 0 or 1, whereas the weekday
        // buttons are written as True or False.
        for (int i = 0; i < 6; ++i) lines << QStringLiteral("0");
        lines << QString();
    }
    for (int i = 0; i < 10; ++i) lines << QString();
    // join() puts a break only between lines, so the last line gets its own here; without it the
    // comparison with the saved text would differ by two characters.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Gives settings whose places in the file can be told apart: a weekday with two weeks, a weekday
// with All, a week without a weekday, and monthly events with unused ones between them. The blanks
// around some texts and dates let the tests see where trimming takes place.
RecurSettings Sample() {
    RecurSettings s;
    s.daily = true;
    s.dailyText = QStringLiteral("   Stand-up  ");
    s.weekly[0].weekday = 1;  // Mon
    s.weekly[0].weeks = {false, true, false, true, false};
    s.weekly[0].text = QStringLiteral("Choir");
    s.weekly[1].weekday = 3;  // Wed
    s.weekly[1].all = true;
    s.weekly[1].text = QStringLiteral(" Swimming ");
    s.weekly[2].weeks[3] = true;  // week 4 ticked, no weekday chosen
    s.monthly[2] = {QStringLiteral(" 5"), QStringLiteral("Rent due")};
    s.monthly[4] = {QStringLiteral("31"), QStringLiteral("  Backup  ")};
    return s;
}

// 2 lines for the daily event, 3 times 14 for the weekly ones and 5 times 2 for the monthly ones
// make 54.
TEST(RecurFile, AWindowAtItsCreationValuesGives54LinesOfDefaults) {
    EXPECT_EQ(RecurFileText(RecurSettings{}), CreationFile());
}

TEST(RecurFile, EachSettingTakesItsLine) {
    const QStringList lines = SplitLines(RecurFileText(Sample()));
    // SplitLines must not count an empty line after the final CR LF, or this would be 55. The
    // assertion also guards the indexing below.
    ASSERT_EQ(lines.size(), 54);
    const struct {
        int line;
        const char* value;
    } cases[] = {
        {1, "1"},  {2, "Stand-up"},  {3, "False"},     {4, "True"},   {5, "False"},   {10, "0"},
        {11, "1"}, {13, "1"},        {15, "0"},        {16, "Choir"}, {20, "True"},   {17, "False"},
        {29, "1"}, {30, "Swimming"}, {31, "False"},    {37, "False"}, {41, "1"},      {43, "0"},
        {44, ""},  {49, "5"},        {50, "Rent due"}, {53, "31"},    {54, "Backup"}, {45, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines[c.line - 1], QString::fromLatin1(c.value)) << "line " << c.line;
}

TEST(RecurFile, WhatIsWrittenComesBackTrimmed) {
    const RecurReading reading = ReadRecurLines(SplitLines(RecurFileText(Sample())));
    ASSERT_TRUE(reading.fields) << reading.problem.toStdString();
    // Starts from the untrimmed sample and changes just the values that carry blanks, so that any
    // other difference after the round trip fails the comparison.
    RecurSettings expected = Sample();
    expected.dailyText = QStringLiteral("Stand-up");
    expected.weekly[1].text = QStringLiteral("Swimming");
    expected.monthly[2].date = QStringLiteral("5");
    expected.monthly[4].text = QStringLiteral("Backup");
    EXPECT_EQ(*reading.fields, expected);
}

TEST(RecurFile, BlankLinesAfterThe54thAreNotReadAndTheLastTrueOfAGroupIsSelected) {
    QStringList lines = SplitLines(CreationFile());
    lines[3 - 1] = QStringLiteral("True");
    lines[6 - 1] = QStringLiteral(" true ");
    lines << QString() << QStringLiteral("  \t ");
    const RecurReading reading = ReadRecurLines(lines);
    ASSERT_TRUE(reading.fields) << reading.problem.toStdString();
    EXPECT_EQ(reading.fields->weekly[0].weekday, 3);
}

// The date boxes and the texts take anything typed: a file that Save wrote is
// read whatever it holds. An editor may add blank lines at the end; then the
// dates must be numbers or nothing, as a value written over several lines by
// an earlier version leaves text there, and blanks only count as nothing.
TEST(RecurFile, AFileSaveWroteIsReadWithOrWithoutBlankLinesAdded) {
    RecurSettings typed = Sample();
    typed.monthly[0] = {QStringLiteral("15th"), QStringLiteral("Dues")};
    typed.monthly[1] = {QStringLiteral("next Tuesday"), QStringLiteral("1")};
    typed.monthly[3] = {QStringLiteral("True"), QString()};
    typed.weekly[2].text = QStringLiteral("0");
    // Dates that pass the stricter check made when blank lines follow: blanks around a number,
    // blanks alone, and a negative fraction. Being a number is enough for reading; whether it
    // names a day is decided later, when the event is placed.
    RecurSettings numbers = Sample();
    numbers.monthly[0] = {QStringLiteral(" 15 "), QStringLiteral("Dues")};
    numbers.monthly[1] = {QStringLiteral("   "), QStringLiteral("1")};
    numbers.monthly[3] = {QStringLiteral("-2.5"), QStringLiteral("Club")};
    for (const QStringList& added :
         {QStringList(), QStringList{QString()}, QStringList{QString(), QStringLiteral(" \t")}}) {
        for (const RecurSettings* settings : {&typed, &numbers}) {
            const RecurSettings& s = *settings;
            RecurSettings expected = s;
            expected.dailyText = QStringLiteral("Stand-up");
            expected.weekly[1].text = QStringLiteral("Swimming");
            expected.monthly[2].date = QStringLiteral("5");
            expected.monthly[4].text = QStringLiteral("Backup");
            // Dates come back trimmed: " 15 " becomes "15" and three blanks become an empty date,
            // while "next Tuesday" keeps its inner blank.
            for (MonthlyRecur& monthly : expected.monthly) monthly.date = trimBlanks(monthly.date);
            const RecurReading reading = ReadRecurLines(SplitLines(RecurFileText(s)) + added);
            if (settings == &typed && !added.isEmpty()) {
                EXPECT_FALSE(reading.fields);
                EXPECT_EQ(
                    reading.problem,
                    QStringLiteral("line 45 should hold the date of monthly event 1 (a number or nothing), "
                                   "but holds \"15th\": a value seems to be written over several lines. "
                                   "If the blank lines at its end were added by hand, it can be read once "
                                   "they are removed."));
                continue;
            }
            ASSERT_TRUE(reading.fields) << reading.problem.toStdString();
            EXPECT_EQ(*reading.fields, expected);
        }
    }
}

TEST(RecurFile, AMalformedFileIsRejectedWithTheReason) {
    // Changes one line, counted from 1, of an otherwise valid file, so that the reported problem
    // can only come from that line.
    const auto edited = [](int line, const QString& value) {
        QStringList lines = SplitLines(CreationFile());
        lines[line - 1] = value;
        return lines;
    };
    // Several of these files break more than one rule, so the expected text also fixes which
    // problem is reported first. Control characters are shown escaped: a tab after True is
    // reported as \t, and it is not trimmed away there as the spaces around " true " are.
    const struct {
        QStringList lines;
        QString problem;
    } cases[] = {
        {{}, QStringLiteral("it is empty.")},
        {{QStringLiteral("1")},
         QStringLiteral("it has 1 line where 54 are expected, so it may have been cut short.")},
        {SplitLines(CreationFile()).mid(0, 53),
         QStringLiteral("it has 53 lines where 54 are expected, so it may have been cut short.")},
        {edited(1, QStringLiteral("2")), QStringLiteral("line 1 should hold 0 or 1, but holds \"2\".")},
        {edited(9, QStringLiteral("yes")),
         QStringLiteral("line 9 should hold True or False, but holds \"yes\".")},
        {edited(15, QString()), QStringLiteral("line 15 should hold 0 or 1, but holds \"\".")},
        {edited(42, QStringLiteral("Swimming")),
         QStringLiteral("line 42 should hold 0 or 1, but holds \"Swimming\".")},
        {edited(3, QStringLiteral("True\t")),
         QStringLiteral("line 3 should hold True or False, but holds \"True\\t\".")},
        // Written over two lines by an earlier version, a text moves every
        // later value one line down.
        {[] {
             QStringList lines = SplitLines(CreationFile());
             lines[1] = QStringLiteral("Walk");
             lines.insert(2, QStringLiteral("the dog"));
             return lines;
         }(),
         QStringLiteral(
             "line 3 should hold True or False, but holds \"the dog\": a value seems to be written over "
             "several lines.")},
        // A monthly text over two lines moves the last text to line 55.
        {[] {
             QStringList lines = SplitLines(CreationFile());
             lines[45] = QStringLiteral("Rent due");
             lines[53] = QStringLiteral("Dues");
             lines.insert(46, QStringLiteral("pay landlord"));
             lines[47] = QStringLiteral("20");
             return lines;
         }(),
         QStringLiteral(
             "line 47 should hold the date of monthly event 2 (a number or nothing), but holds \"pay "
             "landlord\": a value seems to be written over several lines.")},
        // The same with a second line that is a number: the line after the
        // 54th tells.
        {[] {
             QStringList lines = SplitLines(CreationFile());
             lines[45] = QStringLiteral("Room");
             lines[53] = QStringLiteral("Dues");
             lines.insert(46, QStringLiteral("101"));
             return lines;
         }(),
         QStringLiteral(
             "it has 55 lines where 54 are expected, and line 55 holds \"Dues\": a value seems to be "
             "written over several lines.")},
        // The third weekly text over two lines and no fifth monthly text: the
        // spill leaves only a blank line after the 54th, and the first date
        // holds the text's second line.
        {[] {
             QStringList lines = SplitLines(CreationFile());
             lines[43] = QStringLiteral("Gym");
             const QStringList monthly{QStringLiteral("1"),  QStringLiteral("Rent"),
                                       QStringLiteral("15"), QStringLiteral("Dentist"),
                                       QStringLiteral("20"), QStringLiteral("Club")};
             for (int i = 0; i < monthly.size(); ++i) lines[44 + i] = monthly[i];
             lines.insert(44, QStringLiteral("bring towel"));
             return lines;
         }(),
         QStringLiteral(
             "line 45 should hold the date of monthly event 1 (a number or nothing), but holds \"bring "
             "towel\": a value seems to be written over several lines. If the blank lines at its end were "
             "added by hand, it can be read once they are removed.")},
        // The fourth monthly text over two lines: its second stands in the
        // fifth date, which stands in the fifth text.
        {[] {
             QStringList lines = SplitLines(CreationFile());
             lines[44] = QStringLiteral("3");
             lines[51] = QStringLiteral("Club");
             lines[52] = QStringLiteral("31");
             lines[53] = QStringLiteral("Backup");
             lines.insert(52, QStringLiteral("at the hall"));
             return lines;
         }(),
         QStringLiteral(
             "line 53 should hold the date of monthly event 5 (a number or nothing), but holds \"at the "
             "hall\": a value seems to be written over several lines.")},
        // A file Save wrote with a typed date, and a line added after it: the
        // dates stand where they were written, and the added line is named.
        {[] {
             QStringList lines = SplitLines(CreationFile());
             lines[46] = QStringLiteral("next Tuesday");
             lines[47] = QStringLiteral("Dentist");
             return lines << QStringLiteral("notes");
         }(),
         QStringLiteral(
             "it has 55 lines where 54 are expected, and line 55 holds \"notes\": a value seems to be "
             "written over several lines.")},
    };
    for (const auto& c : cases) {
        // A refused file gives a problem and no fields, so a caller cannot take half of a file by
        // mistake.
        const RecurReading reading = ReadRecurLines(c.lines);
        EXPECT_FALSE(reading.fields);
        EXPECT_EQ(reading.problem, c.problem);
    }
}

// February 2024: its 1st a Thursday (5), 29 days.
constexpr int FebFirstDay = 5;
// The placing functions take the first weekday counted from 1 for Sunday, so Thursday is 5,
// whereas WeeklyRecur counts weekdays from 0 for Sunday, so Thursday is 4 there.
constexpr int FebDays = 29;

std::vector<int> DaysWith(const RecurDayTexts& entries) {
    std::vector<int> days;
    // Goes through all 31 entries and not just the 29 days of February, so that an entry placed
    // past the end of the month shows up as a failure too.
    for (int d = 1; d <= 31; ++d)
        if (!entries[static_cast<std::size_t>(d - 1)].isEmpty()) days.push_back(d);
    return days;
}

TEST(RecurPlacing, TheFirstDateOfAWeekday) {
    const struct {
        // Both weekdays run from 1 to 7, and the date does too. With the 1st a Thursday (5),
        // Monday (2) lies 3 days back, so it first comes 4 days on, on the 5th; Wednesday (4)
        // comes last, on the 7th.
        int firstDay, weekday, date;
    } cases[] = {{5, 5, 1}, {5, 4, 7}, {5, 2, 5}, {5, 7, 3}, {1, 7, 7}, {7, 1, 2}, {7, 6, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(FirstDateOfWeekday(c.firstDay, c.weekday), c.date) << c.firstDay << " " << c.weekday;
}

TEST(RecurPlacing, AWeeklyEventTakesTheChosenOccurrencesOfItsWeekday) {
    const struct {
        const char* name;
        int weekday;  // 0 = Sun
        // Index 0 is the first occurrence of the weekday in the month, not the first calendar row.
        // In February 2024 Mondays start on the 5th, so weeks 2 and 4 are the 12th and 26th. A
        // fifth Friday would be the 30th and is dropped, while the fifth Thursday, the 29th, is
        // the last day that still fits.
        std::array<bool, 5> weeks;
        bool all;
        std::vector<int> days;
    } cases[] = {
        {"Mon, weeks 2 and 4", 1, {false, true, false, true, false}, false, {12, 26}},
        {"Thu, All", 4, {}, true, {1, 8, 15, 22, 29}},
        {"Thu, week 5", 4, {false, false, false, false, true}, false, {29}},
        {"Fri, week 5", 5, {false, false, false, false, true}, false, {}},
        {"Wed, All: one day before the 1st's weekday", 3, {}, true, {7, 14, 21, 28}},
        {"Sat, weeks 1 and 5", 6, {true, false, false, false, true}, false, {3}},
        {"Sun, no week ticked", 0, {}, false, {}},
        {"week 1 ticked but no weekday", WeeklyRecur::NoWeekday, {true, true, true, true, true}, true, {}},
    };
    for (const auto& c : cases) {
        // Settings and entries are new for each case, since placing adds to what the entries hold.
        RecurSettings s;
        // Uses the second event, so the function must look past the empty first one. The blanks
        // around the text are trimmed before the break is added.
        s.weekly[1] = {c.weekday, c.weeks, c.all, QStringLiteral(" Choir ")};
        RecurDayTexts entries;
        PlaceWeeklyEvents(s, FebFirstDay, FebDays, entries);
        EXPECT_EQ(DaysWith(entries), c.days) << c.name;
        for (const int d : c.days)
            EXPECT_EQ(entries[static_cast<std::size_t>(d - 1)], QStringLiteral("Choir<BR>")) << c.name;
    }
}

TEST(RecurPlacing, TheDayAMonthlyDateBoxNames) {
    const struct {
        const char* text;
        // No value means that the text names no day from 1 to 31. The number is taken from the
        // start of the text and ends at the first character that does not fit: "5th" gives 5, and
        // "1e1" gives 1 because an exponent is not read. Leading spaces are skipped but a leading
        // tab is not, and twenty nines must give no day rather than wrap round to one.
        std::optional<int> day;
    } cases[] = {{" 5", 5},
                 {"5", 5},
                 {"5.9", 5},
                 {"31", 31},
                 {" 1", 1},
                 {"0", {}},
                 {"32", {}},
                 {"-3", {}},
                 {"", {}},
                 {"abc", {}},
                 {"5th", 5},
                 {"0.5", {}},
                 {"31.99", 31},
                 // The whole part is taken from the digits: a number just
                 // below a whole one stays below it.
                 {"4.99999999999999999", 4},
                 {"30.999999999999999999", 30},
                 {"31.99999999999999999", 31},
                 {"0.99999999999999999999", {}},
                 {"00000000000000000000000000017", 17},
                 {"5.", 5},
                 {".5", {}},
                 {"+7", 7},
                 {"-0.5", {}},
                 {"1e1", 1},
                 {"\t5", {}},
                 {"99999999999999999999", {}}};
    for (const auto& c : cases) EXPECT_EQ(MonthlyEventDay(QString::fromLatin1(c.text)), c.day) << c.text;
}

TEST(RecurPlacing, DailyWeeklyAndMonthlyEventsOfOneDayStandInThatOrder) {
    RecurSettings s;
    s.daily = true;
    // The daily text keeps its leading blanks when placed, while the weekly and monthly texts are
    // trimmed; the expected entries below differ accordingly.
    s.dailyText = QStringLiteral("  Walk");
    s.weekly[2] = {4, {true, false, false, false, false}, false, QStringLiteral("Choir")};
    s.monthly[0] = {QStringLiteral(" 1"), QStringLiteral(" Rent ")};
    // A monthly text of blanks alone is not empty, so it still adds a bare break on the 31st. The
    // empty text on the 9th, further down, adds nothing.
    s.monthly[1] = {QStringLiteral("31"), QStringLiteral("   ")};
    s.monthly[2] = {QString(), QStringLiteral("no date")};
    s.monthly[3] = {QStringLiteral("9"), QString()};
    RecurDayTexts entries;
    // Each call appends to the entries left by the one before, so the order of these three calls
    // is the order in which the events stand within a day.
    PlaceDailyEvent(s, entries);
    PlaceWeeklyEvents(s, FebFirstDay, FebDays, entries);
    PlaceMonthlyEvents(s, entries);
    EXPECT_EQ(entries[0], QStringLiteral("  Walk<BR>Choir<BR>Rent<BR>"));
    EXPECT_EQ(entries[8], QStringLiteral("  Walk<BR>"));
    // The daily event fills all 31 days of February, and a monthly date beyond
    // the month's length is placed all the same.
    EXPECT_EQ(entries[29], QStringLiteral("  Walk<BR>"));
    EXPECT_EQ(entries[30], QStringLiteral("  Walk<BR><BR>"));
}

TEST(RecurPlacing, AnUntickedOrEmptyDailyEventPlacesNothing) {
    // The first call has a text but no tick, the second a tick but no text. Both must leave the
    // entries empty, so one check at the end covers them.
    RecurSettings s;
    s.dailyText = QStringLiteral("Walk");
    RecurDayTexts entries;
    PlaceDailyEvent(s, entries);
    s.daily = true;
    s.dailyText.clear();
    PlaceDailyEvent(s, entries);
    EXPECT_TRUE(DaysWith(entries).empty());
}

TEST(RecurPlacing, JoiningToADayBox) {
    // The box gets a break of its own whenever it holds text, even if there is no entry to join;
    // the entry brings its own break along. An empty box adds none, so the result never starts
    // with a stray break.
    const struct {
        const char* box;
        const char* entry;
        const char* joined;
    } cases[] = {{"", "", ""},
                 {"", "Walk<BR>", "Walk<BR>"},
                 {"Halloween", "", "Halloween<BR>"},
                 {"Halloween", "Walk<BR>", "Halloween<BR>Walk<BR>"}};
    for (const auto& c : cases)
        EXPECT_EQ(JoinRecurringEvents(QString::fromLatin1(c.box), QString::fromLatin1(c.entry)),
                  QString::fromLatin1(c.joined));
}

}  // namespace

namespace testing {
namespace {

const QString ClearQuestion = QStringLiteral("Clear all recurring events?");

class RecurWindow : public FlowTest {
protected:
    // The month window names February 2024; the day-events window is on the
    // screen with its holiday, and "Add Recurring Events" opens this window.
    frmRecur& open() {
        frmMonth& month = program.form<frmMonth>();
        month.cboMonth->setCurrentText(QStringLiteral("February"));
        // The blanks around the year must not matter: the question Apply asks later reads
        // "February 2024". Month and year are set before the day-events window is shown, and the
        // tests then find Valentine's Day in the box of the 14th.
        month.txtYear->setText(QStringLiteral(" 2024 "));
        program.form<frmAddEvent>().Show();
        click(program.form<frmAddEvent>(), QStringLiteral("cmdRecur"));
        return program.form<frmRecur>();
    }

    // Queues the question Apply asks, with the answer it gets. It has to be called before the
    // click on Apply, and before Import too, because a successful import goes on to Apply by
    // itself.
    void expectApply(const QString& monthAndYear, MsgResult answer) {
        desktop.expectMessage(QStringLiteral("Apply these events for %1?").arg(monthAndYear), MsgIcon::None,
                              MsgButtons::YesNo, answer, QStringLiteral("Apply Events?"));
    }

    // A daily event, weekly event 1 on Mondays of weeks 2 and 4, monthly
    // event 2 on the 14th.
    void fill(frmRecur& recur) {
        recur.chkDay->setChecked(true);
        recur.txtRecDay->setText(QStringLiteral("  Walk"));
        recur.RD[0][1]->setChecked(true);
        recur.chkR[0][1]->setChecked(true);
        recur.chkR[0][3]->setChecked(true);
        recur.txtWkR1[0]->setText(QStringLiteral("Choir "));
        // Weekly event 3 is set to every Friday without a text. That is a setting of its own: it
        // places a bare break on each Friday and is saved with its weekday and All.
        recur.RD[2][5]->setChecked(true);
        recur.chkRAll[2]->setChecked(true);
        recur.cboRME[1]->setCurrentIndex(13);  // " 14"
        recur.txtREM[1]->setText(QStringLiteral("Rent"));
    }

    // Takes the day of the month, from 1, and reads the box at the index below it.
    QString box(int day) {
        return program.form<frmAddEvent>().Text[static_cast<std::size_t>(day - 1)]->Text();
    }

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        // An ASSERT needs a function that returns void, so a failure to open is only recorded
        // here. The file is closed when it goes out of scope on return, so the bytes are on disk
        // before a reader opens it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The framework builds a new fixture for each test, so each one starts with an empty folder,
    // which is removed together with the fixture.
    QTemporaryDir folder;
};

TEST_F(RecurWindow, AddRecurringEventsOpensTheWindowAtItsCreationValuesAndDoneReturns) {
    frmRecur& recur = open();
    EXPECT_TRUE(recur.isVisible());
    EXPECT_FALSE(program.isVisible<frmAddEvent>());
    EXPECT_EQ(recur.windowTitle(), QStringLiteral("Kalivo - Recurring Events"));
    EXPECT_EQ(recur.tabRW->count(), 3);
    EXPECT_EQ(recur.tabRW->tabText(2), QStringLiteral("Event 3"));
    EXPECT_EQ(recur.tabRM->count(), 5);
    EXPECT_EQ(recur.tabRM->currentIndex(), 0);
    EXPECT_EQ(control<QGroupBox>(recur, QStringLiteral("frmWk2"))->title(),
              QStringLiteral("Weekly Event Number 2"));
    EXPECT_EQ(control<QGroupBox>(recur, QStringLiteral("Frame3"))->title(), QStringLiteral("Weeks"));
    EXPECT_EQ(control<QRadioButton>(recur, QStringLiteral("RD3(6)"))->text(), QStringLiteral("Sat"));
    EXPECT_EQ(control<QCheckBox>(recur, QStringLiteral("chkR25"))->text(), QStringLiteral("5"));
    EXPECT_EQ(control<QCheckBox>(recur, QStringLiteral("chkR1All"))->text(), QStringLiteral("All"));
    QComboBox* date = control<QComboBox>(recur, QStringLiteral("cboRME5"));
    EXPECT_EQ(date->count(), 31);
    EXPECT_EQ(date->itemText(0), QStringLiteral(" 1"));
    EXPECT_EQ(date->itemText(30), QStringLiteral("31"));
    EXPECT_TRUE(date->currentText().isEmpty());
    // A window nobody has touched must compare equal to default settings. Reading and clearing
    // rely on the same equality further down.
    EXPECT_EQ(recur.Settings(), RecurSettings{});
    const QStringList captions{QStringLiteral("Import"), QStringLiteral("Clear"), QStringLiteral("Apply"),
                               QStringLiteral("Save"), QStringLiteral("Done")};
    QStringList shown;
    for (QPushButton* button :
         {recur.cmdImport, recur.cmdClear, recur.cmdApply, recur.cmdSave, recur.cmdCancel})
        shown << button->text();
    EXPECT_EQ(shown, captions);

    // The window is filled, left with Done and opened again: it is hidden and not unloaded, so the
    // controls keep their values.
    fill(recur);
    click(recur, QStringLiteral("cmdCancel"));
    EXPECT_FALSE(recur.isVisible());
    EXPECT_TRUE(program.isVisible<frmAddEvent>());
    click(program.form<frmAddEvent>(), QStringLiteral("cmdRecur"));
    EXPECT_EQ(recur.txtREM[1]->text(), QStringLiteral("Rent")) << "the settings last";

    QCloseEvent event;
    // The close event is delivered at once, so its effect can be checked on the next line. Closing
    // from the title bar has to end as Done does, with the window hidden but still loaded and the
    // day-events window back on the screen.
    QApplication::sendEvent(&recur, &event);
    EXPECT_TRUE(program.isLoaded<frmRecur>());
    EXPECT_FALSE(recur.isVisible());
    EXPECT_TRUE(program.isVisible<frmAddEvent>());
}

TEST_F(RecurWindow, ApplyPlacesTheEventsOnTheMonthAndJoinsThemToTheDayBoxes) {
    frmRecur& recur = open();
    fill(recur);
    // Index 29 is the 30th, a day February 2024 does not have. Its box is joined like the others,
    // as the check of box 30 shows.
    program.form<frmAddEvent>().Text[29]->setText(QStringLiteral("Leap"));
    expectApply(QStringLiteral("February 2024"), MsgResult::Yes);
    click(recur, QStringLiteral("cmdApply"));
    EXPECT_FALSE(recur.isVisible());
    EXPECT_TRUE(program.isVisible<frmAddEvent>());
    EXPECT_EQ(recur.FirstDay, 5);
    EXPECT_EQ(recur.MonthDays, 29);
    // The 12th is the second Monday: first date 5, plus 7. The daily event stands before the
    // weekly one.
    EXPECT_EQ(box(12), QStringLiteral("  Walk<BR>Choir<BR>"));
    EXPECT_EQ(box(14), QStringLiteral("Valentine's Day<BR>  Walk<BR>Rent<BR>"));
    // The first break ends the daily text; the second is all that the weekly event without a text
    // leaves.
    EXPECT_EQ(box(2), QStringLiteral("  Walk<BR><BR>")) << "a Friday, weekly event 3 with an empty text";
    EXPECT_EQ(box(30), QStringLiteral("Leap<BR>  Walk<BR>"));
    EXPECT_EQ(box(31), QStringLiteral("  Walk<BR>"));
    // The program keeps the entry without the text the box held before, so a later Apply can
    // rebuild it from the settings alone.
    EXPECT_EQ(program.RecurEvents[11], QStringLiteral("  Walk<BR>Choir<BR>"));

    // A second Apply rebuilds the entries and joins them once more.
    click(program.form<frmAddEvent>(), QStringLiteral("cmdRecur"));
    expectApply(QStringLiteral("February 2024"), MsgResult::Yes);
    click(recur, QStringLiteral("cmdApply"));
    // The box held "  Walk<BR>". Being filled it gets one more break, and then the entry follows
    // again, so applying twice doubles the text in the box while the stored entry stays single.
    EXPECT_EQ(box(31), QStringLiteral("  Walk<BR><BR>  Walk<BR>"));
    EXPECT_EQ(program.RecurEvents[30], QStringLiteral("  Walk<BR>"));
}

TEST_F(RecurWindow, ApplyAnsweredNoOrForAMonthTheCalendarCannotPlaceChangesNothing) {
    frmRecur& recur = open();
    fill(recur);
    // After No the window stays open and the entries are still empty, which shows that nothing is
    // placed before the question is answered.
    expectApply(QStringLiteral("February 2024"), MsgResult::No);
    click(recur, QStringLiteral("cmdApply"));
    EXPECT_TRUE(recur.isVisible());
    EXPECT_EQ(box(14), QStringLiteral("Valentine's Day"));
    EXPECT_TRUE(program.RecurEvents[11].isEmpty());

    frmMonth& month = program.form<frmMonth>();
    // With a year that cannot be read, the message takes the place of the question, so no answer
    // to Apply is scripted here.
    month.txtYear->setText(QStringLiteral("next year"));
    desktop.expectMessage(QStringLiteral("Please enter a valid year."), MsgIcon::Exclamation);
    click(recur, QStringLiteral("cmdApply"));
    // The year is put right first; otherwise the month would not be the only thing wrong. A name
    // in lower case does not count as one from the list.
    month.txtYear->setText(QStringLiteral("2024"));
    month.cboMonth->setCurrentText(QStringLiteral("february"));
    desktop.expectMessage(QStringLiteral("Please choose a month from the list."), MsgIcon::Exclamation);
    click(recur, QStringLiteral("cmdApply"));
    EXPECT_TRUE(recur.isVisible());
    EXPECT_EQ(box(14), QStringLiteral("Valentine's Day"));
}

TEST_F(RecurWindow, ClearResetsEveryControlAndTheEntriesButNotTheDayBoxes) {
    frmRecur& recur = open();
    fill(recur);
    // Leaves the first tab so that the last check can tell whether Clear moves the window back to
    // it.
    recur.tabRM->setCurrentIndex(1);
    expectApply(QStringLiteral("February 2024"), MsgResult::Yes);
    click(recur, QStringLiteral("cmdApply"));
    click(program.form<frmAddEvent>(), QStringLiteral("cmdRecur"));

    desktop.expectMessage(ClearQuestion, MsgIcon::None, MsgButtons::YesNo, MsgResult::No,
                          QStringLiteral("Clear Events?"));
    click(recur, QStringLiteral("cmdClear"));
    EXPECT_TRUE(recur.chkDay->isChecked());

    desktop.expectMessage(ClearQuestion, MsgIcon::None, MsgButtons::YesNo, MsgResult::Yes,
                          QStringLiteral("Clear Events?"));
    click(recur, QStringLiteral("cmdClear"));
    EXPECT_EQ(recur.Settings(), RecurSettings{});
    // Qt keeps the checked button of an exclusive set checked when it is told to uncheck itself,
    // so the buttons are looked at directly and not only through Settings().
    for (const QRadioButton* button : recur.RD[0]) EXPECT_FALSE(button->isChecked());
    for (const QString& entry : program.RecurEvents) EXPECT_TRUE(entry.isEmpty());
    // Clear empties the stored entries, but text already joined to a day box belongs to that box
    // and stays.
    EXPECT_EQ(box(12), QStringLiteral("  Walk<BR>Choir<BR>"));
    EXPECT_TRUE(recur.isVisible());
    EXPECT_EQ(recur.tabRM->currentIndex(), 1);
}

TEST_F(RecurWindow, SaveWritesTheSettingsAndImportReadsThemBackAndApplies) {
    frmRecur& recur = open();
    fill(recur);
    const QString path = folder.filePath(QStringLiteral("club.rec"));
    // Describes how the save dialog must be set up; it is handed over together with the path the
    // dialog returns.
    DialogCheck save;
    save.flags = 2;
    save.filter = QStringLiteral("Events|*.rec");
    save.title = QStringLiteral("Save File As");
    save.cancelError = true;
    desktop.expectSave(path, save);
    click(recur, QStringLiteral("cmdSave"));
    const QByteArray bytes = fileBytes(path);
    QStringList expected{QStringLiteral("1"), QStringLiteral("Walk")};
    // Writes the 14 lines of one weekly event. The boxes are weeks 1 to 5 and then All, and a
    // weekday of -1 matches no button and so gives seven times False.
    const auto weekly = [&expected](int weekday, std::array<bool, 6> boxes, const QString& text) {
        for (int i = 0; i < 7; ++i)
            expected << (i == weekday ? QStringLiteral("True") : QStringLiteral("False"));
        for (bool ticked : boxes) expected << (ticked ? QStringLiteral("1") : QStringLiteral("0"));
        expected << text;
    };
    weekly(1, {false, true, false, true, false, false}, QStringLiteral("Choir"));
    weekly(-1, {}, QString());
    weekly(5, {false, false, false, false, false, true}, QString());
    // Monthly event 1 is empty. The date of event 2 is chosen from the list as " 14" and written
    // trimmed. The six blank lines that follow are events 3 to 5, which brings the file to 54
    // lines.
    expected << QString() << QString() << QStringLiteral("14") << QStringLiteral("Rent");
    for (int i = 0; i < 6; ++i) expected << QString();
    EXPECT_EQ(QString::fromUtf8(bytes), expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

    // Clearing first makes sure that the values found after the import come from the file and are
    // not left over from fill().
    desktop.expectMessage(ClearQuestion, MsgIcon::None, MsgButtons::YesNo, MsgResult::Yes,
                          QStringLiteral("Clear Events?"));
    click(recur, QStringLiteral("cmdClear"));
    recur.tabRW->setCurrentIndex(2);
    // From here to the end of the test this name hides the fixture's open().
    DialogCheck open;
    open.flags = 4096;
    open.filter = QStringLiteral("Events|*.rec");
    open.title = QString();
    desktop.expectOpen(path, open);
    // Import fills the controls and then asks the question of Apply. Answering No separates the
    // two: the settings are back, but the boxes are untouched.
    expectApply(QStringLiteral("February 2024"), MsgResult::No);
    click(recur, QStringLiteral("cmdImport"));
    RecurSettings restored = recur.Settings();
    // The leading blanks of "  Walk" were trimmed on saving, so the text comes back shorter than
    // it was typed, and the box of the 14th below shows "Walk" without them.
    EXPECT_EQ(restored.dailyText, QStringLiteral("Walk"));
    EXPECT_EQ(restored.weekly[0].weekday, 1);
    EXPECT_EQ(restored.weekly[0].text, QStringLiteral("Choir"));
    EXPECT_TRUE(restored.weekly[2].all);
    EXPECT_EQ(restored.monthly[1].date, QStringLiteral("14"));
    EXPECT_EQ(recur.tabRW->currentIndex(), 2) << "the tab shown does not change";
    EXPECT_EQ(box(12), QString()) << "Apply answered No";

    expectApply(QStringLiteral("February 2024"), MsgResult::Yes);
    click(recur, QStringLiteral("cmdApply"));
    EXPECT_EQ(box(14), QStringLiteral("Valentine's Day<BR>Walk<BR>Rent<BR>"));
}

TEST_F(RecurWindow, CancelledDialogsChangeNothing) {
    frmRecur& recur = open();
    fill(recur);
    // No value stands for a dialog the user cancels. Neither click is followed by a message or by
    // the question of Apply.
    desktop.expectSave(std::nullopt);
    click(recur, QStringLiteral("cmdSave"));
    desktop.expectOpen(std::nullopt);
    click(recur, QStringLiteral("cmdImport"));
    EXPECT_EQ(recur.txtREM[1]->text(), QStringLiteral("Rent"));
    // Checked first because the emptiness of the folder says nothing if the folder could not be
    // made.
    EXPECT_TRUE(folder.isValid());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(RecurWindow, AFileThatIsNoRecurringEventsFileIsRejectedWithNothingChanged) {
    // A recurring-events file saved again by an editor as UTF-16.
    QByteArray utf16("\xFF\xFE");
    // Low byte first, to match the byte-order mark put in front. The content is otherwise a valid
    // file, so only the encoding can be the reason for the refusal.
    for (const QChar c : CreationFile()) {
        utf16 += static_cast<char>(c.unicode() & 0xFF);
        utf16 += static_cast<char>(c.unicode() >> 8);
    }
    // And as UTF-32 without a byte-order mark.
    QByteArray utf32;
    // One byte and three zero bytes for each character. This is enough because the text holds only
    // ASCII characters.
    for (const QChar c : CreationFile())
        utf32 += QByteArray(1, static_cast<char>(c.unicode())) + QByteArray(3, '\0');
    const QStringList backupLines =
        SplitLines(QString::fromUtf8(fileBytes(QStringLiteral(KALIVO_FIXTURES_DIR "/month/march-2024.qvb"))));
    // The reason has to name what the file really is. A backup, for example, must be recognised
    // whole, with just its first 108 or 100 lines, and with a line inserted near its top, rather
    // than be reported as having a wrong value on some line.
    const struct {
        const char* name;
        QByteArray bytes;
        QString problem;
    } cases[] = {
        {"short.rec", QByteArrayLiteral("1\r\nWalk\r\nTrue\r\n"),
         QStringLiteral("it has 3 lines where 54 are expected, so it may have been cut short.")},
        {"march.qvb", fileBytes(QStringLiteral(KALIVO_FIXTURES_DIR "/month/march-2024.qvb")),
         QStringLiteral(
             "it is a Kalivo backup file, which \"Import Backup File\" in the month window reads.")},
        {"march-old.qvb",
         (SplitLines(
              QString::fromUtf8(fileBytes(QStringLiteral(KALIVO_FIXTURES_DIR "/month/march-2024.qvb"))))
              .mid(0, 108)
              .join(QStringLiteral("\r\n")) +
          QStringLiteral("\r\n"))
             .toUtf8(),
         QStringLiteral(
             "it is a Kalivo backup file, which \"Import Backup File\" in the month window reads.")},
        {"utf-16.rec", utf16,
         QStringLiteral("it is a UTF-16 text file, and Kalivo reads only UTF-8 and Windows-1252 text.")},
        {"utf-32.rec", utf32,
         QStringLiteral("it is a UTF-32 text file, and Kalivo reads only UTF-8 and Windows-1252 text.")},
        // A backup cut short that has more lines than a recurring-events
        // file, and the page.
        {"march-cut.qvb", backupLines.mid(0, 100).join(QStringLiteral("\r\n")).toUtf8(),
         QStringLiteral(
             "it is a Kalivo backup file, which \"Import Backup File\" in the month window reads.")},
        {"march-shifted.qvb",
         [&backupLines] {
             QStringList lines = backupLines;
             lines.insert(3, QStringLiteral("Schedule</B></I>"));
             return lines.join(QStringLiteral("\r\n")).toUtf8();
         }(),
         QStringLiteral(
             "it is a Kalivo backup file, which \"Import Backup File\" in the month window reads.")},
        {"march.htm", fileBytes(QStringLiteral(KALIVO_FIXTURES_DIR "/month/march-2024.htm")),
         QStringLiteral("it is a web page, which Kalivo writes but does not read.")},
        {"mac.rec", QString(CreationFile()).replace(QStringLiteral("\r\n"), QStringLiteral("\r")).toUtf8(),
         QStringLiteral(
             "its lines end in a carriage return alone, and Kalivo reads only lines that end in CR LF or "
             "LF.")},
    };
    // One filled window serves all the cases, so a change made by any refused file would still be
    // there for the checks that follow.
    frmRecur& recur = open();
    fill(recur);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        desktop.expectOpen(path);
        desktop.expectMessage(
            QStringLiteral(
                "The file %1 is not a Kalivo recurring events file: %2\r\nNothing has been imported.")
                .arg(path, c.problem),
            MsgIcon::Exclamation);
        click(recur, QStringLiteral("cmdImport"));
        // Run for each case, so that a message that did not come up is reported under the file it
        // belongs to. No question of Apply is scripted, as a refused import must stop before it.
        desktop.verifyDone();
        EXPECT_EQ(recur.txtRecDay->text(), QStringLiteral("  Walk"));
        EXPECT_EQ(recur.txtREM[1]->text(), QStringLiteral("Rent"));
    }
}

// The date lists go on from the day their text names, typed or imported.
TEST_F(RecurWindow, TheDateListsGoOnFromTheDayTheirTextNames) {
    frmRecur& recur = open();
    QLineEdit* first = recur.cboRME[0]->lineEdit();
    // Typed by key and not chosen from the list, so the step down has to start from the text: 14
    // goes to 15.
    QTest::keyClicks(first, QStringLiteral("14"));
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_EQ(recur.cboRME[0]->currentText(), QStringLiteral("15"));

    QStringList rec = SplitLines(RecurFileText(RecurSettings{}));
    rec[45 - 1] = QStringLiteral("20");  // monthly event 1
    rec[46 - 1] = QStringLiteral("Rent");
    rec[47 - 1] = QStringLiteral("31");  // monthly event 2
    rec[48 - 1] = QStringLiteral("Dues");
    const QString path = write(QStringLiteral("dates.rec"),
                               (rec.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    desktop.expectOpen(path);
    // The import has to finish its own Apply before the keys are sent. No keeps the day boxes out
    // of this test.
    expectApply(QStringLiteral("February 2024"), MsgResult::No);
    click(recur, QStringLiteral("cmdImport"));
    ASSERT_EQ(recur.cboRME[1]->currentText(), QStringLiteral("31"));
    // Both texts came from the file. Up goes one day back in each list, from 20 to 19 and from 31
    // to 30, which also shows that each list follows its own text.
    QTest::keyClick(recur.cboRME[0]->lineEdit(), Qt::Key_Up);
    QTest::keyClick(recur.cboRME[1]->lineEdit(), Qt::Key_Up);
    EXPECT_EQ(recur.cboRME[0]->currentText(), QStringLiteral("19"));
    EXPECT_EQ(recur.cboRME[1]->currentText(), QStringLiteral("30"));
}

// "Daily" is light cyan like the window around it, not a grey patch.
TEST_F(RecurWindow, TheDailyBoxIsPaintedInTheWindowColour) {
    frmRecur& recur = open();
    const QColor lightCyan(192, 255, 255);
    // A share and not the whole, because the caption and the tick box are painted over the
    // background in other colours. The pixel near the corner of the window gives the colour to
    // compare with.
    EXPECT_GT(Painted(*recur.chkDay).share(lightCyan), 0.6);
    EXPECT_EQ(Painted(recur).at(2, 2), lightCyan);
}

// Every text of the window, the five dates included, gets a line break of one
// kind (or the literal text of a reference) between two words of its own:
// Save writes each on its line, Import in a fresh run puts every control back,
// and Save writes the same bytes again.
TEST_F(RecurWindow, EveryTextWithALineBreakOfEachKindComesBackTheSameInAFreshRun) {
    int round = 0;
    for (const LineBreakKind& kind : LineBreakKinds()) {
        SCOPED_TRACE(kind.name);
        ++round;
        // The line number goes into the value, so a text that ends up on another line or in
        // another control does not match. typed is what the user enters and held is what a
        // one-line box keeps of it; the form written to the file is a third one, used further
        // down.
        const auto typed = [&kind](int n) { return ValueOfLine(n, kind.typed); };
        const auto held = [&kind](int n) { return ValueOfLine(n, kind.inLineBox); };
        const QString path = folder.filePath(QStringLiteral("%1.rec").arg(round));
        {
            // This desktop and program live only in this block, so the file is the one thing that
            // reaches the second run.
            ScriptedDesktop screen;
            Program run{screen};
            frmRecur& recur = run.form<frmRecur>();
            recur.chkDay->setChecked(true);
            recur.txtRecDay->setText(typed(2));
            recur.RD[0][1]->setChecked(true);
            // Indexes 0, 2 and 4 are weeks 1, 3 and 5, the ones in the first block of the expected
            // file.
            for (const int week : {0, 2, 4}) recur.chkR[0][static_cast<std::size_t>(week)]->setChecked(true);
            recur.txtWkR1[0]->setText(typed(16));
            recur.RD[1][6]->setChecked(true);
            recur.chkRAll[1]->setChecked(true);
            recur.txtWkR1[1]->setText(typed(30));
            // Weekly event 3 has a week but no weekday, a state that must survive the round trip
            // as well.
            recur.chkR[2][1]->setChecked(true);
            recur.txtWkR1[2]->setText(typed(44));
            for (int event = 0; event < 5; ++event) {
                recur.cboRME[static_cast<std::size_t>(event)]->setCurrentText(typed(45 + 2 * event));
                recur.txtREM[static_cast<std::size_t>(event)]->setText(typed(46 + 2 * event));
            }
            screen.expectSave(path);
            click(recur, QStringLiteral("cmdSave"));
            screen.verifyDone();
        }
        const QByteArray saved = fileBytes(path);
        // Builds the file with blank texts first; the loop further down then sets the lines that
        // hold typed text, by their number.
        QStringList expected{QStringLiteral("1"), QString()};
        const auto weekly = [&expected](int weekday, std::array<int, 6> boxes) {
            for (int i = 0; i < 7; ++i)
                expected << (i == weekday ? QStringLiteral("True") : QStringLiteral("False"));
            for (const int ticked : boxes) expected << QString::number(ticked);
            expected << QString();
        };
        weekly(1, {1, 0, 1, 0, 1, 0});
        weekly(6, {0, 0, 0, 0, 0, 1});
        weekly(-1, {0, 1, 0, 0, 0, 0});
        for (int i = 0; i < 10; ++i) expected << QString();
        // The text of the daily event, those of the three weekly events, and the dates and texts
        // of the monthly ones.
        for (const int n : {2, 16, 30, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54})
            expected[n - 1] = ValueOfLine(n, kind.writtenFromLineBox);
        ASSERT_EQ(expected.size(), 54);
        EXPECT_EQ(QString::fromUtf8(saved), expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));

        ScriptedDesktop screen;
        Program again{screen};
        frmRecur& recur = again.form<frmRecur>();
        screen.expectOpen(path);
        // Neither month nor year is set in this run, and the question then names June 1998. The
        // answer is No because only the controls matter here.
        screen.expectMessage(QStringLiteral("Apply these events for June 1998?"), MsgIcon::None,
                             MsgButtons::YesNo, MsgResult::No, QStringLiteral("Apply Events?"));
        click(recur, QStringLiteral("cmdImport"));
        RecurSettings settings;
        settings.daily = true;
        settings.dailyText = held(2);
        settings.weekly[0] = {1, {true, false, true, false, true}, false, held(16)};
        settings.weekly[1] = {6, {}, true, held(30)};
        settings.weekly[2] = {WeeklyRecur::NoWeekday, {false, true, false, false, false}, false, held(44)};
        for (int event = 0; event < 5; ++event)
            settings.monthly[static_cast<std::size_t>(event)] = {held(45 + 2 * event), held(46 + 2 * event)};
        EXPECT_EQ(recur.Settings(), settings);
        // Settings() gives one weekday for each event, so the buttons are compared one by one as
        // well. For weekly event 3 none of the seven may be checked.
        for (int event = 0; event < 3; ++event)
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(recur.RD[static_cast<std::size_t>(event)][static_cast<std::size_t>(i)]->isChecked(),
                          settings.weekly[static_cast<std::size_t>(event)].weekday == i)
                    << "weekly event " << event + 1 << ", button " << i;
        // A second file leaves the first one in place. Equal bytes show that what was read is
        // written again without any further change to the breaks.
        const QString pathAgain = folder.filePath(QStringLiteral("%1-again.rec").arg(round));
        screen.expectSave(pathAgain);
        click(recur, QStringLiteral("cmdSave"));
        screen.verifyDone();
        EXPECT_EQ(fileBytes(pathAgain), saved);
        // Objects handed to deleteLater() wait for an event of this kind. Sending it here deletes
        // them before the next round instead of letting them pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A date typed as "15", saved, and a blank line added at the end by an
// editor: the file is the window's own and is imported, and Apply places the
// event on the 15th.
TEST_F(RecurWindow, AFileSavedWithADateAndABlankLineAddedIsImported) {
    frmRecur& recur = open();
    recur.cboRME[0]->setCurrentText(QStringLiteral("15"));
    recur.txtREM[0]->setText(QStringLiteral("Dues"));
    const QString path = folder.filePath(QStringLiteral("dues.rec"));
    desktop.expectSave(path);
    click(recur, QStringLiteral("cmdSave"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("\r\n");
    }
    desktop.expectMessage(ClearQuestion, MsgIcon::None, MsgButtons::YesNo, MsgResult::Yes,
                          QStringLiteral("Clear Events?"));
    click(recur, QStringLiteral("cmdClear"));
    desktop.expectOpen(path);
    // Yes this time, as the test goes on to the day box: the 15th has no text of its own, so it
    // holds just the entry.
    expectApply(QStringLiteral("February 2024"), MsgResult::Yes);
    click(recur, QStringLiteral("cmdImport"));
    EXPECT_EQ(recur.cboRME[0]->currentText(), QStringLiteral("15"));
    EXPECT_EQ(box(15), QStringLiteral("Dues<BR>"));
}

// A file of an earlier version that wrote a pasted text over two lines: read
// by position, the text's second line would become the next event's date and
// that date its text, and the last text stands on line 55. Nothing is taken
// from it.
TEST_F(RecurWindow, AnEarlierFileWithATextOverTwoLinesIsRefusedWithEveryControlUnchanged) {
    QStringList lines = SplitLines(RecurFileText(RecurSettings{}));
    lines[45 - 1] = QStringLiteral("1");
    lines[46 - 1] = QStringLiteral("Rent due");
    lines[54 - 1] = QStringLiteral("Dues");
    lines.insert(46, QStringLiteral("pay landlord"));
    lines[48 - 1] = QStringLiteral("20");
    lines[49 - 1] = QStringLiteral("Party");
    const QString path = write(QStringLiteral("earlier.rec"),
                               (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    frmRecur& recur = open();
    fill(recur);
    // Taken from the filled window, so the later comparison covers each setting and not only the
    // few that are easy to name.
    const RecurSettings before = recur.Settings();
    desktop.expectOpen(path);
    desktop.expectMessage(
        QStringLiteral(
            "The file %1 is not a Kalivo recurring events file: line 47 should hold the date of monthly "
            "event 2 (a number or nothing), but holds \"pay landlord\": a value seems to be written "
            "over several lines.\r\nNothing has been imported.")
            .arg(path),
        MsgIcon::Exclamation);
    click(recur, QStringLiteral("cmdImport"));
    EXPECT_EQ(recur.Settings(), before);
    EXPECT_EQ(recur.txtREM[1]->text(), QStringLiteral("Rent"));
    EXPECT_EQ(box(14), QStringLiteral("Valentine's Day")) << "Apply is not run";
}

// The backup import's offer: the events land on the backup's month (March
// 2024, its 1st a Friday) and the day-events window shows beside the month
// window.
TEST_F(RecurWindow, TheBackupImportRunsTheImportAndApplyOnTheImportedMonth) {
    QStringList rec = SplitLines(RecurFileText(RecurSettings{}));
    rec[31 + 5 - 1] = QStringLiteral("True");  // weekly event 3 on Fridays
    rec[43 - 1] = QStringLiteral("1");         // all of them
    rec[44 - 1] = QStringLiteral("Fish");
    const QString recPath = write(QStringLiteral("fish.rec"),
                                  (rec.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    const QString backupPath = QStringLiteral(KALIVO_FIXTURES_DIR "/month/march-2024.qvb");

    frmMonth& month = program.form<frmMonth>();
    month.Show();
    // One click on the month window leads through this whole chain, so all its steps are scripted
    // beforehand and in the order they come up: the notice, the backup file, the offer, the events
    // file and the question of Apply.
    desktop.expectMessage(BackupImportNotice, MsgIcon::Information);
    desktop.expectOpen(backupPath);
    expectRecurOffer(desktop, MsgResult::Yes);
    desktop.expectOpen(recPath);
    // The question names March 2024, which comes from the backup: the month is already taken over
    // when the events are placed.
    expectApply(QStringLiteral("March 2024"), MsgResult::Yes);
    click(month, QStringLiteral("cmdRestore"));
    EXPECT_TRUE(month.isVisible());
    EXPECT_TRUE(program.isVisible<frmAddEvent>());
    EXPECT_FALSE(program.isVisible<frmRecur>());
    // The 1st is a Friday. The extra break comes from the join, which adds one to a filled box
    // even if its text already ends in a break.
    EXPECT_EQ(box(1), QStringLiteral("Club night<BR><BR>Fish<BR>"));
    // Fridays fall on the 1st, 8th, 15th, 22nd and 29th, so with 31 days the fifth one is placed
    // as well, after the holiday.
    EXPECT_EQ(box(29), QStringLiteral("Good Friday<BR>Fish<BR>"));
    EXPECT_EQ(box(8), QStringLiteral("Fish<BR>"));
    // A Saturday without text or event: joining nothing to an empty box leaves it empty.
    EXPECT_EQ(box(2), QString());
}

}  // namespace
}  // namespace testing
}  // namespace kalivo
