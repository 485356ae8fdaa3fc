/*
 * Builds database paths from checked keys and writes them back as text. parse() and child() both
 * put each key through isValidDatabaseKey() and hold the depth to kMaxDepth, so code that was
 * given a path need not check its segments again. A bad key or too deep a path gives an empty
 * optional.
 */
#include "platform/services/DatabasePath.h"

#include <nlohmann/json.hpp>

namespace qm {

namespace {

constexpr std::size_t kMaxKeyBytes = 768;

// dump() throws type_error on invalid UTF-8 under its default strict handling, so the serializer
// does the check and its text is dropped.
bool isValidUtf8(std::string_view text) {
    try {
        (void)nlohmann::json(std::string(text)).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

// Splits "a/b/c" with one optional "/" at either end; an empty segment inside fails.
std::optional<std::vector<std::string>> split(std::string_view text) {
    if (!text.empty() && text.front() == '/') text.remove_prefix(1);
    if (!text.empty() && text.back() == '/') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = text.find('/', start);
        // For "a/b" the slash is at 1, so "a" is cut and start becomes 2; then no slash is found
        // and "b" runs to the end. "a//b" gives an empty segment, which the key check refuses.
        const std::string_view segment =
            text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!isValidDatabaseKey(segment)) return std::nullopt;
        out.emplace_back(segment);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return out;
}

}  // namespace

bool isValidDatabaseKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyBytes) return false;
    for (char c : key) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as below
        // 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return false;
        if (c == '.' || c == '#' || c == '$' || c == '[' || c == ']' || c == '/') return false;
    }
    return isValidUtf8(key);
}

std::optional<DatabasePath> DatabasePath::parse(std::string_view text) {
    auto segments = split(text);
    if (!segments || segments->size() > kMaxDepth) return std::nullopt;
    DatabasePath path;
    path.segments_ = std::move(*segments);
    return path;
}

std::optional<DatabasePath> DatabasePath::child(std::string_view key) const {
    if (!isValidDatabaseKey(key) || segments_.size() + 1 > kMaxDepth) return std::nullopt;
    DatabasePath path = *this;
    path.segments_.emplace_back(key);
    return path;
}

std::string DatabasePath::toString() const {
    std::string out;
    for (const auto& segment : segments_) {
        if (!out.empty()) out += '/';
        out += segment;
    }
    return out;
}

}  // namespace qm
