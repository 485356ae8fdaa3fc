#include "platform/services/OfflineGameServices.h"

namespace qm {

namespace {
const std::string kNotSupported = "not supported";
}

void OfflineGameServices::signIn() {
    deliver(signInFailed, kNotSupported);
}
void OfflineGameServices::loadPlayer() {
    deliver(playerLoadFailed, kNotSupported);
}
void OfflineGameServices::loadSavedGames(bool) {
    deliver(savedGamesLoadFailed, kNotSupported);
}
void OfflineGameServices::openSavedGame(const SavedGame&) {
    deliver(savedGameOpenFailed, kNotSupported);
}
void OfflineGameServices::createSavedGame(const std::string&) {
    deliver(savedGameCreateFailed, kNotSupported);
}
void OfflineGameServices::saveSavedGame(const SavedGame&) {
    deliver(savedGameSaveFailed, kNotSupported);
}
void OfflineGameServices::deleteSavedGame(const SavedGame&) {
    deliver(savedGameDeleteFailed, kNotSupported);
}

}  // namespace qm
