#pragma once

#include "generators/PeriodWindow.h"

namespace kalivo {

// The year window: January to December of one year, three months a row.
class frmYr : public PeriodWindow {
    Q_OBJECT

public:
    explicit frmYr(Program& program);

    void Form_Load() override;
    void txtYr_DblClick();
    void cmdCreate_Click();
    void cmdHelp_Click();
    void cmdExit_Click();

    LineBox* txtYr;
};

}  // namespace kalivo
