/*
 * Decides which plain file names are acceptable, and builds and recognises the dot-led names of
 * temporaries. isValid refuses whatever isTemporary matches, and require turns a refusal into an
 * exception. temporaryFor and isTemporary therefore have to agree on the shape: change one alone
 * and a leftover temporary could pass as a file name.
 */
#include "platform/storage/StorageName.h"

#include <cstdio>
#include <stdexcept>

namespace qm::storage_name {

namespace {

constexpr std::string_view kTempMark = ".tmp-";

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::string printable(std::string_view name) {
    std::string out;
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        // Quotes and backslashes are escaped too, so the quoted name in the message has one
        // reading; bytes from 0x80 up pass unchanged.
        if (u < 0x20 || u == 0x7f || c == '"' || c == '\\') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

bool isValid(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find('/') != std::string_view::npos) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    return !isTemporary(name);
}

void require(std::string_view name) {
    if (!isValid(name)) {
        throw std::invalid_argument("private storage: refused file name \"" + printable(name) +
                                    "\" (a plain file name inside the folder is expected)");
    }
}

std::string temporaryFor(std::string_view name, long pid, std::uint64_t counter) {
    std::string out = ".";
    out += name;
    out += kTempMark;
    out += std::to_string(pid);
    out += '-';
    out += std::to_string(counter);
    return out;
}

bool isTemporary(std::string_view name) {
    // "." <something> ".tmp-" <digits> "-" <digits>, matched from the end so that a name with
    // ".tmp-" inside it is still recognised by its last occurrence.
    if (name.size() < 2 || name.front() != '.') return false;
    std::size_t mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos || mark < 2) return false;
    // For ".a.tmp-12-3" the mark is at 2 and the tail is "12-3"; an empty part or a second dash
    // fails allDigits.
    std::string_view tail = name.substr(mark + kTempMark.size());
    std::size_t dash = tail.find('-');
    if (dash == std::string_view::npos) return false;
    return allDigits(tail.substr(0, dash)) && allDigits(tail.substr(dash + 1));
}

}  // namespace qm::storage_name
