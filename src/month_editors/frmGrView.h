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
    // itself is never smaller than its button and its picture need, and never
    // larger than the screen's available area, on which it always stays.
    int Height() const { return height_; }
    int Width() const { return width_; }
    void setHeight(int twipsHeight);
    void setWidth(int twipsWidth);

    // The largest picture the viewer can show whole on this screen: the size
    // at which the pickers decode the pictures they hand to it.
    static QSize LargestPicture();

    QPushButton* cmdDone;
    PictureBox* picPV;

protected:
    void TitleBarClose() override { cmdDone_Click(); }
    void showEvent(QShowEvent* event) override;

private:
    void applySize();
    QSize contentSize() const;

    int height_;
    int width_;
};

}  // namespace kalivo
