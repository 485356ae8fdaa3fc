#include "core/text/LevelTextTable.h"

#include <algorithm>

#include "core/state/TextTableFields.h"

namespace qm {

std::string LevelTextTable::fileName(int level) {
    return "Quellmere_Language - Level_" + std::to_string(level) + ".csv";
}

std::string LevelTextTable::key(int level, std::string_view family, int k) {
    std::string out = "L" + std::to_string(level) + "_";
    out += family;
    out += '_';
    out += std::to_string(k);
    return out;
}

namespace {

// One pass over the line; calls cell(text) for each cell in order. The text between two
// quotes or commas goes into the cell in one piece, found by a search for the next of each:
// a level's table is tens of thousands of characters, read at every level start.
template <class Sink>
void splitLine(std::string_view line, Sink&& cell) {
    constexpr std::size_t none = std::string_view::npos;
    std::string current;
    bool quoted = false;
    std::size_t from = 0, quote = line.find('"'), comma = line.find(',');
    while (true) {
        if (quote != none && quote < from) quote = line.find('"', from);
        if (comma != none && comma < from) comma = line.find(',', from);
        // Inside quotes a comma is text.
        const std::size_t at = quoted ? quote : std::min(quote, comma);
        if (at == none) break;
        current.append(line.data() + from, at - from);
        from = at + 1;
        if (at == quote) {
            quoted = !quoted;
        } else {
            cell(std::move(current));
            current.clear();
        }
    }
    current.append(line.data() + from, line.size() - from);
    cell(std::move(current));
}

}  // namespace

std::vector<std::string> LevelTextTable::extractColumns(std::string_view line) {
    std::vector<std::string> cells;
    splitLine(line, [&](std::string cell) { cells.push_back(std::move(cell)); });
    return cells;
}

void LevelTextTable::parseCSV(std::string_view text, Value& csvData) {
    if (!csvData.isObject() && !csvData.isArray()) csvData = Value::object();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        Value row = Value::array();
        std::string key;
        bool first = true;
        splitLine(line, [&](std::string cell) {
            if (first) key = cell;
            first = false;
            row.push(Value(std::move(cell)));
        });
        csvData.set(key, std::move(row));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

std::optional<std::string> LevelTextTable::text(const Value& csvData, std::string_view key, int languageIndex) {
    if (languageIndex < 1 || languageIndex > kLanguages) return std::nullopt;
    const Value row = csvData.get(key);
    const auto index = static_cast<std::size_t>(languageIndex);
    if (index >= row.size()) return std::nullopt;
    const Value cell = row.at(index);
    if (!cell.isText()) return std::nullopt;
    return cell.asText();
}

void LevelTextTable::resetStores(TextTableFields& fields) {
    fields.Langdata = Value::array();
    fields.csvData = Value::object();
    fields.idToSearch.clear();
}

}  // namespace qm
