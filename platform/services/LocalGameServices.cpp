/*
 * Plays the game-services account from a folder. Most requests take the same path: refusal()
 * checks the account's state, script_ may impose a test outcome, and then the real work runs and
 * its answer is delivered. Sign-in and best scores live in members and are written together to one
 * state file, while each saved game is a file of its own that is read again whenever it is needed.
 * initialise() has to come first, even when the state file says the player is signed in.
 */
#include "platform/services/LocalGameServices.h"

#include <algorithm>

#include "platform/services/SavedGameFile.h"

namespace qm {

namespace {

constexpr const char* kStateFile = "gameservices.json";

}  // namespace

LocalGameServices::LocalGameServices(EventLoop& loop, const std::filesystem::path& folder,
                                     LocalGameServicesSettings settings)
    : GameServices(loop), folder_(folder), settings_(std::move(settings)) {
    // A state file that can't be read starts a signed-out account with no scores; the
    // saved games are separate files and are not touched.
    const auto state = folder_.readJson(kStateFile);
    if (!state || !state->is_object()) return;
    signedIn_ = state->value("signedIn", false);
    const auto boards = state->find("leaderboards");
    if (boards != state->end() && boards->is_object()) {
        for (const auto& [id, score] : boards->items()) {
            // An entry that is not a number is skipped and the other scores are kept.
            if (score.is_number()) bestScores_[id] = score.get<double>();
        }
    }
}

// Writes the sign-in flag and all scores in one go, so callers change the member first, then call
// this, and undo the change themselves where a failed write matters.
bool LocalGameServices::writeState() {
    nlohmann::json boards = nlohmann::json::object();
    for (const auto& [id, score] : bestScores_) boards[id] = score;
    return folder_.writeJson(kStateFile, {{"signedIn", signedIn_}, {"leaderboards", boards}});
}

bool LocalGameServices::scriptNext(GameServicesRequest request, ScriptedOutcome outcome, std::string message) {
    // Only a save has a conflict event to raise. For any other request nothing is queued and the
    // caller gets false.
    if (outcome == ScriptedOutcome::Conflict && request != GameServicesRequest::SaveSavedGame) return false;
    script_.push(request, outcome, std::move(message));
    return true;
}

// Gives the reason a request can't run, or nothing when it may go ahead. The first reason found is
// the one reported, and signing in is the one request that does not need a signed-in player.
std::optional<std::string> LocalGameServices::refusal(GameServicesRequest request, bool needsSavedGames) {
    if (!initialised_) return std::string("not initialised");
    if (request != GameServicesRequest::SignIn && !signedIn_) return std::string("not signed in");
    if (needsSavedGames && !savedGamesEnabled_) return std::string("saved games not enabled");
    return std::nullopt;
}

void LocalGameServices::showResolutionDialog(PlayServicesStatus status) {
    resolutionDialogs_.push_back(status);
}

void LocalGameServices::initialise(bool savedGamesEnabled) {
    initialised_ = true;
    // A later call may switch saved games on or off; the account itself is left as it was.
    savedGamesEnabled_ = savedGamesEnabled;
    deliver(initialised);
}

void LocalGameServices::signIn() {
    if (auto why = refusal(GameServicesRequest::SignIn, false)) return deliver(signInFailed, *why);
    // The script is read only after the refusal check, so a refused request leaves its entry
    // queued. A scripted Success is used up too, but then takes the normal path and can still fail
    // there. The other requests written this way behave alike.
    if (auto scripted = script_.take(GameServicesRequest::SignIn);
        scripted && scripted->outcome != ScriptedOutcome::Success) {
        return deliver(signInFailed, scripted->message);
    }
    signedIn_ = true;
    if (!writeState()) {
        // Undone so that a sign-in reported as failed does not leave the player signed in.
        signedIn_ = false;
        return deliver(signInFailed, std::string("account state could not be written"));
    }
    deliver(signInSucceeded);
}

void LocalGameServices::signOut() {
    if (!initialised_) return;
    signedIn_ = false;
    writeState();  // a stale "signed in" on disk only signs the player in again next run
    deliver(signOutSucceeded);
}

void LocalGameServices::loadPlayer() {
    if (auto why = refusal(GameServicesRequest::LoadPlayer, false)) return deliver(playerLoadFailed, *why);
    if (auto scripted = script_.take(GameServicesRequest::LoadPlayer);
        scripted && scripted->outcome != ScriptedOutcome::Success) {
        return deliver(playerLoadFailed, scripted->message);
    }
    deliver(playerLoaded, GamePlayer{settings_.playerId, settings_.playerName});
}

bool LocalGameServices::submitScore(const std::string& leaderboardId, double score) {
    // The refusal is the return value alone; no event is raised and the script is not consulted.
    if (!initialised_ || !signedIn_ || leaderboardId.empty()) return false;
    // The leaderboard keeps the player's best; a lower score is accepted and changes nothing.
    auto it = bestScores_.find(leaderboardId);
    // With 120 stored, 90 or 120 returns true without a write, while 150 goes on to replace it.
    if (it != bestScores_.end() && it->second >= score) return true;
    // The whole map is copied because the board may be new: putting the copy back removes the
    // added entry as well as restoring an old score.
    const auto before = bestScores_;
    bestScores_[leaderboardId] = score;
    if (!writeState()) {
        bestScores_ = before;
        return false;
    }
    return true;
}

void LocalGameServices::showLeaderboard(const std::string& leaderboardId) {
    // Without a signed-in player the call does nothing, so no leaderboardClosed follows.
    if (!initialised_ || !signedIn_) return;
    // There is no screen to look at here: it opens and the player closes it at once.
    leaderboardScreens_.push_back(leaderboardId);
    deliver(leaderboardClosed, leaderboardId);
}

std::optional<double> LocalGameServices::bestScore(const std::string& leaderboardId) const {
    auto it = bestScores_.find(leaderboardId);
    if (it == bestScores_.end()) return std::nullopt;
    return it->second;
}

// Reads one game from disk. The name is checked before it becomes a file name, and the name inside
// the file must match the one asked for; an unreadable or mismatched file counts as no game at
// all.
std::optional<SavedGame> LocalGameServices::stored(const std::string& name) const {
    if (!isValidSavedGameName(name)) return std::nullopt;
    const auto bytes = folder_.readBytes(savedGameFileName(name));
    if (!bytes) return std::nullopt;
    auto game = decodeSavedGameFile(*bytes);
    if (!game || game->name != name) return std::nullopt;
    return game;
}

// Does not check the name itself: callers must have passed it through isValidSavedGameName()
// first.
bool LocalGameServices::store(const SavedGame& game) {
    return folder_.writeBytes(savedGameFileName(game.name), encodeSavedGameFile(game));
}

void LocalGameServices::loadSavedGames(bool) {
    // Every list is read from the folder, so it is always a fresh read.
    if (auto why = refusal(GameServicesRequest::LoadSavedGames, true)) return deliver(savedGamesLoadFailed, *why);
    if (auto scripted = script_.take(GameServicesRequest::LoadSavedGames);
        scripted && scripted->outcome != ScriptedOutcome::Success) {
        return deliver(savedGamesLoadFailed, scripted->message);
    }
    std::vector<SavedGame> games;
    for (const auto& fileName : folder_.fileNames()) {
        if (!isSavedGameFileName(fileName)) continue;
        const auto bytes = folder_.readBytes(fileName);
        // A file that can't be read or decoded is left out, and the rest of the list still
        // succeeds.
        if (!bytes) continue;
        auto game = decodeSavedGameFile(*bytes);
        // A file whose header names another game is not ours to list.
        if (!game || savedGameFileName(game->name) != fileName) continue;
        // The whole file had to be decoded to get the name and description; a list entry goes out
        // without its data.
        game->data.clear();
        games.push_back(std::move(*game));
    }
    // Names compare byte by byte, so "Zoe" comes before "adam".
    std::sort(games.begin(), games.end(), [](const SavedGame& a, const SavedGame& b) { return a.name < b.name; });
    deliver(savedGamesLoaded, std::move(games));
}

void LocalGameServices::openSavedGame(const SavedGame& game) {
    if (auto why = refusal(GameServicesRequest::OpenSavedGame, true)) return deliver(savedGameOpenFailed, *why);
    if (auto scripted = script_.take(GameServicesRequest::OpenSavedGame);
        scripted && scripted->outcome != ScriptedOutcome::Success) {
        return deliver(savedGameOpenFailed, scripted->message);
    }
    // Only the name of the game passed in is used; description and data come from the stored file.
    auto found = stored(game.name);
    if (!found) return deliver(savedGameOpenFailed, std::string("no such saved game"));
    deliver(savedGameOpened, std::move(*found));
}

void LocalGameServices::createSavedGame(const std::string& name) {
    if (auto why = refusal(GameServicesRequest::CreateSavedGame, true)) return deliver(savedGameCreateFailed, *why);
    if (auto scripted = script_.take(GameServicesRequest::CreateSavedGame);
        scripted && scripted->outcome != ScriptedOutcome::Success) {
        return deliver(savedGameCreateFailed, scripted->message);
    }
    if (!isValidSavedGameName(name)) return deliver(savedGameCreateFailed, std::string("invalid saved game name"));
    // Creating a name that exists opens it: the stored copy is never blanked by a create.
    if (auto existing = stored(name)) return deliver(savedGameCreated, std::move(*existing));
    // A new game starts with an empty description and no data, and is written before success is
    // reported.
    SavedGame fresh;
    fresh.name = name;
    if (!store(fresh)) return deliver(savedGameCreateFailed, std::string("saved game could not be written"));
    deliver(savedGameCreated, std::move(fresh));
}

void LocalGameServices::saveSavedGame(const SavedGame& game) {
    if (auto why = refusal(GameServicesRequest::SaveSavedGame, true)) return deliver(savedGameSaveFailed, *why);
    // Checked ahead of the script, so a bad name does not use up a queued outcome. It also guards
    // both stored() and store() below.
    if (!isValidSavedGameName(game.name)) return deliver(savedGameSaveFailed, std::string("invalid saved game name"));
    if (auto scripted = script_.take(GameServicesRequest::SaveSavedGame)) {
        if (scripted->outcome == ScriptedOutcome::Error) return deliver(savedGameSaveFailed, scripted->message);
        if (scripted->outcome == ScriptedOutcome::Conflict) {
            // The service keeps the copy it had; the game's copy is not written.
            auto kept = stored(game.name);
            // With nothing stored under the name there is no kept copy to report, so the event
            // carries the game's own copy, still unwritten.
            return deliver(savedGameConflict, kept ? std::move(*kept) : game);
        }
    }
    if (!store(game)) return deliver(savedGameSaveFailed, std::string("saved game could not be written"));
    // The answer is the game as passed in, not read back from the file.
    deliver(savedGameSaved, game);
}

void LocalGameServices::deleteSavedGame(const SavedGame& game) {
    if (auto why = refusal(GameServicesRequest::DeleteSavedGame, true)) return deliver(savedGameDeleteFailed, *why);
    if (auto scripted = script_.take(GameServicesRequest::DeleteSavedGame);
        scripted && scripted->outcome != ScriptedOutcome::Success) {
        return deliver(savedGameDeleteFailed, scripted->message);
    }
    // This also stops an invalid name, for which stored() finds nothing, before a file name is
    // made from it.
    if (!stored(game.name)) return deliver(savedGameDeleteFailed, std::string("no such saved game"));
    if (!folder_.remove(savedGameFileName(game.name))) {
        return deliver(savedGameDeleteFailed, std::string("saved game could not be removed"));
    }
    deliver(savedGameDeleted, game.name);
}

}  // namespace qm
