#pragma once
// Level 1 played as a player plays it: taps and drags through the stage at the centre of what
// a finger aims at, in virtual time, on the shipped art with the level's text table keys as
// their own texts.
#include <gtest/gtest.h>

#include <string>

#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/Dialogue.h"
#include "levels/level01/Level1Script.h"
#include "tests/levels/level01/Level1Fixture.h"

namespace qm::shell_test {

class Level1PlayFixture : public Level1Fixture {
protected:
    static constexpr double kRedrawMs = 1000.0 / 24;

    void SetUp() override {
        Level1Fixture::SetUp();
        for (const auto& [family, last] : {std::pair<const char*, int>{"starttext", 19},
                                           {"starttextname", 7},
                                           {"task", 3},
                                           {"interacttext", 27},
                                           {"Dynamictext", 3}}) {
            for (int k = 1; k <= last; ++k) {
                const std::string key = std::string("L1_") + family + "_" + std::to_string(k);
                host.table.set(key, Value::array({Value(key), Value(key)}));
            }
        }
    }

    // A record of a level played up to a point: the opening done, on `screen`.
    Value playedRecord(const std::string& screen, std::vector<std::pair<std::string, int>> values = {}) {
        Value r = savedRecord(true, false, screen, 0);
        for (const char* key : {"puzzle40"}) r.set(key, Value(3));
        r.set("panel6", Value(1));
        r.set("puzzle41", Value(2));
        r.set("puzzle41a", Value(1));
        r.set("panel1", Value(1));
        for (const auto& [k, v] : values) r.set(k, Value(v));
        return r;
    }

    // Leaves the level as the host's MainMenu does: its record kept, its module unloaded.
    void leaveLevel() {
        ASSERT_TRUE(level);
        if (isPlaying()) level->removel();
        host.storeData1(level->stateRecord());
        level->release();
        holder->removeChildren();
        host.attached = nullptr;
        level.reset();
        ASSERT_TRUE(level1->unload());
        level1.reset();
    }

    Level1Script& script() { return Level1Script::of(*level); }
    LevelObjectLayer& objects() { return LevelObjectLayer::of(*level); }
    std::shared_ptr<DisplayObject> at(const std::string& path) const { return level->gameMc->find(path); }

    // The object the stage gives a press at the centre of path, or null when that is hidden.
    DisplayObject* reached(const std::string& path) {
        auto o = at(path);
        if (!o) return nullptr;
        Rect b = o->getBounds();
        return stage.objectUnderPoint(b.x + b.width / 2, b.y + b.height / 2);
    }
    // Whether a finger at the centre of path reaches it (or something inside it).
    bool tappable(const std::string& path) {
        auto o = at(path);
        if (!o || !level->gameMc->mouseChildren()) return false;
        for (DisplayObject* p = reached(path); p; p = p->parent())
            if (p == o.get()) return true;
        return false;
    }
    // A tap at the centre of path: move, down, up, and what that makes due now.
    void tap(const std::string& path) {
        auto o = at(path);
        ASSERT_TRUE(o) << path;
        Rect b = o->getBounds();
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        stage.pointerMove(x, y);
        stage.pointerDown(x, y);
        stage.pointerUp(x, y);
        loop.runFor(0);
    }
    // The bar slot showing object id (0 when none).
    int slotOf(int id) const {
        for (int n = 1; n <= 34; ++n)
            if (art::currentFrame(at("mcContent.mcContainer.i" + std::to_string(n))) == id &&
                at("mcContent.mcContainer.i" + std::to_string(n))->visible())
                return n;
        return 0;
    }
    // Drags the bar's item showing object id onto the centre of path, redraw by redraw.
    void drag(int id, const std::string& path) {
        const int slot = slotOf(id);
        ASSERT_GT(slot, 0) << "object " << id << " is not in the bar";
        Rect from = at("mcContent.mcContainer.i" + std::to_string(slot))->getBounds();
        Rect to = at(path)->getBounds();
        const double x0 = from.x + from.width / 2, y0 = from.y + from.height / 2;
        const double x1 = to.x + to.width / 2, y1 = to.y + to.height / 2;
        stage.pointerMove(x0, y0);
        stage.pointerDown(x0, y0);
        loop.runFor(0);
        for (int i = 1; i <= 8; ++i) {
            loop.runFor(kRedrawMs);
            stage.pointerMove(x0 + (x1 - x0) * i / 8, y0 + (y1 - y0) * i / 8);
        }
        stage.pointerUp(x1, y1);
        loop.runFor(0);
    }
    bool shows(const std::string& path) const { return showsWhole(at(path)); }
    bool inputOn() const { return level->gameMc->mouseChildren(); }
    int page() const { return level->dialogue().showing() ? level->dialogue().page() : 0; }
    int panelFrame() const {
        auto panel = at("panell");
        return panel && panel->visible() ? art::currentFrame(panel) : 0;
    }
    // Runs until the dialogue shows `wanted` (bounded).
    void runUntilPage(int wanted, double limitMs = 20000) {
        const double end = loop.now() + limitMs;
        while (page() != wanted && loop.now() < end) loop.runFor(kRedrawMs);
        ASSERT_EQ(page(), wanted);
    }
    void runUntilLabel(const std::string& wanted, double limitMs = 20000) {
        const double end = loop.now() + limitMs;
        while (label() != wanted && loop.now() < end) loop.runFor(kRedrawMs);
        ASSERT_EQ(label(), wanted);
    }
    // Closes the dialogue showing by its buttons: next to the run's last page, then close.
    void readDialogueTo(int last) {
        while (page() != 0 && page() < last) tap("stxt.nextbtn");
        ASSERT_EQ(page(), last);
        tap("stxt.closetextbtn");
    }
};

}  // namespace qm::shell_test
