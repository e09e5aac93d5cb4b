#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace kalivo::testing {

// What Qt paints of a widget, read from its grab: the checks of colours look
// at pixels, not at palette roles that the style may ignore.
class Painted {
public:
    // The widget's area as its window paints it: a control that fills no
    // background of its own shows what lies behind it, as on the screen (a
    // grab of the control alone would fill it from its palette regardless).
    explicit Painted(QWidget& widget)
        : image_(widget.window()
                     ->grab(QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()))
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32)) {}

    QSize size() const { return image_.size(); }

    // The share (0..1) of the pixels in the area, the whole grab by default,
    // that are exactly this colour.
    double share(const QColor& color, QRect area = {}) const {
        area = clipped(area);
        if (area.isEmpty()) return 0;
        const QRgb wanted = color.rgb();
        int hits = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image_.pixel(x, y) == wanted) ++hits;
        return double(hits) / (area.width() * area.height());
    }

    // How fully the area shows text of the fore colour on the back colour:
    // the largest share (0..1) of fore colour among the pixels that are a mix
    // of the two, as antialiased text is; 0 when no pixel is such a mix.
    double ink(const QColor& fore, const QColor& back, QRect area = {}, int tolerance = 16) const {
        area = clipped(area);
        const int d[3] = {fore.red() - back.red(), fore.green() - back.green(), fore.blue() - back.blue()};
        const double length = double(d[0]) * d[0] + double(d[1]) * d[1] + double(d[2]) * d[2];
        if (length == 0) return 0;
        double best = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel(image_.pixel(x, y));
                const int v[3] = {pixel.red() - back.red(), pixel.green() - back.green(),
                                  pixel.blue() - back.blue()};
                const double share =
                    (double(v[0]) * d[0] + double(v[1]) * d[1] + double(v[2]) * d[2]) / length;
                if (share <= best || share > 1.1) continue;
                bool onTheMix = true;
                for (int c = 0; c < 3; ++c)
                    if (std::abs(v[c] - share * d[c]) > tolerance) onTheMix = false;
                if (onTheMix) best = std::min(share, 1.0);
            }
        return best;
    }

    QColor at(int x, int y) const { return QColor(image_.pixel(x, y)); }

private:
    QRect clipped(QRect area) const { return area.isNull() ? image_.rect() : area & image_.rect(); }

    QImage image_;
};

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
