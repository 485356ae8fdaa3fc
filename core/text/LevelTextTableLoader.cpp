/*
 * Turns each request into a loop event that reads the level's file and merges its rows into the
 * shared map.
 */
#include "core/text/LevelTextTableLoader.h"

#include <optional>
#include <string>

#include "core/state/TextTableFields.h"
#include "core/text/LevelTextTable.h"
#include "platform/device/PackageFile.h"

namespace qm {

LevelTextTableLoader::LevelTextTableLoader(EventLoop& loop, std::filesystem::path packageDir, TextTableFields& fields)
    : loop_(loop), folder_(std::move(packageDir) / kFolder), fields_(fields), owner_(loop.newOwner()) {}

LevelTextTableLoader::~LevelTextTableLoader() {
    // The posted events hold this, so they must not run once the loader is gone.
    loop_.cancelOwner(owner_);
}

std::filesystem::path LevelTextTableLoader::tablePath(int level) const {
    return folder_ / LevelTextTable::fileName(level);
}

void LevelTextTableLoader::request(int level) {
    ++pending_;
    loop_.post([this, level] { arrive(level); }, owner_);
}

void LevelTextTableLoader::arrive(int level) {
    // Counted down before the read, so a table that can't be read doesn't stay pending.
    --pending_;
    std::optional<std::string> text = readPackageFile(tablePath(level));
    if (!text) return;
    // csv holds just the latest table, while csvData also keeps the rows of earlier ones.
    fields_.csv = std::move(*text);
    LevelTextTable::parseCSV(fields_.csv, fields_.csvData);
}

}  // namespace qm
