#pragma once
// The six save files in private storage: the save record "quellmere.conf" and the level band
// files "File1to10.conf" .. "File41to50.conf", each one AMF 3 map written whole and atomically.
// GameRoot owns one SaveFiles and forwards its operations of the same names to it:
//
//   SaveFiles saves(storage);
//   saves.startupRead(fields, wallet);          // onStartupFrame's load step, after resetToDefaults
//   saves.mainStorage(fields);                  // MainStorage()
//   saves.storeData1(fields, state, frame);     // storeData1(levelState); frame = root's frame
//   saves.storeBand(fields, 3, state);          // Object21to30_storeData21(levelState)
//   saves.writeGameData(fields, frame);         // WriteGameData()
//   saves.retriveDatas1(fields, wallet);        // retriveDatas1() (also the cloud restore's)
//
// `wallet` is the wallet refresh (updateCoins): it copies the balances and tcoin into the
// record and calls MainStorage; restore runs it last and drops whatever it throws.
//
// A damaged save is never destroyed: a "quellmere.conf" that is there but can't be used (zero
// bytes, not AMF 3, not a map, or unreadable) is renamed to "quellmere.conf.unreadable"
// (replacing an older one) before the new record is written; if it can't be set aside, the
// record is not written in this run. A band file that held bytes but no band map is set aside
// the same way ("File21to30.conf.unreadable") just before its band is first written; a
// zero-length band file is simply an empty band.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/storage/PrivateStorage.h"
#include "platform/values/Value.h"

namespace qm {

struct RootFields;

class SaveFiles {
public:
    static constexpr const char* kSetAsideSuffix = ".unreadable";
    static constexpr int kBands = 5;
    using WalletRefresh = std::function<void()>;
    // Told, in a sentence, of a damaged save file found and what became of it.
    using Notice = std::function<void(const std::string&)>;

    // What the load step found, for trace output.
    struct LoadReport {
        StoredValue::Status record = StoredValue::Missing;
        bool recordIsMap = false;
        bool restored = false;  // the record held tcoin and was restored
        bool setAside = false;  // an unusable record was moved to quellmere.conf.unreadable
        std::array<StoredValue::Status, kBands> bands{};
        int bandsCreated = 0;  // missing band files created empty
    };

    explicit SaveFiles(PrivateStorage& storage, Notice notice = nullptr);

    // The load step: CompletedLevels and the record become new and empty; the record file is
    // read (restored when it holds tcoin, written back at once when it doesn't, set aside when
    // unusable); the five band files are read into the band maps (a missing one created
    // empty); then MainStorage, always. A restored record is stored into but not written
    // during the load step: the file already holds it whole, and the next MainStorage takes
    // what the restore changed along.
    LoadReport startupRead(RootFields& fields, const WalletRefresh& wallet);

    // Restore, the migration, then the wallet refresh (its errors dropped).
    void retriveDatas1(RootFields& fields, const WalletRefresh& wallet);

    // Sets tcoin to totalCoins and writes the whole record. False when nothing was written
    // (the write failed and the old file stands, the record is not a map, or a damaged record
    // could not be set aside); the record in memory is unchanged either way.
    bool mainStorage(RootFields& fields);

    // Stores a level state record as the current level's (ssst) entry in its band file, then
    // WriteGameData. Anything but a map (absent, null) stores nothing and runs nothing; above
    // level 50 no band is written (WriteGameData still runs and sets nothing).
    void storeData1(RootFields& fields, const Value& levelState, int rootFrame);

    // The band writer of band 1..5: Game<ssst> and the band map's "Game<ssst>" := levelState
    // (one map), then the whole band map to its file. False when the file was not written.
    bool storeBand(RootFields& fields, int band, const Value& levelState);

    // When the root is at frame 10 or later, ssst is not 0, ssst is in LevelOpenedArr or
    // RarrWaitingRemove and CompletedLevels has no Game<ssst>: the record's band key
    // (Object1to10 ..) := the current band map (the same map). Writes no file.
    void writeGameData(RootFields& fields, int rootFrame);

    // Band 1..5 of a level: up to 10 band 1, 11..20 band 2, .. 41..50 band 5; nullopt above 50.
    static std::optional<int> bandOfLevel(int level);
    static Value& bandMap(RootFields& fields, int band);
    static const std::string& bandFile(const RootFields& fields, int band);
    static const char* bandKey(int band);  // "Object1to10" ..

private:
    void setAsideDamagedBand(const RootFields& fields, int band);
    void tell(const std::string& what) const;

    PrivateStorage& storage_;
    Notice notice_;
    // The record file held something we could not use and it could not be moved aside.
    bool recordLocked_ = false;
    bool heldBack_ = false;  // inside the load step of a restored record: MainStorage writes nothing
    // Band files that held bytes but no band map, not yet set aside.
    std::array<bool, kBands> bandDamaged_{};
};

}  // namespace qm
