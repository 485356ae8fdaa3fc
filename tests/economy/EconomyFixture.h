#pragma once
// The game on its real platform in virtual time with the local outside services, so that
// rewarded adverts can be scripted (LocalAdverts), brought to the title; level 1 from the
// application package can be opened on the game page.
#include <gtest/gtest.h>

#include <string>

#include "core/level_host/RootLevelHost.h"
#include "level_runtime/LevelContainer.h"
#include "platform/display/TextField.h"
#include "platform/services/LocalAdverts.h"
#include "tests/core/title/TitlePlay.h"
#include "tests/economy/EconomyPlay.h"

namespace qm::testing {

inline HarnessOptions economyOptions() {
    HarnessOptions options;
    options.localServices = true;
    options.local.adverts.loadMs = 0;
    options.local.adverts.showMs = 3000;
    return options;
}

class EconomyGame : public ::testing::Test {
protected:
    TestFolder folder;
    GameHarness game{folder.path(), economyOptions()};
    GameRoot* root = nullptr;

    void SetUp() override { start(); }

    void start(const Value& record = titleRecord()) { root = &toTitle(game, record); }
    LocalAdverts& adverts() { return *game.services.local.adverts; }
    Economy& economy() { return economyOf(*root); }

    // The game page for level n and its loading board's time; level 1 is attached then.
    void openLevel(int n = 1) {
        root->ssst = n;
        root->gotoScreen("game page");
        game.loop.runFor(1001);
        ASSERT_TRUE(level()) << "level " << n << " is not attached";
    }
    LevelContainer* level() { return dynamic_cast<LevelContainer*>(root->levelHost().attachedLevel()); }
    // The level on a screen of its own (a puzzle close-up, a scene).
    void levelAt(const char* label) { level()->gameMc->gotoAndStop(label); }

    // The text of a counter of the heads-up display (hcount, scount, vcount, store1).
    std::string hud(const char* counter) {
        auto field = std::dynamic_pointer_cast<TextField>(
            level()->panels().mcGamePlayUI->find(std::string(counter) + ".tCoin_txt"));
        return field ? field->text() : std::string("(none)");
    }
    std::string storeCounter(int k) {
        auto page = storePage(*root);
        auto field = page ? std::dynamic_pointer_cast<TextField>(page->find("TtxtCoins" + std::to_string(k))) : nullptr;
        return field ? field->text() : std::string("(none)");
    }
    double recorded(const char* key) { return game.record().get(key).asNumber(); }
    bool storeShown() { return economy().store().shown(); }
    int storeFrame() {
        auto page = storePage(*root);
        Clip* clip = page ? page->asClip() : nullptr;
        return clip ? clip->currentFrame() : 0;
    }
};

// A level's spend answer as a test sees it: never called, called with true or with false.
struct Answer {
    int calls = 0;
    bool granted = false;
    EconomyServices::Granted fn() {
        return [this](bool g) {
            ++calls;
            granted = g;
        };
    }
    std::string outcome() const {
        return calls == 0 ? "never" : calls > 1 ? "twice" : granted ? "granted" : "declined";
    }
};

}  // namespace qm::testing
