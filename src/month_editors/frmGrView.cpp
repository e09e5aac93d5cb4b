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
#include <QWindow>

#include <algorithm>

namespace kalivo {

namespace {

constexpr int ButtonLeft = 120, ButtonTop = 120, ButtonWidth = 1455, ButtonHeight = 375;
constexpr int PictureLeft = 120, PictureTop = 600;

// The margin kept right of and below the picture, as left of it.
int margin() {
    return twips(PictureLeft);
}

}  // namespace

frmGrView::frmGrView(Program& program)
    : Form(program, QStringLiteral("frmGrView")), height_(600), width_(1920) {
    setEscapeCloses();
    setWindowTitle(QStringLiteral("Kalivo - Graphics Viewer"));
    setBackColor(*this, QColor(192, 255, 255));
    setFont(vbFont(QStringLiteral("Arial"), 8.25));

    cmdDone = makeButton(QStringLiteral("cmdDone"), QString(), QString(), this);
    cmdDone->setGeometry(twips(ButtonLeft), twips(ButtonTop), twips(ButtonWidth), twips(ButtonHeight));
    picPV = new PictureBox(QStringLiteral("picPV"), this);
    picPV->setGeometry(twips(PictureLeft), twips(PictureTop), twips(4455), twips(1815));
    // A window of its own from the start, so that its frame is known when it
    // is first placed.
    winId();
    applySize();

    connect(cmdDone, &QPushButton::clicked, this, &frmGrView::cmdDone_Click);
    connect(picPV, &PictureBox::pictureChanged, this, &frmGrView::applySize);
}

void frmGrView::setHeight(int twipsHeight) {
    height_ = twipsHeight;
    applySize();
}

void frmGrView::setWidth(int twipsWidth) {
    width_ = twipsWidth;
    applySize();
}

QSize frmGrView::LargestPicture() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {4096, 4096};
    // The window that asks (the picker's) has a frame like the viewer's.
    QMargins frame;
    if (const QWindow* window = QGuiApplication::focusWindow()) frame = window->frameMargins();
    const QSize around(twips(PictureLeft) + margin() + frame.left() + frame.right(),
                       twips(PictureTop) + margin() + frame.top() + frame.bottom());
    return (screen->availableGeometry().size() - around).expandedTo(QSize(1, 1));
}

// What the window must hold: its button with its whole caption, and the
// picture with a margin right of and below it. An empty picture box shows
// nothing and is put away, so that it reaches past no edge.
QSize frmGrView::contentSize() const {
    int right = cmdDone->geometry().right() + 1 + margin();
    int bottom = twips(PictureTop);
    if (picPV->hasPicture()) {
        right = std::max(right, picPV->geometry().right() + 1 + margin());
        bottom = picPV->geometry().bottom() + 1 + margin();
    }
    return {right, bottom};
}

// The openers add to the height at every view. The window takes that size,
// or more where its content needs it, but no more than the screen holds, and
// a window that would reach past an edge of the screen is moved back onto it.
void frmGrView::applySize() {
    cmdDone->resize(std::max(twips(ButtonWidth), cmdDone->sizeHint().width()), cmdDone->height());
    picPV->setVisible(picPV->hasPicture());
    QSize wanted = QSize(twips(width_), twips(height_)).expandedTo(contentSize());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        resize(wanted);
        return;
    }
    const QRect area = screen->availableGeometry();
    // The title bar and borders, as far as the window system has told them.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    wanted = wanted.boundedTo(area.size() - frameSize).expandedTo(QSize(1, 1));
    const QSize outer = wanted + frameSize;
    const QPoint at = geometry().topLeft() - QPoint(frame.left(), frame.top());
    const QPoint inside(std::clamp(at.x(), area.left(), area.left() + area.width() - outer.width()),
                        std::clamp(at.y(), area.top(), area.top() + area.height() - outer.height()));
    setGeometry(QRect(inside + QPoint(frame.left(), frame.top()), wanted));
}

// Placed or moved before it shows, it is checked once more against the screen.
void frmGrView::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    applySize();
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
