#pragma once
// Picking scene objects up.
//
// A PickupSlot member (1..12 and 15) binds a scene clip to an object id, the name of the
// saved integer that records the pick-up, and that integer's value when armed:
//   object_takenfun(member, clip, id, variable, value)
// A tap on the clip (members other than 5 and 15: a sparkle for 150 ms; members 1..4: the
// sound "Minventory") hides the clip and starts the flight; the member's listener goes.
// Members 5 and 15 set `collected1` when armed. Arming a member again replaces its binding.
//
// The flight, clickFunction(id, variable, value), also started by level content directly:
//   input locked, cover `ss` shown, the held objects move one slot on, the strip goes home;
//   the flying copy (gameMc._tween on frame id, the name box in it) holds 0.1 s at p_mc,
//   waits 400 ms, flies 0.2 s to pobjMc and lands in slot 1: the variable becomes value + 1
//   (memory and record), "saved" is written, the saved order rebuilt; then the end of every
//   pick-up: input free, cover hidden, one progress step, the level's end rows.
// Until the landing the record holds the order and the variable from before the tap: the
// flight holds the level's record from its start to its landing, so what a caller wrote
// inside its own hold around the flight's start lands with the object.
//
// A full bar (34 objects held): a tap or a flight changes nothing: the clip stays where it
// was, still armed, and the bar is as it was.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

namespace qm {

class LevelObjectLayer;
class LevelContainer;

class PickupFlight {
public:
    static constexpr double kSparkleMs = 150;
    static constexpr double kHoldMs = 100;
    static constexpr double kWaitMs = 400;
    static constexpr double kFlyMs = 200;
    // Why input waits while an object flies in, as the player is told.
    static constexpr const char* kFlightLock = "the object flies into the bag";

    explicit PickupFlight(LevelObjectLayer& layer);

    // member: 1..12 or 15; any other throws std::invalid_argument.
    void object_takenfun(int member, const std::shared_ptr<DisplayObject>& clip, int id, const std::string& variable,
                         int value);
    // The member's tap at a point of the stage (the listener on its clip calls it).
    void tap(int member, double stageX, double stageY);
    void clickFunction(int id, const std::string& variable, int value);
    // The end of every pick-up with the level's end rows.
    void OncompleteFunction1();

    bool flying() const { return flying_; }
    int CCnum = 0;  // the object in flight
    int obj1 = 0;   // the value its variable gets

private:
    struct Binding {
        std::weak_ptr<DisplayObject> clip;
        int id = 0;
        std::string variable;
        int value = 0;
    };
    static int index(int member);
    LevelContainer& level() const;
    void holdEnd(int slot, const std::string& variable);
    void land(int slot, int id, const std::string& variable);
    void showName(int id);
    // Moves the flying copy to (x, y) of gameMc in ms, then next; without a copy in the art
    // the same time passes and next runs all the same, so the flight always ends.
    void fly(double ms, double x, double y, std::function<void()> next);
    std::shared_ptr<DisplayObject> copy() const;

    LevelObjectLayer& layer_;
    std::array<Binding, 13> members_{};
    bool flying_ = false;
};

}  // namespace qm
