/*
 * Turns dotted version texts into lists of numbers and ranks two of them. isNewer() parses both
 * texts first and answers false if either is refused, so only well-formed versions are compared.
 */
#include "core/title/VersionNumber.h"

#include <algorithm>

namespace qm::version_number {

namespace {
// Enough digits for any real version part, and few enough to never overflow.
constexpr std::size_t kMaxDigits = 18;

std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}
}  // namespace

std::optional<std::vector<std::uint64_t>> parse(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    std::vector<std::uint64_t> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // A trailing dot, as in "1.2.", leaves start at the end of the text; the last part is then
        // empty and the whole text is refused.
        if (part.empty() || part.size() > kMaxDigits) return std::nullopt;
        std::uint64_t value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

bool isNewer(std::string_view installed, std::string_view latest) {
    const auto have = parse(installed);
    const auto feed = parse(latest);
    if (!have || !feed) return false;
    const std::size_t n = std::max(have->size(), feed->size());
    for (std::size_t i = 0; i < n; ++i) {
        // For "3.4" against "3.4.1" two parts tie, then a is 0 and b is 1, so the second is newer.
        const std::uint64_t a = i < have->size() ? (*have)[i] : 0;
        const std::uint64_t b = i < feed->size() ? (*feed)[i] : 0;
        // The first differing part decides, whatever follows it.
        if (a != b) return b > a;
    }
    return false;
}

}  // namespace qm::version_number
