#pragma once
// The game from the title into level 1 on the real platform in virtual time, and the level's
// own way to its end: the play time set, then its timeline to "cong", whose handler reports
// the completion to the host.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameRoot.h"
#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "tests/core/startup/GameHarness.h"
#include "tests/core/title/TitlePlay.h"

namespace qm {
inline void PrintTo(const Value& v, std::ostream* os) {
    *os << v.dump();
}
}  // namespace qm

namespace qm::testing {

class CongratulationTest : public ::testing::Test {
protected:
    void start(Value record = titleRecord()) {
        game = std::make_unique<GameHarness>(folder.path());
        root = &toTitle(*game, record);
    }

    // The level page of chapter 1, then level 1 until it shows its first screen.
    void openLevel1() {
        tap(*game, "game_select.game1.levelse1");
        // The level's button on the first page of the chapter's panel.
        tap(*game, root->find("mMc2.levePanel.levels1.lpan.L1") ? "mMc2.levePanel.levels1.lpan.L1"
                                                                : "mMc2.levePanel.levels1.L1");
        ASSERT_TRUE(
            game->loop.runUntil([this] { return level() && isPlayLabel(level()->gameMc->currentLabel()); }, 10000))
            << "level 1 did not start";
    }

    LevelContainer* level() const {
        return root->levelAttached() ? dynamic_cast<LevelContainer*>(root->levelHost().attachedLevel()) : nullptr;
    }

    // Level 1 ends after `seconds` of play.
    void complete(int seconds) {
        ASSERT_TRUE(level());
        level()->presetTimeCount(seconds);
        level()->gameMc->gotoAndStop("cong");
        panel = level()->pages().mcGameCong;
        ASSERT_TRUE(panel) << "no level-complete panel";
    }

    std::string text(const std::string& path) const { return art::textOf(root->find(path)); }
    std::string panelText(const std::string& path) const {
        auto o = panel ? panel->find(path) : nullptr;
        if (o && !dynamic_cast<TextField*>(o.get())) o = o->find("tCoin_txt");
        return art::textOf(o);
    }
    // A finger on the middle of an object: down and up, then what the press made due.
    void tapOn(const std::shared_ptr<DisplayObject>& target) {
        ASSERT_TRUE(target);
        const Rect b = target->getBounds();
        const double x = b.x + b.width / 2;
        const double y = b.y + b.height / 2;
        DisplayObject* under = game->stage.objectUnderPoint(x, y);
        ASSERT_TRUE(under && target->contains(under)) << target->path() << " is covered";
        game->stage.pointerDown(x, y);
        game->stage.pointerUp(x, y);
        game->loop.runFor(0);
    }
    void tapPanel(const std::string& child) { tapOn(panel ? panel->find(child) : nullptr); }
    bool inputOn() const { return game->stage.mouseChildren(); }
    int soundsNamed(const std::string& name) const {
        int n = 0;
        for (const auto& played : game->sound.history())
            if (played.name == name) ++n;
        return n;
    }
    // The save record in memory (a key reaches the file with the next write) and on file.
    Value saved(const char* key) const { return root->sharedobj3.get(key); }
    Value written(const char* key) const { return game->record().get(key); }

    // The level's one-second clock stopped at "cong"; nothing else runs past this.
    static constexpr double kSettleMs = 5000;

    TestFolder folder;
    std::unique_ptr<GameHarness> game;
    GameRoot* root = nullptr;
    std::shared_ptr<DisplayObject> panel;
};

}  // namespace qm::testing
