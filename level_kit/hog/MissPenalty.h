#pragma once
// The misses of a hidden-object picture on its art (children of the screen's clip):
//   touch   the picture behind the finds: a tap on it is a miss
//   txt     how many misses are left
//   tt      the penalty ("a1" rest and start, "a2" end) with its language text txt1
// The fifth miss shows 0 and locks input; 250 ms later the penalty plays from "a1" and the
// counter is five again, shown when the penalty reaches "a2", which gives input back. A
// screen left before the penalty starts gives input back at once.
//
//   MissPenalty misses(level, {"touchclick", true});
//   misses.bind(zm3);     // every entry: five misses, the penalty hidden at rest, touch armed
#include <memory>
#include <string>
#include <utility>

#include "level_kit/hog/MissCounter.h"
#include "level_kit/visits/ScreenVisit.h"

namespace qm {

class DisplayObject;
class LevelContainer;

class MissPenalty {
public:
    static constexpr double kDelayMs = 250;

    struct Options {
        std::string touchKey;      // the listener's key on touch
        bool clearsHints = false;  // the penalty's start clears every hint display
    };

    MissPenalty(LevelContainer& level, Options options) : level_(level), options_(std::move(options)), visit_(level) {}

    void bind(const std::shared_ptr<DisplayObject>& screen);
    const MissCounter& counter() const { return counter_; }

private:
    std::shared_ptr<DisplayObject> at(const std::string& path) const;
    void show();
    void miss();
    void penaltyEnd();

    LevelContainer& level_;
    Options options_;
    MissCounter counter_;
    std::weak_ptr<DisplayObject> screen_;
    ScreenVisit visit_;
};

}  // namespace qm
