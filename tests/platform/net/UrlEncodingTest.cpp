// Encoding of the tracking forms and of mail links, byte for byte.
#include "platform/net/UrlEncoding.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Checks the exact text produced by form encoding, percent encoding and the joining of a parameter
// to a link. The two encodings differ on purpose: for forms a space becomes + and ~ is escaped,
// while percentEncode gives %20 and keeps ~, so neither can stand in for the other.
struct FormCase {
    FormFields fields;
    const char* expected;
};

class FormEncoding : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormEncoding, EncodesAsBrowsersDoForForms) {
    EXPECT_EQ(formUrlEncode(GetParam().fields), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormEncoding,
                         ::testing::Values(FormCase{{}, ""}, FormCase{{{"level", "12"}}, "level=12"},
                                           FormCase{{{"name", "Jo Smith"}, {"empty", ""}}, "name=Jo+Smith&empty="},
                                           FormCase{{{"note", "a&b=c+%"}}, "note=a%26b%3Dc%2B%25"},
                                           FormCase{{{"safe", "*-._~"}}, "safe=*-._%7E"},
                                           FormCase{{{"line", "a\nb"}, {"utf", "\xC3\xA9"}}, "line=a%0Ab&utf=%C3%A9"},
                                           FormCase{{{"a b", "1"}, {"a b", "2"}}, "a+b=1&a+b=2"}));

TEST(PercentEncoding, KeepsOnlyUnreservedAndWhatIsAskedNeverThePercentSign) {
    EXPECT_EQ(percentEncode("a b/\xC3\xA9~+"), "a%20b%2F%C3%A9~%2B");
    EXPECT_EQ(percentEncode("a b/c", "/"), "a%20b/c");
    // Listing % among the characters to keep has no effect: left bare, it would read as the start
    // of an escape.
    EXPECT_EQ(percentEncode("50%", "%"), "50%25");
    // The length of 2 carries the zero byte into the string; without it the text would end at that
    // byte.
    EXPECT_EQ(percentEncode(std::string("\0x", 2)), "%00x");
}

// The share link's referrer joins whatever the configured store link is.
TEST(QueryParameter, JoinsWithWhatTheLinkNeeds) {
    // A link that already ends in referrer= gets just the value, but the whole name has to match,
    // so myreferrer= gets a separate parameter. A fragment stays last, which puts the query before
    // #top.
    const struct {
        const char* link;
        const char* joined;
    } cases[] = {
        {"https://store.test/app", "https://store.test/app?referrer=a%20b"},
        {"https://store.test/app?id=q", "https://store.test/app?id=q&referrer=a%20b"},
        {"https://store.test/app?", "https://store.test/app?referrer=a%20b"},
        {"https://store.test/app?id=q&", "https://store.test/app?id=q&referrer=a%20b"},
        {"https://store.test/app?referrer=", "https://store.test/app?referrer=a%20b"},
        {"https://store.test/app?id=q&referrer=", "https://store.test/app?id=q&referrer=a%20b"},
        {"https://store.test/app?myreferrer=", "https://store.test/app?myreferrer=&referrer=a%20b"},
        {"https://store.test/app#top", "https://store.test/app?referrer=a%20b#top"},
    };
    for (const auto& c : cases) EXPECT_EQ(withQueryParameter(c.link, "referrer", "a b"), c.joined) << c.link;
}

}  // namespace
}  // namespace qm
