/*
 * Adds the daily, weekly and monthly events of the settings to a table of 31 day texts and joins a
 * day's entry to a day box. The Place functions append and never replace, so the order of events
 * within a day is the order in which they are called.
 */
#include "month_editors/RecurPlacing.h"

#include "common/DecimalNumber.h"
#include "common/Text.h"
#include "month_editors/DayEvents.h"

namespace kalivo {

int FirstDateOfWeekday(int firstDay, int weekday) {
    // Example: the 1st is a Friday (6) and Monday (2) is wanted, so 7 - 6 + 2 + 1 gives the 4th.
    if (firstDay > weekday) return 7 - firstDay + weekday + 1;
    if (firstDay == weekday) return 1;
    return weekday - firstDay + 1;
}

void PlaceDailyEvent(const RecurSettings& settings, RecurDayTexts& entries) {
    if (!settings.daily || settings.dailyText.isEmpty()) return;
    for (QString& entry : entries) entry += settings.dailyText % LineBreakTag;
}

void PlaceWeeklyEvents(const RecurSettings& settings, int firstDay, int monthDays, RecurDayTexts& entries) {
    for (const WeeklyRecur& weekly : settings.weekly) {
        if (weekly.weekday == WeeklyRecur::NoWeekday) continue;
        const int first = FirstDateOfWeekday(firstDay, weekly.weekday + 1);
        for (int n = 1; n <= 5; ++n) {
            const int date = first + 7 * (n - 1);
            // Dates grow with n, so the first one past the month ends the loop; the bound of 31
            // keeps the index inside entries whatever monthDays is.
            if (date > monthDays || date > 31) break;
            if (weekly.weeks[static_cast<std::size_t>(n - 1)] || weekly.all)
                entries[static_cast<std::size_t>(date - 1)] += trimBlanks(weekly.text) % LineBreakTag;
        }
    }
}

std::optional<int> MonthlyEventDay(const QString& dateText) {
    const std::optional<NumberAtStart> date = LeadingNumber(dateText);
    if (!date) return std::nullopt;
    return WholePartWithin(date->number, 1, 31);
}

void PlaceMonthlyEvents(const RecurSettings& settings, RecurDayTexts& entries) {
    for (const MonthlyRecur& monthly : settings.monthly) {
        if (monthly.date.isEmpty() || monthly.text.isEmpty()) continue;
        if (const auto day = MonthlyEventDay(monthly.date))
            entries[static_cast<std::size_t>(*day - 1)] += trimBlanks(monthly.text) % LineBreakTag;
    }
}

QString JoinRecurringEvents(const QString& dayBox, const QString& entry) {
    if (dayBox.isEmpty()) return entry;
    return dayBox % LineBreakTag % entry;
}

}  // namespace kalivo
