#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace kalivo {

// A decimal number held digit for digit, so that no digit the user typed is
// lost to a binary fraction. Kept in its shortest form: no leading zeros before
// the point ("0" for a whole part of zero), no trailing zeros after it, and no
// sign on zero.
struct DecimalNumber {
    bool negative = false;
    std::string whole = "0";
    std::string fraction;
    friend bool operator==(const DecimalNumber&, const DecimalNumber&) = default;
};

// The number typed in a year box: blanks around it allowed, an optional sign,
// digits with an optional fraction after ".", nothing else.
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
