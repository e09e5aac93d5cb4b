#include "month/BackupImport.h"

#include "common/FileKind.h"
#include "common/FileLines.h"
#include "common/Text.h"

#include <utility>
#include <vector>

namespace kalivo {

namespace {

constexpr QLatin1StringView ExpectedLines{"118 (or 108 from version 2.5 and earlier)"};
constexpr QLatin1StringView ColorExpected{"a colour such as #FF0000"};

// The lines of the graphic's and the back-button image's sizes, which the
// boxes take as they were typed.
std::vector<NumberLine> SizeLines() {
    std::vector<NumberLine> sizes;
    const auto& layout = BackupLayout();
    for (int n = 1; n <= BackupLineCount; ++n) {
        const BackupLine& line = layout[static_cast<std::size_t>(n - 1)];
        if (line.value == BackupValue::Size) sizes.push_back({n, line.what});
    }
    return sizes;
}

// A file of 109 to 117 lines is a file of the current layout cut short, or an
// older one whose pre-text or post-text was written over several lines: text
// in a size line that it has tells the second.
QString BetweenLayoutsProblem(const QStringList& lines) {
    for (const NumberLine& size : SizeLines()) {
        if (size.n > lines.size() || IsNumberOrNothing(lines[size.n - 1])) continue;
        return NumberLineProblem(size, lines[size.n - 1]);
    }
    return QStringLiteral(
               "it has %1 lines where %2 are expected, so it may have been cut short, or it may be a file of "
               "version 2.5 or earlier with a value written over several lines.")
               .arg(lines.size())
               .arg(ExpectedLines) +
           (NonBlankLineAfter(lines, OldBackupLineCount) == 0 ? BlankLinesAdvice : QString());
}

// Why the lines are no backup file of either layout, or nothing.
QString CheckBackupLines(const QStringList& lines) {
    const qsizetype count = lines.size();
    if (count < OldBackupLineCount) return ShortFileProblem(count, ExpectedLines);
    // The colour boxes hold nothing but colours (the defaults, the colour
    // dialog's choices, the lines of an imported file, which pass this check),
    // and lines 6 to 9 repeat slots 0 and 32 trimmed, so every file Kalivo
    // writes passes it. Anything else, an empty line included, is what a value
    // written over two lines by an earlier version leaves there; in a file
    // longer than the layout, the message says so.
    const bool longer = count > BackupLineCount;
    const auto& layout = BackupLayout();
    for (int n = 1; n <= OldBackupLineCount; ++n) {
        const BackupValue value = layout[static_cast<std::size_t>(n - 1)].value;
        if (value != BackupValue::SlotColor && value != BackupValue::LabelColor) continue;
        if (!IsColorLine(lines[n - 1])) return LineProblem(n, ColorExpected, lines[n - 1], longer);
    }
    if (count == OldBackupLineCount || count == BackupLineCount) return QString();
    if (count < BackupLineCount) return BetweenLayoutsProblem(lines);
    return LongerFileProblem(lines, BackupLineCount, SizeLines());
}

}  // namespace

BackupReading ReadBackupLines(const QStringList& lines) {
    BackupReading reading;
    if (const QString problem = CheckBackupLines(lines); !problem.isEmpty()) {
        reading.problem = RefusalProblem(lines, FileKind::Backup, problem);
        return reading;
    }

    BackupFields f;
    f.oldLayout = lines.size() == OldBackupLineCount;
    const int last = f.oldLayout ? OldBackupLineCount : BackupLineCount;
    const auto& layout = BackupLayout();
    for (int n = 1; n <= last; ++n) {
        const QString& line = lines[n - 1];
        QString& field = BackupField(f, n);
        switch (layout[static_cast<std::size_t>(n - 1)].value) {
            case BackupValue::Text:
            case BackupValue::Size:
                field = decodeLineBreaks(trimBlanks(line));
                break;
            case BackupValue::DayText:
                field = decodeLineBreaks(line);
                break;
            case BackupValue::SlotColor:
                field = line;
                break;
            case BackupValue::LabelColor:
                field = trimBlanks(line);
                break;
        }
    }
    reading.fields = std::move(f);
    return reading;
}

}  // namespace kalivo
