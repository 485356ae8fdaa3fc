#pragma once
// The game-services account: availability of the device's services, sign-in, the player,
// one leaderboard and the cloud saved games. Every answer arrives as one of the events
// below, posted to the loop; nothing is answered inside the request.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/ServiceBase.h"

namespace qm {

// The device's services as the availability check reports them.
enum class PlayServicesStatus {
    Success,
    ServiceMissing,
    ServiceUpdating,
    UpdateRequired,
    ServiceDisabled,
    ServiceInvalid
};

struct PlayServicesAvailability {
    PlayServicesStatus status = PlayServicesStatus::ServiceMissing;
    bool userRecoverable = false;  // the resolution dialog can fix it
};

struct GamePlayer {
    std::string id;
    std::string displayName;
};

// One saved game of the account: its name (the key), a description and its data. An opened
// game carries its data; games in a list carry their name and description only.
struct SavedGame {
    std::string name;
    std::string description;
    std::vector<std::uint8_t> data;
};

class GameServices : public ServiceBase {
public:
    virtual ~GameServices() = default;

    // Whether the game-services implementation exists on this device at all.
    virtual bool isSupported() const = 0;
    virtual PlayServicesAvailability availability() const = 0;
    virtual std::string servicesVersion() const = 0;  // for trace output only
    virtual void showResolutionDialog(PlayServicesStatus status) = 0;

    // Sets up the connection; answered by `initialised` where supported.
    virtual void initialise(bool savedGamesEnabled) = 0;
    virtual bool isSignedIn() const = 0;
    virtual void signIn() = 0;      // signInSucceeded or signInFailed
    virtual void signOut() = 0;     // signOutSucceeded
    virtual void loadPlayer() = 0;  // playerLoaded or playerLoadFailed

    virtual bool leaderboardsSupported() const = 0;
    // False when the score could not be handed over (not signed in, not supported, bad id).
    virtual bool submitScore(const std::string& leaderboardId, double score) = 0;
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;  // leaderboardClosed

    virtual bool savedGamesSupported() const = 0;
    // The account's games in order of name; with freshRead the list comes from the
    // service, not a cache.
    virtual void loadSavedGames(bool freshRead) = 0;            // savedGamesLoaded or savedGamesLoadFailed
    virtual void openSavedGame(const SavedGame& game) = 0;      // savedGameOpened or savedGameOpenFailed
    virtual void createSavedGame(const std::string& name) = 0;  // savedGameCreated or savedGameCreateFailed
    // The game's description and data become the stored copy.
    virtual void saveSavedGame(const SavedGame& game) = 0;  // savedGameSaved, savedGameSaveFailed or savedGameConflict
    virtual void deleteSavedGame(const SavedGame& game) = 0;  // savedGameDeleted or savedGameDeleteFailed

    ServiceEvent<> initialised;
    ServiceEvent<> signInSucceeded;
    ServiceEvent<std::string> signInFailed;  // a message for trace output
    ServiceEvent<> signOutSucceeded;
    ServiceEvent<GamePlayer> playerLoaded;
    ServiceEvent<std::string> playerLoadFailed;
    ServiceEvent<std::string> leaderboardClosed;  // the leaderboard id

    ServiceEvent<std::vector<SavedGame>> savedGamesLoaded;  // an empty list is a success
    ServiceEvent<std::string> savedGamesLoadFailed;
    ServiceEvent<SavedGame> savedGameOpened;
    ServiceEvent<std::string> savedGameOpenFailed;
    ServiceEvent<SavedGame> savedGameCreated;
    ServiceEvent<std::string> savedGameCreateFailed;
    ServiceEvent<SavedGame> savedGameSaved;
    ServiceEvent<std::string> savedGameSaveFailed;
    ServiceEvent<SavedGame> savedGameConflict;   // the copy the service kept
    ServiceEvent<std::string> savedGameDeleted;  // the name
    ServiceEvent<std::string> savedGameDeleteFailed;

protected:
    using ServiceBase::ServiceBase;
};

// Names of saved games as the service accepts them: 1 to 100 characters of letters, digits
// and "-._~". Anything else is refused before it reaches a file name.
bool isValidSavedGameName(const std::string& name);

}  // namespace qm
