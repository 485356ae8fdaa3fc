#pragma once
// A level installed with the game as the game page attaches it: its module built into the
// program with its shipped art, loaded through the level-module loader and handed to a test
// host. A level's fixture installs its entry in SetUp and attaches it by number; its tests
// play the inventory bar with the finger as the player does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "level_objects/LevelObjectLayer.h"
#include "platform/modules/LevelModuleLoader.h"
#include "tests/level_runtime/shell/ShellFixture.h"

namespace qm::shell_test {

// The game's name of a level's module, as the game gives it to the loader.
inline std::string moduleName(int level) {
    return "QM_" + std::to_string(level);
}

class InstalledLevelFixture : public ShellFixture {
protected:
    BuiltInLevelModules builtIns;
    std::unique_ptr<LevelModuleLoader> loader;
    std::unique_ptr<LevelModule> loaded;

    // The level's entry with its manifest in data/ (named as its module); the walkthrough list
    // as the host has it.
    void install(const LevelModuleEntry& entry) {
        ShellFixture::SetUp();
        host.fields.arrWalkthroughUrl = Value::array();
        for (int i = 0; i <= 50; ++i) host.fields.arrWalkthroughUrl.push(Value(""));
        builtIns.add(entry, std::string(QM_SOURCE_DIR) + "/data/" + moduleName(entry.level) + ".json");
        loader = std::make_unique<LevelModuleLoader>(
            LevelModuleHost{&loop, shared, [this] { sound.stopAll(); }, &moduleName}, builtIns, "");
    }
    void TearDown() override {
        if (level) {
            if (isPlaying()) level->removel();
            level->release();
        }
        holder->removeChildren();
        host.attached = nullptr;
        level.reset();
        if (loaded) {
            EXPECT_TRUE(loaded->unload());
        }
        stage.removeChildren();
    }

    // ---- the inventory bar under the player's finger
    // A pick-up flight from the tap to its landing, with room to spare.
    static constexpr double kFlightMs = 1500;
    static constexpr double kFrameMs = 1000.0 / 24;

    LevelObjectLayer& layer() { return LevelObjectLayer::of(*level); }
    std::vector<int> held() { return layer().bar().held(); }
    bool holds(int id) {
        const auto h = held();
        return std::find(h.begin(), h.end(), id) != h.end();
    }
    int slotOf(int id) {
        for (int n = 1; n <= InventoryBar::kSlots; ++n)
            if (layer().bar().objectIn(n) == id) return n;
        return 0;
    }
    static Point centre(const std::shared_ptr<DisplayObject>& o) {
        const Rect r = o->getBounds();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Whether o and everything above it shows: what a player can see of it.
    static bool showsWhole(const std::shared_ptr<DisplayObject>& o) {
        if (!o) return false;
        for (DisplayObject* p = o.get(); p; p = p->parent())
            if (!p->visible()) return false;
        return true;
    }
    // A press on the object's slot in the bar.
    void pressItem(int id) {
        const int n = slotOf(id);
        ASSERT_NE(n, 0) << "object " << id << " is not in the bar";
        const Point p = centre(layer().bar().item(n));
        stage.pointerDown(p.x, p.y);
        stage.pointerUp(p.x, p.y);
        loop.runFor(kFrameMs);
    }
    // The object dragged from its slot with the finger and let go at `to`.
    void dragItem(int id, Point to) {
        const int n = slotOf(id);
        ASSERT_NE(n, 0) << "object " << id << " is not in the bar";
        const Point from = centre(layer().bar().item(n));
        stage.pointerDown(from.x, from.y);
        loop.runFor(kFrameMs);
        stage.pointerMove(to.x, to.y);
        loop.runFor(kFrameMs);
        stage.pointerUp(to.x, to.y);
    }
    bool locked() const { return !level->gameMc->mouseChildren(); }

    // Loads the level, places its root in the holder and hands it the host; with enterPlay
    // it goes on to "game" as the game page does.
    void attachInstalled(int number, bool enterPlay) {
        host.level = number;
        LevelModuleLoad load = loader->load(number);
        ASSERT_TRUE(load.ok()) << load.failure.detail;
        loaded = std::move(load.module);
        host.levelSpace = loaded->space();
        soundSpace = loaded->space();
        holder->addChild(loaded->root());
        level = std::dynamic_pointer_cast<LevelContainer>(loaded->root()->find("gamecontainer"));
        ASSERT_TRUE(level);
        host.attached = level.get();
        level->attach(host, bridge, number);
        if (enterPlay) level->enterPlay();
    }
};

}  // namespace qm::shell_test
