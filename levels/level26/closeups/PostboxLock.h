#pragma once
// Close-up 28's postbox lock: five wheels s1 to s5 of ten positions in the lock clip
// mc28.solvingn28f. Each opening of the shut lock puts every wheel on 5; a press clears the
// hint displays, clicks ("metalclick") and steps the wheel on, from 10 back to 1. There is no
// lock button: the press that brings the wheels to 1, 8, 8, 1, 7 opens the lock, with input
// off, the clue card and the in-panel hint button gone and puzzle28 at 2 (saved), and 250 ms
// later the postbox plays on from "a2". A wrong position shows nothing.
#include <array>
#include <memory>

#include "level_runtime/InputLock.h"
#include "platform/loop/EventLoop.h"

namespace qm {

class CloseUpPanels;
class Clip;
class DisplayObject;
class LevelContainer;

class PostboxLock {
public:
    static constexpr int kPanel = 28;
    static constexpr int kWheels = 5;
    static constexpr int kPositions = 10;
    static constexpr int kStart = 5;
    static constexpr std::array<int, kWheels> kCode = {1, 8, 8, 1, 7};
    static constexpr double kOpenMs = 250;

    PostboxLock(LevelContainer& level, CloseUpPanels& panels);

    // The wheels on their start and armed (the lock step of the postbox).
    void reset();
    // A press on wheel k (1..5).
    void press(int k);
    // The wheels' positions now (0 for a wheel the panel doesn't show).
    std::array<int, kWheels> positions() const;

private:
    // The lock drawn under it, wheel by wheel.
    void drawBoard() const;
    std::shared_ptr<DisplayObject> wheel(int k) const;
    void open();

    LevelContainer& level_;
    CloseUpPanels& panels_;
    TimerId opening_ = 0;
};

}  // namespace qm
