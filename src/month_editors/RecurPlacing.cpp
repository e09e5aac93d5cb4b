#include "month_editors/RecurPlacing.h"

#include "common/Text.h"
#include "month_editors/DayEvents.h"

#include <cmath>

namespace kalivo {

int FirstDateOfWeekday(int firstDay, int weekday) {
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
            if (date > monthDays || date > 31) break;
            if (weekly.weeks[static_cast<std::size_t>(n - 1)] || weekly.all)
                entries[static_cast<std::size_t>(date - 1)] += trimBlanks(weekly.text) % LineBreakTag;
        }
    }
}

std::optional<int> MonthlyEventDay(const QString& dateText) {
    const QString text = trimBlanks(dateText);
    qsizetype end = 0;
    if (end < text.size() && (text[end] == u'+' || text[end] == u'-')) ++end;
    const qsizetype digitsStart = end;
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128) ++end;
    bool whole = end > digitsStart;
    if (end < text.size() && text[end] == u'.') {
        const qsizetype fractionStart = ++end;
        while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128) ++end;
        whole = whole || end > fractionStart;
    }
    if (!whole) return std::nullopt;
    bool ok = false;
    QString number = text.left(end);
    if (number.endsWith(u'.')) number.chop(1);
    const double value = number.toDouble(&ok);
    if (!ok) return std::nullopt;
    const double day = std::floor(value);
    if (day < 1 || day > 31) return std::nullopt;
    return static_cast<int>(day);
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
