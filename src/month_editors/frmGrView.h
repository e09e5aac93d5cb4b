#pragma once

#include "platform/Form.h"

class QPushButton;

namespace kalivo {

class PictureBox;

// The picture viewer shared by the month window's graphic and the footer
// window's back-button image. Its button returns to the window its caption names.
class frmGrView : public Form {
    Q_OBJECT

public:
    explicit frmGrView(Program& program);

    void cmdDone_Click();

    // The viewer's size in twips, as its openers read and set it. The window
    // itself never grows beyond the screen's available area.
    int Height() const { return height_; }
    int Width() const { return width_; }
    void setHeight(int twipsHeight);
    void setWidth(int twipsWidth);

    QPushButton* cmdDone;
    PictureBox* picPV;

protected:
    void TitleBarClose() override { cmdDone_Click(); }

private:
    void applySize();

    int height_;
    int width_;
};

}  // namespace kalivo
