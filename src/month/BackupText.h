#pragma once

#include "month/MonthPage.h"

#include <QString>

namespace kalivo {

// The text of the month's backup file: 118 lines identified by their position,
// each ending with CR LF. Every value is written with encodeLineBreaks
// (common/Text.h), so a value holding a line break still takes one line; a
// value without one is written as it stands.
QString BackupText(const MonthPageInputs& in);

}  // namespace kalivo
