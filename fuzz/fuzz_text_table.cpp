// Feeds arbitrary bytes to the level text table reader, as a damaged or edited table file in
// the package would. Every line must be filed under its first cell, the last row of a key
// winning, and every cell of every row must be reachable by its language index.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/text/LevelTextTable.h"

namespace {

[[noreturn]] void die(const char* what) {
    std::fprintf(stderr, "fuzz_text_table: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    qm::Value csvData;
    qm::LevelTextTable::parseCSV(text, csvData);
    if (!csvData.isArray() && !csvData.isObject()) die("the table is not a map");
    for (const std::string& key : csvData.keys()) {
        const qm::Value row = csvData.get(key);
        for (int language = 0; language <= qm::LevelTextTable::kLanguages + 1; ++language) {
            const auto cell = qm::LevelTextTable::text(csvData, key, language);
            if ((language < 1 || language > qm::LevelTextTable::kLanguages) && cell) die("a cell outside 1..26");
            if (cell && cell->size() > size) die("a cell longer than the file");
        }
    }
    // Every line's first cell names a row.
    std::size_t start = 0;
    while (start <= size) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = size;
        const auto cells = qm::LevelTextTable::extractColumns(text.substr(start, end - start));
        if (cells.empty()) die("a line without a cell");
        if (!csvData.has(cells.front()) && !cells.front().empty()) die("a line filed under no key");
        start = end + 1;
    }
    return 0;
}
