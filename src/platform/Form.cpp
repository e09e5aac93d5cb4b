#include "platform/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

#include <vector>

namespace kalivo {

namespace {

int modalDepth = 0;

// Windows whose destruction waits for the last modal scope to end.
std::vector<QPointer<Form>>& heldWindows() {
    static std::vector<QPointer<Form>> held;
    return held;
}

}  // namespace

ModalScope::ModalScope() {
    ++modalDepth;
}

ModalScope::~ModalScope() {
    if (--modalDepth > 0) return;
    std::vector<QPointer<Form>> held;
    held.swap(heldWindows());
    // Posted from the level of the handler that opened the dialog: destroyed
    // once that handler has returned.
    for (const QPointer<Form>& window : held)
        if (window) window->deleteLater();
}

Form::Form(Program& program, const QString& name) : program_(program) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form() = default;

void Form::Show() {
    if (!placed_) {
        placed_ = true;
        // A window given no size of its own takes the size its layout asks for.
        if (!testAttribute(Qt::WA_Resized)) adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            const QSize frame = size();
            // Centred; a window as large as the area starts at its corner.
            move(area.left() + (area.width() - frame.width()) / 2,
                 area.top() + (area.height() - frame.height()) / 2);
        }
    }
    show();
    raise();
    activateWindow();
}

void Form::closeEvent(QCloseEvent* event) {
    event->ignore();
    TitleBarClose();
}

// Escape reaches the window when the control that has the focus leaves it
// alone; it then takes the way of the close box.
void Form::keyPressEvent(QKeyEvent* event) {
    if (escapeCloses_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::DeferredDelete && modalDepth > 0) {
        heldWindows().emplace_back(this);
        return true;
    }
    return QWidget::event(event);
}

}  // namespace kalivo
