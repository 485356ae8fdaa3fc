#pragma once
// Level 1 attached on its shipped art with its object layer, in scene 1, for playing its
// inner windows as the player does: objects pressed in the bar, dragged onto the window with
// the finger and dropped, objects in the window tapped and flying into the bar. Every text of
// the table reads as its own key, so the message box shows which key it was filled from.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/LevelTexts.h"
#include "levels/level01/Level1Script.h"
#include "tests/levels/level01/Level1Fixture.h"

namespace qm::shell_test {

class InnerWindowFixture : public Level1Fixture {
protected:
    void SetUp() override {
        Level1Fixture::SetUp();
        for (int k = 1; k <= 27; ++k) {
            const std::string key = "L1_interacttext_" + std::to_string(k);
            host.table.set(key, Value::array({Value(key), Value(key)}));
        }
        attach1();
        loop.runFor(LevelTexts::kMessageMs + 100);
        level->gameMc->gotoAndStop("main1");
        loop.runFor(200);
    }

    void give(std::initializer_list<int> ids) {
        for (int id : ids) layer().bar().visibletrue(id);
    }
    // The object dragged from its slot onto the window's content and let go there.
    void drop(int id) {
        dragItem(id, centre(content()));
        settle();
    }
    // A played-on content runs to its next step, where it stops.
    void settle() {
        loop.runFor(kFrameMs);
        loop.runUntil(
            [&] {
                Clip* c = art::clip(content());
                return !c || !c->isPlaying();
            },
            3000);
    }
    void tapAt(const std::shared_ptr<DisplayObject>& o) {
        ASSERT_TRUE(o);
        const Point p = centre(o);
        stage.pointerDown(p.x, p.y);
        stage.pointerUp(p.x, p.y);
    }
    // Taps an object clip of the window and lets it fly into the bar.
    void take(int id) {
        tapAt(content()->find("obj" + std::to_string(id)));
        loop.runFor(kFlightMs);
    }
    // Opens the window of an examined object from the bar, as the player does.
    void open(int id) {
        pressItem(id);
        loop.runFor(kFrameMs * 3);
    }
    std::shared_ptr<DisplayObject> content() const { return level->gameMc->find("panell.mc"); }
    std::string window() const {
        Clip* panel = art::clip(level->gameMc->find("panell"));
        return panel && panel->visible() ? panel->currentFrameLabel() : std::string();
    }
    std::string step() const {
        Clip* c = art::clip(content());
        return c && !window().empty() ? c->currentLabel() : std::string();
    }
    std::string message() const {
        auto box = level->gameMc->find("Mtxt");
        return box && box->visible() ? art::textOf(level->gameMc->find("Mtxt.lang_box.Txtbox1")) : std::string();
    }
    int played(const std::string& name) const {
        return static_cast<int>(std::count_if(sound.history().begin(), sound.history().end(),
                                              [&](const SoundPlay& p) { return p.name == name; }));
    }
};

}  // namespace qm::shell_test
