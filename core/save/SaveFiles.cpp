/*
 * Loads the save record and the five level band files into the root fields and writes them back.
 * startupRead comes before the other calls, since it replaces the maps they write into and sets
 * the flags that later refuse a write or have a damaged file moved first. A level's state then
 * goes through storeData1 to storeBand, which writes the band file, and on to writeGameData, which
 * changes only the record in memory. The record file itself is written by mainStorage.
 */
#include "core/save/SaveFiles.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "core/save/SaveRecord.h"
#include "core/state/RootFields.h"
#include "platform/values/ValueCycles.h"

namespace qm {
namespace {

// Throws for a band outside 1..5, so the switches below can let their default branch stand for
// band 5, and bandKey's index stays within 0..4.
int checkedBand(int band) {
    if (band < 1 || band > SaveFiles::kBands) throw std::out_of_range("SaveFiles: band " + std::to_string(band));
    return band;
}

}  // namespace

SaveFiles::SaveFiles(PrivateStorage& storage, Notice notice) : storage_(storage), notice_(std::move(notice)) {}

void SaveFiles::tell(const std::string& what) const {
    if (notice_) notice_(what);
}

// Integer division groups the levels by tens: level 20 gives 19 / 10 + 1 = 2, level 21 gives 20 /
// 10 + 1 = 3. Level 0 and negative levels land in band 1.
std::optional<int> SaveFiles::bandOfLevel(int level) {
    if (level > 50) return std::nullopt;
    if (level <= 10) return 1;
    return (level - 1) / 10 + 1;
}

// Hands out the field itself, so startupRead can put a new map in its place and storeBand can add
// entries to it.
Value& SaveFiles::bandMap(RootFields& f, int band) {
    switch (checkedBand(band)) {
        case 1:
            return f.Object1to10;
        case 2:
            return f.Object11to20;
        case 3:
            return f.Object21to30;
        case 4:
            return f.Object31to40;
        default:
            return f.Object41to50;
    }
}

const std::string& SaveFiles::bandFile(const RootFields& f, int band) {
    switch (checkedBand(band)) {
        case 1:
            return f.File1to10;
        case 2:
            return f.File11to20;
        case 3:
            return f.File21to30;
        case 4:
            return f.File31to40;
        default:
            return f.File41to50;
    }
}

const char* SaveFiles::bandKey(int band) {
    static const char* const keys[] = {"Object1to10", "Object11to20", "Object21to30", "Object31to40", "Object41to50"};
    return keys[checkedBand(band) - 1];
}

SaveFiles::LoadReport SaveFiles::startupRead(RootFields& fields, const WalletRefresh& wallet) {
    LoadReport report;
    fields.sharedobj = CompletedLevelsHolder{};
    fields.sharedobj3 = Value::object();

    StoredValue stored = storage_.readValue(fields.f);
    report.record = stored.status;
    if (stored.ok() && stored.value.isObject()) {
        report.recordIsMap = true;
        // Set before the test for tcoin, so both branches work on the loaded map and not on the
        // empty one from above.
        fields.sharedobj3 = stored.value;
        if (fields.sharedobj3.has("tcoin")) {
            // The file holds the whole record already: what the restore adds to it (the
            // balances, the opened levels' new form) reaches the file with the start's next
            // write, the session count's, so a start costs one durable write, not two.
            heldBack_ = true;
            retriveDatas1(fields, wallet);
            report.restored = true;
        } else {
            // Written back at once with tcoin added; restored from the next start on.
            mainStorage(fields);
        }
    } else if (stored.status != StoredValue::Missing) {
        releaseCycles(stored.value);
        // Zero bytes, not AMF 3, not a map, or not readable: the record starts empty, and the
        // file goes aside before anything is written over it.
        if (storage_.rename(fields.f, fields.f + kSetAsideSuffix)) {
            report.setAside = true;
            tell("the save record " + fields.f + " could not be read: it is kept as " + fields.f + kSetAsideSuffix +
                 " and the game starts a new one");
        } else if (storage_.exists(fields.f)) {
            // From here on mainStorage returns false before it touches the record, so the file
            // that could not be moved is not overwritten. Had the rename failed with no file left,
            // there would be nothing to protect and the record would stay writable.
            recordLocked_ = true;
            tell("the save record " + fields.f + " could not be read, nor kept aside: nothing is saved in this run");
        }
    }

    // Runs after the restore, so what the band files hold replaces any band maps taken from the
    // record. A band whose file is missing, empty or damaged ends with a new empty map.
    for (int band = 1; band <= kBands; ++band) {
        Value& map = bandMap(fields, band);
        map = Value::object();
        const std::string& name = bandFile(fields, band);
        StoredValue content = storage_.readValue(name);
        report.bands[band - 1] = content.status;
        if (content.status == StoredValue::Missing) {
            if (storage_.createEmpty(name)) ++report.bandsCreated;
        } else if (content.ok() && content.value.isObject()) {
            map = content.value;
        } else if (content.status != StoredValue::Empty) {
            releaseCycles(content.value);
            // Only marks the band. The file keeps its name until storeBand is about to write over
            // it, so a run that saves no level of this band leaves it untouched.
            bandDamaged_[band - 1] = true;
            tell("the saved levels in " + name +
                 " could not be read: those levels start afresh, and the file is kept as " + name + kSetAsideSuffix +
                 " when one of them is next saved");
        }
    }

    // Must come before heldBack_ is cleared: for a restored record this call then only stores into
    // the map, while otherwise it writes the file unless the record is locked.
    mainStorage(fields);
    heldBack_ = false;
    return report;
}

void SaveFiles::retriveDatas1(RootFields& fields, const WalletRefresh& wallet) {
    SaveRecord::restore(fields);
    SaveRecord::migrateOpenedLevels(fields);
    if (!wallet) return;
    try {
        wallet();
    } catch (const std::exception&) {
        // The balances stay as restored; the next write takes them along.
    }
}

bool SaveFiles::mainStorage(RootFields& fields) {
    if (recordLocked_ || !fields.sharedobj3.isObject()) return false;
    SaveRecord::store(fields, fields.totalCoins);
    // True here means put off, not written.
    if (heldBack_) return true;
    return storage_.writeValue(fields.f, fields.sharedobj3);
}

void SaveFiles::storeData1(RootFields& fields, const Value& levelState, int rootFrame) {
    if (!levelState.isObject()) return;
    // The result is dropped on purpose of order only: writeGameData runs whether or not the band
    // file could be written.
    if (auto band = bandOfLevel(fields.ssst)) storeBand(fields, *band, levelState);
    writeGameData(fields, rootFrame);
}

// The level comes from ssst and is not checked against band, so the caller passes the band that
// bandOfLevel gives for it.
bool SaveFiles::storeBand(RootFields& fields, int band, const Value& levelState) {
    Value& map = bandMap(fields, band);
    const std::int32_t level = fields.ssst;
    // Memory is updated before the damage check. If the write is refused or fails, the state is
    // still in the map, and the band's next successful write takes it along.
    fields.games.set(level, levelState);
    map.set(LevelStateRecords::nameOf(level), levelState);
    if (bandDamaged_[band - 1]) {
        setAsideDamagedBand(fields, band);
        if (bandDamaged_[band - 1]) return false;
    }
    return storage_.writeValue(bandFile(fields, band), map);
}

void SaveFiles::setAsideDamagedBand(const RootFields& fields, int band) {
    const std::string& name = bandFile(fields, band);
    // A failed rename with no file left also clears the mark, as nothing remains to be kept.
    // Otherwise the mark stays and the next storeBand tries again.
    if (storage_.rename(name, name + kSetAsideSuffix) || !storage_.exists(name)) bandDamaged_[band - 1] = false;
}

void SaveFiles::writeGameData(RootFields& fields, int rootFrame) {
    if (rootFrame < 10) return;
    const std::int32_t level = fields.ssst;
    if (level == 0) return;
    const auto band = bandOfLevel(level);
    if (!band) return;
    if (!SaveRecord::containsLevel(fields.LevelOpenedArr, level) &&
        !SaveRecord::containsLevel(fields.RarrWaitingRemove, level))
        return;
    if (fields.sharedobj.data.has(LevelStateRecords::nameOf(level))) return;
    SaveRecord::store(fields, bandMap(fields, *band));
}

}  // namespace qm
