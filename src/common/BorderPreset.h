#pragma once

namespace kalivo {

// The border option of the month, quarter, year and fiscal-year pages.
enum class BorderPreset { None, Thin, Medium, Thick };

// The numbers a page's table carries: CELLSPACING, CELLPADDING and BORDER.
struct BorderNumbers {
    int spacing;
    int padding;
    int border;
};

constexpr BorderNumbers borderNumbers(BorderPreset preset) {
    switch (preset) {
        case BorderPreset::Thin: return {2, 2, 2};
        case BorderPreset::Medium: return {4, 4, 4};
        case BorderPreset::Thick: return {5, 5, 10};
        case BorderPreset::None: break;
    }
    return {0, 4, 4};
}

}  // namespace kalivo
