/*
 * Declares the About window, whose close box does the same as its OK button, so both lead back to
 * the main menu.
 */
#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;

namespace kalivo {

class frmAbout : public Form {
    Q_OBJECT

public:
    explicit frmAbout(Program& program);

    void cmdOK_Click();

    QLabel* Image1;
    QLabel* lblKalivo;
    QLabel* lblCal;
    QLabel* lblVer;
    QLabel* lblComment;
    QLabel* lblEmail;
    QLabel* lblWWW;
    QPushButton* cmdOK;

protected:
    void TitleBarClose() override { cmdOK_Click(); }
};

}  // namespace kalivo
