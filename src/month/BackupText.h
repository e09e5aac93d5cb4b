#pragma once

#include "month/BackupLayout.h"
#include "month/MonthPage.h"

#include <QString>

namespace kalivo {

// The values the month's backup file holds for these inputs, as the file's
// lines write them (before encodeLineBreaks): the texts trimmed, the title,
// pre-text and post-text with their style tags, the day texts as the page
// uses them, the slot labels' colours as the page falls back to them, the
// colour boxes as they stand.
BackupFields BackupValues(const MonthPageInputs& in);

// The text of the month's backup file: 118 lines identified by their position
// (BackupLayout), each ending with CR LF. Every value is written with
// encodeLineBreaks (common/Text.h), so a value holding a line break still
// takes one line; a value without one is written as it stands.
QString BackupText(const MonthPageInputs& in);

}  // namespace kalivo
