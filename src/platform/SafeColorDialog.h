#pragma once

#include <QColor>
#include <QDialog>

#include <array>

class QLabel;
class QToolButton;

namespace kalivo {

// A colour picker that offers the 216 web-safe colours only: every channel one
// of 00, 33, 66, 99, CC, FF. Qt's colour dialog has no mode that forbids a free
// choice.
class SafeColorDialog : public QDialog {
    Q_OBJECT

public:
    explicit SafeColorDialog(const QColor& initial, QWidget* parent = nullptr);

    QColor selectedColor() const { return colorAt(chosen_); }

    // The web-safe colour nearest to a colour, channel by channel.
    static QColor nearestSafe(const QColor& color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The swatches stand in rows of this many, ordered by red, then green, then blue.
    static constexpr int Columns = 18;
    static constexpr int Count = 216;

    static QColor colorAt(int index);
    static int indexOf(const QColor& safe);
    void choose(int index);

    std::array<QToolButton*, Count> swatches_{};
    QLabel* chosenLabel_ = nullptr;
    int chosen_ = 0;
};

}  // namespace kalivo
