#pragma once
// What the save tests share: a fresh data folder with private storage over it, root fields at
// their start values, and file access that goes around the code under test (raw bytes, and
// the AMF 3 codec on those bytes).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveFiles.h"
#include "core/save/SaveRecord.h"
#include "core/state/RootFields.h"
#include "platform/device/Settings.h"
#include "platform/storage/PrivateStorage.h"
#include "platform/values/Amf3.h"
#include "tests/platform/storage/StorageTestSupport.h"

namespace qm::test {

class SaveFolder {
public:
    explicit SaveFolder(std::shared_ptr<FileSystem> fs = realFileSystem())
        : storage(folder.path(), std::move(fs)), saves_(std::make_unique<SaveFiles>(storage)) {
        fields.resetToDefaults(settings, "3.4", 0);
    }

    std::filesystem::path file(const std::string& name) const { return folder.path() / name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }
    std::vector<std::uint8_t> bytes(const std::string& name) const { return rawRead(file(name)).value(); }
    void put(const std::string& name, const std::vector<std::uint8_t>& data) const { rawWrite(file(name), data); }
    void put(const std::string& name, const Value& value) const { rawWrite(file(name), amf3::encode(value)); }
    // The file decoded straight from its bytes.
    Value decoded(const std::string& name) const { return amf3::decode(bytes(name)); }

    // The wallet refresh as start-up uses it: balances and tcoin into the record, then the
    // record is written.
    SaveFiles::WalletRefresh wallet() {
        return [this] {
            SaveRecord::store(fields, fields.TotalHintCount);
            SaveRecord::store(fields, fields.NewTotalHintCount);
            SaveRecord::store(fields, fields.TotalGemCount);
            SaveRecord::store(fields, fields.NewTotalSkipCount);
            SaveRecord::store(fields, fields.NewTotalKeyCount);
            saves().mainStorage(fields);
        };
    }
    // A new run over the same folder: fresh fields, fresh SaveFiles, then the load step.
    SaveFiles::LoadReport start() {
        fields = RootFields{};
        fields.resetToDefaults(settings, "3.4", 0);
        saves_ = std::make_unique<SaveFiles>(storage, [this](const std::string& what) { notices.push_back(what); });
        return saves().startupRead(fields, wallet());
    }
    SaveFiles& saves() { return *saves_; }

    TempFolder folder;
    Settings settings;
    PrivateStorage storage;
    RootFields fields;
    // What the save files told the player, in order.
    std::vector<std::string> notices;

private:
    std::unique_ptr<SaveFiles> saves_;
};

inline const char* const kBandFiles[] = {"File1to10.conf", "File11to20.conf", "File21to30.conf", "File31to40.conf",
                                         "File41to50.conf"};

// A map from an initializer list of key/value pairs.
inline Value mapOf(std::initializer_list<std::pair<const char*, Value>> entries) {
    Value map = Value::object();
    for (const auto& [k, v] : entries) map.set(k, v);
    return map;
}

// "" and 50 zeros, as the lists indexed by level start.
inline Value levelIndexed() {
    return levelIndexedList(51);
}

}  // namespace qm::test
