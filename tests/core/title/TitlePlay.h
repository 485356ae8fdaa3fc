#pragma once
// Playing the title in tests: when the chain reaches it, a returning player who is past its
// pop-ups, and presses where a finger would land.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/display/Clip.h"
#include "tests/core/startup/GameHarness.h"

namespace qm::testing {

// The splash ends on its 118th redraw; then 500 ms, five steps of 50 ms, 10 ms, 100 ms, 50 ms.
inline constexpr double kSplashEnd = 118 * 1000.0 / 24;
inline constexpr double kMaintitle = kSplashEnd + 760;
inline constexpr double kTitle1 = kMaintitle + 100;
inline constexpr double kTitle = kTitle1 + 50;

// A returning player with the language confirmed, the player type chosen and today's daily
// reward already seen, so no pop-up covers the title; plus the given keys.
inline Value titleRecord(std::initializer_list<std::pair<const char*, Value>> keys = {}) {
    Value record = returningRecord(
        {{"LangPanelSaw", Value(true)}, {"playertype", Value(true)}, {"isDailyRewardShow", Value(true)}});
    for (const auto& [k, v] : keys) record.set(k, v);
    return record;
}

// Starts the game on `record` and runs it until the title shows.
inline GameRoot& toTitle(GameHarness& game, const Value& record = titleRecord()) {
    game.writeRecord(record);
    GameRoot& root = game.start();
    game.loop.runFor(kTitle + 1);
    EXPECT_EQ(root.currentLabel(), "Title");
    return root;
}

// A finger on the middle of the object at `path` (from the root): down and up, then what the
// press made due. Fails the test when the object is not where a finger reaches it.
inline void tap(GameHarness& game, std::string_view path) {
    auto target = game.root->find(path);
    ASSERT_TRUE(target) << path << " is not there";
    const Rect b = target->getBounds();
    const double x = b.x + b.width / 2;
    const double y = b.y + b.height / 2;
    DisplayObject* under = game.stage.objectUnderPoint(x, y);
    ASSERT_TRUE(under && target->contains(under)) << path << " is covered";
    game.stage.pointerDown(x, y);
    game.stage.pointerUp(x, y);
    game.loop.runFor(0);
}

// A finger on the middle of the shown object at `path` lands on it, not on something over it.
inline bool reachable(Game& game, std::string_view path) {
    auto target = game.root->find(path);
    if (!target || !target->stage()) return false;
    for (const DisplayObject* o = target.get(); o; o = o->parent())
        if (!o->visible()) return false;
    const Rect b = target->getBounds();
    DisplayObject* under = game.stage.objectUnderPoint(b.x + b.width / 2, b.y + b.height / 2);
    return under && target->contains(under);
}

inline int frameOf(GameRoot& root, std::string_view path) {
    auto clip = root.findAs<Clip>(path);
    return clip ? clip->currentFrame() : 0;
}

inline bool shown(GameRoot& root, std::string_view path) {
    auto o = root.find(path);
    return o && o->visible();
}

// The name of the sound started last, "" when none was.
inline std::string lastSound(const GameHarness& game) {
    const auto& history = game.sound.history();
    return history.empty() ? std::string() : history.back().name;
}

}  // namespace qm::testing
