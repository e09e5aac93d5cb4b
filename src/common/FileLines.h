#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace kalivo {

// What the backup and recurring-events readers share: one rule for the lines
// after a file's last value, one definition of a number in a value, and one
// wording of their refusals, each a sentence that completes "The file ... is
// not a Kalivo ... file: ".

// A line that holds nothing but blanks and tabs: what an editor leaves when it
// adds a line at the end of a file.
bool IsBlankLine(QStringView line);

// The first line after line `last` (lines counted from 1) that is not blank,
// or 0 when there is none. Kalivo never writes more lines than its layouts
// have, so such a line is the rest of a value that an earlier version wrote
// over several lines.
qsizetype NonBlankLineAfter(const QStringList& lines, qsizetype last);

// A value that is nothing or begins with a number (LeadingNumber), as the
// sizes and the monthly dates are used. The boxes take any text, so this only
// points at a value that moved in a file already known to be shifted or cut
// short; it refuses no file by itself.
bool IsNumberOrNothing(QStringView value);

// A number of a file's lines as a message gives it: "1 line", "54 lines".
QString LineCountText(qsizetype count);

// Why a shifted file is refused: an earlier version wrote a value over several
// lines, which moved every later value down.
inline const QString SpilledValueProblem = QStringLiteral("a value seems to be written over several lines.");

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

// A file in UTF-16, which Kalivo neither writes nor reads (LooksLikeUtf16).
inline const QString Utf16Problem =
    QStringLiteral("it is a UTF-16 text file, and Kalivo reads only UTF-8 and Windows-1252 text.");

}  // namespace kalivo
