#pragma once
// Game services that work on this machine: the signed-in state, the leaderboard's best
// scores and the saved games live as files in a folder, so a player stays signed in and
// keeps the cloud copy between runs, as the real account does. Every answer is posted to
// the loop. Requests before initialise() fail with "not initialised"; the account's
// requests while signed out fail with "not signed in".
//
// Tests decide outcomes with scriptNext(): the next request of that kind fails (or, for a
// save, meets a conflict: the stored copy stays and comes back with the event).
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/services/GameServices.h"
#include "platform/services/OutcomeScript.h"
#include "platform/services/ServiceFolder.h"

namespace qm {

struct LocalGameServicesSettings {
    std::string playerId = "local-player";
    std::string playerName = "Local Player";
};

enum class GameServicesRequest {
    SignIn,
    LoadPlayer,
    LoadSavedGames,
    OpenSavedGame,
    CreateSavedGame,
    SaveSavedGame,
    DeleteSavedGame
};
enum class ScriptedOutcome { Success, Error, Conflict };

class LocalGameServices final : public GameServices {
public:
    LocalGameServices(EventLoop& loop, const std::filesystem::path& folder, LocalGameServicesSettings settings = {});

    bool isSupported() const override { return true; }
    PlayServicesAvailability availability() const override { return availability_; }
    std::string servicesVersion() const override { return "local"; }
    void showResolutionDialog(PlayServicesStatus status) override;

    void initialise(bool savedGamesEnabled) override;
    bool isSignedIn() const override { return signedIn_; }
    void signIn() override;
    void signOut() override;
    void loadPlayer() override;

    bool leaderboardsSupported() const override { return true; }
    bool submitScore(const std::string& leaderboardId, double score) override;
    void showLeaderboard(const std::string& leaderboardId) override;

    bool savedGamesSupported() const override { return true; }
    void loadSavedGames(bool freshRead) override;
    void openSavedGame(const SavedGame& game) override;
    void createSavedGame(const std::string& name) override;
    void saveSavedGame(const SavedGame& game) override;
    void deleteSavedGame(const SavedGame& game) override;

    // Test controls.
    // Queues the outcome of the next request of that kind; Conflict only for a save.
    bool scriptNext(GameServicesRequest request, ScriptedOutcome outcome, std::string message = "scripted failure");
    void setAvailability(PlayServicesAvailability availability) { availability_ = availability; }
    const std::vector<PlayServicesStatus>& resolutionDialogs() const { return resolutionDialogs_; }
    const std::vector<std::string>& leaderboardScreens() const { return leaderboardScreens_; }
    std::optional<double> bestScore(const std::string& leaderboardId) const;

private:
    // Nothing when the request may go ahead; otherwise why it fails.
    std::optional<std::string> refusal(GameServicesRequest request, bool needsSavedGames);
    std::optional<SavedGame> stored(const std::string& name) const;
    bool store(const SavedGame& game);
    bool writeState();

    ServiceFolder folder_;
    LocalGameServicesSettings settings_;
    PlayServicesAvailability availability_{PlayServicesStatus::Success, false};
    bool initialised_ = false;
    bool savedGamesEnabled_ = false;
    bool signedIn_ = false;
    std::map<std::string, double> bestScores_;
    std::vector<PlayServicesStatus> resolutionDialogs_;
    std::vector<std::string> leaderboardScreens_;
    OutcomeScript<GameServicesRequest, ScriptedOutcome> script_;
};

}  // namespace qm
