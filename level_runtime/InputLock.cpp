/*
 * Gives input back at most once, and only while this lock's serial is the latest.
 */
#include "level_runtime/InputLock.h"

#include <utility>

#include "level_runtime/LevelContainer.h"

namespace qm {

void InputLock::release() {
    auto s = std::exchange(switch_, {}).lock();
    if (s && s->level && s->serial == serial_ && !s->level->detached()) s->level->enabletrue();
}

}  // namespace qm
