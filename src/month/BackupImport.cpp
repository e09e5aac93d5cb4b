#include "month/BackupImport.h"

#include "common/HexColor.h"
#include "common/Text.h"

#include <utility>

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

// The graphic's size and the back-button image's size as the boxes hold them
// when a page is made: nothing, or a number of pixels (a percentage allowed).
bool IsSizeLine(const QString& line) {
    const QString size = trimBlanks(line);
    qsizetype digits = 0;
    while (digits < size.size() && size.at(digits) >= u'0' && size.at(digits) <= u'9') ++digits;
    if (size.isEmpty()) return true;
    return digits > 0 && (digits == size.size() || (digits + 1 == size.size() && size.at(digits) == u'%'));
}

}  // namespace

BackupReading ReadBackupLines(const QStringList& lines) {
    BackupReading reading;
    const qsizetype count = lines.size();
    const QString countText = QStringLiteral("it has %1, not %2 (or %3 from version 2.5 and earlier)")
                                  .arg(LineCountText(count))
                                  .arg(BackupLineCount)
                                  .arg(OldBackupLineCount);
    if (count < OldBackupLineCount) {
        reading.problem = countText + QStringLiteral(".");
        return reading;
    }
    // An older file whose pre-text or post-text an earlier version wrote over
    // several lines ends after line 108 all the same.
    if (count > OldBackupLineCount && count < BackupLineCount) {
        reading.problem = countText + QStringLiteral(": ") + SpilledValueProblem;
        return reading;
    }
    // Beyond line 118 come lines added after the end, which are not read, or
    // the rest of a value that an earlier version wrote over several lines,
    // which moved every later value down.
    const QString afterProblem =
        count > BackupLineCount ? QStringLiteral(": ") + SpilledValueProblem : QStringLiteral(".");
    // Line n of the file, counted from 1 as the layout numbers them.
    const auto line = [&lines](int n) -> const QString& { return lines[n - 1]; };
    for (int n = FirstFontLine; n < FirstBackLine + ColorSlotCount; ++n) {
        if (!IsColorLine(line(n))) {
            reading.problem = QStringLiteral("line %1 should hold a colour such as #FF0000, but holds %2")
                                  .arg(n)
                                  .arg(QuotedLine(line(n))) +
                              afterProblem;
            return reading;
        }
    }
    if (count > BackupLineCount) {
        const std::pair<int, const char*> sizes[] = {{109, "the graphic's width"},
                                                     {110, "the graphic's height"},
                                                     {113, "the back-button image's height"},
                                                     {114, "the back-button image's width"}};
        for (const auto& [n, what] : sizes) {
            if (IsSizeLine(line(n))) continue;
            reading.problem = QStringLiteral("line %1 should hold %2 (a number or nothing), but holds %3")
                                  .arg(n)
                                  .arg(QString::fromLatin1(what), QuotedLine(line(n))) +
                              afterProblem;
            return reading;
        }
    }

    // Every value is taken with its line breaks restored; the colour lines
    // are colours and hold none.
    const auto value = [&line](int n) { return decodeLineBreaks(trimBlanks(line(n))); };
    BackupFields f;
    f.cboMonth = value(1);
    f.txtYear = value(2);
    f.txtTitle = value(3);
    f.txtBckGrnd = value(4);
    f.txtGraphic = value(5);
    f.numericBack = value(6);
    f.numericFont = value(7);
    f.headingBack = value(8);
    f.headingFont = value(9);
    for (int d = 1; d <= 31; ++d)
        f.dayTexts[static_cast<std::size_t>(d - 1)] = decodeLineBreaks(line(FirstDayLine - 1 + d));
    for (int i = 0; i < ColorSlotCount; ++i) {
        f.fontColors[static_cast<std::size_t>(i)] = line(FirstFontLine + i);
        f.backColors[static_cast<std::size_t>(i)] = line(FirstBackLine + i);
    }
    f.txtPre = value(107);
    f.txtPost = value(108);
    f.oldLayout = count == OldBackupLineCount;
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
