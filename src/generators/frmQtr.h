#pragma once

#include "common/BorderPreset.h"
#include "common/OutputMode.h"
#include "platform/Form.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kalivo {

class LineBox;

// The quarter window: one quarter, or any set of quarters, of a year. Unlike the
// year windows it only hides itself when it creates its page or exits, so its
// entries last until an exit of the output or help window unloads it.
class frmQtr : public Form {
    Q_OBJECT

public:
    explicit frmQtr(Program& program);

    void Form_Load() override;
    void optSQ1_Click();
    void optSQ2_Click();
    void optSQ3_Click();
    void optSQ4_Click();
    void optMQ1_Click();
    void optMQ2_Click();
    void optMQ3_Click();
    void optMQ4_Click();
    void cmdClear_Click();
    void cmdCreate_Click();
    void cmdHelp_Click();
    void cmdExit_Click();

    BorderPreset Border() const;
    OutputMode Mode() const;

    QLabel* lblTitle;
    LineBox* txtTitle;
    QLabel* lblYear;
    LineBox* txtYear;
    // The "Single Quarter" frame; its objectName is "frmQtr", like the window's,
    // but C++ cannot give a member the name of its class.
    QGroupBox* fraQtr;
    QRadioButton* optSQ1;
    QRadioButton* optSQ2;
    QRadioButton* optSQ3;
    QRadioButton* optSQ4;
    QLabel* lblMultiQtr;
    QCheckBox* optMQ1;
    QCheckBox* optMQ2;
    QCheckBox* optMQ3;
    QCheckBox* optMQ4;
    QGroupBox* frmHtml;
    QRadioButton* optHtml;
    QRadioButton* optCode;
    QGroupBox* frmBorder;
    QRadioButton* optThin;
    QRadioButton* optMed;
    QRadioButton* optThick;
    QPushButton* cmdClear;
    QPushButton* cmdCreate;
    QPushButton* cmdHelp;
    QPushButton* cmdExit;

protected:
    void TitleBarClose() override { cmdExit_Click(); }

private:
    std::array<QRadioButton*, 4> singles() const { return {optSQ1, optSQ2, optSQ3, optSQ4}; }
    std::array<QCheckBox*, 4> multiples() const { return {optMQ1, optMQ2, optMQ3, optMQ4}; }
    void SingleQuarterClicked(QRadioButton* option);
    void MultipleQuarterClicked(QCheckBox* box);
    void TurnOffSingles();
    void UntickMultiples();
};

}  // namespace kalivo
