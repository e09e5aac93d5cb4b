/*
 * Fills a month's 31 day texts with its fixed holidays and evens out the line breaks among day
 * texts. HolidayFill places what Holidays returns for a month name, while AdjBRs measures each
 * text through LineBreakCount. No state is kept between calls.
 */
#include "month_editors/DayEvents.h"

#include <algorithm>

namespace kalivo {

QList<Holiday> Holidays(const QString& monthText) {
    if (monthText == u"January") return {{1, QStringLiteral("New Year's Day")}};
    if (monthText == u"February") return {{14, QStringLiteral("Valentine's Day")}};
    if (monthText == u"April")
        return {{1, QStringLiteral("April Fool's Day")}, {15, QStringLiteral("Income Tax Filing Day")}};
    if (monthText == u"July") return {{4, QStringLiteral("Independence Day")}};
    if (monthText == u"October") return {{31, QStringLiteral("Halloween")}};
    if (monthText == u"December")
        return {{24, QStringLiteral("Christmas Eve")},
                {25, QStringLiteral("Christmas Day")},
                {31, QStringLiteral("New Year's Eve")}};
    return {};
}

QStringList HolidayFill(const QString& monthText) {
    QStringList boxes(DayBoxCount);
    // Days count from 1 and boxes from 0, so July's day 4 lands in boxes[3].
    for (const Holiday& holiday : Holidays(monthText)) boxes[holiday.day - 1] += holiday.name;
    return boxes;
}

int LineBreakCount(const QString& dayText) {
    return static_cast<int>(dayText.count(LineBreakTag, Qt::CaseSensitive));
}

QStringList AdjBRs(const QStringList& dayTexts) {
    QList<int> counts;
    counts.reserve(dayTexts.size());
    for (const QString& text : dayTexts) counts << LineBreakCount(text);
    const int most = counts.isEmpty() ? 0 : *std::max_element(counts.cbegin(), counts.cend());

    QStringList balanced = dayTexts;
    // No count exceeds the largest, so the repeat number is never negative: counts of 0, 2 and 1
    // get 2, 0 and 1 more tags.
    for (qsizetype d = 0; d < balanced.size(); ++d)
        balanced[d] += QString(LineBreakTag).repeated(most - counts[d]);
    return balanced;
}

}  // namespace kalivo
