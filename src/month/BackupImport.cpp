#include "month/BackupImport.h"

#include "common/FileLines.h"
#include "common/HexColor.h"
#include "common/Text.h"
#include "month_editors/RecurFile.h"
#include "platform/TextFile.h"

#include <utility>

namespace kalivo {

namespace {

constexpr int FirstDayLine = 10;
constexpr int FirstFontLine = 41;
constexpr int FirstBackLine = 74;
const QString ExpectedLines = QStringLiteral("118 (or 108 from version 2.5 and earlier)");
const QString ColorExpected = QStringLiteral("a colour such as #FF0000");

// A colour line holds "#" and six hexadecimal digits, blanks around them
// allowed. The colour boxes hold nothing else (the defaults, the colour
// dialog's choices, the lines of an imported file, which pass this check), and
// lines 6 to 9 repeat slots 0 and 32 trimmed, so every file Kalivo writes
// passes it. Anything else, an empty line included, is what a value written
// over two lines by an earlier version leaves there.
bool IsColorLine(const QString& line) {
    const QString color = trimBlanks(line);
    return color.size() == 7 && color.at(0) == u'#' && HexColorValue(color).has_value();
}

// The lines whose values the boxes take as they were typed, for the graphic's
// size and the back-button image's size: anything may stand there, so they
// only show where a value moved (IsNumberOrNothing).
struct SizeLine {
    int n;
    const char* what;
};
constexpr SizeLine SizeLines[] = {{109, "the graphic's width"},
                                  {110, "the graphic's height"},
                                  {113, "the back-button image's height"},
                                  {114, "the back-button image's width"}};

// The first size line present that holds a text where a number stands.
QString MovedSizeProblem(const QStringList& lines, bool shifted) {
    for (const SizeLine& size : SizeLines) {
        if (size.n > lines.size() || IsNumberOrNothing(lines[size.n - 1])) continue;
        return LineProblem(size.n, QString::fromLatin1(size.what) + QStringLiteral(" (a number or nothing)"),
                           lines[size.n - 1], shifted);
    }
    return QString();
}

// The layout the lines have (a file of 108 lines, blank lines after them
// allowed, is of the older one), or why they are no backup file.
struct Layout {
    bool old = false;
    QString problem;
};

Layout CheckBackupLines(const QStringList& lines) {
    Layout layout;
    const qsizetype count = lines.size();
    if (count < OldBackupLineCount) {
        layout.problem = ShortFileProblem(count, ExpectedLines);
        return layout;
    }
    // Lines after the layout's last that are not blank are the rest of a
    // value written over several lines; blank lines inside the layout are
    // values and count.
    const qsizetype afterOld = NonBlankLineAfter(lines, OldBackupLineCount);
    const qsizetype afterCurrent = count >= BackupLineCount ? NonBlankLineAfter(lines, BackupLineCount) : 0;
    layout.old = count < BackupLineCount && afterOld == 0;
    const bool cut = count < BackupLineCount && !layout.old;
    const bool shifted = afterCurrent != 0;

    // A colour line out of place in a file longer than the layout points at
    // values that moved down.
    const bool longer = count > BackupLineCount;
    for (int n = 6; n <= 9; ++n) {
        if (IsColorLine(lines[n - 1])) continue;
        layout.problem = LineProblem(n, ColorExpected, lines[n - 1], longer);
        return layout;
    }
    for (int n = FirstFontLine; n < FirstBackLine + ColorSlotCount; ++n) {
        if (IsColorLine(lines[n - 1])) continue;
        layout.problem = LineProblem(n, ColorExpected, lines[n - 1], longer);
        return layout;
    }
    // A file of 109 to 117 lines is a file of the current layout cut short,
    // or an older one whose pre-text or post-text was written over several
    // lines; text in its size lines tells the second.
    if (cut) {
        layout.problem = MovedSizeProblem(lines, true);
        if (layout.problem.isEmpty()) layout.problem = ShortFileProblem(count, ExpectedLines);
        return layout;
    }
    if (shifted) {
        layout.problem = MovedSizeProblem(lines, true);
        if (layout.problem.isEmpty()) layout.problem = LongFileProblem(lines, BackupLineCount, afterCurrent);
    }
    return layout;
}

}  // namespace

bool IsBackupFile(const QStringList& lines) {
    return CheckBackupLines(lines).problem.isEmpty();
}

BackupReading ReadBackupLines(const QStringList& lines) {
    BackupReading reading;
    const Layout layout = CheckBackupLines(lines);
    if (!layout.problem.isEmpty()) {
        if (LooksLikeUtf16(lines))
            reading.problem = Utf16Problem;
        else if (IsRecurFile(lines))
            reading.problem = QStringLiteral(
                "it is a Kalivo recurring events file, which the recurring events window imports.");
        else
            reading.problem = layout.problem;
        return reading;
    }

    // Line n of the file, counted from 1 as the layout numbers them.
    const auto line = [&lines](int n) -> const QString& { return lines[n - 1]; };
    // Every value that can hold text is taken with its line breaks restored;
    // the colour lines are colours and hold none.
    const auto value = [&line](int n) { return decodeLineBreaks(trimBlanks(line(n))); };
    BackupFields f;
    f.cboMonth = value(1);
    f.txtYear = value(2);
    f.txtTitle = value(3);
    f.txtBckGrnd = value(4);
    f.txtGraphic = value(5);
    f.numericBack = trimBlanks(line(6));
    f.numericFont = trimBlanks(line(7));
    f.headingBack = trimBlanks(line(8));
    f.headingFont = trimBlanks(line(9));
    for (int d = 1; d <= 31; ++d)
        f.dayTexts[static_cast<std::size_t>(d - 1)] = decodeLineBreaks(line(FirstDayLine - 1 + d));
    for (int i = 0; i < ColorSlotCount; ++i) {
        f.fontColors[static_cast<std::size_t>(i)] = line(FirstFontLine + i);
        f.backColors[static_cast<std::size_t>(i)] = line(FirstBackLine + i);
    }
    f.txtPre = value(107);
    f.txtPost = value(108);
    f.oldLayout = layout.old;
    if (!f.oldLayout) {
        f.txtGrWd = value(109);
        f.txtGrHt = value(110);
        f.footer.txtURL = value(111);
        f.footer.txtBB = value(112);
        // The back-button image's size is stored height first.
        f.footer.txtBBHT = value(113);
        f.footer.txtBBWd = value(114);
        f.footer.txtII = value(115);
        f.footer.txtPhone = value(116);
        f.footer.txtEMail = value(117);
        f.footer.txtFrame = value(118);
    }
    reading.fields = std::move(f);
    return reading;
}

}  // namespace kalivo
