// The text tables the package ships for the two installed levels: the header the tables have
// always carried, one row per key with a text in every language, no row broken over two lines,
// and every key the levels read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/state/TextTableFields.h"
#include "core/text/LevelTextTable.h"
#include "core/text/LevelTextTableLoader.h"
#include "platform/loop/EventLoop.h"

namespace qm {
namespace {

// QM_SOURCE_DIR has to be defined by the build; the tables are read straight from the data folder
// below it.
const std::filesystem::path kPackage = std::filesystem::path(QM_SOURCE_DIR) / "data";

// Binary mode leaves carriage returns in the text, so the check for them below can see them. A
// file that can't be opened reads as an empty string and then fails the row count.
std::string readTable(int level) {
    std::ifstream in(kPackage / LevelTextTableLoader::kFolder / LevelTextTable::fileName(level), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns the lines without their line feeds. For "a\nb\n" start ends at 4, the size of the text;
// for "a\nb" it ends at 2, so the expectation fails and "b" is not returned.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the last line ends with a line feed";
    return out;
}

// Both ends are included: 1 to 3 for "task" of level 1 gives L1_task_1, L1_task_2 and L1_task_3.
void addRange(std::vector<std::string>& keys, int level, const char* family, int from, int to) {
    for (int k = from; k <= to; ++k) keys.push_back(LevelTextTable::key(level, family, k));
}

// Every key the level's content reads from its table.
std::vector<std::string> keysOfLevel(int level) {
    std::vector<std::string> keys;
    // Any level other than 1 gets the keys of level 26, so a further level in the suite needs a
    // branch of its own here.
    if (level == 1) {
        addRange(keys, 1, "task", 1, 3);
        addRange(keys, 1, "instructiontext", 1, 2);
        addRange(keys, 1, "starttext", 1, 19);
        for (int k : {2, 4, 5, 7}) keys.push_back(LevelTextTable::key(1, "starttextname", k));
        addRange(keys, 1, "object", 1, 31);
        addRange(keys, 1, "object", 34, 35);
        addRange(keys, 1, "interacttext", 1, 14);   // message frames 1 to 14
        addRange(keys, 1, "interacttext", 19, 27);  // message frames 15 to 23
        addRange(keys, 1, "paid_hint", 1, 2);
        addRange(keys, 1, "Dynamictext", 1, 3);
    } else {
        addRange(keys, 26, "task", 1, 3);
        addRange(keys, 26, "instructiontext", 1, 2);
        addRange(keys, 26, "starttext", 1, 12);
        addRange(keys, 26, "object", 1, 35);
        addRange(keys, 26, "interacttext", 1, 34);
        addRange(keys, 26, "paid_hint", 1, 4);
        addRange(keys, 26, "free_hint", 1, 2);
        addRange(keys, 26, "Dynamictext", 1, 3);
    }
    return keys;
}

class ShippedTable : public ::testing::TestWithParam<int> {};

TEST_P(ShippedTable, HasTheHeaderAndOneWholeRowPerKey) {
    const int level = GetParam();
    const std::vector<std::string> rows = lines(readTable(level));
    // Stops here on a missing or header-only table, since rows[0] is read next.
    ASSERT_GT(rows.size(), 1u);

    // The first header cell is empty because it stands above the keys; the language names follow
    // from index 1, the same index text() takes.
    std::vector<std::string> header{""};
    header.insert(header.end(), LevelTextTable::kColumnHeaders.begin(), LevelTextTable::kColumnHeaders.end());
    EXPECT_EQ(LevelTextTable::extractColumns(rows[0]), header);

    // Built with the level's own number and matched against the whole cell, so a row of another
    // level or a padded number such as L1_task_01 is refused.
    const std::regex keyForm("L" + std::to_string(level) +
                             "_(task|instructiontext|starttext|starttextname|object|interacttext|paid_hint|"
                             "free_hint|Dynamictext)_[1-9][0-9]*");
    // Filing would silently let a later row replace an earlier one with the same key, so
    // duplicates have to be caught here on the raw rows.
    std::set<std::string> seen;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> cells = LevelTextTable::extractColumns(rows[i]);
        // One key and 26 languages. A row broken over two lines comes out short, and a comma
        // outside quotes makes it too long.
        ASSERT_EQ(cells.size(), 27u) << "line " << i + 1 << ": " << rows[i];
        EXPECT_TRUE(std::regex_match(cells[0], keyForm)) << cells[0];
        EXPECT_TRUE(seen.insert(cells[0]).second) << "filed twice: " << cells[0];
        for (std::size_t c = 1; c < cells.size(); ++c) {
            EXPECT_FALSE(cells[c].empty()) << cells[0] << " column " << c;
            // Splitting keeps a carriage return in the cell, so a table saved with CRLF line ends
            // would fail on its last column.
            EXPECT_EQ(cells[c].find('\r'), std::string::npos) << cells[0];
        }
    }
    // Checks one direction only: a well-formed row that no list above names is accepted.
    for (const std::string& key : keysOfLevel(level)) EXPECT_TRUE(seen.count(key)) << "missing " << key;
}

TEST_P(ShippedTable, LoadsFromThePackageIntoTheSharedMap) {
    const int level = GetParam();
    EventLoop loop;
    TextTableFields fields;
    // Loads into the fresh map a run starts with, so every key found below came from this one
    // request.
    LevelTextTable::resetStores(fields);
    LevelTextTableLoader loader(loop, kPackage, fields);
    loader.request(level);
    ASSERT_TRUE(loop.runUntilIdle(1000));
    // Asks only whether a cell is there for each key and language; that none is empty is checked
    // on the raw rows above.
    for (const std::string& key : keysOfLevel(level))
        for (int language = 1; language <= LevelTextTable::kLanguages; ++language)
            EXPECT_TRUE(LevelTextTable::text(fields.csvData, key, language)) << key << " " << language;
}

INSTANTIATE_TEST_SUITE_P(InstalledLevels, ShippedTable, ::testing::Values(1, 26));

TEST(ShippedTables, KeepTheirCommasInQuotes) {
    EventLoop loop;
    TextTableFields fields;
    LevelTextTable::resetStores(fields);
    LevelTextTableLoader loader(loop, kPackage, fields);
    loader.request(26);
    ASSERT_TRUE(loop.runUntilIdle(1000));
    EXPECT_EQ(LevelTextTable::text(fields.csvData, "L26_task_1", 1),
              "Unlock the front door; repairing the car ends the level");
    EXPECT_EQ(LevelTextTable::text(fields.csvData, "L26_task_3", 12), "Repair the car");
    // Language 26 is the last column, so one extra split earlier in the row would move this text
    // out of its place.
    EXPECT_EQ(LevelTextTable::text(fields.csvData, "L26_paid_hint_4", 26),
              "Look closely at the engine. One part is still missing, and another is in the wrong place.");
}

}  // namespace
}  // namespace qm
