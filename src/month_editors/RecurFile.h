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

// What a line of the file holds: a check box ("0" or "1"), a weekday button
// ("True" or "False"), an event's text or a monthly event's date.
enum class RecurValue { Check, Option, Text, Date };

// What line n (1 to 54) holds.
RecurValue RecurLineValue(int n);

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
// Kalivo writes 54 lines and no more, so a file with more, even blank ones,
// is what an earlier version left when it wrote a value over several lines,
// so that the later values stand lower down, unless the lines were added by
// an editor: it is read only when every line after the 54th is blank and its
// monthly dates are numbers or nothing (LongerFileProblem). A "True" selects
// its button and so unselects the others of its group, so the last "True" of
// a group is the one selected. Texts and dates come back trimmed, their line
// breaks restored. A file of another kind is named as what it is (FileKind).
RecurReading ReadRecurLines(const QStringList& lines);

}  // namespace kalivo
