#include "calendar/YearText.h"

#include <limits>

namespace kalivo {

namespace {

// A string of decimal digits plus one, with its carry.
std::string incremented(std::string digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return '1' + digits;
}

// A string of decimal digits above zero, minus one, without leading zeros.
std::string decremented(std::string digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '0') {
            --digits[i];
            break;
        }
        digits[i] = '9';
    }
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

}  // namespace

std::optional<DecimalNumber> YearNumber(const QString& text) {
    return NumberText(text);
}

std::optional<std::int16_t> RoundYear(const DecimalNumber& number) {
    // Six digits or more are far outside the range, whatever the fraction.
    if (number.whole.size() > 5) return std::nullopt;
    int magnitude = 0;
    for (const char digit : number.whole) magnitude = magnitude * 10 + (digit - '0');
    // The first fraction digit decides, and only an exact half, with nothing
    // after its 5, goes to the even neighbour; the fraction has no trailing
    // zeros, so a second digit means more than that digit alone.
    if (!number.fraction.empty()) {
        const char first = number.fraction.front();
        const bool beyond = number.fraction.size() > 1;
        if (first > '5' || (first == '5' && (beyond || magnitude % 2 == 1))) ++magnitude;
    }
    const int year = number.negative ? -magnitude : magnitude;
    if (year < std::numeric_limits<std::int16_t>::min() || year > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(year);
}

std::optional<std::int16_t> YearFromText(const QString& text) {
    const std::optional<DecimalNumber> number = YearNumber(text);
    if (!number) return std::nullopt;
    return RoundYear(*number);
}

DecimalNumber PlusOne(const DecimalNumber& number) {
    DecimalNumber sum = number;
    if (!number.negative) {
        sum.whole = incremented(number.whole);
        return sum;
    }
    if (number.whole != "0") {
        // -W.F + 1 is -(W - 1).F, and -1 + 1 is zero without a sign.
        sum.whole = decremented(number.whole);
        sum.negative = !(sum.whole == "0" && sum.fraction.empty());
        return sum;
    }
    // -0.F + 1 is 0.G with G = 10^k - F, k the number of digits of F: every
    // digit taken from 9, the last one (never 0) from 10.
    sum.negative = false;
    for (std::size_t i = 0; i < sum.fraction.size(); ++i) {
        const int taken = i + 1 < sum.fraction.size() ? 9 : 10;
        sum.fraction[i] = static_cast<char>('0' + taken - (number.fraction[i] - '0'));
    }
    return sum;
}

QString ShortestNumber(const DecimalNumber& number) {
    std::string out = number.negative ? "-" + number.whole : number.whole;
    if (!number.fraction.empty()) out += '.' + number.fraction;
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

}  // namespace kalivo
