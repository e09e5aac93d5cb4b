#include "calendar/YearText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kalivo {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

std::optional<double> YearNumber(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ') ++begin;
    while (end > begin && text.at(end - 1) == u' ') --end;

    // Checked here rather than left to a number parser, which would also take
    // exponents, hexadecimal, "inf", locale digits or group separators.
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(end - begin));
    qsizetype i = begin;
    if (i < end && (text.at(i) == u'+' || text.at(i) == u'-')) {
        if (text.at(i) == u'-') ascii += '-';
        ++i;
    }
    const qsizetype intBegin = i;
    while (i < end && isAsciiDigit(text.at(i))) ascii += static_cast<char>(text.at(i++).unicode());
    if (i == intBegin) return std::nullopt;
    bool intPartZero = true;
    for (qsizetype k = intBegin; k < i; ++k)
        if (text.at(k) != u'0') intPartZero = false;
    if (i < end && text.at(i) == u'.') {
        ascii += '.';
        const qsizetype fracBegin = ++i;
        while (i < end && isAsciiDigit(text.at(i))) ascii += static_cast<char>(text.at(i++).unicode());
        if (i == fracBegin) return std::nullopt;
    }
    if (i != end) return std::nullopt;

    // from_chars ignores the locale the application runs under, so "." is
    // always the decimal point.
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Far too many digits either way: below the smallest double it is zero
        // for every purpose here, above the largest it is no year at all.
        if (!intPartZero) return std::nullopt;
        return ascii.front() == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc() || ptr != ascii.data() + ascii.size()) return std::nullopt;
    return value;
}

std::optional<std::int16_t> RoundYear(double number) {
    if (!std::isfinite(number)) return std::nullopt;
    // nearbyint follows the current rounding mode, to nearest with ties to even
    // unless someone changed it.
    const double rounded = std::nearbyint(number);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int16_t> YearFromText(const QString& text) {
    const std::optional<double> number = YearNumber(text);
    if (!number) return std::nullopt;
    return RoundYear(*number);
}

QString ShortestNumber(double number) {
    if (!std::isfinite(number)) return QString::number(number);
    if (number == 0.0) return QStringLiteral("0");

    // Fifteen significant digits hide the binary noise of sums such as 1998.1 + 1.
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, number, std::chars_format::scientific, 14);
    std::string sci(buf, result.ptr);
    const bool negative = sci.front() == '-';
    if (negative) sci.erase(0, 1);
    const std::size_t e = sci.find('e');
    const int exponent = std::stoi(sci.substr(e + 1));
    std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    if (exponent < 0) {
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto intDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            out = digits + std::string(intDigits - digits.size(), '0');
        } else {
            out = digits.substr(0, intDigits) + "." + digits.substr(intDigits);
        }
    }
    if (negative) out.insert(0, 1, '-');
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

}  // namespace kalivo
