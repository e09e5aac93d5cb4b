#pragma once

#include "platform/Form.h"

class QLabel;
class QPushButton;

namespace kalivo {

class ClickFrame;

// The start-up window: frameless, centred, left by "Let's Go!", any key or a
// click on its background.
class frmSplash : public Form {
    Q_OBJECT

public:
    explicit frmSplash(Program& program);

    void Form_Load() override;
    void cmdOK_Click();
    void Form_KeyPress();
    void Frame1_Click();

    ClickFrame* Frame1;
    QLabel* lblCompanyProduct;
    QLabel* lblProductName;
    QLabel* lblCalCre;
    QLabel* imgLogo;
    QLabel* lblPlatform;
    QLabel* lblVersion;
    QPushButton* cmdOK;
    QLabel* lblT1;
    QLabel* lblT2;
    QLabel* lblWWW;

protected:
    // The splash has no close box; a window manager's close leaves as "Let's Go!" does.
    void TitleBarClose() override { cmdOK_Click(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void leave();
    bool left_ = false;
};

}  // namespace kalivo
