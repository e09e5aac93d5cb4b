#include "platform/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace kalivo {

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
            move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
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

}  // namespace kalivo
