/*
 * Holds the text rules that files and messages share: trimming blanks, turning an int into digits,
 * quoting a line, and keeping a value on one line of a file. encodeLineBreaks and decodeLineBreaks
 * work from one table of references, so a character added there is both written and read back.
 * Nothing here keeps state between calls.
 */
#include "common/Text.h"

#include <QStringView>

namespace kalivo {

QString trimBlanks(const QString& text) {
    const QStringView trimmed = trimBlanksView(text);
    // A text without blanks at its ends is shared, not copied.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QStringView trimBlanksView(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ') ++begin;
    while (end > begin && text.at(end - 1) == u' ') --end;
    // For a text of blanks alone the first loop has moved begin up to end, so the result is empty.
    // The view points into the caller's text and must not outlive it.
    return text.sliced(begin, end - begin);
}

// The room comes on top of what the page already holds: a page of 100 characters with 50 expected
// reserves 200.
void ReserveForAppends(QString& page, qsizetype expected) {
    page.reserve(page.size() + 2 * expected);
}

Decimal::Decimal(int number) {
    // Through unsigned arithmetic, so that the most negative int has a magnitude too.
    unsigned magnitude = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
    // The digits are written from the back of the array, the last one first: -120 stores 0, 2, 1
    // and then the sign, which leaves start_ at 7 and a view of four characters. The test stands
    // at the end of the loop so that 0 still gives one digit.
    do {
        digits_[--start_] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0) digits_[--start_] = u'-';
}

namespace {

// Characters a reader could mistake for the end of a file's line and what
// stands for them in a value.
struct Reference {
    char16_t character;
    QStringView text;
};
constexpr Reference LineBreakReferences[] = {
    {u'\r', u"&#13;"},       {u'\n', u"&#10;"},        {u'\u2028', u"&#8232;"},
    {u'\u2029', u"&#8233;"}, {u'\uFDD0', u"&#64976;"}, {u'\uFDD1', u"&#64977;"},
};
// Kept out of the table because "&#38;" alone does not mark a line as encoded; decodeLineBreaks
// turns it back only in a line that also holds a reference from the table.
constexpr Reference Ampersand = {u'&', u"&#38;"};

const Reference* LineBreakReference(QChar c) {
    for (const Reference& reference : LineBreakReferences)
        if (c == reference.character) return &reference;
    return nullptr;
}

// Whether a quoted line should name the character rather than show it: it
// cannot be seen, or looks like a blank that is none.
bool Unseen(char32_t c) {
    // The ordinary blank is itself a Separator_Space, so it has to be let through before the
    // categories are tested.
    if (c == U' ') return false;
    if (QChar::isNonCharacter(c)) return true;
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        // QuotedLine joins a valid pair before it asks, so only a half without its partner arrives
        // here as a surrogate.
        case QChar::Other_Surrogate:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

// Whether the text holds a character that encodeLineBreaks writes as a reference.
bool holdsLineBreak(const QString& text) {
    for (const QChar c : text)
        if (LineBreakReference(c)) return true;
    return false;
}

}  // namespace

QString QuotedLine(const QString& line) {
    constexpr qsizetype Shown = 40;
    qsizetype cut = std::min(line.size(), Shown);
    // A character outside the first plane stays whole.
    if (cut < line.size() && line.at(cut - 1).isHighSurrogate() && line.at(cut).isLowSurrogate()) ++cut;
    QString shown;
    // The escapes lengthen the shown text but not the count: the limit applies to the characters
    // of the line, so 40 tabs are all shown, as 80 characters.
    for (qsizetype i = 0; i < cut; ++i) {
        char32_t c = line.at(i).unicode();
        qsizetype width = 1;
        if (line.at(i).isHighSurrogate() && i + 1 < cut && line.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(line.at(i), line.at(i + 1));
            width = 2;
        }
        if (c == U'\t')
            shown += QStringLiteral("\\t");
        else if (c == U'\r')
            shown += QStringLiteral("\\r");
        else if (c == U'\n')
            shown += QStringLiteral("\\n");
        else if (Unseen(c))
            shown += QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += QStringView(line).mid(i, width);
        // The loop adds one itself; this skips the second half of a pair.
        i += width - 1;
    }
    if (line.size() > cut) shown += QStringLiteral("...");
    return QStringLiteral("\"") + shown + QStringLiteral("\"");
}

QString encodeLineBreaks(const QString& value) {
    if (!holdsLineBreak(value)) return value;
    QString result;
    result.reserve(value.size() + 16);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A typed "&#13;" followed by a line feed becomes "&#38;#13;&#10;". Without the escaped
        // ampersand, decoding would turn the typed text into a carriage return.
        if (const Reference* reference = LineBreakReference(c))
            result += reference->text;
        else if (c == u'&' && i + 1 < value.size() && value.at(i + 1) == u'#')
            result += Ampersand.text;
        else
            result += c;
    }
    return result;
}

QString decodeLineBreaks(const QString& line) {
    bool encoded = false;
    for (const Reference& reference : LineBreakReferences) encoded = encoded || line.contains(reference.text);
    if (!encoded) return line;
    QString result;
    result.reserve(line.size());
    const QStringView view(line);
    // One pass from left to right, and what has been decoded is not looked at again: "&#38;#13;"
    // gives "&" and then the plain text "#13;", not a carriage return.
    for (qsizetype i = 0; i < view.size();) {
        const Reference* found = nullptr;
        if (view.at(i) == u'&') {
            const QStringView rest = view.sliced(i);
            for (const Reference& reference : LineBreakReferences)
                if (rest.startsWith(reference.text)) found = &reference;
            if (!found && rest.startsWith(Ampersand.text)) found = &Ampersand;
        }
        if (found) {
            result += QChar(found->character);
            i += found->text.size();
        } else {
            result += view.at(i);
            ++i;
        }
    }
    return result;
}

}  // namespace kalivo
