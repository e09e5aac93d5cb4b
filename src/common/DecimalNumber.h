#pragma once

#include <QStringView>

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

// A number as the program reads it from a text, the one rule for the year
// boxes, the monthly dates of the recurring events and the checks of the files
// that hold them: blanks (U+0020) before it, an optional "+" or "-", one or
// more digits 0..9, and optionally "." followed by one or more digits. Nothing
// else is part of a number: no exponent, no group separator, no other digits.
struct NumberAtStart {
    DecimalNumber number;
    qsizetype end = 0;  // where the number ends in the text
};

// The number the text begins with, as far as it goes (" 5th" gives 5, "5.9"
// 5.9, "5." 5), or nothing when the text begins with none.
std::optional<NumberAtStart> LeadingNumber(QStringView text);

// A text that is a number and nothing else, blanks around it allowed.
std::optional<DecimalNumber> NumberText(QStringView text);

// The whole part of the number rounded down (so -0.5 gives -1), when it lies
// in low..high, taken from the digits themselves: 4.99999999999999999 gives 4.
std::optional<int> WholePartWithin(const DecimalNumber& number, int low, int high);

}  // namespace kalivo
