/*
 * Builds the HTML of a single day's calendar page from the texts the windows hold, along with the
 * rules applied before it is built. DayPage is the end point: it trims the title and post text,
 * writes the table through AppendDayTable and AppendTimeRows, and wraps it in a document unless
 * only code is wanted. Before that, a window calls CheckDay for the first failing entry, then
 * DayCheckMessage and DayCheckFocus to report it, and NeedsDefaultTitle and DateLine to fill the
 * title. The two time tables drive both the rows and the start texts of the event boxes, so
 * captions and rows agree. Nothing here keeps state between calls.
 */
#include "generators/DayPage.h"

#include "common/PageHead.h"
#include "common/Text.h"

#include <QStringBuilder>

#include <array>
#include <span>

using namespace Qt::StringLiterals;

namespace kalivo {

namespace {

// Entry k - 1 belongs to box k. The array size comes from HourlyBoxCount, so a surplus time fails
// to compile, but a forgotten one would leave an empty entry at the end.
constexpr std::array<QLatin1StringView, HourlyBoxCount> hourlyTimes = {"7:00"_L1,  "8:00"_L1,  "9:00"_L1, "10:00"_L1,
                                                                 "11:00"_L1, "12:00"_L1, "1:00"_L1, "2:00"_L1,
                                                                 "3:00"_L1,  "4:00"_L1,  "5:00"_L1, "6:00"_L1};

// Eleven hours of two slots make the 22 entries; box 12, for example, is index 11, "12:30".
constexpr std::array<QLatin1StringView, HalfHourlyBoxCount> halfHourlyTimes = {
    "7:00"_L1,  "7:30"_L1, "8:00"_L1, "8:30"_L1, "9:00"_L1, "9:30"_L1, "10:00"_L1, "10:30"_L1, "11:00"_L1, "11:30"_L1, "12:00"_L1,
    "12:30"_L1, "1:00"_L1, "1:30"_L1, "2:00"_L1, "2:30"_L1, "3:00"_L1, "3:30"_L1,  "4:00"_L1,  "4:30"_L1,  "5:00"_L1,  "5:30"_L1};

QString startText(QLatin1StringView time, QLatin1StringView noun) {
    return u"&nbsp;<!--" % time % u' ' % noun % u" -->\r\n";
}

// The text of event box `index` (0-based); a missing box counts as empty.
QStringView EventBox(const QStringList& events, std::size_t index) {
    // The result is a view into the caller's list, so the list must outlive it.
    return index < static_cast<std::size_t>(events.size())
               ? QStringView(events[static_cast<qsizetype>(index)])
               : QStringView();
}

void AppendTimeRows(QString& out, const DayPageInputs& inputs) {
    using Times = std::span<const QLatin1StringView>;
    // A span hides the different array sizes, so one loop serves both formats. The times set the
    // number of rows, 12 or 22: surplus event texts are ignored and a short list still gives a
    // full table.
    const Times times = inputs.format == HourFormat::Full ? Times(hourlyTimes) : Times(halfHourlyTimes);
    for (std::size_t row = 0; row < times.size(); ++row)
        AppendTimeRow(out, times[row], EventBox(inputs.events, row));
}

void AppendDayTable(QString& out, const DayPageInputs& inputs) {
    out += u"<CENTER><TABLE CELLPADDING=4 CELLSPACING=2 BORDER=1>\r\n"_s;
    AppendTimeRows(out, inputs);
    out += u"</TABLE></CENTER>\r\n"_s;
}

// About the length of the half-hourly table and every text of the page.
qsizetype PageLength(const DayPageInputs& inputs) {
    // The title counts twice because a complete document carries it in the head and in the
    // heading.
    qsizetype texts = 2 * inputs.title.size() + inputs.preText.size() + inputs.postText.size();
    for (const QString& box : inputs.events) texts += box.size();
    // This is only a reserve, so the larger half-hourly count serves both formats: 512 + 22 * 40
    // gives 1392 characters before the texts.
    return 512 + HalfHourlyBoxCount * 40 + texts;
}

}  // namespace

QString HourlyTime(int box) {
    // Boxes count from 1 and the array from 0, so the range is checked before the subtraction; box
    // 0 would otherwise become a huge unsigned index.
    if (box < 1 || box > HourlyBoxCount) return {};
    return hourlyTimes[static_cast<std::size_t>(box - 1)];
}

QString HalfHourlyTime(int box) {
    if (box < 1 || box > HalfHourlyBoxCount) return {};
    return halfHourlyTimes[static_cast<std::size_t>(box - 1)];
}

QString HourlyStartText(int box) {
    if (box < 1 || box > HourlyBoxCount) return {};
    // The first box's comment is singular; pages made earlier carry it that way.
    return startText(hourlyTimes[static_cast<std::size_t>(box - 1)], box == 1 ? "event"_L1 : "events"_L1);
}

QString HalfHourlyStartText(int box) {
    if (box < 1 || box > HalfHourlyBoxCount) return {};
    return startText(halfHourlyTimes[static_cast<std::size_t>(box - 1)], "events"_L1);
}

QStringList HourlyStartTexts() {
    QStringList texts;
    for (int box = 1; box <= HourlyBoxCount; ++box) texts << HourlyStartText(box);
    return texts;
}

QStringList HalfHourlyStartTexts() {
    QStringList texts;
    for (int box = 1; box <= HalfHourlyBoxCount; ++box) texts << HalfHourlyStartText(box);
    return texts;
}

// All four parameters are strings, so the compiler won't notice a swap: the month comes before the
// day number.
QString DateLine(const QString& weekday, const QString& month, const QString& day, const QString& year) {
    return trimBlanksView(weekday) % u", " % trimBlanksView(month) % u' ' % trimBlanksView(day) % u", " %
           trimBlanksView(year);
}

bool NeedsDefaultTitle(const QString& titleBox) {
    // A box holding just a blank is neither empty nor the placeholder, so it keeps its text and
    // DayPage trims it to an empty heading.
    return titleBox.isEmpty() || titleBox == TitlePlaceholder;
}

QString DefaultTitle(const QString& titleBox, const QString& dateLine) {
    return NeedsDefaultTitle(titleBox) ? dateLine : titleBox;
}

QString TimeRow(QLatin1StringView time, const QString& eventBox) {
    QString row;
    AppendTimeRow(row, time, eventBox);
    return row;
}

void AppendTimeRow(QString& out, QLatin1StringView time, QStringView eventBox) {
    // Only one-digit hours are set off by a non-breaking space.
    const bool twoDigitHour = time.indexOf(u':') == 2;
    // The event text goes in unescaped, so markup typed in a box works as markup and the comment
    // in a start text stays invisible in the browser. "7:00" has its colon at index 1 and gets the
    // space; "10:00" has it at index 2 and does not.
    out += u"<TR><TD>" % (twoDigitHour ? QString() : u"&nbsp;"_s) % time % u"</TD>\r\n<TD>" %
           trimBlanksView(eventBox) % u"</TD></TR>\r\n";
}

DayCheck CheckDay(const DayChoices& choices) {
    // Only the length is checked; the window accepts any four characters as the
    // year. A character beyond the Basic Multilingual Plane counts once, not as
    // the two halves that store it.
    if (QStringView(choices.yearText).toUcs4().size() != 4) return DayCheck::Year;
    if (!choices.optFull && !choices.optHalf) return DayCheck::HourFormatChoice;
    if (!choices.optHtml && !choices.optCode) return DayCheck::OutputChoice;
    return DayCheck::Passed;
}

QString DayCheckMessage(DayCheck check) {
    switch (check) {
        case DayCheck::Year:
            return QStringLiteral("Please enter a valid year.");
        case DayCheck::HourFormatChoice:
            return QStringLiteral("Please select either a full hour or half hour format.");
        case DayCheck::OutputChoice:
            return QStringLiteral("Please select a full HTML document or HTML code only.");
        case DayCheck::Passed:
            break;
    }
    return {};
}

QString DayCheckFocus(DayCheck check) {
    switch (check) {
        case DayCheck::Year:
            // These strings must equal the object names frmDay gives its controls, since it looks
            // the control up by name.
            return QStringLiteral("txtYear");
        case DayCheck::HourFormatChoice:
            return QStringLiteral("optFull");
        case DayCheck::OutputChoice:
            return QStringLiteral("optHtml");
        case DayCheck::Passed:
            break;
    }
    return {};
}

QString DayPage(const DayPageInputs& inputs) {
    const QStringView post = trimBlanksView(inputs.postText);
    QString page;
    ReserveForAppends(page, PageLength(inputs));

    // Code mode leaves out the title and the pre-text; the post text follows directly after the
    // table's line end.
    if (inputs.mode == OutputMode::Code) {
        AppendDayTable(page, inputs);
        page += post;
        return page;
    }

    const QStringView title = trimBlanksView(inputs.title);
    AppendPageHead(page, title);
    page +=
        u"<BODY BGCOLOR=\"WHITE\">\r\n<H1>" % title % u"</H1>\r\n" % trimBlanksView(inputs.preText) % u"\r\n";
    AppendDayTable(page, inputs);
    page += u"\r\n" % post % u"\r\n</BODY></HTML>";
    return page;
}

}  // namespace kalivo
