#pragma once
// The two dial locks of level 1's close-ups, as rows for the kit's reel lock:
// ten dials in panel 15 (its clue: the last page of panel 14's flip book) and four in panel
// 25 (its clue: the first object used in panel 24). Every arming puts the dials back on
// frame 1; the right frames with the clue found open the lock and play the picture on to the
// step that offers the prize. Right dials before the clue: nothing at all.
//
// The hint button shows in the panel once the whole clue is known (hintClue), and until then
// a tap on objtext asks for it (message 2).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "level_kit/LevelFwd.h"
#include "level_kit/closeups/PanelRows.h"
#include "level_kit/locks/ReelLock.h"

namespace qm {

struct DialLockRow {
    int panel = 0;
    int dials = 0;
    std::string variable;     // 1 at arming, 2 once open
    std::vector<int> answer;  // the frame dial k must show, dial 1 first
    std::string clue;         // opens only while this is not 0
    std::string hintClue;     // the hint button shows while this reaches hintAt
    int hintAt = 1;
    std::string sound;  // the opening sound
    std::string what;   // what the lock shuts, as the board names it
    int faces = 1;      // faces of each dial, 1 to faces
};

const DialLockRow& panel15Lock();
const DialLockRow& panel25Lock();

class DialLocks {
public:
    static constexpr double kOpenMs = 500;
    // The lock of one panel, made at its first arming.
    using Controls = std::optional<ReelLockControls>;

    // Step "a2" of the lock's panel while it is shut: the hint button once the clue is known,
    // objtext's prompt, and the lock armed.
    static void arm(CloseUpPanels& panels, LevelContainer& level, const DialLockRow& row, Controls& controls);

    // The whole close-up around a lock: a tap on its picture (tapSound, "" for none) shows
    // the dials, the dials open the lock, and the prize inside goes into the bar, after which
    // the hint button and the solution slide go; onPrize is the panel's own part of that step.
    // The row is one of the level's own (above), which live as long as the program.
    static PanelSpec panel(CloseUpPanels& panels, const DialLockRow& row, const std::string& slide,
                           const std::string& tapSound, int prize, std::function<void(LevelContainer&)> onPrize = {});
};

}  // namespace qm
