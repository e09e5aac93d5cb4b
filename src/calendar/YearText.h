#pragma once

#include "common/DecimalNumber.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kalivo {

// The number typed in a year box: blanks around it allowed, an optional sign,
// digits with an optional fraction after ".", nothing else (NumberText).
std::optional<DecimalNumber> YearNumber(const QString& text);

// A year number taken to the nearest whole number, an exact half to the even
// neighbour; nothing when it falls outside -32768..32767.
std::optional<std::int16_t> RoundYear(const DecimalNumber& number);

// Both steps at once: the whole year a year box holds, or nothing.
std::optional<std::int16_t> YearFromText(const QString& text);

// The number plus one, exactly.
DecimalNumber PlusOne(const DecimalNumber& number);

// A number in its shortest decimal form, as titles show "1998.5 - 1999.5".
QString ShortestNumber(const DecimalNumber& number);

}  // namespace kalivo
