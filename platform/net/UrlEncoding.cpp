/*
 * Builds escaped text byte by byte for URLs and form bodies. Two rule sets live here and must not
 * be mixed: percentEncode writes a space as %20 and keeps '~', while the form encoder writes '+'
 * and escapes '~' as %7E. Both share the same hex escape.
 */
#include "platform/net/UrlEncoding.h"

namespace qm {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Plain ASCII ranges, so the result does not depend on the locale as std::isalnum does.
bool isAlnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

void appendEscaped(std::string& out, unsigned char c) {
    // High four bits first: 0xE9 gives digits 14 and 9, so "%E9".
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

void appendFormComponent(std::string& out, std::string_view text) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isAlnum(c) || c == '*' || c == '-' || c == '.' || c == '_') {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            appendEscaped(out, c);
        }
    }
}

}  // namespace

std::string percentEncode(std::string_view text, std::string_view keep) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = isAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
        // '%' is escaped even when keep lists it, otherwise a literal "%41" would later decode to
        // "A".
        if (unreserved || (c != '%' && keep.find(ch) != std::string_view::npos)) {
            out += ch;
        } else {
            appendEscaped(out, c);
        }
    }
    return out;
}

std::string withQueryParameter(std::string_view link, std::string_view name, std::string_view value) {
    // Without a '#', hash is npos and base is the whole link. Example: "p?a=1#top" with name "b"
    // and value "x y" gives "p?a=1&b=x%20y#top".
    const std::size_t hash = link.find('#');
    const std::string_view base = link.substr(0, hash);
    const std::string_view fragment = hash == std::string_view::npos ? std::string_view{} : link.substr(hash);
    std::string out(base);
    const std::size_t query = base.find('?');
    const std::string ownName = std::string(name) + "=";
    // The character before the name must be '?' or '&', so "p?grid=" does not count as ending in
    // "id=". The size test comes first to keep that index from wrapping below zero.
    const bool endsWithName =
        base.size() > ownName.size() && base.ends_with(ownName) &&
        (base[base.size() - ownName.size() - 1] == '?' || base[base.size() - ownName.size() - 1] == '&');
    if (!endsWithName) {
        if (query == std::string_view::npos)
            out += '?';
        else if (!base.ends_with('?') && !base.ends_with('&'))
            out += '&';
        out += percentEncode(name);
        out += '=';
    }
    out += percentEncode(value);
    out += fragment;
    return out;
}

std::string formUrlEncode(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // After one pair out holds at least '=', so even a pair with empty name and value is
        // followed by a separator.
        if (!out.empty()) out += '&';
        appendFormComponent(out, name);
        out += '=';
        appendFormComponent(out, value);
    }
    return out;
}

}  // namespace qm
