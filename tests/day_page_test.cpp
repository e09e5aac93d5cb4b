/*
 * Builds single-day pages without a window and compares them with stored files and literal
 * fragments. startInputs gives a full set of inputs; a test changes a few fields and passes the
 * set to DayPage. The rules behind a page are also checked on their own: start texts, time rows,
 * date line, default title and the order of the checks. Expected texts spell out CR LF, because
 * line ends are part of the result.
 */
#include <gtest/gtest.h>

#include "generators/DayPage.h"

#include <QFile>

using namespace kalivo;
using namespace Qt::StringLiterals;

namespace {

// Opened without the Text flag, which would turn CR LF into LF and make the comparison with a page
// fail. A file that cannot be opened is reported and read as empty, so the caller's comparison
// fails too.
QString fixture(const char* name) {
    QFile file(QStringLiteral(KALIVO_FIXTURES_DIR "/day/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// The single day as the window starts it, on 10 June 1998, with the boxes' placeholders.
DayPageInputs startInputs(HourFormat format, OutputMode mode) {
    DayPageInputs in;
    // An empty box takes the date, so the title is already "Wednesday, June 10, 1998" before
    // DayPage sees it.
    in.title = DefaultTitle(QString(), DateLine(u"Wednesday"_s, u"June"_s, u"10"_s, u"1998"_s));
    in.preText = u"<!--Calendar Pre Text-->\r\n"_s;
    in.postText = u"<!--Calendar Post Text-->"_s;
    in.format = format;
    in.events = format == HourFormat::Full ? HourlyStartTexts() : HalfHourlyStartTexts();
    in.mode = mode;
    return in;
}

}  // namespace

TEST(DayPage, WholePages) {
    struct Case {
        const char* fixture;
        HourFormat format;
        OutputMode mode;
        bool emptyTexts;
    };
    const Case cases[] = {
        {"full_html.htm", HourFormat::Full, OutputMode::Html, false},
        {"full_code.htm", HourFormat::Full, OutputMode::Code, false},
        {"half_html.htm", HourFormat::Half, OutputMode::Html, false},
        {"empty_texts_html.htm", HourFormat::Full, OutputMode::Html, true},
        {"empty_texts_code.htm", HourFormat::Full, OutputMode::Code, true},
    };
    for (const Case& c : cases) {
        DayPageInputs in = startInputs(c.format, c.mode);
        if (c.emptyTexts) {
            // Pre text, post text and the 7:00 and 10:00 boxes double-clicked empty.
            in.preText.clear();
            in.postText.clear();
            // The list counts from 0 while the boxes count from 1, so box 4, the 10:00 one, is
            // index 3.
            in.events[0].clear();
            in.events[3].clear();
        }
        EXPECT_EQ(DayPage(in), fixture(c.fixture)) << c.fixture;
    }
}

// Box numbers start at 1 with 7:00. Half-hour box 12 lies 11 steps of 30 minutes later, at 12:30,
// and box 22 at 5:30, with no mark for morning or afternoon. The first hourly box alone says
// "event". Numbers outside the range give an empty time.
TEST(DayPage, StartTextsOfTheEventWindows) {
    EXPECT_EQ(HourlyStartText(1), u"&nbsp;<!--7:00 event -->\r\n"_s);
    EXPECT_EQ(HourlyStartText(2), u"&nbsp;<!--8:00 events -->\r\n"_s);
    EXPECT_EQ(HourlyStartText(12), u"&nbsp;<!--6:00 events -->\r\n"_s);
    EXPECT_EQ(HalfHourlyStartText(1), u"&nbsp;<!--7:00 events -->\r\n"_s);
    EXPECT_EQ(HalfHourlyStartText(12), u"&nbsp;<!--12:30 events -->\r\n"_s);
    EXPECT_EQ(HalfHourlyStartText(22), u"&nbsp;<!--5:30 events -->\r\n"_s);
    EXPECT_EQ(HourlyStartTexts().size(), HourlyBoxCount);
    EXPECT_EQ(HalfHourlyStartTexts().size(), HalfHourlyBoxCount);
    EXPECT_EQ(HourlyTime(13), QString());
    EXPECT_EQ(HalfHourlyTime(23), QString());
    EXPECT_EQ(HalfHourlyTime(0), QString());
}

TEST(DayPage, TimeRows) {
    struct Case {
        QLatin1StringView time;
        QString box, row;
    };
    // A one-digit hour gets a non-breaking space in front to line up with the two-digit ones. An
    // empty or blank box still gives a row, with an empty cell.
    const Case cases[] = {
        {"9:30"_L1, u"Staff meeting"_s, u"<TR><TD>&nbsp;9:30</TD>\r\n<TD>Staff meeting</TD></TR>\r\n"_s},
        {"12:30"_L1, u"Lunch"_s, u"<TR><TD>12:30</TD>\r\n<TD>Lunch</TD></TR>\r\n"_s},
        // Blanks around the text go, a typed line break and a tab stay.
        {"1:00"_L1, u"  Room 4\r\n\tbring slides  "_s,
         u"<TR><TD>&nbsp;1:00</TD>\r\n<TD>Room 4\r\n\tbring slides</TD></TR>\r\n"_s},
        {"10:00"_L1, QString(), u"<TR><TD>10:00</TD>\r\n<TD></TD></TR>\r\n"_s},
        {"10:00"_L1, u"   "_s, u"<TR><TD>10:00</TD>\r\n<TD></TD></TR>\r\n"_s},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeRow(c.time, c.box), c.row) << c.time.data();
}

TEST(DayPage, LongEventStandsWholeInItsRow) {
    DayPageInputs in = startInputs(HourFormat::Full, OutputMode::Code);
    const QString longText = u"Board meeting, "_s.repeated(40);  // 600 characters
    in.events[5] = longText;
    const QString page = DayPage(in);
    // Trimming takes the blank that ends the last repeat, so 599 of the 600 characters are
    // expected.
    EXPECT_TRUE(page.contains(u"<TR><TD>12:00</TD>\r\n<TD>"_s + longText.chopped(1) + u"</TD></TR>\r\n"_s));
}

TEST(DayPage, MissingBoxesCountAsEmpty) {
    DayPageInputs in = startInputs(HourFormat::Half, OutputMode::Code);
    // Leaves 21 texts for 22 rows; the last row, 5:30, must still be written.
    in.events = in.events.mid(0, 21);
    EXPECT_TRUE(DayPage(in).endsWith(
        u"<TR><TD>&nbsp;5:30</TD>\r\n<TD></TD></TR>\r\n</TABLE></CENTER>\r\n<!--Calendar Post Text-->"_s));
}

TEST(DayPage, DateLineAsChosen) {
    struct Case {
        QString weekday, month, day, year, line;
    };
    // The parts are trimmed and joined without a calendar check, so February 31 and the year abcd
    // go through.
    const Case cases[] = {
        {u"Wednesday"_s, u"June"_s, u"10"_s, u"1998"_s, u"Wednesday, June 10, 1998"_s},
        // The weekday is not checked against the date.
        {u"Monday"_s, u"June"_s, u"10"_s, u"1998"_s, u"Monday, June 10, 1998"_s},
        {u"Friday"_s, u"February"_s, u"31"_s, u"abcd"_s, u"Friday, February 31, abcd"_s},
        {u" Friday "_s, u"  May"_s, u"1 "_s, u" 998"_s, u"Friday, May 1, 998"_s},
    };
    for (const Case& c : cases) EXPECT_EQ(DateLine(c.weekday, c.month, c.day, c.year), c.line);
}

TEST(DayPage, TitleRule) {
    const QString date = u"Monday, June 10, 1998"_s;
    struct Case {
        QString box, afterDefault, pageTitle;
    };
    // Only an empty box or the exact placeholder gives way to the date; other case or a trailing
    // blank makes it a typed title. Trimming comes later, in DayPage: three blanks therefore
    // survive DefaultTitle and end as an empty page title, not as the date.
    const Case cases[] = {
        {QString(), date, date},
        {u"<!--Calendar Title-->"_s, date, date},
        {u"   "_s, u"   "_s, QString()},
        {u"<!--Calendar Title--> "_s, u"<!--Calendar Title--> "_s, u"<!--Calendar Title-->"_s},
        {u"<!--calendar title-->"_s, u"<!--calendar title-->"_s, u"<!--calendar title-->"_s},
        {u" My day "_s, u" My day "_s, u"My day"_s},
    };
    for (const Case& c : cases) {
        const QString box = DefaultTitle(c.box, date);
        EXPECT_EQ(box, c.afterDefault) << c.box.toStdString();
        DayPageInputs in = startInputs(HourFormat::Full, OutputMode::Html);
        in.title = box;
        EXPECT_TRUE(DayPage(in).startsWith(u"<HTML>\r\n<HEAD>\r\n<TITLE>"_s + c.pageTitle +
                                           u"</TITLE></HEAD>\r\n<BODY BGCOLOR=\"WHITE\">\r\n<H1>"_s +
                                           c.pageTitle + u"</H1>\r\n"_s))
            << c.box.toStdString();
    }
}

TEST(DayPage, ChecksInOrder) {
    struct Case {
        DayChoices choices;
        DayCheck result;
    };
    // A year passes by its length of four alone, untrimmed: "1998 " has five characters and fails,
    // four blanks pass. The first two flags belong to the hour format, the last two to the output,
    // and one set flag in each pair is enough.
    const Case cases[] = {
        {{u"98"_s, true, false, true, false}, DayCheck::Year},
        {{u"1998 "_s, true, false, true, false}, DayCheck::Year},
        {{QString(), true, false, true, false}, DayCheck::Year},
        {{u"abcd"_s, true, false, true, false}, DayCheck::Passed},
        {{u" 998"_s, false, true, false, true}, DayCheck::Passed},
        {{u"    "_s, true, false, true, false}, DayCheck::Passed},
        {{u"1998"_s, false, false, true, false}, DayCheck::HourFormatChoice},
        {{u"1998"_s, true, false, false, false}, DayCheck::OutputChoice},
        // The year is checked first, then the hour format.
        {{u"98"_s, false, false, false, false}, DayCheck::Year},
        {{u"1998"_s, false, false, false, false}, DayCheck::HourFormatChoice},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckDay(c.choices), c.result) << c.choices.yearText.toStdString();
}

// The focus is given as the object name of a control, which the window has to match; for a pair of
// options it is one of the two.
TEST(DayPage, CheckMessagesAndFocus) {
    EXPECT_EQ(DayCheckMessage(DayCheck::Year), u"Please enter a valid year."_s);
    EXPECT_EQ(DayCheckFocus(DayCheck::Year), u"txtYear"_s);
    EXPECT_EQ(DayCheckMessage(DayCheck::HourFormatChoice),
              u"Please select either a full hour or half hour format."_s);
    EXPECT_EQ(DayCheckFocus(DayCheck::HourFormatChoice), u"optFull"_s);
    EXPECT_EQ(DayCheckMessage(DayCheck::OutputChoice),
              u"Please select a full HTML document or HTML code only."_s);
    EXPECT_EQ(DayCheckFocus(DayCheck::OutputChoice), u"optHtml"_s);
    EXPECT_EQ(DayCheckMessage(DayCheck::Passed), QString());
}
