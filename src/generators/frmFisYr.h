#pragma once

#include "generators/PeriodWindow.h"

namespace kalivo {

// The fiscal-year window: October to December of the entered year, then
// January to September of the next.
class frmFisYr : public PeriodWindow {
    Q_OBJECT

public:
    explicit frmFisYr(Program& program);

    void Form_Load() override;
    void txtFisYr_DblClick();
    void cmdCreate_Click();
    void cmdHelp_Click();
    void cmdExit_Click();

    LineBox* txtFisYr;
};

}  // namespace kalivo
