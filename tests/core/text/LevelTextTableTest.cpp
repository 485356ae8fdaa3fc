// Reading the level text tables: cells of a line, rows filed by key into the one shared map,
// and a level's text by key and language column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/TextTableFields.h"
#include "core/text/LevelTextTable.h"

namespace qm {
namespace {

using Cells = std::vector<std::string>;

Cells cellsOf(const Value& row) {
    Cells out;
    for (std::size_t i = 0; i < row.size(); ++i) out.push_back(row.at(i).asText());
    return out;
}

TEST(LevelTextTable, SplitsALineIntoCells) {
    struct Row {
        const char* what;
        std::string line;
        Cells cells;
    };
    const Row rows[] = {
        {"a quoted cell keeps its comma, loses its quotes",
         "L1_task_1,\"Find the key, then the door\",plain",
         {"L1_task_1", "Find the key, then the door", "plain"}},
        {"an empty cell stays empty", "L1_task_2,,plain", {"L1_task_2", "", "plain"}},
        {"a line ending in a comma has an empty last cell", "L1_task_3,one,", {"L1_task_3", "one", ""}},
        {"an empty line is one empty cell", "", {""}},
        {"a lone comma is two empty cells", ",", {"", ""}},
        {"doubled quotes give nothing", "k,\"say \"\"hi\"\"\",z", {"k", "say hi", "z"}},
        {"quotes in the middle of a cell only switch quoting", "k,ab\"c,d\"e,f", {"k", "abc,de", "f"}},
        {"an unclosed quote runs to the end of the line", "k,\"a,b", {"k", "a,b"}},
        {"quoted cells among plain ones, empty ones between",
         "k,a,\"b,c\",d,\"e\",,f,\"\",g",
         {"k", "a", "b,c", "d", "e", "", "f", "", "g"}},
        {"quotes open and end the line", "\"k,a\",b,\"c\"", {"k,a", "b", "c"}},
        {"blanks around cells stay", " k , a ", {" k ", " a "}},
        {"a carriage return stays in the last cell", "k,a\r", {"k", "a\r"}},
        {"UTF-8 passes byte for byte", "k,Schlüssel,鍵", {"k", "Schlüssel", "鍵"}},
    };
    for (const Row& row : rows) EXPECT_EQ(LevelTextTable::extractColumns(row.line), row.cells) << row.what;
}

TEST(LevelTextTable, FilesEveryLineUnderItsFirstCell) {
    Value csvData = Value::object();
    LevelTextTable::parseCSV(
        ",ENGLISH,ARABIC\n"
        "L1_task_1,Open the gate,x\n"
        "L1_note_1,\"first\nsecond\",tail\n"
        "L1_task_1,Open the old gate,y\n",
        csvData);

    // A line feed ends the row also inside quotes; the rest is a row of its own.
    EXPECT_EQ(cellsOf(csvData.get("L1_note_1")), (Cells{"L1_note_1", "first"}));
    EXPECT_EQ(cellsOf(csvData.get("second,tail")), (Cells{"second,tail"}));
    // A later row with the same key replaces the earlier one.
    EXPECT_EQ(cellsOf(csvData.get("L1_task_1")), (Cells{"L1_task_1", "Open the old gate", "y"}));
    // The header and the empty line after the last line feed share the empty key; the last wins.
    EXPECT_EQ(cellsOf(csvData.get("")), (Cells{""}));
    EXPECT_EQ(csvData.keys(), (std::vector<std::string>{"", "L1_task_1", "L1_note_1", "second,tail"}));
}

TEST(LevelTextTable, TablesOfSeveralLevelsShareTheMap) {
    const std::string level1 = ",ENGLISH\nL1_task_1,Gate\nL1_object_1,Key\n";
    const std::string level26 = ",ENGLISH\nL26_task_1,Lantern\n";
    Value once = Value::object();
    LevelTextTable::parseCSV(level1, once);
    Value twice = Value::object();
    LevelTextTable::parseCSV(level1, twice);
    LevelTextTable::parseCSV(level1, twice);
    EXPECT_EQ(twice, once);

    // A level holds the same map; what arrives later reaches it.
    const Value heldByLevel = twice;
    LevelTextTable::parseCSV(level26, twice);
    EXPECT_EQ(LevelTextTable::text(heldByLevel, "L1_object_1", 1), "Key");
    EXPECT_EQ(LevelTextTable::text(heldByLevel, "L26_task_1", 1), "Lantern");
}

TEST(LevelTextTable, ReadsTheCellOfTheLanguageIndex) {
    std::string header;
    std::string row = "L1_task_1";
    for (int i = 1; i <= LevelTextTable::kLanguages; ++i) {
        header += "," + std::string(LevelTextTable::kColumnHeaders[static_cast<std::size_t>(i - 1)]);
        row += ",text " + std::to_string(i);
    }
    Value csvData = Value::object();
    LevelTextTable::parseCSV(header + "\n" + row + "\nL1_task_2,only english", csvData);

    struct Case {
        const char* key;
        int index;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"L1_task_1", 1, "text 1"},      {"L1_task_1", 12, "text 12"},  // the CHINESS TRADITIONAL column
        {"L1_task_1", 26, "text 26"},    {"L1_task_2", 1, "only english"},
        {"L1_task_2", 2, std::nullopt},  // the row is too short
        {"L1_task_9", 1, std::nullopt},  // no such row
        {"L1_task_1", 0, std::nullopt},  // the key's own cell is no language
        {"L1_task_1", 27, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelTextTable::text(csvData, c.key, c.index), c.text) << c.key << " " << c.index;
    EXPECT_EQ(LevelTextTable::text(csvData, "", 12), "CHINESS TRADITIONAL");
}

TEST(LevelTextTable, StartsTheRunWithFreshStores) {
    TextTableFields fields;
    // Before the stores are set up the first table still finds a map to fill.
    LevelTextTable::parseCSV("L1_task_1,Gate", fields.csvData);
    EXPECT_EQ(LevelTextTable::text(fields.csvData, "L1_task_1", 1), "Gate");

    const Value before = fields.csvData;
    fields.idToSearch = "L1_task_1";
    LevelTextTable::resetStores(fields);
    EXPECT_TRUE(fields.csvData.isObject());
    EXPECT_TRUE(fields.csvData.keys().empty());
    EXPECT_FALSE(fields.csvData.isSameObject(before));
    EXPECT_TRUE(fields.Langdata.isArray());
    EXPECT_EQ(fields.idToSearch, "");
}

TEST(LevelTextTable, NamesFilesAndKeys) {
    EXPECT_EQ(LevelTextTable::fileName(26), "Quellmere_Language - Level_26.csv");
    EXPECT_EQ(LevelTextTable::key(26, "interacttext", 34), "L26_interacttext_34");
}

}  // namespace
}  // namespace qm
