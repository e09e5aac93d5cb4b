#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;

namespace kalivo {

// The main menu: the hub from which every calendar window opens, and the one
// place the program ends.
class frmKalivo : public Form {
    Q_OBJECT

public:
    explicit frmKalivo(Program& program);

    void cmdHrHalf_Click();
    void cmdMonth_Click();
    void cmdQuarter_Click();
    void cmdYear_Click();
    void cmdFis_Click();
    void cmdAbout_Click();
    void cmdExit_Click();

    QLabel* lblMainTxt;
    QLabel* lblTextSub1;
    QLabel* lblTxtSub2;
    QPushButton* cmdHrHalf;
    QPushButton* cmdMonth;
    QPushButton* cmdQuarter;
    QPushButton* cmdYear;
    QPushButton* cmdFis;
    QPushButton* cmdAbout;
    QPushButton* cmdExit;

protected:
    void TitleBarClose() override { cmdExit_Click(); }
};

}  // namespace kalivo
