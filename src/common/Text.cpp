#include "common/Text.h"

namespace kalivo {

QString trimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ') ++begin;
    while (end > begin && text.at(end - 1) == u' ') --end;
    return text.mid(begin, end - begin);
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
