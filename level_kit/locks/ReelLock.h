#pragma once
// A lock of reels or dials in a close-up: N reels of P positions each, set on their start
// positions every time the lock is armed, each stepped by its own button (from the last
// position back to the first), and a lock button that tests the code.
//
//   ReelLock model(rows);            // the lock itself, without any art
//   model.press(2);                  // reel 2 one position on
//   model.open();                    // every reel on its code position
//
//   ReelLockControls controls(level, rows);
//   controls.arm(lockClip, onOpen);  // the lock clip's reels, buttons and lock button
//
// The art: reel k is the child facePrefix + k of the lock clip (its frame is its position),
// its button the child buttonPrefix + k (the same child when both prefixes agree: a dial that
// is pressed itself), the lock button the child `lockButton` (frame 1 shut, frame 2 open).
// A right code plays the open sound, shows the lock button open, makes the lock dead and
// hands over to onOpen, which does the close-up's own share; a wrong code shows the wrong-code
// message and leaves the reels where they stand. A lock may instead test its code after every
// press (testOnPress; its lockButton is "" and a wrong code shows nothing). While `openWhen`
// does not hold (a clue not found yet) a right code does nothing at all. A lock without a lock button
// (lockButton "") tests its code after every press instead (testOnPress), and a wrong code there shows
// nothing. While `openWhen` does not hold (a clue not found yet) a right code does nothing at all.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level_kit/visits/ScreenVisit.h"
#include "level_runtime/EngineRows.h"
#include "platform/display/Event.h"

namespace qm {

class DisplayObject;
class LevelContainer;

struct ReelLockRows {
    int positions = 1;         // frames of a reel: 1 .. positions
    std::vector<int> start{};  // position of reel k at arming, reel 1 first
    std::vector<int> code{};   // position reel k must show
    std::string facePrefix = "r";
    std::string buttonPrefix = "s";
    std::string lockButton = "lockk";
    bool pressClearsHints = false;              // a reel press takes the shown hint away
    double pressedLookMs = 0;                   // > 0: a pressed button shows frame 2 this long
    std::string clickSound{};                   // level effect of a reel press
    std::string openSound{};                    // level effect of the right code
    int wrongMessage = 0;                       // message of a wrong code
    bool testOnPress = false;                   // the code is tested after every press, not by a lock button
    EventType testOn = EventType::PointerDown;  // the lock button's event that tests the code
    bool showsButtons = false;                  // the buttons are drawn as buttons while the lock is armed
    VarTest openWhen{};                         // a right code opens only while this holds
    int clueMissingMessage = 0;                 // message of a right code tested while openWhen does not hold
    // The level's own share of a press, before the reel turns.
    std::function<void(LevelContainer&)> onPress{};

    int reels() const { return static_cast<int>(start.size()); }
};

class ReelLock {
public:
    explicit ReelLock(ReelLockRows rows);

    // Every reel back on its start position.
    void reset();
    // Reel k (1-based) one position on; a k outside the reels does nothing.
    void press(int k);
    int position(int k) const;
    const std::vector<int>& positions() const { return positions_; }
    bool open() const { return positions_ == rows_.code; }
    const ReelLockRows& rows() const { return rows_; }

private:
    ReelLockRows rows_;
    std::vector<int> positions_;
};

class ReelLockControls {
public:
    ReelLockControls(LevelContainer& level, ReelLockRows rows);

    // The lock clip's reels on their start positions, the lock button shut, every button and
    // the lock button armed (arming again replaces what was armed). onOpen runs once the code
    // is right.
    void arm(const std::shared_ptr<DisplayObject>& lock, std::function<void()> onOpen);
    const ReelLock& model() const { return model_; }

private:
    void press(int k);
    void test();
    void open();
    std::shared_ptr<DisplayObject> child(const std::string& prefix, int k) const;
    std::shared_ptr<DisplayObject> lockButton() const;
    void showPositions() const;

    LevelContainer& level_;
    ReelLock model_;
    std::weak_ptr<DisplayObject> lock_;
    std::function<void()> onOpen_;
    ScreenVisit visit_;
};

}  // namespace qm
