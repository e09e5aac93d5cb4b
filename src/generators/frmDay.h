#pragma once

#include "platform/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kalivo {

class LineBox;
class TextBox;

// The single-day window: the date as chosen, the hour format, the output mode,
// the title and the texts before and after the day's table. The texts of the
// time slots live in the event windows AddDayEvent and AddDayHHEvent.
class frmDay : public Form {
    Q_OBJECT

public:
    explicit frmDay(Program& program);

    void Form_Load() override;
    void cmdAddEvent_Click();
    void cmdCreate_Click();
    void cmdHelp_Click();
    void cmdExit_Click();
    void txtTitle_DblClick();
    void txtPre_DblClick();
    void txtPost_DblClick();

    QLabel* lblInst;
    QLabel* lblDay;
    QComboBox* cboDay;
    QComboBox* cboDayNum;
    QComboBox* cboMon;
    QLabel* lblYear;
    LineBox* txtYear;
    QGroupBox* frmFullHalf;
    QRadioButton* optFull;
    QRadioButton* optHalf;
    QGroupBox* frmHtml;
    QRadioButton* optHtml;
    QRadioButton* optCode;
    QPushButton* cmdAddEvent;
    QPushButton* cmdCreate;
    QPushButton* cmdHelp;
    QPushButton* cmdExit;
    QLabel* lblTitle;
    LineBox* txtTitle;
    QLabel* lblPre;
    TextBox* txtPre;
    QLabel* lblPost;
    TextBox* txtPost;

protected:
    void TitleBarClose() override { cmdExit_Click(); }
};

}  // namespace kalivo
