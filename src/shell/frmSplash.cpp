/*
 * Shows the start window and gives way to the main menu at the user's first click or key. The
 * constructor lays out a framed panel and puts an event filter on the button; Form_Load shows a
 * notice and then fills in the title and version. The button, the frame and a key press that
 * carries text all end in leave(), which does its work once, unloads this window and shows the
 * menu.
 */
#include "shell/frmSplash.h"

#include "platform/Controls.h"
#include "platform/Program.h"
#include "shell/Logo.h"
#include "shell/frmKalivo.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalivo {

frmSplash::frmSplash(Program& program) : Form(program, QStringLiteral("frmSplash")) {
    // Without a window frame there is no title bar or close box, so the user leaves by the button,
    // the panel or a key.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setBackColor(*this, QColor(0x00, 0xFF, 0xFF));

    // The labels and the button are children of this panel, whose clicked signal serves as a
    // second way out.
    Frame1 = new ClickFrame(QStringLiteral("Frame1"), this);
    Frame1->setFrameShape(QFrame::Box);
    setBackColor(*Frame1, QColor(0xC0, 0xFF, 0xFF));

    lblCompanyProduct = makeLabel(QStringLiteral("lblCompanyProduct"), QStringLiteral("Orvenco presents..."), Frame1);
    lblCompanyProduct->setFont(vbFont(QStringLiteral("Arial"), 18, true));
    // Created empty, like lblVersion below; Form_Load supplies both texts.
    lblProductName = makeLabel(QStringLiteral("lblProductName"), QString(), Frame1);
    lblProductName->setFont(vbFont(QStringLiteral("Times New Roman"), 32.25, true));
    setForeColor(*lblProductName, QColor(0xFF, 0x00, 0x00));
    lblCalCre = makeLabel(QStringLiteral("lblCalCre"), QStringLiteral("The HTML Calendar Program!"), Frame1);
    lblCalCre->setFont(vbFont(QStringLiteral("MS Sans Serif"), 12, true));
    imgLogo = makeLabel(QStringLiteral("imgLogo"), QString(), Frame1);
    imgLogo->setPixmap(LogoPicture());
    imgLogo->setFixedSize(LogoSize);
    imgLogo->setScaledContents(true);
    lblPlatform = makeLabel(QStringLiteral("lblPlatform"), QStringLiteral("Windows 95"), Frame1);
    lblPlatform->setFont(vbFont(QStringLiteral("Arial"), 15.75, true));
    lblPlatform->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion = makeLabel(QStringLiteral("lblVersion"), QString(), Frame1);
    lblVersion->setFont(vbFont(QStringLiteral("Arial"), 12, true));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmdOK = makeButton(QStringLiteral("cmdOK"), QStringLiteral("Let's Go!"), QString(), Frame1);
    cmdOK->setDefault(true);
    lblT1 = makeLabel(QStringLiteral("lblT1"), QStringLiteral("Problems?  Suggestions?  Questions?"), Frame1);
    lblT2 = makeLabel(QStringLiteral("lblT2"),
                      QStringLiteral("E-Mail us at ") + Program::MakerEMail() +
                          QStringLiteral(" and include your E-Mail address and name."),
                      Frame1);
    lblWWW = makeLabel(QStringLiteral("lblWWW"), QStringLiteral("Visit us on the web at ") + Program::MakerWebPage(),
                       Frame1);
    for (QLabel* label : {lblCompanyProduct, lblProductName, lblCalCre, imgLogo, lblPlatform, lblVersion, lblT1, lblT2,
                          lblWWW})
        label->setTextFormat(Qt::PlainText);

    auto* grid = new QGridLayout(Frame1);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(16);
    grid->addWidget(lblCompanyProduct, 0, 0, 1, 3);
    // The logo covers rows 1 to 4 of the first column, beside the product name, subtitle, platform
    // and version. The contact lines in rows 6 to 8 run across all three columns.
    grid->addWidget(imgLogo, 1, 0, 4, 1);
    grid->addWidget(lblProductName, 1, 1, 1, 2);
    grid->addWidget(lblCalCre, 2, 1, 1, 2);
    grid->addWidget(lblPlatform, 3, 2);
    grid->addWidget(lblVersion, 4, 2);
    grid->addWidget(cmdOK, 5, 2, Qt::AlignRight);
    grid->addWidget(lblT1, 6, 0, 1, 3);
    grid->addWidget(lblT2, 7, 0, 1, 3);
    grid->addWidget(lblWWW, 8, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(Frame1);
    // Each dimension takes the larger of the layout's hint and 560 by 330: a hint of 600 by 300
    // gives 600 by 330. This has to follow the layout code, which the hint is computed from.
    setFixedSize(sizeHint().expandedTo(QSize(560, 330)));

    // The window sees every key press before its controls do.
    setFocusPolicy(Qt::StrongFocus);
    // The button can hold the focus and would then receive key presses itself; keyPressEvent
    // handles those that reach the window.
    cmdOK->installEventFilter(this);

    connect(cmdOK, &QPushButton::clicked, this, &frmSplash::cmdOK_Click);
    connect(Frame1, &ClickFrame::clicked, this, &frmSplash::Frame1_Click);
}

// The message comes first, and the two labels are filled after it is answered. With major 4, minor
// 0 and revision 3, the version label would read "Version 4.0.3".
void frmSplash::Form_Load() {
    program().MsgBox(QStringLiteral("Do you have the latest version of Kalivo?  Check ") + Program::MakerWebPage() +
                         QStringLiteral(" to find out!"),
                     MsgButtons::OK, MsgIcon::Information);
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(Program::Major())
                            .arg(Program::Minor())
                            .arg(Program::Revision()));
    lblProductName->setText(Program::Title());
}

void frmSplash::cmdOK_Click() { leave(); }
void frmSplash::Form_KeyPress() { leave(); }
void frmSplash::Frame1_Click() { leave(); }

// left_ is set before the unload, so a second click or key arriving during the hand-over returns
// at once instead of unloading the window again.
void frmSplash::leave() {
    if (left_) return;
    left_ = true;
    program().unload<frmSplash>();
    program().form<frmKalivo>().Show();
}

// A letter, Enter or Escape carries text and leaves the splash; Shift alone or an arrow key has
// none and goes on to the base class. Returning true keeps the press from the button, which would
// otherwise react to Space itself.
bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->text().isEmpty()) {
        Form_KeyPress();
        return true;
    }
    return Form::eventFilter(watched, event);
}

// Applies the same test to presses delivered to the window itself. Keep the two conditions alike,
// or a key's effect would depend on where the focus is.
void frmSplash::keyPressEvent(QKeyEvent* event) {
    if (!event->text().isEmpty()) {
        Form_KeyPress();
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace kalivo
