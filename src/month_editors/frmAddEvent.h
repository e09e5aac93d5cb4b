#pragma once

#include "month_editors/DayEvents.h"
#include "platform/Form.h"

#include <array>

class QLabel;
class QPushButton;

namespace kalivo {

class TextBox;

// The day-events window: the one store of the month page's day events, one
// box per day 1..31, filled with the month's fixed-date holidays when created.
class frmAddEvent : public Form {
    Q_OBJECT

public:
    explicit frmAddEvent(Program& program);

    void Form_Load() override;
    void AddMoEventcmd_Click();
    void cmdClear_Click();
    void cmdMulti_Click();
    void cmdRecur_Click();
    void cmdCancel_Click();
    // Text1_DblClick .. Text31_DblClick: opens the several-events window for the day.
    void Text_DblClick(int day);
    void AdjBRs();

    // Text[0] is Text1 (day 1) .. Text[30] is Text31.
    std::array<TextBox*, DayBoxCount> Text;
    // Day1lbl .. Day12lbl, then Label13 .. Label31.
    std::array<QLabel*, DayBoxCount> DayLabel;
    QPushButton* AddMoEventcmd;
    QPushButton* cmdClear;
    QPushButton* cmdMulti;
    QPushButton* cmdRecur;
    QPushButton* cmdCancel;

protected:
    void TitleBarClose() override { AddMoEventcmd_Click(); }
};

}  // namespace kalivo
