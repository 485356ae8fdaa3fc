#pragma once
// GameRoot on the real platform in virtual time, as the executable starts it, with a fresh
// data folder per test (removed afterwards), scripted HTTP (nothing answers unless a test
// says so) and the offline or the local outside services.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/game/GameSubsystems.h"
#include "core/GameRoot.h"
#include "core/level_host/RootLevelHost.h"
#include "tests/core/startup/LinkedInLevel1.h"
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

namespace qm::testing {

inline const std::filesystem::path kPackage = std::filesystem::path(QM_SOURCE_DIR) / "data";

class TestFolder {
public:
    TestFolder() {
        static std::atomic<int> counter{0};
        std::string name = "qm-core-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) name += std::string("-") + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct HarnessOptions {
    bool localServices = false;
    LocalServiceSettings local;
    bool deviceService = true;
    std::filesystem::path package = kPackage;
    std::map<std::string, double> moduleArrivalMs;
};

class GameHarness {
public:
    explicit GameHarness(const std::filesystem::path& dataDir, HarnessOptions options = {})
        : options_(std::move(options)),
          storage(dataDir / "private"),
          settings(Settings::load(options_.package / "settings.json", storage, [](const std::string&) {})),
          http(loop),
          services(options_.localServices ? makeLocalServices(loop, dataDir / "services", options_.local)
                                          : makeOfflineServices(loop)),
          mainSpace(ClassSpace::create("main")),
          sharedSpace(ClassSpace::create("shared", mainSpace)),
          // An attached level's own sounds are in its space, whose chain ends in the shared one.
          sound(loop,
                [this](const std::string& name) {
                    const auto& level = root ? root->levelHost().levelSpace() : nullptr;
                    return (level ? level : sharedSpace)->soundLengthMs(name);
                }),
          lifecycle(loop, storage),
          context{loop,       storage,        settings,   services,    http,
                  links,      sound,          lifecycle,  mainSpace,   sharedSpace,
                  options_.package, "3.4",    options_.deviceService,
                  [this](const std::string& module) {
                      auto it = options_.moduleArrivalMs.find(module);
                      return it == options_.moduleArrivalMs.end() ? 0.0 : it->second;
                  },
                  linkedInLevel1, gameSubsystems()} {}

    ~GameHarness() {
        stage.removeChildren();
        root.reset();
        mainModule.reset();
    }

    // Loads the main module and places GameRoot on the stage: frame 1 runs.
    GameRoot& start() {
        mainModule = Module::loadFile(options_.package / "Main.json", mainSpace, GameRoot::behaviours(context));
        root = std::dynamic_pointer_cast<GameRoot>(mainModule->root());
        root->setName("root");
        stage.addChild(root);
        loop.runFor(0);
        return *root;
    }

    // The labels entered so far (frame 1 as "1"), with their times.
    std::vector<std::pair<std::string, double>> screens() const {
        std::vector<std::pair<std::string, double>> out;
        for (const auto& e : root->screenHistory())
            out.emplace_back(e.label.empty() ? std::to_string(e.frame) : e.label, e.ms);
        return out;
    }

    Value record() const { return storage.readValue("quellmere.conf").value; }
    void writeRecord(const Value& record) { ASSERT_TRUE(storage.writeValue("quellmere.conf", record)); }

    HarnessOptions options_;
    EventLoop loop;
    Stage stage{loop};
    PrivateStorage storage;
    Settings settings;
    ScriptedHttp http;
    Links links;
    Services services;
    std::shared_ptr<ClassSpace> mainSpace;
    std::shared_ptr<ClassSpace> sharedSpace;
    SoundService sound;
    Lifecycle lifecycle;
    GameRoot::Context context;
    std::unique_ptr<Module> mainModule;
    std::shared_ptr<GameRoot> root;
};

// A returning player's record: tcoin marks it, plus the given keys.
inline Value returningRecord(std::initializer_list<std::pair<const char*, Value>> keys = {}) {
    Value record = Value::object();
    record.set("tcoin", Value(40));
    for (const auto& [k, v] : keys) record.set(k, v);
    return record;
}

}  // namespace qm::testing
