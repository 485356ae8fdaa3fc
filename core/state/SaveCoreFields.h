#pragma once
// Save core: the save record and the completion map in memory, the five level band maps, the
// names of the six files, and the level state records Game<n> that the game page hands to an
// attached level. Only the save operations (core/save/) write the band maps and Game<n>'s
// band entries; the save record is written by whoever changes a saved value (through
// SaveRecord::store) and reaches the disk with the next MainStorage.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/values/Value.h"
#include "platform/values/ValueCycles.h"

namespace qm {

// `sharedobj`: the holder whose `data` map is CompletedLevels ("Game<n>" -> true), saved under
// the record key "completed".
struct CompletedLevelsHolder {
    Value data = Value::object();
};

// The property family Game<n>: a level's state record while the game runs. Absent until the
// game page or a band writer sets it; reading an absent one yields undefined.
class LevelStateRecords {
public:
    bool has(int level) const { return records_.contains(level); }
    Value get(int level) const {
        auto it = records_.find(level);
        return it == records_.end() ? Value() : it->second;
    }
    void set(int level, Value record) { records_[level] = std::move(record); }
    // "Game23" -> 23; nullopt for anything else.
    static std::optional<int> levelOf(std::string_view name);
    static std::string nameOf(int level) { return "Game" + std::to_string(level); }

private:
    std::map<int, Value> records_;
};

struct SaveCoreFields {
    SaveCoreFields() = default;
    // What a save file held may refer to itself; the records are released when the game lets
    // go of them for good. A copy would share the containers the original then empties, so
    // the fields move but do not copy.
    SaveCoreFields(SaveCoreFields&&) = default;
    SaveCoreFields& operator=(SaveCoreFields&&) = default;
    SaveCoreFields(const SaveCoreFields&) = delete;
    SaveCoreFields& operator=(const SaveCoreFields&) = delete;
    ~SaveCoreFields() {
        for (const Value* v :
             {&sharedobj3, &sharedobj.data, &Object1to10, &Object11to20, &Object21to30, &Object31to40, &Object41to50})
            releaseCycles(*v);
    }

    // The save record in memory. Its start value holds an empty map under "data"; the load
    // step of the first frame replaces it by a new empty map or by what the file held.
    Value sharedobj3 = startRecord();
    CompletedLevelsHolder sharedobj;

    // The band maps: "Game<n>" -> that level's state record, ten levels each.
    Value Object1to10 = Value::object();
    Value Object11to20 = Value::object();
    Value Object21to30 = Value::object();
    Value Object31to40 = Value::object();
    Value Object41to50 = Value::object();

    // The six files in private storage (the runtime's file handles, reduced to their names:
    // every read and write is whole and goes through PrivateStorage).
    std::string f = "quellmere.conf";
    std::string File1to10 = "File1to10.conf";
    std::string File11to20 = "File11to20.conf";
    std::string File21to30 = "File21to30.conf";
    std::string File31to40 = "File31to40.conf";
    std::string File41to50 = "File41to50.conf";

    // Game<n>.
    LevelStateRecords games;

    // The migration of the opened levels has run on this record.
    bool ArrayChecked1 = false;

private:
    static Value startRecord() {
        Value record = Value::object();
        record.set("data", Value::object());
        return record;
    }
};

}  // namespace qm
