#pragma once

#include "platform/Form.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kalivo {

// The resize dialog of the back-button image, shown modally over the footer
// window; only hidden, so the option chosen stays for the next opening.
class frmResize : public Form {
    Q_OBJECT

public:
    explicit frmResize(Program& program);

    void cmdOK_Click();
    // The caption of the selected option, empty when none is selected.
    QString SelectedCaption() const;

    QLabel* Label1;
    QGroupBox* Frame1;
    std::array<QRadioButton*, 7> optSize;
    QPushButton* cmdOK;

protected:
    void TitleBarClose() override { cmdOK_Click(); }
};

}  // namespace kalivo
