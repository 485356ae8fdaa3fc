#include "platform/services/AppUpdates.h"

namespace qm {

void LocalAppUpdates::checkForUpdate() {
    if (auto scripted = script_.take(0)) return deliver(checkFailed, scripted->message);
    deliver(checked, availability_);
}

bool LocalAppUpdates::startUpdate() {
    if (availability_ != UpdateAvailability::Available) return false;
    ++updatesStarted_;
    // The store takes over and installs it; until the game is restarted it is in progress.
    availability_ = UpdateAvailability::InProgress;
    return true;
}

}  // namespace qm
