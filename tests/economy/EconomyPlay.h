#pragma once
// Playing the economy in tests: the game on its real platform in virtual time (the local
// outside services, so rewarded adverts can be scripted), the spend panels and the store page
// as the player sees them, and presses where a finger would land.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "economy/Economy.h"
#include "economy/SpendPanels.h"
#include "economy/StorePage.h"
#include "platform/display/Clip.h"
#include "tests/core/startup/GameHarness.h"

namespace qm::testing {

inline Economy& economyOf(GameRoot& root) {
    return dynamic_cast<Economy&>(root.economy());
}

// The panel clip of a spend, and one of its children by name.
inline std::shared_ptr<DisplayObject> spendPanel(GameRoot& root, SpendKind kind) {
    return economyOf(root).panels().panel(kind);
}
inline std::shared_ptr<DisplayObject> spendChild(GameRoot& root, SpendKind kind, std::string_view name) {
    auto panel = spendPanel(root, kind);
    return panel ? panel->find(name) : nullptr;
}
inline bool spendShown(GameRoot& root, SpendKind kind) {
    return economyOf(root).panels().shown(kind);
}
inline int spendFrame(GameRoot& root, SpendKind kind) {
    auto panel = spendPanel(root, kind);
    Clip* clip = panel ? panel->asClip() : nullptr;
    return clip ? clip->currentFrame() : 0;
}

// A finger on the middle of the object: down and up, then what the press made due. Fails
// the test when the object is not where a finger reaches it.
inline void press(GameHarness& game, const std::shared_ptr<DisplayObject>& target, std::string_view what) {
    ASSERT_TRUE(target) << what << " is not there";
    const Rect b = target->getBounds();
    const double x = b.x + b.width / 2;
    const double y = b.y + b.height / 2;
    DisplayObject* under = game.stage.objectUnderPoint(x, y);
    ASSERT_TRUE(under && target->contains(under)) << what << " is covered";
    game.stage.pointerDown(x, y);
    game.stage.pointerUp(x, y);
    game.loop.runFor(0);
}
inline void pressSpend(GameHarness& game, SpendKind kind, std::string_view name) {
    press(game, spendChild(*game.root, kind, name), name);
}
inline std::shared_ptr<DisplayObject> storePage(GameRoot& root) {
    return economyOf(root).store().page();
}
inline void pressStore(GameHarness& game, std::string_view path) {
    auto page = storePage(*game.root);
    press(game, page ? page->find(path) : nullptr, path);
}

}  // namespace qm::testing
