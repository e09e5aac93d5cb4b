#pragma once

#include <QString>

namespace kalivo {

// Every generated text ends its lines with carriage return and line feed.
inline const QString CRLF = QStringLiteral("\r\n");

// One double-quote character, as the page templates write attribute values.
inline const QString Q = QStringLiteral("\"");

// Removes blanks (U+0020) at both ends and nothing else: tabs and line breaks
// are part of what the user typed and stay. QString::trimmed() would drop them.
QString trimBlanks(const QString& text);

// A line of a file as a message quotes it: in double quotes, its first 40
// characters with control characters shown as blanks, "..." when cut.
QString QuotedLine(const QString& line);

}  // namespace kalivo
