#include "platform/values/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qm {

std::string numberToText(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    if (d == 0) return "0";

    // Shortest round-trip digits in scientific form, "d.ddde±x", then laid out by the runtime's
    // rules: plain digits up to 21 places, a leading "0." down to 1e-6, exponent form beyond.
    char buf[40];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<std::size_t>(end - buf));
    std::string out;
    if (sci.front() == '-') {
        out = "-";
        sci.remove_prefix(1);
    }
    const auto e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    std::string_view expText = sci.substr(e + 1);
    if (expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;  // position of the decimal point after the first digit
    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, static_cast<std::size_t>(n));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        out += n - 1 >= 0 ? '+' : '-';
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Whether s is a decimal literal: digits with at most one point, at least one digit,
// optionally followed by an exponent with at least one digit.
bool isDecimal(std::string_view s) {
    std::size_t i = 0;
    bool anyDigit = false;
    while (i < s.size() && isDigit(s[i])) ++i, anyDigit = true;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, anyDigit = true;
    }
    if (!anyDigit) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (i == s.size() || !isDigit(s[i])) return false;
        while (i < s.size() && isDigit(s[i])) ++i;
    }
    return i == s.size();
}

}  // namespace

double textToNumber(std::string_view text) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.empty()) return 0;

    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        double value = 0;
        for (char c : text.substr(2)) {
            int h = hexDigit(c);
            if (h < 0) return kNaN;
            value = value * 16 + h;
        }
        return value;
    }

    double sign = 1;
    if (text.front() == '+' || text.front() == '-') {
        if (text.front() == '-') sign = -1;
        text.remove_prefix(1);
    }
    if (text == "Infinity") return sign * std::numeric_limits<double>::infinity();
    if (!isDecimal(text)) return kNaN;

    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on overflow and underflow; strtod gives the
        // infinity or zero the runtime gives. The literal was checked above, so no locale
        // separator can be involved.
        std::string copy(text);
        value = std::strtod(copy.c_str(), nullptr);
    } else if (ec != std::errc() || ptr != text.data() + text.size()) {
        return kNaN;
    }
    return sign * value;
}

std::uint32_t numberToUint32(double d) {
    if (!std::isfinite(d)) return 0;
    constexpr double kTwo32 = 4294967296.0;
    double m = std::fmod(std::trunc(d), kTwo32);
    if (m < 0) m += kTwo32;
    return static_cast<std::uint32_t>(m);
}

std::int32_t numberToInt32(double d) {
    return static_cast<std::int32_t>(numberToUint32(d));
}

}  // namespace qm
