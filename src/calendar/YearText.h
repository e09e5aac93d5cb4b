#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace kalivo {

// The number typed in a year box: blanks around it allowed, an optional sign,
// digits with an optional fraction after ".", nothing else.
std::optional<double> YearNumber(const QString& text);

// A year number taken to the nearest whole number, an exact half to the even
// neighbour; nothing when it falls outside -32768..32767.
std::optional<std::int16_t> RoundYear(double number);

// Both steps at once: the whole year a year box holds, or nothing.
std::optional<std::int16_t> YearFromText(const QString& text);

// A number in its shortest decimal form, as titles show "1998.5 - 1999.5".
QString ShortestNumber(double number);

}  // namespace kalivo
