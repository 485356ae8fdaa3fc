#pragma once
// The reward panel of level 26's mini-game screens: hidenpanel in the screen's clip, with
// its backdrop panel, the reward obj1 (rests on frame 1, plays "a1" .. "a2") and the button
// collect in the player's language. Collecting sets the game's variable to 2 and plays the
// reward; at its end the level goes to the game's scene and the reward is handed over.
//
// Input is locked from collect to the end of the reward's animation; the screen's removal
// releases it. The variable at 2 (which takes the way to the game away) and the hand-over
// (which replaces it) reach the record together, so a level ended during the animation comes
// back with the reward still waiting. Left otherwise during the animation (the scene changed
// under it), the hand-over is made at once.
//
//   RewardPanel reward(level, {"HidPuzvar2", "colfun", "", true, "main2", [&] { ...give... }});
//   reward.bind(zm3);     // every entry: the reward's steps
//   reward.show();        // the panel with collect armed
//   reward.closed();      // the screen's clip left the stage
#include <functional>
#include <memory>
#include <string>

#include "level_kit/LevelFwd.h"
#include "level_runtime/InputLock.h"

namespace qm {

class RewardPanel {
public:
    struct Spec {
        std::string variable;            // 1 the reward waits, 2 collected
        std::string collectKey;          // the listener's key on collect
        std::string sound;               // played by collect; "" none
        bool clearsHints = false;        // collect clears every hint display
        std::string scene;               // where the level goes at the reward's end
        std::function<void()> handOver;  // what the reward changes in the inventory
    };

    RewardPanel(LevelContainer& level, Spec spec) : level_(level), spec_(std::move(spec)) {}

    void bind(const std::shared_ptr<DisplayObject>& screen);
    void show();
    void closed();
    // Collected, its animation not ended yet.
    bool handingOver() const { return handingOver_; }

private:
    std::shared_ptr<DisplayObject> at(const std::string& path) const;
    void collect();
    void step1();
    void step2();
    void handOver();

    LevelContainer& level_;
    Spec spec_;
    std::weak_ptr<DisplayObject> screen_;
    InputLockHandle lock_;
    bool handingOver_ = false;
};

}  // namespace qm
