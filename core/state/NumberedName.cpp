#include "core/state/NumberedName.h"

namespace qm::numbered_name {
namespace {

// Reads a number at the front of `text` and removes it; nullopt when there is none.
std::optional<int> takeNumber(std::string_view& text) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    // Nine digits at most, so the value fits an int; no leading zero ("L01" is no property).
    if (digits == 0 || digits > 9 || (digits > 1 && text[0] == '0')) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) value = value * 10 + (text[i] - '0');
    text.remove_prefix(digits);
    return value;
}

}  // namespace

std::optional<int> parse(std::string_view name, std::string_view stem, std::string_view suffix) {
    if (!name.starts_with(stem)) return std::nullopt;
    name.remove_prefix(stem.size());
    auto n = takeNumber(name);
    if (!n || name != suffix) return std::nullopt;
    return n;
}

std::optional<std::pair<int, int>> parse2(std::string_view name, std::string_view stem, std::string_view middle) {
    if (!name.starts_with(stem)) return std::nullopt;
    name.remove_prefix(stem.size());
    auto a = takeNumber(name);
    if (!a || !name.starts_with(middle)) return std::nullopt;
    name.remove_prefix(middle.size());
    auto b = takeNumber(name);
    if (!b || !name.empty()) return std::nullopt;
    return std::pair{*a, *b};
}

}  // namespace qm::numbered_name
