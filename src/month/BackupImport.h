#pragma once

#include "common/ColorSlot.h"
#include "common/LinkFooter.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kalivo {

// Lines of a backup file of the current layout, and of the layout written by
// version 2.5 and earlier, which ends after the post-text.
inline constexpr int BackupLineCount = 118;
inline constexpr int OldBackupLineCount = 108;

// The values of a backup file as the import writes them into the month window
// and its editors: trimmed where the import trims, every value that can hold
// text with its line breaks restored (decodeLineBreaks), the colour lines as
// they stand.
struct BackupFields {
    QString cboMonth;
    QString txtYear;
    QString txtTitle;
    QString txtBckGrnd;
    QString txtGraphic;
    // Lines 6 to 9, which only the colour window's two slot labels show.
    QString numericBack;
    QString numericFont;
    QString headingBack;
    QString headingFont;
    std::array<QString, 31> dayTexts;  // dayTexts[d - 1] is day d
    std::array<QString, ColorSlotCount> fontColors;
    std::array<QString, ColorSlotCount> backColors;
    QString txtPre;
    QString txtPost;
    // Only a file of the current layout holds the graphic size and the footer.
    bool oldLayout = false;
    QString txtGrWd;
    QString txtGrHt;
    LinkFooter footer;
};

// The outcome of checking a backup file's lines: the fields, or why the lines
// are no backup file (a sentence that completes "The file ... is not a Kalivo
// backup file: ").
struct BackupReading {
    std::optional<BackupFields> fields;
    QString problem;
};

// Checks the whole file before anything is taken from it. A file of the
// current layout has 118 lines, one of version 2.5 and earlier 108; blank
// lines after them are not read, and the values of lines 109 to 118 of a file
// that has them count even when blank. Lines 6 to 9 and 41 to 106 must be
// colours, "#" and six hexadecimal digits, blanks around them allowed, since
// the colour boxes are written as they stand and hold nothing else. Refused:
// a file of fewer than 108 lines, or of 109 to 117 with a line after the 108th
// that is not blank (cut short, or an older file whose pre-text or post-text
// was written over several lines), and a file with a line after the 118th that
// is not blank, which Kalivo never writes: an earlier version wrote a value
// over several lines and so moved every later value down. The problem names a
// UTF-16 file, or a recurring-events file chosen instead, as what it is.
BackupReading ReadBackupLines(const QStringList& lines);

// Whether the lines are those of a backup file that ReadBackupLines takes.
bool IsBackupFile(const QStringList& lines);

}  // namespace kalivo
