#pragma once
// Level 26 played as a player plays it: taps through the stage at the centre of what a finger
// aims at, objects from the bar released over their targets, in virtual time, on the shipped
// art, with the level's message keys as their own texts.
#include <gtest/gtest.h>

#include <string>

#include "level_objects/DropWalk.h"
#include "level_objects/InventoryBar.h"
#include "level_objects/LevelObjectLayer.h"
#include "levels/level26/Level26Script.h"
#include "tests/levels/level26/Level26Fixture.h"

namespace qm::shell_test {

class Level26PlayFixture : public Level26Fixture {
protected:
    static constexpr double kRedrawMs = 1000.0 / 24;

    void SetUp() override {
        Level26Fixture::SetUp();
        for (int k = 1; k <= 37; ++k) addText("L26_interacttext_" + std::to_string(k), "message " + std::to_string(k));
        attach26();
    }

    Level26Script& script() { return Level26Script::of(*level); }
    LevelObjectLayer& objects() { return LevelObjectLayer::of(*level); }

    // A record's values set before play goes on (memory and record).
    void given(const std::vector<std::pair<std::string, int>>& values) {
        for (const auto& [key, value] : values) level->setVar(key, value);
    }
    // The level clip on `scene`, its refresh run and the rests it bound played out.
    void visit(const std::string& scene) {
        level->gameMc->gotoAndStop(scene);
        script().updatecheckFun();
        loop.runFor(kRedrawMs);
    }
    // A tap at the centre of path: down and up through the stage, and what that makes due.
    void tap(const std::string& path) {
        auto o = gameAt(path);
        ASSERT_TRUE(o) << path;
        const Rect b = o->getBounds();
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        stage.pointerMove(x, y);
        stage.pointerDown(x, y);
        stage.pointerUp(x, y);
        loop.runFor(0);
    }
    void tapAt(const std::shared_ptr<DisplayObject>& o) {
        ASSERT_TRUE(o);
        const Point p = centre(o);
        stage.pointerMove(p.x, p.y);
        stage.pointerDown(p.x, p.y);
        stage.pointerUp(p.x, p.y);
        loop.runFor(0);
    }
    int slotOf(int id) {
        for (int n = 1; n <= InventoryBar::kSlots; ++n)
            if (objects().bar().objectIn(n) == id) return n;
        return 0;
    }
    bool holds(int id) { return slotOf(id) != 0; }
    // A press on the object's slot in the bar (an examined object opens its window).
    void pressItem(int id) {
        const int n = slotOf(id);
        ASSERT_NE(n, 0) << "object " << id << " is not in the bar";
        tapAt(objects().bar().item(n));
        loop.runFor(kRedrawMs * 3);
    }
    // Object id, given into the bar unless it is there, dragged by the finger from its slot
    // onto the centre of path and let go there.
    void drop(int id, const std::string& path) {
        if (!holds(id)) objects().bar().visibletrue(id);
        const int n = slotOf(id);
        auto onto = gameAt(path);
        ASSERT_TRUE(n != 0 && onto) << path;
        fingerDrag(centre(objects().bar().item(n)), centre(onto));
    }
    // A finger pressed at `from`, moved to `to` over two redraws and lifted there.
    void fingerDrag(Point from, Point to) {
        stage.pointerMove(from.x, from.y);
        stage.pointerDown(from.x, from.y);
        loop.runFor(kRedrawMs);
        stage.pointerMove(to.x, to.y);
        loop.runFor(kRedrawMs);
        stage.pointerUp(to.x, to.y);
        loop.runFor(0);
    }
    std::string labelOf(const std::string& path) const {
        Clip* c = art::clip(gameAt(path));
        return c ? c->currentLabel() : std::string();
    }
    // Whether path and everything above it shows.
    bool shownIn(const std::string& path) const { return showsWhole(gameAt(path)); }
    bool inputOn() const { return level->gameMc->mouseChildren(); }
    // The message the box shows (0 none).
    int message() const {
        auto box = gameAt("Mtxt");
        return box && box->visible() ? art::currentFrame(box) : 0;
    }
    int plays(const std::string& name) const {
        int n = 0;
        for (const SoundPlay& p : sound.history())
            if (p.name == name + "_26") ++n;
        return n;
    }
    int saved(const std::string& key) const { return level->stateRecord().get(key).asInt(); }
};

}  // namespace qm::shell_test
