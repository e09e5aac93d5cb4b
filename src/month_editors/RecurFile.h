#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kalivo {

// One weekly event of the recurring-events window: the selected weekday
// button (0 = "Sun" .. 6 = "Sat", NoWeekday while none is), the week boxes
// "1" .. "5", the "All" box and the event's text.
struct WeeklyRecur {
    static constexpr int NoWeekday = -1;
    int weekday = NoWeekday;
    std::array<bool, 5> weeks{};
    bool all = false;
    QString text;

    friend bool operator==(const WeeklyRecur&, const WeeklyRecur&) = default;
};

// One monthly event: the date box's text and the event's text.
struct MonthlyRecur {
    QString date;
    QString text;

    friend bool operator==(const MonthlyRecur&, const MonthlyRecur&) = default;
};

// Every setting of the recurring-events window, texts as the boxes hold them.
struct RecurSettings {
    bool daily = false;
    QString dailyText;
    std::array<WeeklyRecur, 3> weekly;
    std::array<MonthlyRecur, 5> monthly;

    friend bool operator==(const RecurSettings&, const RecurSettings&) = default;
};

inline constexpr int RecurLineCount = 54;

// The recurring-events file: 54 lines identified by their position, each
// ending with CR LF; check boxes as "0" or "1", weekday buttons as "True" or
// "False", texts trimmed of blanks and written with encodeLineBreaks
// (common/Text.h), so that a text holding a line break still takes one line.
QString RecurFileText(const RecurSettings& settings);

// The outcome of checking a recurring-events file's lines: the settings, or
// why the lines are no such file (a sentence that completes "The file ... is
// not a Kalivo recurring events file: ").
struct RecurReading {
    std::optional<RecurSettings> fields;
    QString problem;
};

// Checks the whole file before anything is taken from it: at least 54 lines,
// every check-box line "0" or "1" and every weekday line "True" or "False"
// (letter case and blanks around them aside), which Save always writes there.
// Blank lines after the 54th are not read; a line there that is not blank,
// which Kalivo never writes, marks a file whose values an earlier version
// wrote over several lines, so that they stand lower down: it is refused. A
// "True" selects its button and so unselects the others of its group, so the
// last "True" of a group is the one selected. Texts and dates come back
// trimmed, their line breaks restored. The problem names a UTF-16 file, or a
// backup file chosen instead, as what it is.
RecurReading ReadRecurLines(const QStringList& lines);

// Whether the lines are those of a recurring-events file that ReadRecurLines takes.
bool IsRecurFile(const QStringList& lines);

}  // namespace kalivo
