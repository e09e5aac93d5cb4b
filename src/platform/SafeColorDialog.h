#pragma once

#include <QColor>
#include <QDialog>

namespace kalivo {

// A colour picker that offers the 216 web-safe colours only: every channel one
// of 00, 33, 66, 99, CC, FF. Qt's colour dialog has no mode that forbids a free
// choice.
class SafeColorDialog : public QDialog {
    Q_OBJECT

public:
    explicit SafeColorDialog(const QColor& initial, QWidget* parent = nullptr);

    QColor selectedColor() const { return selected_; }

    // The web-safe colour nearest to a colour, channel by channel.
    static QColor nearestSafe(const QColor& color);

private:
    QColor selected_;
};

}  // namespace kalivo
