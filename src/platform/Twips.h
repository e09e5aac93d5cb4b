#pragma once

namespace kalivo {

// Sizes and places are given in twips; one logical pixel is 15 twips.
constexpr int twips(int value) { return (value + 7) / 15; }

}  // namespace kalivo
