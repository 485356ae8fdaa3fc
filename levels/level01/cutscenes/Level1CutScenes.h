#pragma once
// Level 1's five cut-scenes and its four characters. Each cut-scene is one clip on its screen
// of gameMc; entering the screen binds the cues of its labels (the kit's cut-scene cues, listed in
// Level1CutScenes.cpp), and the scripts decide from the story variables whether the clip
// plays, jumps ahead on a replay, or stops for a story dialogue. The characters work the
// same way inside their scenes and carry the player on: the crow of scene 1 flies off once
// task 1 is acknowledged and leads to the crow's cut-scene, the man walks to the door and
// leads through the door's cut-scene to the hub, and each girl of the hub walks off to her
// scene when tapped, until that scene's task is done.
//
// The short starts of the crow, the man and the girls are one-shot delays of the level;
// a character already waiting to start is not started twice (its script may run again from
// the scene refresh meanwhile), so a flight or a walk always plays whole.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level_kit/LevelFwd.h"
#include "level_kit/visits/ScreenVisit.h"
#include "platform/loop/EventLoop.h"

namespace qm {

class Level1CutScenes {
public:
    static constexpr double kCastStartMs = 200;
    static constexpr double kGirlStartMs = 100;

    explicit Level1CutScenes(LevelContainer& level);

    // A cut-scene screen's clip gets its label scripts (and zoom3 and zoom5 their skip).
    void bind(const std::string& screen);

    // ---- the intro "zoom3" (clip zm3)
    void zm3fun1();
    void zm3fun2();
    void zm3fun3();
    // The opening skip (skip button of zoom3 and zoom5): the whole opening counts as seen.
    void zm3fun111();
    // ---- the title "zoom6" (zm6)
    void zm6fun1();
    void zm6fun2();
    // ---- the second opening scene "zoom5" (zm5)
    void zm5fun1();
    void zm5fun2();
    void zm5fun3();
    // ---- the crow "zoom1" (zm1)
    void zm1fun1();
    void zm1funs1();
    void zm1fun2();
    // ---- the door "zoom2" (zm2)
    void zm2fun1();
    void zm2fun2();

    // ---- characters
    void bindScene1Cast();
    void bindHubCast();
    void crow1fun1();
    void crow1fun2();
    void man1fun1();
    void man1fun2();
    void girlfun1(int girl);
    void girlfun133(int girl);
    void girlfun2(int girl);

private:
    std::shared_ptr<Clip> clip(const std::string& path) const;
    void effect(const std::string& name);

    LevelContainer& level_;
    ScreenVisit cast_;
    TimerId crowStart_ = 0;
    TimerId manStart_ = 0;
    TimerId girlStart_[2] = {0, 0};
};

}  // namespace qm
