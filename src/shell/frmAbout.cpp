/*
 * Builds the About window in its constructor: the logo, a column of text lines and an OK button,
 * stacked from top to bottom. OK is wired to cmdOK_Click, which gives up this window and brings
 * the main window back.
 */
#include "shell/frmAbout.h"

#include "platform/Controls.h"
#include "platform/Program.h"
#include "shell/Logo.h"
#include "shell/frmKalivo.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalivo {

frmAbout::frmAbout(Program& program) : Form(program, QStringLiteral("frmAbout")) {
    setWindowTitle(QStringLiteral("About Kalivo"));
    setBackColor(*this, QColor(0x80, 0xFF, 0xFF));
    setEscapeCloses();

    Image1 = makeLabel(QStringLiteral("Image1"), QString(), this);
    Image1->setPixmap(LogoPicture());
    // The label is held at 150 by 144 pixels and scales its contents, so a pixmap of another size
    // is stretched to fit instead of changing the layout.
    Image1->setFixedSize(LogoSize);
    Image1->setScaledContents(true);
    lblKalivo = makeLabel(QStringLiteral("lblKalivo"), QStringLiteral("Kalivo"), this);
    lblKalivo->setFont(vbFont(QStringLiteral("Times New Roman"), 18, true));
    setForeColor(*lblKalivo, QColor(0xFF, 0x00, 0x00));
    lblCal = makeLabel(QStringLiteral("lblCal"), QStringLiteral("The HTML Calendar Generation Program!"), this);
    lblCal->setFont(vbFont(QStringLiteral("Times New Roman"), 12, true));
    setForeColor(*lblCal, QColor(0xFF, 0x00, 0x00));
    lblVer = makeLabel(QStringLiteral("lblVer"), QStringLiteral("Version 4.0c"), this);
    lblVer->setFont(vbFont(QStringLiteral("Arial"), 9.75, true));
    lblComment = makeLabel(QStringLiteral("lblComment"), QStringLiteral("Comments or Questions?"), this);
    lblComment->setFont(vbFont(QStringLiteral("Arial"), 9.75, true));
    lblEmail = makeLabel(QStringLiteral("lblEmail"), QStringLiteral("Send E-mail to ") + Program::MakerEMail(), this);
    lblEmail->setFont(vbFont(QStringLiteral("Arial"), 9.75, true));
    lblWWW = makeLabel(QStringLiteral("lblWWW"), QStringLiteral("Visit us on the web at ") + Program::MakerWebPage(), this);
    cmdOK = makeButton(QStringLiteral("cmdOK"), QStringLiteral("OK"), QString(), this);
    cmdOK->setFont(vbFont(QStringLiteral("Arial"), 9.75, true));
    cmdOK->setMinimumSize(90, 26);
    cmdOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    // The order of this list is the order on the screen. Plain text is set because QLabel
    // otherwise guesses the format, and a text that looks like markup, such as an address put in
    // at run time, would be rendered as rich text.
    for (QLabel* label : {lblKalivo, lblCal, lblVer, lblComment, lblEmail, lblWWW}) {
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label, 0, Qt::AlignHCenter);
    }
    layout->addSpacing(8);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
}

// The main window is shown here explicitly, because unloading this one does not by itself say
// which window comes next.
void frmAbout::cmdOK_Click() {
    program().unload<frmAbout>();
    program().form<frmKalivo>().Show();
}

}  // namespace kalivo
