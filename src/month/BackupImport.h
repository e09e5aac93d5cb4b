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
// and its editors: trimmed where the import trims, every value with its line
// breaks restored (decodeLineBreaks), the colour lines as they stand.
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

// Checks the whole file before anything is taken from it: 108 lines, or 118
// and more; every colour line 41 to 106 "#" and six hexadecimal digits, blanks
// around them allowed, since the colour boxes are written to the file as they
// stand. A file of 109 to 117 lines, or of more than 118 whose size lines (109,
// 110, 113, 114) are not empty or a number, is one whose values an earlier
// version wrote over several lines, so that every later value stands lower
// down; it is refused. Otherwise what follows line 118 is not read.
BackupReading ReadBackupLines(const QStringList& lines);

}  // namespace kalivo
