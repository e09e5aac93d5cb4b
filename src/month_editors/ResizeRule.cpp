/*
 * Tells whether a back-button image is large and works out its size texts for a chosen resize
 * factor, keeping the proportions.
 */
#include "month_editors/ResizeRule.h"

namespace kalivo {

bool IsLargeBackButton(int width, int height) {
    return width > LargestBackButtonSide || height > LargestBackButtonSide;
}

QString MeasuredSizeText(int pixels) {
    return u' ' + QString::number(pixels);
}

std::optional<int> ResizeFactor(const QString& optionCaption) {
    for (int factor : {25, 50, 75, 100, 125, 150})
        if (optionCaption == QString::number(factor)) return factor;
    return std::nullopt;
}

std::optional<BackButtonSize> ResizeBackButton(int factor, int width, int height) {
    // Past this test the longer side is at least 1, so scaled never divides by zero.
    if (width <= 0 || height <= 0) return std::nullopt;
    // In 64 bits, so that a very wide picture cannot overflow the product.
    const auto scaled = [factor](int side, int longer) {
        // Factor 100 on 300 × 200 gives 100 * 200 / 300 = 66; dividing first would truncate too
        // early.
        return QString::number(static_cast<qint64>(factor) * side / longer);
    };
    if (height >= width) return BackButtonSize{scaled(width, height), MeasuredSizeText(factor)};
    return BackButtonSize{MeasuredSizeText(factor), scaled(height, width)};
}

}  // namespace kalivo
