/*
 * Merges JSON layers into one tree and answers typed lookups by dotted path from it. Loading
 * starts from a copy of the built-in tree, then passes the shipped file and after it the player's
 * file through parsing and merging, so the later file wins. Faults are gathered as text along the
 * way and handed out once both files are done. The finished tree is held as shared const: copies
 * of a Settings share it, and the getters and the masked listing only read it.
 */
#include "platform/device/Settings.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/device/PackageFile.h"
#include "platform/device/PlainJson.h"
#include "platform/storage/PrivateStorage.h"

namespace qm {

using nlohmann::json;

namespace {

// Settings are a few groups of texts; anything nested deeper is not a settings file, and
// refusing it keeps every walk over the values shallow.
constexpr int kMaxDepth = 16;

// Words the expected type for a refused setting, so the report can say what was wanted without
// quoting the value that was given.
const char* typeWord(const json& v) {
    switch (v.type()) {
        case json::value_t::string:
            return "text";
        case json::value_t::boolean:
            return "true or false";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            return "a number";
        case json::value_t::object:
            return "a group of settings";
        case json::value_t::array:
            return "a list";
        default:
            return "a value";
    }
}

// JSON numbers come in three types, so a plain comparison would refuse 2.5 over a default of 5.
// All numbers count as one kind here; anything else must match exactly, so null can't replace a
// text.
bool sameKind(const json& a, const json& b) {
    if (a.is_number() && b.is_number()) return true;
    return a.type() == b.type();
}

// Parses one layer. The error text names where it went wrong, never what the file says
// there: the file holds keys.
std::optional<json> parseLayer(std::string_view text, const std::string& source, std::vector<std::string>& problems) {
    bool tooDeep = false;
    // Returning false makes the parser drop the value at hand. The flag stays set, so everything
    // after the first too-deep value is dropped as well, and the flag is what tells this apart
    // from a file that parsed normally.
    json::parser_callback_t limitDepth = [&tooDeep](int depth, json::parse_event_t, json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    // The files we ship are written plainly and read straight; anything else goes through the
    // general parser, which also names what is wrong.
    json parsed;
    if (std::optional<json> plain = readPlainJson(text)) {
        parsed = std::move(*plain);
    } else {
        try {
            parsed = json::parse(text.begin(), text.end(), limitDepth);
        } catch (const json::parse_error& e) {
            problems.push_back(source + ": not valid JSON (near byte " + std::to_string(e.byte) +
                               "); its settings are ignored and the defaults used");
            // This handler must stand before the one for json::exception, which is the base class
            // of parse_error and would catch these too, losing the byte position.
            return std::nullopt;
        } catch (const json::exception&) {  // a number too large for a double ("1e999")
            problems.push_back(
                source + ": not valid JSON (a number out of range); its settings are ignored and the defaults used");
            return std::nullopt;
        }
    }
    // Tested before the object check: once the depth limit has tripped, the outermost value is
    // dropped too, and the file would be reported as not holding an object.
    if (tooDeep) {
        problems.push_back(source + ": nested deeper than " + std::to_string(kMaxDepth) +
                           " levels; its settings are ignored and the defaults used");
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        problems.push_back(source + ": must hold one JSON object of settings; it is ignored and the defaults used");
        return std::nullopt;
    }
    return parsed;
}

// Lays `over` onto `base`, taking its values. A setting the layers beneath don't know is taken
// as it is; one they know must keep its type.
void layer(json& base, json& over, const std::string& prefix, const std::string& source,
           std::vector<std::string>& problems) {
    // Full dotted name for reports: prefix "endpoints" and key "serverTime" give
    // "endpoints.serverTime", while at the top level the key stands alone.
    const auto pathOf = [&prefix](const std::string& key) { return prefix.empty() ? key : prefix + "." + key; };
    // Values are moved out of `over`, so the caller must not use it afterwards. A refused setting
    // doesn't end the loop; the rest of the layer still applies.
    for (auto it = over.begin(); it != over.end(); ++it) {
        auto found = base.find(it.key());
        if (found == base.end()) {
            base[it.key()] = std::move(it.value());
        } else if (found->is_object() && it.value().is_object()) {
            // Groups are merged key by key, so a file that sets one endpoint leaves its siblings
            // from the layers beneath in place. Lists are not merged: a list replaces the earlier
            // one whole.
            layer(*found, it.value(), pathOf(it.key()), source, problems);
        } else if (sameKind(*found, it.value())) {
            *found = std::move(it.value());
        } else {
            problems.push_back(source + ": setting \"" + pathOf(it.key()) + "\" should be " + typeWord(*found) +
                               "; the default is kept");
        }
    }
}

// Walks down to the leaves, building the path on the way, and writes one line for each leaf. An
// empty group writes nothing; an empty list falls through to the end and is written as [].
void describeInto(const json& v, const std::string& path, std::ostringstream& out) {
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            describeInto(it.value(), path.empty() ? it.key() : path + "." + it.key(), out);
        }
        return;
    }
    // Element by element, so that a key inside a list is masked like any other.
    if (v.is_array() && !v.empty()) {
        for (std::size_t i = 0; i < v.size(); ++i) describeInto(v[i], path + "[" + std::to_string(i) + "]", out);
        return;
    }
    out << path << " = ";
    if (Settings::isSecret(path)) {
        // Only null and the empty text count as not set; a secret of another type, even 0 or
        // false, shows as set.
        const bool empty = v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty());
        out << (empty ? "(secret, not set)" : "(secret, set)");
    } else if (v.is_string()) {
        out << v.get_ref<const std::string&>();
    } else {
        out << v.dump();
    }
    out << '\n';
}

std::string lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
    // past ASCII would be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

Settings::Settings() : values_(std::make_shared<const json>(builtInSettings())) {}

Settings::Settings(std::shared_ptr<const json> values, std::vector<std::string> problems)
    : values_(std::move(values)), problems_(std::move(problems)) {}

Settings Settings::load(const std::filesystem::path& shippedDefaults, const PrivateStorage& storage,
                        const Reporter& report) {
    // A copy, since merging changes the tree and the built-in one is shared by the whole program.
    json values = builtInSettings();
    std::vector<std::string> problems;

    if (!shippedDefaults.empty()) {
        const std::string source = shippedDefaults.string();
        if (auto text = readPackageFile(shippedDefaults)) {
            if (auto parsed = parseLayer(*text, source, problems)) layer(values, *parsed, "", source, problems);
        } else {
            problems.push_back(source + ": the shipped settings can't be read; the built-in defaults are used");
        }
    }

    const std::string source = std::string(kFileName) + " in the data folder";
    if (auto bytes = storage.readBytes(kFileName)) {
        // The view points into `bytes`, which lives to the end of this if statement, long enough
        // for parsing.
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        // Merged after the shipped file, so types are checked against the result of both earlier
        // layers, including settings that only the shipped file added.
        if (auto parsed = parseLayer(text, source, problems)) layer(values, *parsed, "", source, problems);
    } else if (storage.exists(kFileName)) {
        // A player without a settings file is normal and goes unreported; only a file that is
        // there but unreadable is a problem.
        problems.push_back(source + ": exists but can't be read; the defaults are used");
    }

    // Reporting comes before the list is moved into the result below.
    for (const std::string& p : problems) {
        if (report) {
            report(p);
        } else {
            std::cerr << p << '\n';
        }
    }
    return Settings(std::make_shared<const json>(std::move(values)), std::move(problems));
}

// Steps down one group for each dotted part. For "endpoints.serverTime" the dot is at 9:
// "endpoints" is looked up, 10 characters are dropped, and "serverTime" is looked up inside it. A
// missing key, or a value that isn't a group with parts still to go, gives null. The pointer
// refers into the shared tree, so it is good only while that lives.
const json* Settings::find(std::string_view path) const {
    const json* node = values_.get();
    while (true) {
        const std::size_t dot = path.find('.');
        // With no dot left, the count is npos and substr takes the whole rest as the last key.
        const std::string_view key = path.substr(0, dot);
        if (!node->is_object()) return nullptr;
        auto it = node->find(key);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string_view::npos) return node;
        path.remove_prefix(dot + 1);
    }
}

std::string Settings::text(std::string_view path, std::string_view fallback) const {
    const json* v = find(path);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

double Settings::number(std::string_view path, double fallback) const {
    const json* v = find(path);
    // Integers are accepted too and converted to double.
    return v && v->is_number() ? v->get<double>() : fallback;
}

bool Settings::flag(std::string_view path, bool fallback) const {
    const json* v = find(path);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::string Settings::endpoint(std::string_view kind) const {
    return text("endpoints." + std::string(kind));
}

std::string Settings::serviceKey(std::string_view name) const {
    return text("serviceKeys." + std::string(name));
}

LevelSource Settings::levelSource() const {
    // Filled by position, so the order must match the fields of LevelSource.
    return {text("levelSource.primary"), text("levelSource.fallback"), text("levelSource.test1"),
            text("levelSource.test2")};
}

std::string Settings::moduleSigningKey() const {
    return text("moduleSigningKey");
}

std::string Settings::referralScrambleKey() const {
    return text("referralScrambleKey");
}

std::string Settings::describe() const {
    std::ostringstream out;
    describeInto(*values_, "", out);
    return out.str();
}

// Judges by the path alone, never the value. Outside the serviceKeys group only the last part
// counts, in any letter case: "referralScrambleKey" is masked for its "key", and so is a list
// element such as "tokens[0]". A new secret has to fit one of these two patterns, or describe()
// prints it.
bool Settings::isSecret(std::string_view path) {
    // Everything a service gives us to identify ourselves, and anything named like a key,
    // a token or a password, wherever someone adds it.
    if (path.starts_with("serviceKeys.")) return true;
    const std::size_t dot = path.rfind('.');
    const std::string leaf = lower(dot == std::string_view::npos ? path : path.substr(dot + 1));
    for (const char* word : {"key", "secret", "token", "password"}) {
        if (leaf.find(word) != std::string::npos) return true;
    }
    return false;
}

}  // namespace qm
