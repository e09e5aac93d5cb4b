#include "common/DecimalNumber.h"

namespace kalivo {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The digits from i on, as far as they go.
std::string digitsFrom(QStringView text, qsizetype& i) {
    std::string digits;
    while (i < text.size() && isAsciiDigit(text.at(i))) digits += static_cast<char>(text.at(i++).unicode());
    return digits;
}

}  // namespace

std::optional<NumberAtStart> LeadingNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ') ++i;
    bool minus = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) minus = text.at(i++) == u'-';
    const std::string whole = digitsFrom(text, i);
    if (whole.empty()) return std::nullopt;
    std::string fraction;
    // A point belongs to the number only with a digit after it.
    if (i + 1 < text.size() && text.at(i) == u'.' && isAsciiDigit(text.at(i + 1))) {
        ++i;
        fraction = digitsFrom(text, i);
    }

    NumberAtStart found;
    found.end = i;
    DecimalNumber& number = found.number;
    if (const std::size_t first = whole.find_first_not_of('0'); first != std::string::npos)
        number.whole = whole.substr(first);
    if (const std::size_t last = fraction.find_last_not_of('0'); last != std::string::npos)
        number.fraction = fraction.substr(0, last + 1);
    number.negative = minus && !(number.whole == "0" && number.fraction.empty());
    return found;
}

std::optional<DecimalNumber> NumberText(QStringView text) {
    const std::optional<NumberAtStart> found = LeadingNumber(text);
    if (!found) return std::nullopt;
    for (qsizetype i = found->end; i < text.size(); ++i)
        if (text.at(i) != u' ') return std::nullopt;
    return found->number;
}

std::optional<int> WholePartWithin(const DecimalNumber& number, int low, int high) {
    // Ten digits or more lie outside any range of int that matters here.
    if (number.whole.size() > 9) return std::nullopt;
    int whole = 0;
    for (const char digit : number.whole) whole = whole * 10 + (digit - '0');
    // Rounding down takes a negative number with a fraction one further away.
    const int floor = number.negative ? -whole - (number.fraction.empty() ? 0 : 1) : whole;
    if (floor < low || floor > high) return std::nullopt;
    return floor;
}

}  // namespace kalivo
