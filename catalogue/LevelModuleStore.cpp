/*
 * Maps a level number to one file in private storage, and guards each access by the level number.
 * A download enters through store, which writes the bytes before it touches the version stamp.
 * Removals all end in DeleteFile, while the list of completed downloads is edited separately in
 * memory and saved by the caller.
 */
#include "catalogue/LevelModuleStore.h"

#include "core/RootHost.h"
#include "core/state/LevelLists.h"
#include "core/state/RootFields.h"
#include "core/text/LevelModuleName.h"
#include "platform/storage/PrivateStorage.h"

namespace qm {

namespace {
constexpr int kSecondChapterFirst = 26;
}  // namespace

LevelModuleStore::LevelModuleStore(RootHost& root, std::function<std::optional<double>(int)> listed)
    : root_(root), listed_(std::move(listed)) {}

std::string LevelModuleStore::fileName(int level) {
    return levelModuleName(level);
}

// Level 26 is tested by itself because offcount need not reach it: with offcount 1, levels 1 and
// 26 pass and 2 does not.
bool LevelModuleStore::packaged(int level) const {
    return level == kSecondChapterFirst || (level >= 1 && level <= root_.fields().offcount);
}

bool LevelModuleStore::stored(int level) const {
    return isLevelNumber(level) && root_.storage().exists(fileName(level));
}

std::optional<std::vector<std::uint8_t>> LevelModuleStore::read(int level) const {
    if (!isLevelNumber(level)) return std::nullopt;
    return root_.storage().readBytes(fileName(level));
}

bool LevelModuleStore::store(int level, const std::vector<std::uint8_t>& bytes) {
    if (!isLevelNumber(level) || packaged(level)) return false;
    // A failed write returns before the stamp moves, so the stamp never announces a copy that was
    // not stored.
    if (!root_.storage().writeBytes(fileName(level), bytes)) return false;
    raiseStamp(level);
    return true;
}

void LevelModuleStore::raiseStamp(int level) {
    const std::optional<double> listed = listed_ ? listed_(level) : std::nullopt;
    RootFields& f = root_.fields();
    // An equal or lower listed version leaves both the field and the record untouched.
    if (!listed || *listed <= f.L[level]) return;
    f.L[level] = static_cast<std::int32_t>(*listed);
    root_.store(f.L[level]);
}

// Level 26 is not exempt here when offcount is below it; Deletelevel makes that exception itself.
void LevelModuleStore::DeleteFile(int level) {
    if (level <= root_.fields().offcount || !isLevelNumber(level)) return;
    if (root_.storage().exists(fileName(level))) root_.storage().remove(fileName(level));
}

void LevelModuleStore::forgetDownload(int level) {
    // The first occurrence only, as the list was built one tap at a time.
    removeLevelOnce(root_.fields().download_completedArr, level);
}

void LevelModuleStore::DeleteFileCheck(int level) {
    RootFields& f = root_.fields();
    for (int k = 1; k <= kCatalogueLevels; ++k) {
        // DeleteCheckArray is only read, so its entries remain after the pass.
        if (k == level || !listHoldsLevel(f.DeleteCheckArray, k)) continue;
        DeleteFile(k);
        forgetDownload(k);
        root_.store(f.download_completedArr);
    }
}

void LevelModuleStore::Deletelevel(int level) {
    if (level == kSecondChapterFirst) return;
    Deleteleve2(level);
}

void LevelModuleStore::Deleteleve2(int level) {
    if (level <= root_.fields().offcount || !isLevelNumber(level)) return;
    forgetDownload(level);
    root_.store(root_.fields().download_completedArr);
    DeleteFile(level);
}

}  // namespace qm
