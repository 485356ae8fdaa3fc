#pragma once
// The cloud copy of the save record: one saved game of the player's game-services account
// ("QuellmereSaveFile") holding the record as JSON text. Three paths lead to it:
// - the automatic first check, once a start after a sign-in: the local record goes up when
//   the cloud has no more completed levels; when it has more, the cloud record is taken;
// - the automatic save after the changes that matter (grants, an opened, completed or left
//   level, the language screen): the local record goes up, unless the cloud has more
//   completed levels, when the player is asked once a run;
// - the settings' cloud button: the player always sees both records and chooses.
// Each automatic path first waits up to 3 s for the network to answer.
//
// Progress is never lost to the cloud: a cloud record replaces the local one only after it
// passed the same checks as a local restore (it decodes, holds tcoin, every key of its kind
// and range, no negative or impossible balance or counter) and after the local record was
// kept beside the save file as "quellmere.conf.beforecloud"; a cloud record that fails them
// is left alone and nothing is uploaded over it. A record taken is merged key by key: a key
// it lacks keeps this device's value (the don't-ask-again flags excepted, which a record
// without them clears). A failed list is not an empty one: without a saved game known from an
// earlier list of this run nothing is created or uploaded. Whatever happens, the in-flight
// mark LoadAndSave is cleared at the end of the attempt.
#include <functional>
#include <optional>

#include "online/CloudSavePopups.h"
#include "platform/loop/EventLoop.h"
#include "platform/services/GameServices.h"

namespace qm {

class GameSignIn;
class RootHost;
class Value;

class CloudSave {
public:
    static constexpr double kPreCheckLimitMs = 3000;
    static constexpr double kCreateFollowUpMs = 200;
    static constexpr const char* kSaveName = "QuellmereSaveFile";
    static constexpr const char* kDescription = "Saved game of 1000";
    static constexpr const char* kBackupSuffix = ".beforecloud";

    CloudSave(RootHost& host, GameSignIn& signIn);
    ~CloudSave();
    CloudSave(const CloudSave&) = delete;
    CloudSave& operator=(const CloudSave&) = delete;

    void CheckNetBeforeSave();
    void CheckNetBeforeAutoSave();
    void CheckSnapShots();

private:
    // One of the two network checks: its probe, its limit and whether it is waiting.
    struct PreCheck {
        bool firstCheck;
        const char* key;
        TimerId limit = 0;
        bool waiting = false;
    };
    // False when nothing was started (not connected this run, or no probe yet).
    bool preCheck(PreCheck& check, std::function<void()> then);
    void endPreCheck(PreCheck& check);

    void AutoSave();
    void AutoCheckSnapShot();
    void LoadSavedGames();
    void OpenSaveGame();
    void CreateSaveGame();
    void UpdateSavedGames();
    void listen();
    // savedGamesOpenSuccessHandler: the cloud record against the local one.
    void decide(const SavedGame& opened);
    // An attempt that ends without a decision: nothing replaced, nothing uploaded.
    void endAttempt();
    // The confirmed choice: 1 upload the local record, 2 take the cloud record.
    void confirmed(int cloudOrLocal);
    // The checked cloud record in place of the local one, the local one kept first. False
    // (and nothing changed) when the local record could not be kept.
    bool takeCloudRecord(const Value& cloud);

    RootHost& host_;
    GameSignIn& signIn_;
    CloudSavePopups popups_;
    OwnerId owner_;
    PreCheck saveCheck_{false, "onConnectionSuccess"};
    PreCheck firstCheck_{true, "onConnectionSuccess2"};
    bool listening_ = false;
    // The saved game of the last list of this run, or the one just created.
    std::optional<SavedGame> savedGame_;
};

}  // namespace qm
