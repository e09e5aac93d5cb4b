#include "month_editors/RecurFile.h"

#include "common/Text.h"

namespace kalivo {

namespace {

constexpr int FirstWeeklyLine = 3;
constexpr int WeeklyLines = 14;  // seven weekday buttons, five week boxes, "All", the text
constexpr int FirstMonthlyLine = 45;

QString CheckLine(bool ticked) {
    return ticked ? QStringLiteral("1") : QStringLiteral("0");
}

QString OptionLine(bool selected) {
    return selected ? QStringLiteral("True") : QStringLiteral("False");
}

// A date box's text as Save writes it: nothing, or a number such as "5" or
// "5.9". Only checked in a file of more than 54 lines, where it tells a file
// with lines added after its end from one whose values were written over
// several lines by an earlier version and so stand one line down or more.
bool IsDateLine(const QString& text) {
    if (text.isEmpty()) return true;
    qsizetype i = 0;
    const auto digits = [&text, &i] {
        const qsizetype start = i;
        while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9') ++i;
        return i > start;
    };
    if (!digits()) return false;
    if (i < text.size() && text.at(i) == u'.') {
        ++i;
        if (!digits()) return false;
    }
    return i == text.size();
}

}  // namespace

QString RecurFileText(const RecurSettings& settings) {
    QString text;
    const auto line = [&text](const QString& value) { text += encodeLineBreaks(value) % CRLF; };
    line(CheckLine(settings.daily));
    line(trimBlanks(settings.dailyText));
    for (const WeeklyRecur& weekly : settings.weekly) {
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

RecurReading ReadRecurLines(const QStringList& lines) {
    RecurReading reading;
    const qsizetype count = lines.size();
    if (count < RecurLineCount) {
        reading.problem = QStringLiteral("it has %1, not %2.").arg(LineCountText(count)).arg(RecurLineCount);
        return reading;
    }
    // Lines past the 54th are either added after the end, and not read, or
    // what an earlier version left when it wrote a value over several lines.
    const bool longer = count > RecurLineCount;
    const auto line = [&lines](int n) { return trimBlanks(lines[n - 1]); };
    const auto text = [&line](int n) { return decodeLineBreaks(line(n)); };
    const auto fail = [&reading, &lines, longer](int n, const QString& expected) {
        reading.problem = QStringLiteral("line %1 should hold %2, but holds %3")
                              .arg(n)
                              .arg(expected, QuotedLine(lines[n - 1])) +
                          (longer ? QStringLiteral(": ") + SpilledValueProblem : QStringLiteral("."));
    };
    std::optional<bool> value;
    const auto check = [&](int n) {
        const QString v = line(n);
        value = v == u"1" ? std::optional(true) : v == u"0" ? std::optional(false) : std::nullopt;
        if (!value) fail(n, QStringLiteral("0 or 1"));
        return value.has_value();
    };
    const auto option = [&](int n) {
        const QString v = line(n);
        value = v.compare(u"True", Qt::CaseInsensitive) == 0    ? std::optional(true)
                : v.compare(u"False", Qt::CaseInsensitive) == 0 ? std::optional(false)
                                                                : std::nullopt;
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
    for (int event = 0; event < 5; ++event) {
        MonthlyRecur& monthly = s.monthly[static_cast<std::size_t>(event)];
        const int dateLine = FirstMonthlyLine + 2 * event;
        if (longer && !IsDateLine(line(dateLine))) {
            fail(dateLine,
                 QStringLiteral("the date of monthly event %1 (a number or nothing)").arg(event + 1));
            return reading;
        }
        monthly.date = text(dateLine);
        monthly.text = text(dateLine + 1);
    }
    reading.fields = std::move(s);
    return reading;
}

}  // namespace kalivo
