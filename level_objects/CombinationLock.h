#pragma once
// A dial lock in a close-up. Armed by a step script with openLock(spec): every dial button
// goes to frame 1 and steps its face on each press (wrapping from the last frame to 1, the
// sound "Marrowsnd", the shared glow set to blur 10); the lock button (if any) checks on a
// click, else level code calls checkfun_open itself.
//
// The check compares dial k's face frame with answer[k-1] for k = 1..N and stops at the first
// difference: with a lock button the level's failure message shows (3000 ms). All dials right:
//   with a clue variable at 0: nothing at all (the player must find the clue first);
//   with the clue found: the dials and the lock button go dead, input locks, one progress
//     step, variable := value + 1 (memory and record), the lock button on frame 2, "locks",
//     hint displays cleared; 500 ms later the opening sound and the lock clip plays from
//     openLabel;
//   without a clue variable: the dials go dead, input locks, one progress step, the variable
//     raised; 700 ms later the opening sound and the opening. The lock button stays.
// The input stays locked until the lock clip's next step script releases it.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/loop/EventLoop.h"

namespace qm {

class LevelObjectLayer;

struct LockSpec {
    std::shared_ptr<DisplayObject> lock;  // the lock clip (a close-up's content)
    int dials = 0;
    std::string variable;
    std::vector<int> answer;          // frame of dial 1..N
    std::string clue;                 // "" none
    std::string openLabel;            // the lock clip plays from here when it opens
    std::string buttonPrefix;         // dial k's button: child of lock named prefix + k
    std::string sound;                // the opening sound, "" none
    int value = 0;                    // the variable's value now
    std::string label2;               // kept, used by nothing
    std::string facePrefix;           // dial k's face: child of lock named prefix + k
    std::shared_ptr<DisplayObject> lockButton;  // may be null
};

class CombinationLock {
public:
    static constexpr double kOpenMs = 500;
    static constexpr double kOpenWithoutClueMs = 700;

    explicit CombinationLock(LevelObjectLayer& layer);

    void openLock(const LockSpec& spec);
    // A press on dial k's button.
    void clk_fun(int k);
    void checkfun_open();

private:
    std::shared_ptr<DisplayObject> button(int k) const;
    std::shared_ptr<DisplayObject> face(int k) const;
    void deadDials();
    void openAfter(double ms);

    LevelObjectLayer& layer_;
    LockSpec spec_;
    int vstr1_ = 0;
};

}  // namespace qm
