#pragma once

#include "month/BackupLayout.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kalivo {

// The outcome of checking a backup file's lines: the fields, or why the lines
// are no backup file (a sentence that completes "The file ... is not a Kalivo
// backup file: ").
struct BackupReading {
    std::optional<BackupFields> fields;
    QString problem;
};

// Checks the whole file before anything is taken from it. A file of the
// current layout has 118 lines, one of version 2.5 and earlier 108; in a file
// of exactly that many lines every box may hold any text. Lines 6 to 9 and 41
// to 106 must be colours, "#" and six hexadecimal digits, blanks around them
// allowed, since the colour boxes are written as they stand and hold nothing
// else. Kalivo never writes more lines than its layout, so a file with more,
// even blank ones, is an earlier version's file whose value written over
// several lines moved the later ones down, unless an editor added them: a
// file of 109 to 117 lines is refused as cut short or so shifted, and one of
// more than 118 is read only when every line after the 118th is blank and
// its size lines hold numbers or nothing (LongerFileProblem). A file of
// another kind is named as what it is (FileKind).
BackupReading ReadBackupLines(const QStringList& lines);

}  // namespace kalivo
