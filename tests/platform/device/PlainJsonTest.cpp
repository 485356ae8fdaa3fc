// The straight reading of plainly written settings: whatever it reads is what the general
// parser makes of the same text, value and type alike, and it reads the settings we ship.
#include "platform/device/PlainJson.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qm {
namespace {

using nlohmann::json;

// The same value with the same type at every place: the parser's equality takes 1 and 1.0
// for one another, and the settings' description prints them apart.
::testing::AssertionResult sameTree(const json& a, const json& b) {
    if (a.type() != b.type()) return ::testing::AssertionFailure() << a.dump() << " is not of the type of " << b.dump();
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
        for (auto it = a.begin(), other = b.begin(); it != a.end(); ++it, ++other) {
            if (it.key() != other.key()) return ::testing::AssertionFailure() << it.key() << " vs " << other.key();
            if (auto same = sameTree(it.value(), other.value()); !same) return same;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto same = sameTree(a[i], b[i]); !same) return same;
        return ::testing::AssertionSuccess();
    }
    if (a.dump() != b.dump()) return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
    return ::testing::AssertionSuccess();
}

// What the plain reading gives is what the parser gives; where the parser refuses the text,
// the plain reading gives nothing.
void expectAgreement(const std::string& text) {
    const std::optional<json> plain = readPlainJson(text);
    if (!plain) return;
    try {
        EXPECT_TRUE(sameTree(*plain, json::parse(text)));
    } catch (const json::exception& e) {
        ADD_FAILURE() << "read plainly what the parser refuses: " << e.what();
    }
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Good settings texts and every text one byte away from them (a byte dropped, doubled, or
// turned into a quote, a bracket, a backslash, a sign, a digit or a letter): numbers of every
// kind the parser tells apart (unsigned, signed, the negative zero, doubles, exponents, the
// longest whole numbers held exactly), a key given twice, an empty key, literals, empty
// groups and lists, and white space of every kind.
TEST(PlainJson, WhatItReadsIsWhatTheParserMakesOfTheText) {
    const std::vector<std::string> goods{
        R"({"endpoints": {"serverTime": "https://time.example.invalid/t.php", "empty": ""},
            "sound": 0.75, "volume": -3, "zero": -0, "count": 17, "big": 999999999999999999,
            "tiny": -2.5e-3, "huge": 1E+300, "exact": 0.1,
            "flags": [true, false, null], "nested": {"a": {"b": [[], {}, [1, [2.0]]]}},
            "twice": 1, "twice": "two", "": "no name", "del": "a~)"
        "\x7f"
        R"(b"})",
        "\t{\r\n \"k\" :\t[ 1 ,2 , 3e2 ] , \"n\":{ } }\n",
        R"([0, -1, 1.5, "text", {"x": false}])",
    };
    for (const std::string& good : goods) {
        SCOPED_TRACE(good);
        ASSERT_TRUE(readPlainJson(good));
        expectAgreement(good);
        for (std::size_t i = 0; i < good.size(); ++i) {
            std::vector<std::string> variants{good.substr(0, i) + good.substr(i + 1),
                                              good.substr(0, i) + good[i] + good.substr(i)};
            for (char c : {'"', '{', '}', '[', ']', '\\', ',', ':', '-', '+', '0', '9', '.', 'e', 'x', ' '})
                variants.push_back(good.substr(0, i) + c + good.substr(i + 1));
            for (const std::string& variant : variants) {
                SCOPED_TRACE(variant);
                expectAgreement(variant);
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

// The settings we ship are read straight, as they are at every start; texts written any
// other way are left to the parser: escapes, bytes past ASCII, a byte-order mark, whole
// numbers past 64 bits, doubles past the range, and nesting deeper than settings go, which
// the settings' own limit judges.
TEST(PlainJson, ReadsTheShippedSettingsAndLeavesTheRestToTheParser) {
    const std::string shipped = fileText(std::string(QM_SOURCE_DIR) + "/data/settings.json");
    ASSERT_FALSE(shipped.empty());
    const std::optional<json> plain = readPlainJson(shipped);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(sameTree(*plain, json::parse(shipped)));

    const std::vector<std::string> others{
        R"({"a": "line\nbreak"})",
        R"({"a": "caf\u00e9"})",
        "{\"a\": \"caf\xC3\xA9\"}",
        "\xEF\xBB\xBF{\"a\": 1}",
        R"({"a": 18446744073709551616})",
        R"({"a": -9223372036854775809})",
        R"({"a": 1e999})",
        std::string(9, '[') + std::string(9, ']'),
        R"({"a": {"b": {"c": {"d": {"e": {"f": {"g": {"h": {}}}}}}}}})",
    };
    for (const std::string& text : others) EXPECT_FALSE(readPlainJson(text)) << text;
    // Eight levels are still plain.
    EXPECT_TRUE(readPlainJson(std::string(8, '[') + std::string(8, ']')));
}

}  // namespace
}  // namespace qm
