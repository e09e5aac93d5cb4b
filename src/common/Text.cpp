#include "common/Text.h"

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
    return text.sliced(begin, end - begin);
}

void ReserveForAppends(QString& page, qsizetype expected) {
    page.reserve(page.size() + 2 * expected);
}

Decimal::Decimal(int number) {
    // Through unsigned arithmetic, so that the most negative int has a magnitude too.
    unsigned magnitude = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
    do {
        digits_[--start_] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0) digits_[--start_] = u'-';
}

QString QuotedLine(const QString& line) {
    constexpr qsizetype Shown = 40;
    QString shown = line.left(Shown);
    for (QChar& c : shown)
        if (c.unicode() < 0x20) c = u' ';
    if (line.size() > Shown) shown += QStringLiteral("...");
    return QStringLiteral("\"") + shown + QStringLiteral("\"");
}

}  // namespace kalivo
