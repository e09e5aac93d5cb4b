#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace kalivo {

// What the backup and recurring-events readers share: one rule for a file with
// more lines than its layout, one definition of a number in a value, and one
// wording of their refusals, each a sentence that completes "The file ... is
// not a Kalivo ... file: ".

// The first line after line `last` (lines counted from 1) that holds more than
// blanks and tabs, or 0 when there is none.
qsizetype NonBlankLineAfter(const QStringList& lines, qsizetype last);

// A value that is nothing (blanks only) or a number and nothing else, blanks
// around it allowed (NumberText), as Kalivo writes the sizes and the monthly
// dates when nothing else was typed into their boxes.
bool IsNumberOrNothing(QStringView value);

// Why a shifted file is refused: an earlier version wrote a value over several
// lines, which moved every later value down.
inline constexpr QLatin1StringView SpilledValueProblem{"a value seems to be written over several lines."};

// What a refusal adds when the lines after the layout are all blank, as an
// editor may add them.
inline constexpr QLatin1StringView BlankLinesAdvice{
    " If the blank lines at its end were added by hand, it can be read once they are removed."};

// A file with fewer lines than its layout: "it is empty." or "it has 3 lines
// where 54 are expected, so it may have been cut short."
QString ShortFileProblem(qsizetype count, const QString& expected);

// A file with a line that is not blank after its layout's last:
// "it has 119 lines where 118 are expected, and line 119 holds "main": a
// value seems to be written over several lines."
QString LongFileProblem(const QStringList& lines, qsizetype expected, qsizetype nonBlank);

// A line that does not hold what its place in the layout holds:
// "line 41 should hold a colour such as #FF0000, but holds "Room 4"." and, in
// a file with more lines than its layout, where values seem to have moved
// down, the reason why instead of the full stop.
QString LineProblem(qsizetype n, const QString& expected, const QString& line, bool shifted);

// A line of a layout whose box takes any text but which Kalivo writes as a
// number or nothing unless something else was typed: a size, a monthly date.
struct NumberLine {
    int n;
    QString what;  // "the graphic's width"
};

// A number line that holds a text, in a file whose values seem to have moved:
// "line 109 should hold the graphic's width (a number or nothing), but holds
// "auto": a value seems to be written over several lines."
QString NumberLineProblem(const NumberLine& number, const QString& line);

// The one rule for a file with more lines than its layout, which Kalivo never
// writes, even when they are blank. Its number lines (in the order of the
// layout) must hold a number or nothing; the first that does not is named,
// unless the lines after the layout are not all blank and the number lines from
// it on do not read as numbers one or more lines further down, where they would
// stand had a value moved them: then the first of those lines is named. The
// advice on blank lines follows where they are all blank. A file whose number
// lines pass is refused by its first line after the layout that is not blank,
// and read when they are all blank. Returns the problem, or nothing when the
// file is read.
QString LongerFileProblem(const QStringList& lines, qsizetype layout, std::span<const NumberLine> numbers);

}  // namespace kalivo
