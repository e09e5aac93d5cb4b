#pragma once

#include "month_editors/MultiEvents.h"
#include "platform/Form.h"

#include <array>

class QLabel;
class QPushButton;

namespace kalivo {

class LineBox;

// The several-events window: one day's events, one per box, split from and
// joined back into the day box that was double-clicked.
class frmAddMulti : public Form {
    Q_OBJECT

public:
    explicit frmAddMulti(Program& program);

    void Form_Load() override;
    void LoadEvent();
    void CheckEvent();
    void WriteEvent();
    void cmdAdd_Click();
    void cmdCancel_Click();

    QLabel* lblAdd;
    std::array<QLabel*, MultiBoxCount> Label;  // Label1 .. Label7
    std::array<LineBox*, MultiBoxCount> txtM;
    QPushButton* cmdAdd;
    QPushButton* cmdCancel;

    int EventCount = 0;
    QString MultiText;

protected:
    void TitleBarClose() override { cmdCancel_Click(); }

private:
    MultiBoxes boxes() const;
};

}  // namespace kalivo
