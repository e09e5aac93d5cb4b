#pragma once

#include "common/OutputMode.h"

#include <QString>
#include <QStringList>
#include <QLatin1StringView>
#include <QStringView>

namespace kalivo {

// The single day's table has one row per hour (7:00 to 6:00) or per half hour (7:00 to 5:30).
enum class HourFormat { Full, Half };

// Number of boxes of the hourly window AddDayEvent (Text1..Text12).
inline constexpr int HourlyBoxCount = 12;
// Number of boxes of the half-hourly window AddDayHHEvent (Text1..Text22).
inline constexpr int HalfHourlyBoxCount = 22;

// The placeholder the title box starts with; it is replaced by the date line like an empty box.
inline constexpr QLatin1StringView TitlePlaceholder{"<!--Calendar Title-->"};
// The start text of the pre-text box (with its CR LF).
inline constexpr QLatin1StringView PreTextPlaceholder{"<!--Calendar Pre Text-->\r\n"};
// The start text of the post-text box (no line end).
inline constexpr QLatin1StringView PostTextPlaceholder{"<!--Calendar Post Text-->"};

// The time of hourly box k = 1..12 ("7:00" .. "6:00"), also its label caption; empty outside 1..12.
QString HourlyTime(int box);
// The time of half-hourly box k = 1..22 ("7:00", "7:30" .. "5:30"); empty outside 1..22.
QString HalfHourlyTime(int box);

// The start text of hourly box k = 1..12: "&nbsp;<!--7:00 event -->" CR LF for k = 1, "events" for the rest.
QString HourlyStartText(int box);
// The start text of half-hourly box k = 1..22: "&nbsp;<!--" time " events -->" CR LF.
QString HalfHourlyStartText(int box);
// All twelve hourly start texts, box 1 first.
QStringList HourlyStartTexts();
// All twenty-two half-hourly start texts, box 1 first.
QStringList HalfHourlyStartTexts();

// The date as chosen: trimmed weekday ", " month " " day ", " year; nothing is computed or checked.
QString DateLine(const QString& weekday, const QString& month, const QString& day, const QString& year);

// True when the title box, compared untrimmed, is exactly empty or exactly the placeholder.
bool NeedsDefaultTitle(const QString& titleBox);
// The title box after the default rule: the date line when NeedsDefaultTitle, else the box as it is.
QString DefaultTitle(const QString& titleBox, const QString& dateLine);

// One row of the day table for time t and the event box's text, trimmed of blanks; one-digit hours
// get "&nbsp;" before the time.
QString TimeRow(QLatin1StringView time, const QString& eventBox);
// The same row, written at the end of the caller's page.
void AppendTimeRow(QString& out, QLatin1StringView time, QStringView eventBox);

// What the create button checks, in this order; the first that fails is reported.
enum class DayCheck { Passed, Year, HourFormatChoice, OutputChoice };

// The state of the single day's entries that the checks look at.
struct DayChoices {
    QString yearText;  // as the year box holds it, untrimmed
    bool optFull = false;
    bool optHalf = false;
    bool optHtml = false;
    bool optCode = false;
};

// The first failing check: a year box not exactly 4 characters long (blanks count), no hour format,
// no output mode; Passed when the page may be built.
DayCheck CheckDay(const DayChoices& choices);
// The message a failed check shows (exclamation icon, OK, application title); empty for Passed.
QString DayCheckMessage(DayCheck check);
// The objectName of the control that gets the focus after a failed check; empty for Passed.
QString DayCheckFocus(DayCheck check);

// Everything the single-day page is built from, as the windows hold it (untrimmed).
struct DayPageInputs {
    QString title;     // the title box after DefaultTitle was written into it
    QString preText;   // the pre-text box
    QString postText;  // the post-text box
    HourFormat format = HourFormat::Full;
    // The boxes of the event window of that format, box 1 first: 12 for Full, 22 for Half.
    // A missing box counts as empty.
    QStringList events;
    OutputMode mode = OutputMode::Html;
};

// The whole single-day page (CalendarData) with CR LF line ends: a complete document, or the table
// and the post text only.
QString DayPage(const DayPageInputs& inputs);

}  // namespace kalivo
