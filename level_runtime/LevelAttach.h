#pragma once
// The host's side of attaching a level and handing it back, in the order the level relies on.
// GameRoot's level road and the test hosts both go through these, so the sequence a level
// sees is one and the same.
//
//   holder->addChild(root);                                   // the host's MC1
//   LevelAttach::handOver(host, *container, bridge, level);   // bridge, getAccess, reset
//   LevelAttach::enterPlay(*container);                       // full alpha, "game"
//   ...
//   LevelAttach::release(*container);                         // everything the level started ends
#include <memory>

#include "level_runtime/LevelContainer.h"
#include "level_runtime/library/CommonCode.h"

namespace qm {

struct LevelAttach {
    // The bridge gets the host and its language and becomes the container's objCommon; the
    // host's walkthrough numbers become the level; getAccess runs the title page; then the
    // container takes the host's sound switches, the play buttons go down (levelplaycontxy),
    // all sound stops, and a level without saved progress is reset with a cleared record.
    static void handOver(LevelHost& host, LevelContainer& level, const std::shared_ptr<CommonCode>& bridge,
                         int levelNumber);
    // displayToStartGame's part on the level: gameMc at full alpha, moved to "game".
    static void enterPlay(LevelContainer& level);
    // Again after a language change: the bridge's language, then getAccess once more; the
    // level waits on its title page.
    static void changeLanguage(LevelHost& host, LevelContainer& level, const std::shared_ptr<CommonCode>& bridge);
    // The level is left: its timers, tweens and the listeners it put on objects it does not
    // own all end.
    static void release(LevelContainer& level) { level.detach(); }
};

}  // namespace qm
