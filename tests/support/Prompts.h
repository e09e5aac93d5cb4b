#pragma once

#include "support/ScriptedDesktop.h"

#include <QString>

namespace kalivo::testing {

// The program's own prompts that flows through several windows meet, written
// out as the user reads them.

// The output window's Save after a month page, before the first dialog.
inline const QString MonthSaveNotice = QStringLiteral(
    "Please note that any changes manually made to the calendar in this screen WILL NOT be saved to the "
    "backup file!  Please make any changes you wish to be saved on the previous screens.");

// "Import Backup File", before its open dialog.
inline const QString BackupImportNotice = QStringLiteral(
    "There is no need to re-add any recurring events to the backup file as they are already present.");

// The offer at the end of a backup import, answered.
inline void expectRecurOffer(ScriptedDesktop& desktop, MsgResult answer) {
    desktop.expectMessage(QStringLiteral("Would you like to import a recurring events file also?"),
                          MsgIcon::None, MsgButtons::YesNo, answer,
                          QStringLiteral("Import Recurring events?"));
}

}  // namespace kalivo::testing
