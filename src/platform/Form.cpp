#include "platform/Form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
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

HeldKeys::HeldKeys() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

HeldKeys::~HeldKeys() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

// A press that is no repeat tells which window the key went down in; its
// release forgets it. A repeat reaches a control only in that window: the
// shortcut check before it is taken as the control's own key, so that no
// accelerator fires either, and the press goes nowhere.
bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QWidget* window = widget->window();
    if (!key->isAutoRepeat()) {
        if (type == QEvent::KeyPress)
            downIn_[key->key()] = window;
        else if (type == QEvent::KeyRelease)
            downIn_.erase(key->key());
        return false;
    }
    const auto down = downIn_.find(key->key());
    if (down != downIn_.end() && down->second == window) return false;
    key->accept();
    return true;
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

void Form::setEscapeCloses() {
    escape_ = [this] { close(); };
}

void Form::setEscapeClicks(QAbstractButton* button) {
    escape_ = [button] { button->click(); };
}

void Form::closeEvent(QCloseEvent* event) {
    event->ignore();
    TitleBarClose();
}

// Escape reaches the window when the control that has the focus leaves it
// alone; it then takes the way the window gives it.
void Form::keyPressEvent(QKeyEvent* event) {
    if (escape_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        escape_();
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
