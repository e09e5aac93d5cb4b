#pragma once

#include "platform/Desktop.h"

namespace kalivo {

// The desktop of the running program: Qt's message boxes and dialogs, the
// system clipboard and the system date.
class QtDesktop final : public Desktop {
public:
    MsgResult MsgBox(const QString& prompt, MsgButtons buttons, MsgIcon icon, const QString& title) override;
    bool ShowOpen(CommonDialog& dialog) override;
    bool ShowSave(CommonDialog& dialog) override;
    bool ShowColor(CommonDialog& dialog) override;
    bool ShowSafeColor(CommonDialog& dialog) override;
    std::unique_ptr<QPrinter> ShowPrinter(CommonDialog& dialog) override;
    void ShowModal(Form& window, Form* owner) override;
    void SetClipboardText(const QString& text) override;
    QDate Today() override;
};

// The file the printer dialog proposes, in the working folder, when there is
// no printer and it prints to a file.
inline constexpr QLatin1StringView PrintFileName{"kalivo.pdf"};

// "HTML Files|*.htm|All Files|*.*" as Qt's "HTML Files (*.htm);;All Files (*)":
// the labels as they are, "*.*" as every file.
QString QtFileFilter(const QString& filter);

}  // namespace kalivo
