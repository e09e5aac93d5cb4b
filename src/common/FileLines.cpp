#include "common/FileLines.h"

#include "common/DecimalNumber.h"
#include "common/Text.h"

namespace kalivo {

bool IsBlankLine(QStringView line) {
    for (const QChar c : line)
        if (c != u' ' && c != u'\t') return false;
    return true;
}

qsizetype NonBlankLineAfter(const QStringList& lines, qsizetype last) {
    for (qsizetype n = last + 1; n <= lines.size(); ++n)
        if (!IsBlankLine(lines[n - 1])) return n;
    return 0;
}

bool IsNumberOrNothing(QStringView value) {
    return trimBlanksView(value).isEmpty() || LeadingNumber(value).has_value();
}

QString LineCountText(qsizetype count) {
    const QString noun = count == 1 ? QStringLiteral("line") : QStringLiteral("lines");
    return QStringLiteral("%1 %2").arg(count).arg(noun);
}

QString ShortFileProblem(qsizetype count, const QString& expected) {
    if (count == 0) return QStringLiteral("it is empty.");
    return QStringLiteral("it has %1 where %2 are expected, so it may have been cut short.")
        .arg(LineCountText(count), expected);
}

QString LongFileProblem(const QStringList& lines, qsizetype expected, qsizetype nonBlank) {
    return QStringLiteral("it has %1 where %2 are expected, and line %3 holds %4: ")
               .arg(LineCountText(lines.size()))
               .arg(expected)
               .arg(nonBlank)
               .arg(QuotedLine(lines[nonBlank - 1])) +
           SpilledValueProblem;
}

QString LineProblem(qsizetype n, const QString& expected, const QString& line, bool shifted) {
    return QStringLiteral("line %1 should hold %2, but holds %3").arg(n).arg(expected, QuotedLine(line)) +
           (shifted ? QStringLiteral(": ") + SpilledValueProblem : QStringLiteral("."));
}

}  // namespace kalivo
