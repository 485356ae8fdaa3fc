#pragma once
// The level's hold on its host and on its state record: the host it was attached to (reached
// through LevelContainer::host()), the level number it was attached with (the hint and
// walkthrough keys take it until the host's own fields are there), the host's record of the
// level as the attach found it, and the handle of the record the level writes. The shell is
// their one writer: getAccess attaches, fcall takes up the record, clean() starts a fresh one;
// everyone else reads them through LevelContainer::attachment() and stateRecord().
#include <functional>

#include "platform/values/Value.h"

namespace qm {

class LevelHost;

// The container's handle of its state record (sharedobj): `data` is the LevelStateRecord the
// host holds as Game<n>, one shared map that the level changes in place.
struct LevelRecordHandle {
    Value data;
    // clean(): a new empty map becomes the record and goes to the host's storeData1.
    std::function<void()> clear;
};

struct LevelAttachment {
    LevelHost* parentContainer = nullptr;
    int WalkThrough_url_no = 1;
    Value bbj;  // the host's record of the level at the attach (Game<n>), or the fresh one of clean()
    LevelRecordHandle sharedobj;
};

}  // namespace qm
