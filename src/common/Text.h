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
// The same rule as a view into the text, for builders that append the trimmed
// text to a page without making a string of it first.
QStringView trimBlanksView(QStringView text);

// The decimal digits of a whole number (a minus sign first when it is
// negative), held in the object itself, so that a page builder can append a
// number without a temporary string:
//     page += u"<!-- Day " % Decimal(day).view() % u" Events -->";
class Decimal {
public:
    explicit Decimal(int number);
    QStringView view() const { return QStringView(digits_ + start_, Capacity - start_); }

private:
    static constexpr qsizetype Capacity = 11;  // "-2147483648"
    char16_t digits_[Capacity];
    qsizetype start_ = Capacity;
};

// Reserves room in a page for `expected` characters appended with string-builder
// expressions (`page += a % b`). Qt 6.4's += of such an expression compares the
// whole new length, not the appended part, with the free space at the end, so a
// buffer reserved to its size is reallocated once it is half full; the room is
// therefore twice the expected length.
void ReserveForAppends(QString& page, qsizetype expected);

// A line of a file as a message quotes it: in double quotes, its first 40
// characters with control characters shown as blanks, "..." when cut.
QString QuotedLine(const QString& line);

}  // namespace kalivo
