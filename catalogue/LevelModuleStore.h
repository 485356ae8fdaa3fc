#pragma once
// Where level modules live and every way a stored one goes. Levels 1 and 26 come with the
// application and are never written or deleted here; every other level's module is the file
// QM_<n> at the root of private storage, stored byte for byte as it arrived and written whole.
// Its version stamp L<n> is raised when a download has stored a newer copy, never lowered.
//
// The stored bytes are only ever trusted by the module loader, which checks the bundle's
// signature at every load; the store itself never looks inside them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm {

class RootHost;

class LevelModuleStore {
public:
    // `listed` answers the level version list's value for level n (nullopt while the list
    // has not arrived or names no version for it).
    LevelModuleStore(RootHost& root, std::function<std::optional<double>(int)> listed);

    // levelModuleName(level): "QM_<n>".
    static std::string fileName(int level);
    // Levels that come with the application: 1 and 26 (and up to offcount).
    bool packaged(int level) const;
    bool stored(int level) const;
    std::optional<std::vector<std::uint8_t>> read(int level) const;

    // The downloaded bytes written whole to QM_<n>, then the stamp raised to the listed
    // version when it is lower. False (nothing stored, no stamp) when the write fails or the
    // level is not one that is ever downloaded.
    bool store(int level, const std::vector<std::uint8_t>& bytes);

    // n above offcount: the stored file goes when it is there. Lists and stamps stay.
    void DeleteFile(int level);
    // After the completion of `level`: every other level in DeleteCheckArray loses its stored
    // file and its entry in download_completedArr (copied into the record).
    void DeleteFileCheck(int level);
    // The player's delete of one level: not 1 or 26; the level leaves download_completedArr
    // and its file goes.
    void Deletelevel(int level);
    // The group delete: as Deletelevel, also for level 26's stray file.
    void Deleteleve2(int level);

private:
    void raiseStamp(int level);
    void forgetDownload(int level);

    RootHost& root_;
    std::function<std::optional<double>(int)> listed_;
};

}  // namespace qm
