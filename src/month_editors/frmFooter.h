#pragma once

#include "platform/Desktop.h"
#include "platform/Form.h"

class QLabel;
class QPushButton;

namespace kalivo {

class LineBox;
class PictureBox;

// The link-footer window: the eight fields of the page's footer, and the
// back-button image with its picker, resize dialog and preview. Only ever
// hidden, so the fields last for the run.
class frmFooter : public Form {
    Q_OBJECT

public:
    explicit frmFooter(Program& program);

    void cmdBB_Click();
    void cmdResize_Click();
    void cmdView_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void txtURL_DblClick();

    QLabel* lblURL;
    LineBox* txtURL;
    QLabel* lblFrame;
    LineBox* txtFrame;
    QPushButton* cmdBB;
    LineBox* txtBB;
    QPushButton* cmdResize;
    QLabel* lblWd;
    LineBox* txtBBWd;
    QLabel* lblHT;
    LineBox* txtBBHT;
    QPushButton* cmdView;
    QLabel* lblII;
    LineBox* txtII;
    QLabel* lblPhone;
    LineBox* txtPhone;
    QLabel* lblEMail;
    LineBox* txtEMail;
    QPushButton* cmdCancel;
    QPushButton* cmdOK;
    PictureBox* picBB;

    CommonDialog cdlgFooter{QStringLiteral("cdlgFooter")};

protected:
    void TitleBarClose() override { cmdOK_Click(); }
};

}  // namespace kalivo
