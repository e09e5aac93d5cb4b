#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringBuilder>
#include <QStringView>

namespace kalivo {

// A fixed text of the program that has a name is a constexpr QLatin1StringView
// of an ASCII literal. It needs no initialisation at run time, so code that
// runs before main (a static initialiser in another file) finds it in place,
// and it stands wherever a QString is taken, as it is: setText(Name),
// text == Name, arg(Name), page += Name, a % Name, a + Name.

// Every generated text ends its lines with carriage return and line feed.
inline constexpr QLatin1StringView CRLF{"\r\n"};

// One double-quote character, as the page templates write attribute values.
inline constexpr QLatin1StringView Q{"\""};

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
// characters, "..." when cut. What cannot be seen is named: a tab as "\t", a
// carriage return as "\r", other control characters, no-break and other
// special spaces, format characters and separators as "U+00A0" and the like,
// so the user sees why a line that looks right was refused.
QString QuotedLine(const QString& line);

// The backup and recurring-events files hold one value per line. A value is
// written with encodeLineBreaks so that it cannot end its line early: every
// character that the readers or Qt's editors take for a line end becomes a
// character reference, which a browser renders as the character itself:
//   CR "&#13;", LF "&#10;" (so CR LF "&#13;&#10;"), U+2028 "&#8232;",
//   U+2029 "&#8233;", U+FDD0 "&#64976;", U+FDD1 "&#64977;".
// In such a value a "&#" of its own is written "&#38;#", so that a reference
// the user typed keeps its form. A value without any of these characters is
// written exactly as it stands.
QString encodeLineBreaks(const QString& value);

// The inverse, for every value read from those files: a line that holds one of
// the line-break references has them and "&#38;" turned back; any other line
// is taken as it stands (a value without line breaks was written so). A value
// without line breaks that holds the literal text of a line-break reference
// therefore comes back with the line break itself, which is how a browser
// shows it anyway: the file cannot tell the two apart.
QString decodeLineBreaks(const QString& line);

}  // namespace kalivo
