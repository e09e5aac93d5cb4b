#pragma once

#include "common/HexColor.h"

#include <QString>

#include <array>

namespace kalivo {

// One pair of the colour window: txtClr(i) and txtBG(i). The texts are kept
// as the boxes hold them; a backup file may bring texts of another form.
struct ColorSlot {
    QString font = DefaultFontColor;
    QString background = DefaultBackColor;

    friend bool operator==(const ColorSlot&, const ColorSlot&) = default;
};

inline constexpr int ColorSlotCount = 33;
// Slot 0 colours the day numbers, slots 1..31 the events of days 1..31,
// slot 32 the weekday heading row.
inline constexpr int NumericSlot = 0;
inline constexpr int HeadingSlot = 32;

using ColorSlots = std::array<ColorSlot, ColorSlotCount>;

}  // namespace kalivo
