#pragma once

#include <QList>
#include <QString>
#include <QStringBuilder>
#include <QStringList>
#include <QLatin1StringView>

namespace kalivo {

// Number of day boxes of the day-events window (Text1..Text31), whatever the month.
inline constexpr int DayBoxCount = 31;

// The line-break tag the day-events windows add to day texts.
inline constexpr QLatin1StringView LineBreakTag{"<BR>"};

// One fixed-date holiday: its day of the month and the name appended to that day's box.
struct Holiday {
    int day;
    QString name;
};

// The fixed-date holidays of the month whose English name the text is exactly (untrimmed,
// case-sensitive); none for any other text.
QList<Holiday> Holidays(const QString& monthText);
// The 31 day texts of a newly created day-events window, box 1 first: empty but for the holidays.
QStringList HolidayFill(const QString& monthText);

// How many times "<BR>" (exactly, upper case) occurs in a day text.
int LineBreakCount(const QString& dayText);
// The day texts after "Add These Events": "<BR>" appended to each until it has the largest count
// of all; texts are only ever extended at their end.
QStringList AdjBRs(const QStringList& dayTexts);

}  // namespace kalivo
