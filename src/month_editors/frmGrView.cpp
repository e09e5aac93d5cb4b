#include "month_editors/frmGrView.h"

#include "common/BackCaption.h"
#include "month/frmMonth.h"
#include "month_editors/PictureBox.h"
#include "month_editors/frmFooter.h"
#include "platform/Controls.h"
#include "platform/Program.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace kalivo {

frmGrView::frmGrView(Program& program)
    : Form(program, QStringLiteral("frmGrView")), height_(600), width_(1920) {
    setWindowTitle(QStringLiteral("Kalivo - Graphics Viewer"));
    setBackColor(*this, QColor(192, 255, 255));
    setFont(vbFont(QStringLiteral("Arial"), 8.25));

    cmdDone = makeButton(QStringLiteral("cmdDone"), QString(), QString(), this);
    cmdDone->setGeometry(twips(120), twips(120), twips(1455), twips(375));
    picPV = new PictureBox(QStringLiteral("picPV"), this);
    picPV->setGeometry(twips(120), twips(600), twips(4455), twips(1815));
    applySize();

    connect(cmdDone, &QPushButton::clicked, this, &frmGrView::cmdDone_Click);
}

void frmGrView::setHeight(int twipsHeight) {
    height_ = twipsHeight;
    applySize();
}

void frmGrView::setWidth(int twipsWidth) {
    width_ = twipsWidth;
    applySize();
}

// The openers add to the height at every view; past the screen's area the
// window would have parts nobody can reach.
void frmGrView::applySize() {
    QSize wanted(std::max(1, twips(width_)), std::max(1, twips(height_)));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size());
    resize(wanted);
}

void frmGrView::cmdDone_Click() {
    hide();
    if (cmdDone->text() == BackCaption::ViewerLinks)
        program().form<frmFooter>().Show();
    else
        program().form<frmMonth>().Show();
    picPV->clearPicture();
}

}  // namespace kalivo
