// The strips' table read from the package's file: what each row gives, and what a broken file,
// a broken row or a field of the wrong kind leaves (rows without a link, which open nothing).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "catalogue/news/NewsPanel.h"
#include "tests/support/TempFolder.h"

namespace qm {
namespace {

// "link|name" a row, "" for a row the file left empty.
std::vector<std::string> rowsOf(const std::vector<NewsStripRow>& rows) {
    std::vector<std::string> out;
    for (const NewsStripRow& r : rows) out.push_back(r.link.empty() && r.name.empty() ? "" : r.link + "|" + r.name);
    return out;
}

TEST(NewsStripsFile, EachRowGivesItsLinkAndNameAndNothingElseDoes) {
    using Rows = std::vector<std::string>;
    // What a strip looks like when nothing could be read: full length, with each row empty.
    // Callers can count on the length whatever the file holds.
    const Rows none1(NewsStrips::kStrip1Rows), none2(NewsStrips::kStrip2Rows);
    // Fills the expected rows up to the strip's length with "", since the loaded strip has that
    // length too. The list is taken by value, so the resize works on a copy.
    const auto padded = [](Rows given, std::size_t size) {
        given.resize(size);
        return given;
    };
    // Damage inside a row stays in that row: a link of 3 is dropped, but its name "Three" remains.
    // Damage to the JSON as a whole empties both strips, even when the rows before it were good;
    // 1e999 in the unused "size" does this too. A strip that is an object instead of a list counts
    // as empty, and of seven rows for strip 2 the first six are kept.
    const struct {
        const char* what;
        std::string text;
        Rows strip1, strip2;
    } cases[] = {
        {"both strips",
         R"({"strip1": [{"link": "https://a", "name": "A"}, {"name": "B", "link": "https://b"}],
             "strip2": [{"link": "https://c", "name": "C"}]})",
         padded({"https://a|A", "https://b|B"}, NewsStrips::kStrip1Rows),
         padded({"https://c|C"}, NewsStrips::kStrip2Rows)},
        {"an editor's byte order mark first",
         "\xEF\xBB\xBF"
         R"({"strip2": [{"link": "https://c", "name": "C"}]})",
         none1, padded({"https://c|C"}, NewsStrips::kStrip2Rows)},
        {"escapes and other letters",
         R"({"strip1": [{"link": "https://a?x=\"1\"", "name": "Caf\u00e9 \u00c9t\u00e9"}]})",
         padded({"https://a?x=\"1\"|Caf\xC3\xA9 \xC3\x89t\xC3\xA9"}, NewsStrips::kStrip1Rows), none2},
        {"a key given twice: the last counts",
         R"({"strip1": [{"link": "https://old", "link": "https://new", "name": "N"}]})",
         padded({"https://new|N"}, NewsStrips::kStrip1Rows), none2},
        {"rows that are not objects, fields of the wrong kind",
         R"({"strip1": ["https://a", {"link": 3, "name": "Three"}, {"link": "https://c", "name": null}, {"link": "https://d"}],
             "strip2": {"link": "https://e"}})",
         padded({"", "|Three", "https://c|", "https://d|"}, NewsStrips::kStrip1Rows), none2},
        {"more rows than the strip has",
         R"({"strip2": [{"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"}, {"name": "5"}, {"name": "6"},
                        {"name": "7"}]})",
         none1, Rows{"|1", "|2", "|3", "|4", "|5", "|6"}},
        {"not JSON", R"({"strip1": [{"link": "https://a", "name": "A"})", none1, none2},
        {"not an object", R"([{"link": "https://a", "name": "A"}])", none1, none2},
        {"a number beyond a double", R"({"strip1": [{"link": "https://a", "name": "A", "size": 1e999}]})", none1,
         none2},
        {"text after the object", R"({"strip1": []} {"strip2": []})", none1, none2},
        {"empty", "", none1, none2},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so no case can read the file of the one before.
        test::TempFolder folder;
        const auto file = folder.path() / NewsStrips::kFileName;
        // The stream is a temporary, so it is closed and flushed at the end of this statement,
        // before load() opens the file. Binary mode keeps the bytes, the byte order mark included,
        // exactly as given.
        std::ofstream(file, std::ios::binary) << c.text;
        const NewsStrips strips = NewsStrips::load(file);
        EXPECT_EQ(rowsOf(strips.strip1), c.strip1) << c.what;
        EXPECT_EQ(rowsOf(strips.strip2), c.strip2) << c.what;
    }
    // This folder stays without a file: load() must return the same empty rows as for a broken
    // one, not throw.
    test::TempFolder empty;
    const NewsStrips missing = NewsStrips::load(empty.path() / NewsStrips::kFileName);
    EXPECT_EQ(rowsOf(missing.strip1), none1) << "no file";
    EXPECT_EQ(rowsOf(missing.strip2), none2) << "no file";
}

}  // namespace
}  // namespace qm
