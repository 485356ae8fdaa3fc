#pragma once
// The kit on a small level of its own: the engine fixture's bare container (no object layer,
// so pick-ups are shown or hidden but never armed) with hand-built views of the kit's shapes,
// close-up panel 6 and inner window 1, each holding the same small step clip:
//
//   labels a1 a2 a3 a4 (frames 1-4) and s1 (frame 5); children obj6, objtext, spark, btn
#include <memory>
#include <string>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_kit/windows/InnerWindows.h"
#include "tests/level_runtime/EngineFixture.h"

namespace qm::kit_test {

using namespace engine_test;

inline std::shared_ptr<Clip> makeStepClip(const std::string& name) {
    auto c = makeClip(name, 5, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}, {"s1", 5}});
    for (const char* child : {"obj6", "objtext", "spark", "btn"}) c->addChild(makeClip(child));
    return c;
}

// A swap board's clip of the kit's own: four pieces p1..p4 of four frames in two rows of two,
// 100 apart, numbered row by row.
inline std::shared_ptr<Clip> makeFourPieceBoard() {
    auto board = makeClip("board");
    for (int n = 1; n <= 4; ++n) {
        auto p = makeClip("p" + std::to_string(n), 4);
        p->setX(100.0 * ((n - 1) % 2));
        p->setY(100.0 * ((n - 1) / 2));
        board->addChild(p);
    }
    return board;
}

class KitFixture : public EngineFixture {
public:
    static constexpr int kPanel = 6;
    static constexpr int kWindow = 1;

    void SetUp() override {
        EngineFixture::SetUp();
        auto panel = panell();
        panel->addLabel("a9", 9);  // the panel a link opens
        panel->addLabel("iner1", 20);
        auto n6 = makeClip("n6");
        auto mc6 = makeClip("mc6");
        mc6->addChild(makeStepClip("mc6a"));
        n6->addChild(mc6);
        panel->addChild(n6);
        panel->addChild(makeStepClip("mc"));
    }
    std::shared_ptr<Clip> panell() const { return std::static_pointer_cast<Clip>(at("panell")); }
    // Puts the panel clip on a view's frame, shown.
    void show(const std::string& label) {
        panell()->setVisible(true);
        panell()->gotoAndStop(label);
    }
    // One redraw: a step bound to the label its clip stands on runs here.
    void redraw() { loop.runFor(1000.0 / 24 + 1); }
    void press(const std::shared_ptr<DisplayObject>& target) {
        Event e(EventType::PointerDown);
        target->dispatchEvent(e);
    }
};

}  // namespace qm::kit_test
