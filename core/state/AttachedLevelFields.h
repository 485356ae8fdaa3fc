#pragma once
// Pause and the attached level: the progress counter of each level (index = level, "" at 0),
// saved as a copy taken when it changes. The attached level's root clip is on GameRoot.
#include "platform/values/Value.h"

namespace qm {

// "" followed by `count` - 1 zeros: the shape of the lists indexed by level.
inline Value levelIndexedList(int count) {
    Value list = Value::array();
    list.push(Value(""));
    for (int i = 1; i < count; ++i) list.push(Value(0));
    return list;
}

struct AttachedLevelFields {
    Value PROGRESS_COUNT = levelIndexedList(51);
};

}  // namespace qm
