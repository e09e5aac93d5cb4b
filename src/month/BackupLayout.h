#pragma once

#include "common/ColorSlot.h"
#include "common/LinkFooter.h"

#include <QString>

#include <array>

namespace kalivo {

// Lines of a backup file of the current layout, and of the layout written by
// version 2.5 and earlier, which ends after the post-text.
inline constexpr int BackupLineCount = 118;
inline constexpr int OldBackupLineCount = 108;

// The values of a backup file: what Save writes (BackupText) and what the
// import writes into the month window and its editors (ReadBackupLines):
// trimmed where the import trims, every value that can hold text with its line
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

    friend bool operator==(const BackupFields&, const BackupFields&) = default;
};

// How a line's value is read back.
enum class BackupValue {
    Text,        // trimmed of blanks, its line breaks restored
    DayText,     // its line breaks restored, blanks kept as the day box held them
    SlotColor,   // a colour of the colour window's slots, taken as it stands
    LabelColor,  // a colour of a slot label, trimmed
    Size,        // as Text; a number or nothing where Kalivo wrote it (the boxes take any text)
};

// One line of the layout: how it is read, its field of the record, the box
// that shows the value (its object name: "Text12" for day 12, "txtClr(3)" for
// slot 3's font colour, "Label2" for a colour of that slot label) and, for a
// size, what it is in a message ("the graphic's width").
struct BackupLine {
    BackupValue value;
    QString& (*field)(BackupFields&, int index);
    int index;  // into the field's array, for the day texts and the colours
    QString box;
    QString what;
};

// The layout, line n at index n - 1: the one table of which line holds which
// field, for the writer, the reader and their tests.
const std::array<BackupLine, BackupLineCount>& BackupLayout();

// The field of line n (1 to 118) of the record.
QString& BackupField(BackupFields& fields, int n);
const QString& BackupField(const BackupFields& fields, int n);

}  // namespace kalivo
