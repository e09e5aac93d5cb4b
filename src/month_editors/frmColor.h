#pragma once

#include "common/ColorSlot.h"
#include "platform/Desktop.h"
#include "platform/Form.h"

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalivo {

// The colour window: the 33 colour slots of the month page in hidden boxes, a
// model month that previews them, the selection of slots, and the resets.
class frmColor : public Form {
    Q_OBJECT

public:
    explicit frmColor(Program& program);

    void Form_Load() override;
    void chkDay_Click();
    void txtDate_Change();
    void txtDay_Change();
    void cmdClear_Click();
    void cmdClearBG_Click();
    void cmdClearSel_Click();
    void cmdResAll_Click();
    void cmdResDays_Click();
    void cmdResNumCol_Click();
    void cmdColor_Click();
    void cmdAddBG_Click();
    void cmdApply_Click();
    void cmdExit_Click();

    // "Font = " and "BackG = " with the slot's two texts, blanks at both ends removed.
    QString SlotSummary(int slot) const;
    // Paints the slot's preview controls from its two texts.
    void SlotPreview(int slot);

    std::array<QCheckBox*, ColorSlotCount> chkDay;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* cmdResNumCol;
    QPushButton* cmdResDays;
    QFrame* Frame1;
    std::array<QLineEdit*, 7> txtDay;
    std::array<QLineEdit*, 31> txtDate;
    QCheckBox* chkSafe;
    QPushButton* cmdColor;
    QPushButton* cmdAddBG;
    QPushButton* cmdClear;
    QPushButton* cmdClearBG;
    QPushButton* cmdResAll;
    QPushButton* cmdClearSel;
    QPushButton* cmdApply;
    QPushButton* cmdExit;
    std::array<QLineEdit*, ColorSlotCount> txtClr;
    std::array<QLineEdit*, ColorSlotCount> txtBG;

    CommonDialog CommonDialog1{QStringLiteral("CommonDialog1")};
    CommonDialog CommonDialog2{QStringLiteral("CommonDialog2")};

protected:
    void TitleBarClose() override { cmdExit_Click(); }

private:
    // Which colour of the slots a command sets.
    enum class Part { Font, Background };
    void addColor(Part part);
    void resetDay(int day);
    void rewriteLabels();
    void setPreviewColors(QWidget& preview, const QColor* fore, const QColor* back);
    std::vector<QWidget*> previewsOf(int slot) const;
};

}  // namespace kalivo
