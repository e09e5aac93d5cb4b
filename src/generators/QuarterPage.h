#pragma once

#include <QString>

#include <array>

namespace kalivo {

// The rows text of a quarter page: one block per chosen quarter, in quarter order
// whatever order they were chosen in, each block CR LF, the quarter's QuarterRow,
// CR LF; empty when no quarter is chosen. rows[0..3] are the QuarterRows of
// quarters 1..4, chosen[0..3] whether each is on the page.
QString QuarterBlocks(const std::array<QString, 4>& rows, const std::array<bool, 4>& chosen);

}  // namespace kalivo
