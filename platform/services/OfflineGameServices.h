#pragma once
// Game services on a device without them. Nothing is supported; every request that has a
// failure event answers with it ("not supported"), posted to the loop; the others (sign-out,
// the leaderboard screen, the resolution dialog) do nothing. The game takes its offline paths.
#include "platform/services/GameServices.h"

namespace qm {

class OfflineGameServices final : public GameServices {
public:
    explicit OfflineGameServices(EventLoop& loop) : GameServices(loop) {}

    bool isSupported() const override { return false; }
    PlayServicesAvailability availability() const override { return {}; }
    std::string servicesVersion() const override { return {}; }
    void showResolutionDialog(PlayServicesStatus) override {}

    void initialise(bool) override {}
    bool isSignedIn() const override { return false; }
    void signIn() override;
    void signOut() override {}
    void loadPlayer() override;

    bool leaderboardsSupported() const override { return false; }
    bool submitScore(const std::string&, double) override { return false; }
    void showLeaderboard(const std::string&) override {}

    bool savedGamesSupported() const override { return false; }
    void loadSavedGames(bool) override;
    void openSavedGame(const SavedGame&) override;
    void createSavedGame(const std::string&) override;
    void saveSavedGame(const SavedGame&) override;
    void deleteSavedGame(const SavedGame&) override;
};

}  // namespace qm
