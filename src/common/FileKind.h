#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace kalivo {

// What a file's lines look like, so that a reader that refuses a file can say
// what it is rather than what it lacks. Each kind is known by lines that no
// other has: the colour lines of a backup file (6 to 9 and 41 to 106), the
// check-box and weekday lines of a recurring-events file, the "<" a web page
// begins with, the zero characters of UTF-16 and UTF-32, the carriage returns
// within the lines of a file whose lines end in CR alone.
enum class FileKind {
    Unknown,
    Backup,           // even when cut short or shifted
    RecurringEvents,  // even when cut short or shifted
    WebPage,
    Utf16,
    Utf32,
    CrLines,
};

// A colour line of a backup file: "#" and six hexadecimal digits, blanks
// around them allowed.
bool IsColorLine(QStringView line);

// A check-box line of a recurring-events file, "0" or "1", and a weekday line,
// "True" or "False" (letter case aside), blanks around them allowed.
std::optional<bool> CheckLineValue(QStringView line);
std::optional<bool> OptionLineValue(QStringView line);

// The kind the lines show, tried in this order: UTF-32 (whose zero bytes also
// look like UTF-16), UTF-16, lines that end in CR alone, most of a backup
// file's colour lines, most of a recurring-events file's check-box and weekday
// lines, a web page; Unknown when none fits.
FileKind KindOfLines(const QStringList& lines);

// Why a reader of files of kind `own` refuses the lines: what they are when
// they are of another kind, else the reader's own problem.
QString RefusalProblem(const QStringList& lines, FileKind own, const QString& ownProblem);

}  // namespace kalivo
