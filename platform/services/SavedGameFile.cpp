/*
 * Converts a saved game to file bytes and back, and maps its name to a file name, without touching
 * the disk or keeping state. Encoding writes a JSON header line followed by the raw data; decoding
 * splits at the first newline and returns nothing unless the header passes each check.
 */
#include "platform/services/SavedGameFile.h"

#include <nlohmann/json.hpp>

namespace qm {

namespace {

constexpr const char* kPrefix = "savedgame-";
constexpr const char* kSuffix = ".qsg";
constexpr std::size_t kMaxNameLength = 100;

bool isPlainNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

bool isValidSavedGameName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    for (char c : name) {
        if (!isPlainNameChar(c) && c != '.' && c != '~') return false;
    }
    return true;
}

// For example, "a.b~" becomes "savedgame-a%2Eb%7E.qsg".
std::string savedGameFileName(const std::string& name) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = kPrefix;
    for (char c : name) {
        if (isPlainNameChar(c)) {
            out += c;
        } else {
            // char may be signed; without the cast a byte above 0x7F could give a negative index
            // into hex.
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out + kSuffix;
}

bool isSavedGameFileName(const std::string& fileName) {
    const std::string prefix = kPrefix;
    // The 4 is the length of kSuffix and must change with it. The comparison is strict, so
    // "savedgame-.qsg", with nothing between prefix and suffix, is refused.
    return fileName.size() > prefix.size() + 4 && fileName.compare(0, prefix.size(), prefix) == 0 &&
           endsWith(fileName, kSuffix);
}

std::vector<std::uint8_t> encodeSavedGameFile(const SavedGame& game) {
    // Both strings must be valid UTF-8, as dump() throws on anything else.
    const nlohmann::json header = {{"name", game.name}, {"description", game.description}};
    // dump() escapes control characters, so the header never holds a raw newline.
    const std::string line = header.dump() + "\n";
    std::vector<std::uint8_t> bytes(line.begin(), line.end());
    bytes.insert(bytes.end(), game.data.begin(), game.data.end());
    return bytes;
}

std::optional<SavedGame> decodeSavedGameFile(const std::vector<std::uint8_t>& bytes) {
    // Only the first newline separates, so the data may contain newlines of its own.
    std::size_t newline = 0;
    while (newline < bytes.size() && bytes[newline] != '\n') ++newline;
    if (newline == bytes.size()) return std::nullopt;
    // With exceptions turned off, a malformed or empty header parses to a discarded value, which
    // the object check below turns away.
    const nlohmann::json header =
        nlohmann::json::parse(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(newline), nullptr, false);
    if (!header.is_object()) return std::nullopt;
    const auto name = header.find("name");
    const auto description = header.find("description");
    if (name == header.end() || !name->is_string() || description == header.end() || !description->is_string()) {
        return std::nullopt;
    }
    SavedGame game;
    game.name = name->get<std::string>();
    game.description = description->get<std::string>();
    if (!isValidSavedGameName(game.name)) return std::nullopt;
    // A newline as the last byte is accepted and gives empty data.
    game.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(newline) + 1, bytes.end());
    return game;
}

}  // namespace qm
