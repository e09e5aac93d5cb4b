#pragma once

#include "month_editors/RecurFile.h"
#include "platform/Desktop.h"
#include "platform/Form.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kalivo {

class TextBox;

// The recurring-events window: one daily, three weekly and five monthly
// events, placed on the month named in the month window and joined to the day
// boxes; its settings are saved to and imported from a file of their own.
// Only ever hidden, so the settings last for the run.
class frmRecur : public Form {
    Q_OBJECT

public:
    explicit frmRecur(Program& program);

    void cmdImport_Click();
    void FindMonth();
    void PopulateEvents();
    void DoMonth();
    void DoWeek();
    void cmdApply_Click();
    void cmdCancel_Click();
    void cmdClear_Click();
    void cmdSave_Click();

    // The settings as the controls hold them, and written back into them.
    RecurSettings Settings() const;
    void setSettings(const RecurSettings& settings);

    // Set by FindMonth for the month being applied.
    int FirstDay = 0;
    int MonthDays = 0;

    QCheckBox* chkDay;
    QLineEdit* txtRecDay;
    QGroupBox* frmWk;
    QTabWidget* tabRW;
    std::array<QGroupBox*, 3> frmWkN;  // frmWk1, frmWk2, frmWk3
    // RD1, RD2, RD3: the weekday buttons "Sun" .. "Sat" of each weekly event.
    std::array<std::array<QRadioButton*, 7>, 3> RD;
    std::array<QButtonGroup*, 3> RDGroup;
    std::array<QGroupBox*, 3> frmWeeks;  // frmWk1Event, Frame2, Frame3
    // chkR11 .. chkR15, chkR21 .. chkR25, chkR31 .. chkR35.
    std::array<std::array<QCheckBox*, 5>, 3> chkR;
    std::array<QCheckBox*, 3> chkRAll;  // chkR1All, chkR2All, chkR3All
    std::array<QLineEdit*, 3> txtWkR1;  // txtWk1R1, txtWk2R1, txtWk3R1
    QGroupBox* frmRM;
    QTabWidget* tabRM;
    std::array<QLabel*, 5> lblDate;
    std::array<QComboBox*, 5> cboRME;  // cboRME1 .. cboRME5
    std::array<QLineEdit*, 5> txtREM;  // txtREM1 .. txtREM5
    QPushButton* cmdImport;
    QPushButton* cmdClear;
    QPushButton* cmdApply;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    TextBox* txtRecur;  // the file's text before it is saved, never shown

    CommonDialog ComDlg15{QStringLiteral("ComDlg15")};
    CommonDialog ComDlg16{QStringLiteral("ComDlg16")};

protected:
    void TitleBarClose() override { cmdCancel_Click(); }

private:
    void selectWeekday(int event, int weekday);
};

}  // namespace kalivo
