#pragma once

#include <QPixmap>
#include <QSize>

namespace kalivo {

// The logo of the splash and the About box, 150 by 144 pixels.
inline constexpr QSize LogoSize{150, 144};
QPixmap LogoPicture();

}  // namespace kalivo
