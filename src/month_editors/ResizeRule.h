#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>

namespace kalivo {

// The advice shown when a picked back-button image is large (information icon, OK, "Kalivo").
inline constexpr QLatin1StringView LargeGraphicMessage{
    "This graphic is quite large.  It is recommended that you use the resize button to change the size of "
    "this graphic image."};

// A side of more than this many pixels makes the back-button image large.
inline constexpr int LargestBackButtonSide = 150;

// True when the image's width or height, in whole pixels, is above 150; exactly 150 is not large.
bool IsLargeBackButton(int width, int height);
// A measured side as the footer window's size boxes show it: one blank, then the number (" 88").
QString MeasuredSizeText(int pixels);

// The resize factor of an option caption "25" .. "150"; nothing for "None", an empty caption (no option
// selected) or any other text.
std::optional<int> ResizeFactor(const QString& optionCaption);

// The texts for txtBBWd and txtBBHT after a resize.
struct BackButtonSize {
    QString width;
    QString height;
};

// The longer side (the height when equal) becomes the factor, with one leading blank; the other the whole
// part of factor x side / longer side, plain digits. Nothing when a side is 0 pixels.
std::optional<BackButtonSize> ResizeBackButton(int factor, int width, int height);

}  // namespace kalivo
