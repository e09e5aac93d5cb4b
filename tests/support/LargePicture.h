#pragma once

#include <QString>

namespace kalivo::testing {

// A black PNG of 12000 × 9000 pixels in eight-bit RGB: about 1.4 MB on disk,
// but 432 MB once every pixel is decoded into 32 bits. Written once per run.
QString LargePicturePath();
inline constexpr int LargePictureWidth = 12000;
inline constexpr int LargePictureHeight = 9000;

}  // namespace kalivo::testing
