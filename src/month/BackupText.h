#pragma once

#include "month/MonthPage.h"

#include <QString>

namespace kalivo {

// The text of the month's backup file: 118 lines identified by their position,
// each ending with CR LF. Every value is written with encodeLineBreaks, so a
// value holding a line break still takes one line; a value without one is
// written as it stands.
QString BackupText(const MonthPageInputs& in);

// CR becomes "&#13;" and LF "&#10;" (CR LF thus "&#13;&#10;"), which a browser
// renders as the line break itself.
QString encodeLineBreaks(const QString& value);

// The inverse for the import: "&#13;" becomes CR and "&#10;" LF.
QString decodeLineBreaks(const QString& line);

}  // namespace kalivo
