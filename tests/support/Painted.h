#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QWidget>

#include <cstdlib>

namespace kalivo::testing {

// The colour that covers most of a control's area as its window paints it: for
// a window, a label, a frame or an option button, the back colour the user sees
// behind the captions. The window is shown and grabbed as a whole, so a control
// that paints a background of its own shows it.
inline QColor paintedBackColor(QWidget& window, const QWidget& part) {
    window.show();
    QCoreApplication::processEvents();
    const QImage picture = window.grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    const QRect area(part.mapTo(&window, QPoint(0, 0)) * scale, part.size() * scale);
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.rect().contains(x, y)) ++counts[picture.pixel(x, y)];
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    return QColor::fromRgb(most);
}

// Whether two colours differ by at most the tolerance in each of red, green and blue.
inline bool nearColor(const QColor& painted, const QColor& expected, int tolerance) {
    return std::abs(painted.red() - expected.red()) <= tolerance &&
           std::abs(painted.green() - expected.green()) <= tolerance &&
           std::abs(painted.blue() - expected.blue()) <= tolerance;
}

}  // namespace kalivo::testing
