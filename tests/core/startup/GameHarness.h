#pragma once
// GameRoot on the real platform in virtual time, assembled as the executable assembles it
// (app/game/Game), with a fresh data folder per test (removed afterwards), scripted HTTP
// (nothing answers unless a test says so) and the offline or the local outside services.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game/Game.h"
#include "core/GameRoot.h"
#include "core/level_host/RootLevelHost.h"
#include "levels/ShippedLevels.h"
#include "platform/device/Lifecycle.h"
#include "platform/device/Settings.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/Links.h"
#include "platform/net/ScriptedHttp.h"
#include "platform/services/Services.h"
#include "platform/sound/SoundService.h"
#include "platform/storage/PrivateStorage.h"
#include "platform/symbols/ClassSpace.h"
#include "platform/symbols/Module.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/TempFolder.h"

namespace qm::testing {

inline const std::filesystem::path kPackage = std::filesystem::path(QM_SOURCE_DIR) / "data";

// One fresh folder per test, unique across parallel test processes.
using TestFolder = qm::test::TempFolder;

struct HarnessOptions {
    bool localServices = false;
    LocalServiceSettings local;
    bool deviceService = true;
    std::filesystem::path package = kPackage;
    std::map<std::string, double> moduleArrivalMs;
    // Requests to loopback go to the real client (a test's server), the others answer nothing.
    bool loopbackHttp = false;
};

// The game as the executable assembles it, with level 1 linked in, the settings' problems kept
// quiet and a scripted HTTP client the test answers through `http`.
class GameHarness : public Game {
public:
    explicit GameHarness(const std::filesystem::path& dataDir, const HarnessOptions& options = {})
        : Game(gameOptions(dataDir, options)), http(scriptedPart(*httpClient)) {}

    // The labels entered so far (frame 1 as "1"), with their times.
    std::vector<std::pair<std::string, double>> screens() const {
        std::vector<std::pair<std::string, double>> out;
        for (const auto& e : root->screenHistory())
            out.emplace_back(e.label.empty() ? std::to_string(e.frame) : e.label, e.ms);
        return out;
    }

    Value record() const { return storage.readValue("quellmere.conf").value; }
    void writeRecord(const Value& record) { ASSERT_TRUE(storage.writeValue("quellmere.conf", record)); }

    ScriptedHttp& http;

    static GameOptions gameOptions(const std::filesystem::path& dataDir, const HarnessOptions& harness) {
        GameOptions o;
        o.dataDir = dataDir / "private";
        o.packageDir = harness.package;
        o.appVersion = "3.4";
        o.settings = [](const std::filesystem::path& package, PrivateStorage& storage) {
            return Settings::load(package / "settings.json", storage, [](const std::string&) {});
        };
        if (harness.localServices)
            o.services = [folder = dataDir / "services", local = harness.local](
                             EventLoop& loop, const PrivateStorage&) { return makeLocalServices(loop, folder, local); };
        o.deviceServiceAvailable = harness.deviceService;
        o.moduleArrivalMs = [arrival = harness.moduleArrivalMs](const std::string& module) {
            auto it = arrival.find(module);
            return it == arrival.end() ? 0.0 : it->second;
        };
        o.builtInLevels = registerLinkedInLevels;
        if (harness.loopbackHttp) o.http = [](EventLoop& loop) { return std::make_unique<LoopbackHttp>(loop); };
        return o;
    }

    // The scripted client the tests answer through: the whole client, or the part of a loopback
    // client that takes every address other than the test server's.
    static ScriptedHttp& scriptedPart(Http& client) {
        if (auto* loopback = dynamic_cast<LoopbackHttp*>(&client)) return loopback->scripted();
        return static_cast<ScriptedHttp&>(client);
    }
};

// A returning player's record: tcoin marks it, plus the given keys.
inline Value returningRecord(std::initializer_list<std::pair<const char*, Value>> keys = {}) {
    Value record = Value::object();
    record.set("tcoin", Value(40));
    for (const auto& [k, v] : keys) record.set(k, v);
    return record;
}

}  // namespace qm::testing
