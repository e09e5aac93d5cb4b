#include "month/BackupImport.h"

#include "common/HexColor.h"
#include "common/Text.h"
#include "month/BackupText.h"

namespace kalivo {

namespace {

constexpr int FirstDayLine = 10;
constexpr int FirstFontLine = 41;
constexpr int FirstBackLine = 74;

// A colour line holds "#" and six hexadecimal digits, blanks around them
// allowed. Anything else, an empty line included, is what a value written over
// two lines by an earlier version leaves there, and would put every later value
// into the wrong field.
bool IsColorLine(const QString& line) {
    const QString color = trimBlanks(line);
    return color.size() == 7 && color.at(0) == u'#' && HexColorValue(color).has_value();
}

}  // namespace

BackupReading ReadBackupLines(const QStringList& lines) {
    BackupReading reading;
    const qsizetype count = lines.size();
    if (count != OldBackupLineCount && count < BackupLineCount) {
        reading.problem = QStringLiteral("it has %1 lines, not %2 (or %3 from version 2.5 and earlier).")
                              .arg(count)
                              .arg(BackupLineCount)
                              .arg(OldBackupLineCount);
        return reading;
    }
    // Line n of the file, counted from 1 as the layout numbers them.
    const auto line = [&lines](int n) -> const QString& { return lines[n - 1]; };
    for (int n = FirstFontLine; n < FirstBackLine + ColorSlotCount; ++n) {
        if (!IsColorLine(line(n))) {
            reading.problem = QStringLiteral("line %1 should hold a colour such as #FF0000, but holds %2.")
                                  .arg(n)
                                  .arg(QuotedLine(line(n)));
            return reading;
        }
    }

    BackupFields f;
    f.cboMonth = trimBlanks(line(1));
    f.txtYear = trimBlanks(line(2));
    f.txtTitle = trimBlanks(line(3));
    f.txtBckGrnd = trimBlanks(line(4));
    f.txtGraphic = trimBlanks(line(5));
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
    f.txtPre = decodeLineBreaks(trimBlanks(line(107)));
    f.txtPost = decodeLineBreaks(trimBlanks(line(108)));
    f.oldLayout = count == OldBackupLineCount;
    if (!f.oldLayout) {
        f.txtGrWd = trimBlanks(line(109));
        f.txtGrHt = trimBlanks(line(110));
        f.footer.txtURL = trimBlanks(line(111));
        f.footer.txtBB = trimBlanks(line(112));
        // The back-button image's size is stored height first.
        f.footer.txtBBHT = trimBlanks(line(113));
        f.footer.txtBBWd = trimBlanks(line(114));
        f.footer.txtII = trimBlanks(line(115));
        f.footer.txtPhone = trimBlanks(line(116));
        f.footer.txtEMail = trimBlanks(line(117));
        f.footer.txtFrame = trimBlanks(line(118));
    }
    reading.fields = std::move(f);
    return reading;
}

}  // namespace kalivo
