#pragma once

#include "platform/Desktop.h"
#include "platform/Form.h"

class QPushButton;
class QTextEdit;

namespace kalivo {

// The help window: shows the help document and returns to the window that
// opened it, named by the caption of its back button.
class frmHelp : public Form {
    Q_OBJECT

public:
    explicit frmHelp(Program& program);

    void Form_Load() override;
    void cmdBack_Click();
    void cmdPrint_Click();
    void cmdExit_Click();

    QTextEdit* txtHelp;
    QPushButton* cmdBack;
    QPushButton* cmdPrint;
    QPushButton* cmdExit;

    CommonDialog CommonDialog7{QStringLiteral("CommonDialog7")};

    static QString DocumentName() { return QStringLiteral("hilfe.rtf"); }

protected:
    void TitleBarClose() override;
};

// Opens the help window for a caller: its back caption into frmHelp.cmdBack
// (the first access creates the window, which loads the document), the caller
// hidden unless it stays on the screen behind help, then help shown.
enum class CallerStays { No, Yes };
void ShowHelp(Form& caller, QLatin1StringView backCaption, CallerStays stays = CallerStays::No);

}  // namespace kalivo
