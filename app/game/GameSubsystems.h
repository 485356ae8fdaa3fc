#pragma once
// The game's own subsystems around GameRoot, wired together: the economy, the online services,
// and the menus with the level catalogue over the application package and the level host.
// The core knows them only by their interfaces (core/subsystems/); this is where they meet.
#include "core/GameRoot.h"

namespace qm {

GameRoot::Subsystems gameSubsystems();

}  // namespace qm
