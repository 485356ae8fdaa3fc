#pragma once
// The update badge `exm` (title, level page, settings tabs 1 and 2) and the update rows of the
// news panel and settings tab 3 ask the same two questions of the app version feed's fields.
#include "core/state/RootFields.h"

namespace qm {

// The feed names a later version than the installed one (versions compare part by part).
bool updateOffered(const RootFields& fields);
// The badge shows while an update is offered, else while an announced new game (newgameavailable
// "YES", not yet in CompletedLevels under newvar) has its module ready and was not followed.
bool updateBadgeShows(const RootFields& fields);

}  // namespace qm
