#pragma once

#include <QString>
#include <QLatin1StringView>
#include <QStringView>

#include <optional>

namespace kalivo {

// A colour is kept as a HexColor text: "#" and six upper-case hexadecimal
// digits for red, green and blue.
inline constexpr QLatin1StringView DefaultFontColor{"#000000"};
inline constexpr QLatin1StringView DefaultBackColor{"#FFFFFF"};

// The HexColor of a colour value as the colour dialog reports it
// (red + 256 * green + 65536 * blue). Only the low 24 bits are used, so the
// result always has seven characters.
QString HexColorFromValue(int colorValue);

// The colour value (red + 256 * green + 65536 * blue) of a HexColor text: its
// characters 2-3, 4-5 and 6-7 read as hexadecimal pairs, digits in either case.
// A text shorter than seven characters, or with other characters in the pairs,
// gives nothing.
std::optional<int> HexColorValue(QStringView hexColor);

}  // namespace kalivo
