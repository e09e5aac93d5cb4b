#include "common/FileLines.h"

#include "common/DecimalNumber.h"
#include "common/Text.h"

namespace kalivo {

namespace {

// A line that holds nothing but blanks and tabs: what an editor leaves when it
// adds a line at the end of a file.
bool IsBlankLine(QStringView line) {
    for (const QChar c : line)
        if (c != u' ' && c != u'\t') return false;
    return true;
}

// A number of a file's lines as a message gives it: "1 line", "54 lines".
QString LineCountText(qsizetype count) {
    const QString noun = count == 1 ? QStringLiteral("line") : QStringLiteral("lines");
    return QStringLiteral("%1 %2").arg(count).arg(noun);
}

// Whether the number lines from `first` on hold numbers or nothing once moved
// `by` lines down, as far as the file goes.
bool NumbersMovedBy(const QStringList& lines, std::span<const NumberLine> numbers, std::size_t first,
                    qsizetype by) {
    for (std::size_t i = first; i < numbers.size(); ++i) {
        const qsizetype n = numbers[i].n + by;
        if (n <= lines.size() && !IsNumberOrNothing(lines[n - 1])) return false;
    }
    return true;
}

}  // namespace

qsizetype NonBlankLineAfter(const QStringList& lines, qsizetype last) {
    for (qsizetype n = last + 1; n <= lines.size(); ++n)
        if (!IsBlankLine(lines[n - 1])) return n;
    return 0;
}

bool IsNumberOrNothing(QStringView value) {
    return trimBlanksView(value).isEmpty() || NumberText(value).has_value();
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

QString NumberLineProblem(const NumberLine& number, const QString& line) {
    return LineProblem(number.n, number.what + QStringLiteral(" (a number or nothing)"), line, true);
}

QString LongerFileProblem(const QStringList& lines, qsizetype layout, std::span<const NumberLine> numbers) {
    const qsizetype stray = NonBlankLineAfter(lines, layout);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const NumberLine& number = numbers[i];
        const QString& line = lines[number.n - 1];
        if (IsNumberOrNothing(line)) continue;
        const QString problem = NumberLineProblem(number, line);
        if (stray == 0) return problem + BlankLinesAdvice;
        // A text the user typed into the box stays where it is when lines
        // are added after the layout; a value that moved takes the later
        // number lines down with it.
        for (qsizetype by = 1; by <= lines.size() - layout; ++by)
            if (NumbersMovedBy(lines, numbers, i, by)) return problem;
        break;
    }
    return stray != 0 ? LongFileProblem(lines, layout, stray) : QString();
}

}  // namespace kalivo
