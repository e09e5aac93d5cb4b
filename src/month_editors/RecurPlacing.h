#pragma once

#include "month_editors/RecurFile.h"

#include <QString>

#include <array>
#include <optional>

namespace kalivo {

// The recurring events of days 1..31: entries[d - 1] is day d, each event's
// text followed by "<BR>", in the order daily, weekly 1..3, monthly 1..5.
using RecurDayTexts = std::array<QString, 31>;

// The first date of weekday w (1 = Sunday .. 7 = Saturday) in a month whose
// 1st falls on firstDay.
int FirstDateOfWeekday(int firstDay, int weekday);

// The daily event, when ticked and its text is not empty (blanks count), on
// all 31 days as typed, whatever the month's length.
void PlaceDailyEvent(const RecurSettings& settings, RecurDayTexts& entries);

// The three weekly events: occurrence n of the weekday in the month, when week
// box n or "All" is ticked, receives the text trimmed. A weekly event without
// a weekday places nothing.
void PlaceWeeklyEvents(const RecurSettings& settings, int firstDay, int monthDays, RecurDayTexts& entries);

// The day a monthly date box names: the whole part, rounded down, of the
// number its text begins with (LeadingNumber: " 5", "5.9" and "5th" give 5,
// "4.99999999999999999" 4), nothing when the text begins with no number or
// the day lies outside 1..31.
std::optional<int> MonthlyEventDay(const QString& dateText);

// The five monthly events with a date and a text (both untrimmed not empty)
// on their day, the text trimmed; a day beyond the month's length up to 31 too.
void PlaceMonthlyEvents(const RecurSettings& settings, RecurDayTexts& entries);

// A day box after the day's recurring events are joined to it: an empty box
// takes the entry; a box with text gains "<BR>" and the entry, an empty one too.
QString JoinRecurringEvents(const QString& dayBox, const QString& entry);

}  // namespace kalivo
