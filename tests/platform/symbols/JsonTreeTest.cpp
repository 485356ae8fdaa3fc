// The JSON tree the art manifests are read with: what it reads back from a text, and the texts
// it refuses with the place of the fault.
#include <gtest/gtest.h>

#include <string>

#include "platform/symbols/JsonTree.h"

namespace qm {
namespace {

TEST(JsonTree, ReadsEveryKindOfValueInFileOrder) {
    const std::string text =
        R"( {"b": true, "n": null, "i": -42, "r": 2.5e1, "big": 99999999999999999999,
             "s": "plain", "e": "tab\t quote\" \u00e9 \ud83d\ude00 \/",
             "list": [1, [], {}], "z": "last"} )";
    JsonTree tree(text);
    const JsonValue root = tree.root();
    ASSERT_TRUE(root.isObject());
    ASSERT_EQ(root.size(), 9u);
    EXPECT_EQ(root.key(0), "b");
    EXPECT_EQ(root.key(8), "z");  // members stay in the order of the file
    EXPECT_TRUE(root.find("b")->boolean());
    EXPECT_TRUE(root.find("n")->isNull());
    EXPECT_TRUE(root.find("i")->isInteger());
    EXPECT_EQ(root.find("i")->integer(), -42);
    EXPECT_FALSE(root.find("r")->isInteger());
    EXPECT_EQ(root.find("r")->number(), 25);
    EXPECT_EQ(root.find("r")->spelling(), "2.5e1");
    EXPECT_EQ(root.find("big")->integer(), INT64_MAX);  // clamped, not wrapped
    EXPECT_EQ(root.find("s")->text(), "plain");
    EXPECT_EQ(root.find("e")->text(), "tab\t quote\" \xC3\xA9 \xF0\x9F\x98\x80 /");
    const JsonValue list = *root.find("list");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].integer(), 1);
    EXPECT_TRUE(list[1].isArray());
    EXPECT_EQ(list[1].size(), 0u);
    EXPECT_TRUE(list[2].isObject());
    EXPECT_FALSE(root.find("missing"));
    EXPECT_THROW(list[3], std::out_of_range);
}

TEST(JsonTree, NestedContainersKeepTheirOwnChildren) {
    JsonTree tree(R"([[1, [2, 3]], {"a": [4], "b": {"c": 5}}, 6])");
    const JsonValue root = tree.root();
    ASSERT_EQ(root.size(), 3u);
    EXPECT_EQ(root[0][1][1].integer(), 3);
    EXPECT_EQ(root[1].find("a")->operator[](0).integer(), 4);
    EXPECT_EQ(root[1].find("b")->find("c")->integer(), 5);
    EXPECT_EQ(root[2].integer(), 6);
}

TEST(JsonTree, RefusesWhatIsNotOneValidValue) {
    struct Case {
        const char* name;
        std::string text;
        const char* problem;
    };
    const std::string deep(JsonTree::kMaxDepth + 1, '[');
    const Case cases[] = {
        {"empty", "", "expected a value"},
        {"two values", "1 2", "more text after the value"},
        {"trailing comma", "[1,]", "expected a value"},
        {"missing colon", R"({"a" 1})", "expected ':'"},
        {"unquoted key", "{a: 1}", "expected a key"},
        {"key twice", R"({"a": 1, "a": 2})", "given twice"},
        {"unclosed string", R"(["abc)", "not closed"},
        {"raw newline in a string", "[\"a\nb\"]", "control character"},
        {"unknown escape", R"(["\q"])", "unknown escape"},
        {"lone low surrogate", R"(["\udc00"])", "lone low surrogate"},
        {"high surrogate alone", R"(["\ud800x"])", "without its low one"},
        {"bad hex", R"(["\u12g4"])", "hex digits"},
        {"invalid UTF-8", "[\"\xC3\x28\"]", "invalid UTF-8"},
        {"overlong UTF-8", "[\"\xC0\xAF\"]", "invalid UTF-8"},
        {"encoded surrogate", "[\"\xED\xA0\x80\"]", "invalid UTF-8"},
        {"leading zero then digits", "[01]", "expected ',' or ']'"},
        {"bare minus", "[-]", "expected a digit"},
        {"dot without digits", "[1.]", "after '.'"},
        {"exponent without digits", "[1e+]", "exponent"},
        {"too large", "[1e999]", "too large"},
        {"too deep", deep, "nested too deeply"},
        {"bad literal", "[tru]", "expected a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            JsonTree tree(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const JsonSyntaxError& e) {
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("line ", 0), 0u) << e.what();
        }
    }
}

// Strings are passed in steps of many bytes: a fault or an escape at any place of a long
// string is still found at its own column, and multi-byte characters anywhere read back whole.
TEST(JsonTree, EveryPlaceInALongStringIsLookedAt) {
    const std::string plain(40, 'a');
    for (std::size_t at = 0; at <= plain.size(); ++at) {
        SCOPED_TRACE(at);
        const std::string before = plain.substr(0, at), after = plain.substr(at);
        // A control character, a broken two-byte character, a byte no character starts with.
        for (const char* fault : {"\x01", "\xC3\x28", "\xFF"}) {
            try {
                JsonTree tree("[\"" + before + fault + after + "\"]");
                ADD_FAILURE() << "accepted";
            } catch (const JsonSyntaxError& e) {
                const std::string column = "column " + std::to_string(at + 3) + ":";  // after `["`
                EXPECT_NE(std::string(e.what()).find(column), std::string::npos) << e.what();
            }
        }
        for (const char* good : {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x90\xB8", "\x7F"}) {
            const std::string text = before + good + after;
            EXPECT_EQ(JsonTree("[\"" + text + "\"]").root()[0].text(), text);
        }
        EXPECT_EQ(JsonTree("[\"" + before + "\\\"" + after + "\"]").root()[0].text(), before + "\"" + after);
        EXPECT_THROW(JsonTree("[\"" + before), JsonSyntaxError);
    }
}

TEST(JsonTree, TheFaultIsPlacedByLineAndColumn) {
    try {
        JsonTree tree("{\n  \"a\": 1,\n  \"b\" 2\n}");
        FAIL() << "accepted";
    } catch (const JsonSyntaxError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("line 3, column 7:", 0), 0u) << e.what();
    }
}

// One value of a longer text (a symbol's object in its manifest): read alone, its faults
// still placed in the whole text and its nesting counted from where it lies.
TEST(JsonTree, AValueInsideALongerTextIsReadAloneAndPlacedInTheWholeText) {
    const std::string text = "{\"list\": [\n  {\"a\": [1, 2]},\n  {\"b\": tru}\n]}";
    const std::size_t first = text.find("{\"a\"");
    const std::size_t firstEnd = text.find('}', first) + 1;
    const JsonTree one(text, first, firstEnd, 2);
    EXPECT_EQ(one.root().find("a")->operator[](1).integer(), 2);
    EXPECT_EQ(one.root().size(), 1u);

    const std::size_t second = text.find("{\"b\"");
    try {
        JsonTree(text, second, text.find('}', second) + 1, 2);
        ADD_FAILURE() << "accepted";
    } catch (const JsonSyntaxError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("line 3, column 9:", 0), 0u) << e.what();
    }
    // A value that ends before the span does is not the whole span.
    EXPECT_THROW(JsonTree(text, first, firstEnd + 1, 2), JsonSyntaxError);
    const std::string deep(JsonTree::kMaxDepth - 1, '[');
    EXPECT_NO_THROW(JsonTree(deep + std::string(JsonTree::kMaxDepth - 1, ']'), 0, 2 * deep.size(), 0));
    EXPECT_THROW(JsonTree(deep + std::string(JsonTree::kMaxDepth - 1, ']'), 0, 2 * deep.size(), 2), JsonSyntaxError);
    EXPECT_THROW(JsonTree(text, 5, 4, 0), std::out_of_range);
}

// The package's link tables are read as the common JSON readers read them: a key given twice
// counts as its last value there. The art manifests refuse it.
TEST(JsonTree, AKeyGivenTwiceCountsAsItsLastWhereTheReaderSaysSo) {
    const std::string text = R"({"a": 1, "b": {"c": 2, "c": 3}, "a": 4})";
    EXPECT_THROW(JsonTree{text}, JsonSyntaxError);
    const JsonTree tree(text, JsonKeys::LastCounts);
    EXPECT_EQ(tree.root().size(), 3u);
    EXPECT_EQ(tree.root().find("a")->integer(), 4);
    EXPECT_EQ(tree.root().find("b")->find("c")->integer(), 3);
}

TEST(JsonTree, TinyNumbersReadAsTheNearestDouble) {
    JsonTree tree("[1e-400, -0.0]");
    EXPECT_EQ(tree.root()[0].number(), 0.0);
    EXPECT_EQ(tree.root()[1].number(), 0.0);
}

}  // namespace
}  // namespace qm
