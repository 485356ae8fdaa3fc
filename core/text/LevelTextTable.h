#pragma once
// The level text tables: one comma-separated file per level, "Quellmere_Language - Level_<n>.csv",
// whose rows are a text key (L<level>_<family>_<k>) followed by the text in the 26 interface
// languages. Every table loaded during a run is filed into one shared map, GameRoot's `csvData`
// (key -> list of cells, cell 0 the key), from which a level reads cell `strlanguageno` of the
// row filed under a key. The map is a shared Value, so a level holding it sees tables that
// arrive after it started.
//
// The reader is deliberately simple and our own tables are written to suit it: a line feed
// always ends a row (also inside quotes), a double quote only switches quoting on and off and
// never reaches a cell, and a comma outside quotes ends a cell. Blanks and carriage returns stay
// in their cell.
//
// Call sites in GameRoot:
//   onLibrariesFrame:  LevelTextTable::resetStores(*this);          // once per run
//   onCSVLoad(text):   csv = text; LevelTextTable::parseCSV(csv, csvData);
//   a level's text:    LevelTextTable::text(csvDatafinal, "L1_task_2", col)
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/Value.h"

namespace qm {

struct TextTableFields;

class LevelTextTable {
public:
    // The header names of the 26 language columns, in the order of the language index 1..26
    // (the names the table files carry, spelled as they always were).
    static constexpr std::array<std::string_view, 26> kColumnHeaders = {"ENGLISH",
                                                                        "ARABIC",
                                                                        "FRENCH",
                                                                        "GERMAN",
                                                                        "GREEK",
                                                                        "ITALIAN",
                                                                        "POLISH",
                                                                        "PORTUGUSE",
                                                                        "RUSSIAN",
                                                                        "TURKISH",
                                                                        "CHINESS SYMPLIFIED",
                                                                        "CHINESS TRADITIONAL",
                                                                        "DANISH",
                                                                        "JAPANESE",
                                                                        "KOREAN",
                                                                        "MALAY",
                                                                        "SPANISH",
                                                                        "SWEDISH",
                                                                        "VIETNAMESE",
                                                                        "DUTCH",
                                                                        "CZECH",
                                                                        "HEBREW",
                                                                        "THAI",
                                                                        "HUNGARIAN",
                                                                        "INDONESIAN",
                                                                        "HINDI"};
    static constexpr int kLanguages = 26;

    // "Quellmere_Language - Level_<n>.csv".
    static std::string fileName(int level);
    // "L<level>_<family>_<k>", e.g. key(26, "interacttext", 34) is "L26_interacttext_34".
    static std::string key(int level, std::string_view family, int k);

    // The cells of one line, in order; always at least one (an empty line gives one empty cell).
    static std::vector<std::string> extractColumns(std::string_view line);
    // Files every line of text into csvData under its first cell, replacing a row filed under
    // the same key before. The header row, and the empty line after a final line feed, are filed
    // under the empty key. csvData that is not yet a map becomes a new one.
    static void parseCSV(std::string_view text, Value& csvData);

    // Cell languageIndex (1..26) of the row filed under key; nullopt when there is no such row,
    // the row is too short, or the index is outside 1..26.
    static std::optional<std::string> text(const Value& csvData, std::string_view key, int languageIndex);

    // The start-up step that loads the interface library starts the run's stores afresh: an
    // empty Langdata list, a new empty csvData map and an empty idToSearch.
    static void resetStores(TextTableFields& fields);
};

}  // namespace qm
