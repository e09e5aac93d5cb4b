/*
 * Turns recurring-event settings into a text of one value per line and reads such lines back.
 * Position alone gives a line its meaning, so RecurFileText, CheckRecurLines and RecurLineValue
 * must agree on the same order: the daily event, three weekly blocks, then five monthly pairs.
 * Reading stops at the first problem and hands out settings only when every check has passed.
 */
#include "month_editors/RecurFile.h"

#include "common/FileKind.h"
#include "common/FileLines.h"
#include "common/Text.h"

#include <utility>

namespace kalivo {

namespace {

// Line numbers count from 1. The weekly blocks start at 3, 17 and 31, and the last ends at 44,
// right before the monthly lines; a change to one constant moves the others.
constexpr int FirstWeeklyLine = 3;
constexpr int WeeklyLines = 14;  // seven weekday buttons, five week boxes, "All", the text
constexpr int FirstMonthlyLine = 45;

QString CheckLine(bool ticked) {
    return ticked ? QStringLiteral("1") : QStringLiteral("0");
}

QString OptionLine(bool selected) {
    return selected ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace

RecurValue RecurLineValue(int n) {
    if (n == 1) return RecurValue::Check;
    if (n == 2) return RecurValue::Text;
    if (n >= FirstMonthlyLine) return (n - FirstMonthlyLine) % 2 == 0 ? RecurValue::Date : RecurValue::Text;
    const int inWeekly = (n - FirstWeeklyLine) % WeeklyLines;
    return inWeekly < 7 ? RecurValue::Option : inWeekly < 13 ? RecurValue::Check : RecurValue::Text;
}

QString RecurFileText(const RecurSettings& settings) {
    QString text;
    // Encoding the value's own line breaks keeps it on one line; a raw break would push every
    // later value out of its place.
    const auto line = [&text](const QString& value) { text += encodeLineBreaks(value) % CRLF; };
    line(CheckLine(settings.daily));
    line(trimBlanks(settings.dailyText));
    for (const WeeklyRecur& weekly : settings.weekly) {
        // The weekday is stored as seven lines, with True only on the button whose index equals
        // it.
        for (int button = 0; button < 7; ++button) line(OptionLine(weekly.weekday == button));
        for (const bool week : weekly.weeks) line(CheckLine(week));
        line(CheckLine(weekly.all));
        line(trimBlanks(weekly.text));
    }
    for (const MonthlyRecur& monthly : settings.monthly) {
        line(trimBlanks(monthly.date));
        line(trimBlanks(monthly.text));
    }
    return text;
}

namespace {

// The settings the lines hold, or why they are no recurring-events file.
RecurReading CheckRecurLines(const QStringList& lines) {
    RecurReading reading;
    const qsizetype count = lines.size();
    // Checked before anything else because the helpers below index lines[n - 1] without a bounds
    // test.
    if (count < RecurLineCount) {
        reading.problem = ShortFileProblem(count, QString::number(RecurLineCount));
        return reading;
    }
    const auto line = [&lines](int n) { return trimBlanks(lines[n - 1]); };
    const auto text = [&line](int n) { return decodeLineBreaks(line(n)); };
    // A line out of place in a file longer than the layout points at values
    // that moved down.
    const bool longer = count > RecurLineCount;
    const auto fail = [&reading, &lines, longer](int n, const QString& expected) {
        reading.problem = LineProblem(n, expected, lines[n - 1], longer);
    };
    // The check boxes and the weekday buttons are always written as these
    // words, whatever was typed anywhere.
    std::optional<bool> value;
    const auto check = [&](int n) {
        value = CheckLineValue(lines[n - 1]);
        if (!value) fail(n, QStringLiteral("0 or 1"));
        return value.has_value();
    };
    const auto option = [&](int n) {
        value = OptionLineValue(lines[n - 1]);
        if (!value) fail(n, QStringLiteral("True or False"));
        return value.has_value();
    };

    RecurSettings s;
    if (!check(1)) return reading;
    s.daily = *value;
    s.dailyText = text(2);
    for (int event = 0; event < 3; ++event) {
        WeeklyRecur& weekly = s.weekly[static_cast<std::size_t>(event)];
        const int first = FirstWeeklyLine + WeeklyLines * event;
        for (int button = 0; button < 7; ++button) {
            if (!option(first + button)) return reading;
            // If several buttons are True the last one wins; if none is, weekday keeps its initial
            // value.
            if (*value) weekly.weekday = button;
        }
        for (int week = 0; week < 5; ++week) {
            if (!check(first + 7 + week)) return reading;
            weekly.weeks[static_cast<std::size_t>(week)] = *value;
        }
        if (!check(first + 12)) return reading;
        weekly.all = *value;
        weekly.text = text(first + 13);
    }
    // A date box takes any text, so a date line only shows where a value
    // moved in a file with more lines than Kalivo writes.
    if (longer) {
        std::array<NumberLine, 5> dates;
        for (int event = 0; event < 5; ++event)
            dates[static_cast<std::size_t>(event)] = {
                FirstMonthlyLine + 2 * event, QStringLiteral("the date of monthly event %1").arg(event + 1)};
        // The expected date lines are 45, 47, 49, 51 and 53; a problem found here ends the reading
        // before the monthly values are taken.
        reading.problem = LongerFileProblem(lines, RecurLineCount, dates);
        if (!reading.problem.isEmpty()) return reading;
    }
    for (int event = 0; event < 5; ++event) {
        MonthlyRecur& monthly = s.monthly[static_cast<std::size_t>(event)];
        const int dateLine = FirstMonthlyLine + 2 * event;
        monthly.date = text(dateLine);
        monthly.text = text(dateLine + 1);
    }
    // Set only here, so an early return leaves fields empty, which is how ReadRecurLines
    // recognises a refusal.
    reading.fields = std::move(s);
    return reading;
}

}  // namespace

RecurReading ReadRecurLines(const QStringList& lines) {
    RecurReading reading = CheckRecurLines(lines);
    if (!reading.fields) reading.problem = RefusalProblem(lines, FileKind::RecurringEvents, reading.problem);
    return reading;
}

}  // namespace kalivo
