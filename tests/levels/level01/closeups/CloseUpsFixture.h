#pragma once
// Level 1 attached as the game page attaches it, played through the stage's pointer in
// virtual time: taps on a panel's clips, drags of inventory objects onto targets, and the
// state the close-ups of scenes 2 and 3 leave behind. Every text of the level's table reads
// as its own key, so the message box shows which message it was filled from.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/LevelTexts.h"
#include "levels/level01/Level1Script.h"
#include "tests/levels/level01/Level1Fixture.h"

namespace qm::shell_test {

class CloseUpsFixture : public Level1Fixture {
protected:
    void SetUp() override {
        Level1Fixture::SetUp();
        for (int k = 1; k <= 27; ++k) {
            const std::string key = "L1_interacttext_" + std::to_string(k);
            host.table.set(key, Value::array({Value(key), Value(key)}));
        }
        attach1();
        loop.runFor(LevelTexts::kMessageMs + 100);
    }

    CloseUpPanels& panels() { return Level1Script::of(*level).panels(); }
    LevelObjectLayer& objects() { return LevelObjectLayer::of(*level); }

    // The scene shows, then its hotspot's opening of panel n, and the steps run on to where
    // they wait.
    void openIn(const std::string& scene, int n) {
        if (level->gameMc->currentLabel() != scene) level->gameMc->gotoAndStop(scene);
        panels().open(n);
        settle();
    }
    // Long enough for a step's animation (12 frames) and its waits.
    void settle(double ms = 1000) { loop.runFor(ms); }

    std::shared_ptr<DisplayObject> at(const std::string& path) const { return level->gameMc->find(path); }
    std::shared_ptr<Clip> steps(int n) { return panels().stepClip(n); }
    std::shared_ptr<DisplayObject> inSteps(int n, const std::string& child) {
        auto s = steps(n);
        return s ? s->find(child) : nullptr;
    }
    int frameOf(const std::shared_ptr<DisplayObject>& o) const { return art::currentFrame(o); }
    std::string stepLabel(int n) {
        auto s = steps(n);
        return s ? s->currentFrameLabel() : std::string("(no picture)");
    }

    // A press and release on the clip's centre, as a finger does.
    void tap(const std::shared_ptr<DisplayObject>& o) {
        ASSERT_TRUE(o);
        const Point p = centre(o);
        stage.pointerDown(p.x, p.y);
        stage.pointerUp(p.x, p.y);
        loop.runFor(50);
    }

    // The bar's item showing object id, or null.
    std::shared_ptr<DisplayObject> item(int id) {
        for (int k = 1; k <= 34; ++k) {
            auto i = at("mcContent.mcContainer.i" + std::to_string(k));
            if (i && i->visible() && frameOf(i) == id) return i;
        }
        return nullptr;
    }
    int held(int id) {
        int n = 0;
        for (int k = 1; k <= 34; ++k) {
            auto i = at("mcContent.mcContainer.i" + std::to_string(k));
            if (i && i->visible() && frameOf(i) == id) ++n;
        }
        return n;
    }
    void give(int id) { objects().visibletrue(id); }
    // Object id dragged from its slot and released over the target's centre.
    void drag(int id, const std::shared_ptr<DisplayObject>& target) { dragFrom(item(id), target); }
    void dragFrom(const std::shared_ptr<DisplayObject>& from, const std::shared_ptr<DisplayObject>& target) {
        ASSERT_TRUE(target);
        dragTo(from, centre(target));
    }
    void dragTo(const std::shared_ptr<DisplayObject>& from, Point b) {
        ASSERT_TRUE(from);
        const Point a = centre(from);
        stage.pointerDown(a.x, a.y);
        loop.runFor(50);
        stage.pointerMove((a.x + b.x) / 2, (a.y + b.y) / 2);
        loop.runFor(50);
        stage.pointerMove(b.x, b.y);
        loop.runFor(50);
        stage.pointerUp(b.x, b.y);
        loop.runFor(50);
    }

    // The message showing, as the key its text came from; "" none.
    std::string message() const {
        auto box = level->gameMc->find("Mtxt");
        return box && box->visible() ? art::textOf(level->gameMc->find("Mtxt.lang_box.Txtbox1")) : std::string();
    }
    int played(const std::string& name) const {
        int n = 0;
        for (const SoundPlay& p : sound.history())
            if (p.name == name) ++n;
        return n;
    }
    bool inputOn() const { return level->gameMc->mouseChildren(); }
};

}  // namespace qm::shell_test
