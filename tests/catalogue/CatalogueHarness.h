#pragma once
// The game on the real platform in virtual time with a real level server on loopback: the
// test level module built by the project, packed and signed for levels 2 and 27 with a key
// the test makes, served by cpp-httplib from a primary and a fallback folder. Requests to
// loopback go to the real client; every other address (the feeds, the trackers) gets no
// answer, as offline.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "catalogue/LevelRoad.h"
#include "core/GameRoot.h"
#include "platform/modules/ModuleSignature.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/ScriptedHttp.h"
#include "platform/services/LocalAnalytics.h"
#include "tests/core/startup/GameHarness.h"
#include "tests/core/title/TitlePlay.h"
#include "tests/platform/net/LocalServer.h"
#include "tests/support/LoopbackHttp.h"

namespace qm::testing {

inline std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The two level folders. Each file is answered with its bytes, a status, or nothing (404).
class LevelServer {
public:
    LevelServer() {
        server_.routes().Get(R"(/(primary|fallback)/(QM_\d+))", [this](const httplib::Request& req,
                                                                       httplib::Response& res) {
            const std::string key = req.matches[1].str() + "/" + req.matches[2].str();
            std::lock_guard lock(mutex_);
            ++hits_[key];
            auto it = files_.find(key);
            if (it == files_.end()) {
                res.status = 404;
                return;
            }
            if (it->second.status != 200) {
                res.status = it->second.status;
                return;
            }
            res.set_content(std::string(it->second.bytes.begin(), it->second.bytes.end()), "application/octet-stream");
        });
        server_.routes().Get("/primary/LevelVersionCheck.xml", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            if (versions_.empty())
                res.status = 404;
            else
                res.set_content(versions_, "text/xml");
        });
        server_.start();
    }
    // The level version list the primary folder serves (none: 404).
    void versionList(std::string xml) {
        std::lock_guard lock(mutex_);
        versions_ = std::move(xml);
    }

    std::string folder(const std::string& name) const { return server_.url("/" + name + "/"); }
    void serve(const std::string& folder, int level, std::vector<std::uint8_t> bytes) {
        std::lock_guard lock(mutex_);
        files_[folder + "/QM_" + std::to_string(level)] = {200, std::move(bytes)};
    }
    void fail(const std::string& folder, int level, int status) {
        std::lock_guard lock(mutex_);
        files_[folder + "/QM_" + std::to_string(level)] = {status, {}};
    }
    void remove(const std::string& folder, int level) {
        std::lock_guard lock(mutex_);
        files_.erase(folder + "/QM_" + std::to_string(level));
    }
    int hits(const std::string& folder, int level) {
        std::lock_guard lock(mutex_);
        return hits_[folder + "/QM_" + std::to_string(level)];
    }
    int totalHits() {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& [k, v] : hits_) n += v;
        return n;
    }

private:
    struct File {
        int status = 200;
        std::vector<std::uint8_t> bytes;
    };
    std::mutex mutex_;
    std::map<std::string, File> files_;
    std::map<std::string, int> hits_;
    std::string versions_;
    // Last, so that it stops (and its threads stop answering) before what they answer from goes.
    qm::test::LocalServer server_;
};

// A signed bundle of the test level library built for `level`.
inline std::vector<std::uint8_t> signedLevel(int level, const ModuleSecretKey& key, int claimedLevel = 0) {
    const std::filesystem::path library = level == 2 ? QM_CATALOGUE_LEVEL2 : QM_CATALOGUE_LEVEL27;
    const std::string manifest = fileText(QM_CATALOGUE_LEVEL_MANIFEST);
    const auto code = fileBytes(library);
    return signModuleBundle(claimedLevel ? claimedLevel : level, manifest, code, key);
}

class CatalogueGame : public Game {
public:
    explicit CatalogueGame(const std::filesystem::path& dataDir, const std::string& publicKeyHex,
                           const LevelServer& server, std::map<std::string, double> moduleArrivalMs = {})
        : Game(gameOptions(dataDir, publicKeyHex, server, std::move(moduleArrivalMs))) {
        // GameRoot takes its analytics when it is made: the local one keeps what it is sent.
        services.analytics = std::make_unique<LocalAnalytics>(loop, dataDir / "analytics");
    }

    // The analytics events of that name sent so far: their first parameter's value.
    std::vector<std::string> events(const std::string& name) const {
        std::vector<std::string> out;
        auto* analytics = dynamic_cast<LocalAnalytics*>(services.analytics.get());
        for (const AnalyticsEvent& e : analytics->events())
            if (e.name == name) out.push_back(e.parameters.empty() ? std::string() : e.parameters.at(0).second);
        return out;
    }

    // From this record to the title.
    GameRoot& start(const Value& record) {
        options.startingRecord = record;
        Game::start();
        loop.runFor(kTitle + 1);
        EXPECT_EQ(root->currentLabel(), "Title");
        return *root;
    }
    using Game::start;

    LevelRoad& road() { return dynamic_cast<LevelRoad&>(root->catalogue()); }
    Value record() const { return storage.readValue("quellmere.conf").value; }

    void tap(std::string_view path) {
        auto target = root->find(path);
        ASSERT_TRUE(target) << path << " is not there";
        const Rect b = target->getBounds();
        const double x = b.x + b.width / 2;
        const double y = b.y + b.height / 2;
        DisplayObject* under = stage.objectUnderPoint(x, y);
        ASSERT_TRUE(under && target->contains(under)) << path << " is covered";
        stage.pointerDown(x, y);
        stage.pointerUp(x, y);
        loop.runFor(0);
    }

    // From the title: chapter card, then the level's button.
    void openLevel(int level) {
        const int chapter = level <= 25 ? 1 : 2;
        tap("game_select.game" + std::to_string(chapter) + ".levelse" + std::to_string(chapter));
        tap("mMc2.levePanel.levels" + std::to_string(chapter) + ".lpan.L" + std::to_string(level));
    }

private:
    // The player's settings file names the test's signing key and level server.
    static GameOptions gameOptions(const std::filesystem::path& dataDir, const std::string& key,
                                   const LevelServer& server, std::map<std::string, double> arrival) {
        GameOptions o = GameHarness::gameOptions(dataDir, {});
        o.settings = [key, primary = server.folder("primary"), fallback = server.folder("fallback")](
                         const std::filesystem::path& package, PrivateStorage& storage) {
            const std::string json = std::string("{\"moduleSigningKey\": \"") + key +
                                     "\", \"levelSource\": {\"primary\": \"" + primary + "\", \"fallback\": \"" +
                                     fallback + "\"}}";
            EXPECT_TRUE(storage.writeBytes(Settings::kFileName, Bytes(json.begin(), json.end())));
            return Settings::load(package / "settings.json", storage, [](const std::string&) {});
        };
        o.http = [](EventLoop& loop) { return std::make_unique<LoopbackHttp>(loop); };
        o.moduleArrivalMs = [arrival = std::move(arrival)](const std::string& module) {
            auto it = arrival.find(module);
            return it == arrival.end() ? 0.0 : it->second;
        };
        return o;
    }
};

}  // namespace qm::testing
