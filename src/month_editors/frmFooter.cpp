/*
 * Lays out the footer window and runs its back-button image. A picked picture goes to two places,
 * the hidden picBB here and the viewer's picPV, while its measured size and file name go to text
 * boxes. Resize and View then work from picBB, so they depend on a pick having been made first. OK
 * and Cancel both return to the month window, and the field contents stay in the controls because
 * nothing is copied out of them here.
 */
#include "month_editors/frmFooter.h"

#include "common/BackCaption.h"
#include "common/PageHead.h"
#include "month/frmMonth.h"
#include "month_editors/PictureBox.h"
#include "month_editors/ResizeRule.h"
#include "month_editors/frmGrView.h"
#include "month_editors/frmResize.h"
#include "platform/Controls.h"
#include "platform/Program.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace kalivo {

frmFooter::frmFooter(Program& program) : Form(program, QStringLiteral("frmFooter")) {
    setWindowTitle(QStringLiteral("Kalivo - Footer/Link Information"));
    setBackColor(*this, QColor(255, 255, 192));
    setFont(vbFont(QStringLiteral("Arial"), 8.25));

    const auto box = [this](const QString& name) { return new LineBox(name, this); };
    lblURL = makeLabel(QStringLiteral("lblURL"), QStringLiteral("Parent URL: "), this);
    txtURL = box(QStringLiteral("txtURL"));
    lblFrame = makeLabel(QStringLiteral("lblFrame"), QStringLiteral("Target Name (for Frames): "), this);
    txtFrame = box(QStringLiteral("txtFrame"));
    cmdBB = makeButton(QStringLiteral("cmdBB"), QStringLiteral("Back Button Image"), QString(), this);
    txtBB = box(QStringLiteral("txtBB"));
    cmdResize = makeButton(QStringLiteral("cmdResize"), QStringLiteral("Resize"), QString(), this);
    lblWd = makeLabel(QStringLiteral("lblWd"), QStringLiteral("Width: "), this);
    txtBBWd = box(QStringLiteral("txtBBWd"));
    lblHT = makeLabel(QStringLiteral("lblHT"), QStringLiteral("Height: "), this);
    txtBBHT = box(QStringLiteral("txtBBHT"));
    cmdView = makeButton(QStringLiteral("cmdView"), QStringLiteral("View Image"), QString(), this);
    const QString ownerTip = QStringLiteral("Person to whom questions about this page should be directed");
    lblII = makeLabel(QStringLiteral("lblII"), QStringLiteral("Information Owner: "), this);
    lblII->setToolTip(ownerTip);
    txtII = box(QStringLiteral("txtII"));
    txtII->setToolTip(ownerTip);
    lblPhone = makeLabel(QStringLiteral("lblPhone"), QStringLiteral("Information Owner's Phone: "), this);
    txtPhone = box(QStringLiteral("txtPhone"));
    lblEMail = makeLabel(QStringLiteral("lblEMail"), QStringLiteral("Information Owner's E-mail: "), this);
    txtEMail = box(QStringLiteral("txtEMail"));
    cmdCancel = makeButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), QString(), this);
    cmdOK = makeButton(QStringLiteral("cmdOK"), QStringLiteral("OK"), QString(), this);
    // Never placed in a layout and kept hidden at zero size: it holds the picked image so that
    // cmdResize_Click and cmdView_Click can ask for its dimensions.
    picBB = new PictureBox(QStringLiteral("picBB"), this);
    picBB->resize(0, 0);
    picBB->setVisible(false);

    // Captions and buttons sit in column 0 and the fields span columns 1 to 3. Only column 1
    // stretches, so extra window width goes to the fields.
    auto* grid = new QGridLayout;
    grid->addWidget(lblURL, 0, 0);
    grid->addWidget(txtURL, 0, 1, 1, 3);
    grid->addWidget(lblFrame, 1, 0);
    grid->addWidget(txtFrame, 1, 1, 1, 3);
    grid->addWidget(cmdBB, 2, 0);
    grid->addWidget(txtBB, 2, 1, 1, 3);
    grid->addWidget(cmdResize, 3, 0);
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(lblWd);
    sizes->addWidget(txtBBWd);
    sizes->addWidget(lblHT);
    sizes->addWidget(txtBBHT);
    grid->addLayout(sizes, 3, 1, 1, 3);
    grid->addWidget(cmdView, 4, 0);
    grid->addWidget(lblII, 5, 0);
    grid->addWidget(txtII, 5, 1, 1, 3);
    grid->addWidget(lblPhone, 6, 0);
    grid->addWidget(txtPhone, 6, 1, 1, 3);
    grid->addWidget(lblEMail, 7, 0);
    grid->addWidget(txtEMail, 7, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdCancel);
    bottom->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(bottom);
    // The twips figures are a minimum; larger fonts or captions raise the size through the
    // layout's own hint.
    resize(sizeHint().expandedTo(QSize(twips(4905), twips(4440))));

    connect(cmdBB, &QPushButton::clicked, this, &frmFooter::cmdBB_Click);
    connect(cmdResize, &QPushButton::clicked, this, &frmFooter::cmdResize_Click);
    connect(cmdView, &QPushButton::clicked, this, &frmFooter::cmdView_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmFooter::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFooter::cmdCancel_Click);
    // Escape cancels, as the window's own Cancel does; the close box takes OK.
    setEscapeClicks(cmdCancel);
    connect(txtURL, &LineBox::doubleClicked, this, &frmFooter::txtURL_DblClick);
}

// A cancelled dialog or a picture that fails to load returns before any box or picture changes, so
// an earlier choice stays whole.
void frmFooter::cmdBB_Click() {
    cdlgFooter.Flags = DialogFlags::Explorer;
    if (!program().desktop().ShowOpen(cdlgFooter)) return;
    // The viewer's limit is passed along because the same picture is handed to the viewer below.
    const Picture image = LoadPictureOrSay(program(), cdlgFooter.FileName, frmGrView::LargestPicture());
    if (image.isNull()) return;
    picBB->setPicture(image);
    program().form<frmGrView>().picPV->setPicture(image);
    txtBBWd->setText(MeasuredSizeText(image.size.width()));
    txtBBHT->setText(MeasuredSizeText(image.size.height()));
    txtBB->setText(BareFileName(cdlgFooter.FileName));
    // This is a notice only. It comes after the boxes are filled, and the large picture stays
    // chosen.
    if (IsLargeBackButton(image.size.width(), image.size.height()))
        program().MsgBox(LargeGraphicMessage, MsgButtons::OK, MsgIcon::Information,
                         QStringLiteral("Kalivo"));
}

// Relies on ShowModal returning only when the dialog is done, since the selected caption is read
// straight afterwards. A caption that gives no factor changes nothing.
void frmFooter::cmdResize_Click() {
    frmResize& dialog = program().form<frmResize>();
    program().desktop().ShowModal(dialog, this);
    const auto factor = ResizeFactor(dialog.SelectedCaption());
    if (!factor) return;
    // The factor applies to the picture's own size, not to the numbers in the boxes. Choosing the
    // same factor twice therefore gives the same result instead of compounding, and sizes typed by
    // hand are overwritten.
    const QSize picture = picBB->pictureSize();
    const auto size = ResizeBackButton(*factor, picture.width(), picture.height());
    if (!size) return;
    txtBBWd->setText(size->width);
    txtBBHT->setText(size->height);
}

void frmFooter::cmdView_Click() {
    frmGrView& viewer = program().form<frmGrView>();
    // The caption must be set before the viewer shows: its cmdDone_Click compares this text to
    // decide whether to come back here or go to the month window. The viewer also widens the
    // button to fit it when setHeight and setWidth lay it out.
    viewer.cmdDone->setText(BackCaption::ViewerLinks);
    // The sizes add to what the viewer already has. From a height of 600, a picture 300 twips high
    // gives 600 + 300 + 50 = 950, and a second view starts from 950. The viewer itself limits the
    // window to the screen.
    viewer.setHeight(viewer.Height() + picBB->HeightTwips() + 50);
    viewer.setWidth(viewer.Width() + picBB->WidthTwips() + 100);
    viewer.Show();
    hide();
}

// Also runs when the title bar's close box is used, so closing the window that way keeps the link.
void frmFooter::cmdOK_Click() {
    program().form<frmMonth>().Show();
    hide();
}

void frmFooter::cmdCancel_Click() {
    frmMonth& month = program().form<frmMonth>();
    // Unticking the link box and dropping the picture is all that Cancel takes back; the text
    // fields keep what was typed.
    month.chkLink->setChecked(false);
    picBB->clearPicture();
    month.Show();
    hide();
}

void frmFooter::txtURL_DblClick() {
    // Replaces the whole text, so an address already in the box is lost.
    txtURL->setText(QStringLiteral("http://"));
}

}  // namespace kalivo
