#include "online/CloudSave.h"

#include <cmath>
#include <string>

#include "core/RootFrames.h"
#include "core/RootHost.h"
#include "core/save/SaveKeyTable.h"
#include "core/save/SaveRecord.h"
#include "core/state/RootFields.h"
#include "core/subsystems/CatalogueServices.h"
#include "core/subsystems/OnlineServices.h"
#include "online/GameSignIn.h"
#include "platform/services/Reachability.h"
#include "platform/services/Services.h"
#include "platform/storage/PrivateStorage.h"
#include "platform/values/NumberText.h"
#include "platform/values/ValueJson.h"

namespace qm {

namespace {

constexpr const char* kListed = "loadSuccessHandler";
constexpr const char* kListFailed = "loadErrorHandler";
constexpr const char* kOpened = "savedGamesOpenSuccessHandler";
constexpr const char* kOpenFailed = "savedGamesOpenErrorHandler";
constexpr const char* kCreated = "savedGamesCreateSuccessHandler";
constexpr const char* kCreateFailed = "savedGamesCreateErrorHandler";
constexpr const char* kSaved = "savedGamesSaveSuccessHandler";
constexpr const char* kSaveFailed = "savedGamesSaveErrorHandler";
constexpr const char* kConflict = "conflictHandler";

// The leaderboard's submit of earlier versions left the count as decimal text; it is the
// same number, and the checks that follow take numbers only.
void countAsNumber(Value& cloud) {
    if (!cloud.isObject()) return;
    const Value count = cloud.get("LearderValue");
    if (!count.isText()) return;
    // A text that is no count stays text, which the record's check refuses; turned into an
    // int it could wrap into one.
    const double n = textToNumber(count.textView());
    if (n >= 0 && n <= kMaxCount) cloud.set("LearderValue", Value(numberToInt32(n)));
}

// A figure of the cloud record: a key it lacks leaves the last one.
void figure(const Value& cloud, const char* key, double& into) {
    const Value v = cloud.get(key);
    if (v.isNumeric() && std::isfinite(v.asNumber())) into = v.asNumber();
}

// A cloud record taken is merged key by key: every key it holds has its value, and every key
// it lacks keeps this device's. A record with a key lost to damage (LangPanelSaw read as
// LengPanelSaw) then costs no setting, and a record of an older or newer version, whose keys
// differ from this one's, is neither refused nor lets this device's keys go. A key the cloud
// carries that nobody knows is kept as every record keeps such keys, and read by nobody. The
// don't-ask-again flags are the exception: a record that lacks one clears it when restored,
// so they follow the cloud record alone.
void keepWhatTheCloudLacks(Value& cloud, const Value& local) {
    if (!local.isObject()) return;
    for (const std::string& key : local.keys()) {
        if (cloud.has(key)) continue;
        const SavedKey* row = SaveKeyTable::find(key);
        if (row && row->restore == SavedKey::Restore::Always) continue;
        cloud.set(key, local.get(key));
    }
}

std::vector<std::uint8_t> utf8Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace

CloudSave::CloudSave(RootHost& host, GameSignIn& signIn)
    : host_(host),
      signIn_(signIn),
      popups_(host, signIn, [this](int choice) { confirmed(choice); }),
      owner_(host.loop().newOwner()) {}

CloudSave::~CloudSave() {
    host_.loop().cancelOwner(owner_);
    for (PreCheck* check : {&saveCheck_, &firstCheck_}) {
        if (ReachabilityMonitor* probe = host_.cloudMonitor(check->firstCheck)) probe->statusChanged.remove(check->key);
    }
    GameServices* g = host_.services().gameServices.get();
    if (!g || !listening_) return;
    g->savedGamesLoaded.remove(kListed);
    g->savedGamesLoadFailed.remove(kListFailed);
    g->savedGameOpened.remove(kOpened);
    g->savedGameOpenFailed.remove(kOpenFailed);
    g->savedGameCreated.remove(kCreated);
    g->savedGameCreateFailed.remove(kCreateFailed);
    g->savedGameSaved.remove(kSaved);
    g->savedGameSaveFailed.remove(kSaveFailed);
    g->savedGameConflict.remove(kConflict);
}

// ---- the network checks

bool CloudSave::preCheck(PreCheck& check, std::function<void()> then) {
    if (!host_.fields().isConnectedToGames) return false;
    ReachabilityMonitor* probe = host_.cloudMonitor(check.firstCheck);
    if (!probe) return false;
    // Overlapping calls share the wait: the first answer or the limit ends it for all of them.
    if (check.waiting) return true;
    check.waiting = true;
    probe->statusChanged.listen(check.key, [this, &check, then = std::move(then)](const bool& answering) {
        if (!answering || !check.waiting) return;
        endPreCheck(check);
        then();
    });
    probe->start();
    // No answer in time: nothing goes up now; a later change takes it along.
    check.limit = host_.loop().setTimeout(
        kPreCheckLimitMs, [this, &check] { endPreCheck(check); }, owner_);
    return true;
}

void CloudSave::endPreCheck(PreCheck& check) {
    check.waiting = false;
    host_.loop().clearTimer(check.limit);
    if (ReachabilityMonitor* probe = host_.cloudMonitor(check.firstCheck)) {
        probe->stop();
        probe->statusChanged.remove(check.key);
    }
}

void CloudSave::CheckNetBeforeSave() {
    preCheck(saveCheck_, [this] { AutoSave(); });
}

void CloudSave::CheckNetBeforeAutoSave() {
    if (preCheck(firstCheck_, [this] { AutoCheckSnapShot(); })) host_.fields().firstCloudCheckStarted = true;
}

// ---- the three paths

void CloudSave::AutoSave() {
    RootFields& f = host_.fields();
    GameServices* g = host_.services().gameServices.get();
    if (!g || !g->isSupported() || f.isSignInFailed || f.LoadAndSave) return;
    f.isAutoCheck = false;
    f.LoadAndSave = true;
    AutoCheckSnapShot();
}

void CloudSave::AutoCheckSnapShot() {
    const RootFields& f = host_.fields();
    if (f.LoadAndSave && !f.isAutoCheck) popups_.CheckTimeToSave();
    LoadSavedGames();
}

void CloudSave::CheckSnapShots() {
    host_.ClickSound();
    RootFields& f = host_.fields();
    f.sync_var = false;
    GameServices* g = host_.services().gameServices.get();
    if (!g || !g->isSupported()) return;
    if (!signIn_.signedIn()) {
        signIn_.loginpopup();
        return;
    }
    f.isAutoCheck = false;
    f.LoadAndSave = false;
    LoadSavedGames();
    popups_.ShowRetrievePop();
}

// ---- the saved game

void CloudSave::listen() {
    GameServices* g = host_.services().gameServices.get();
    if (listening_ || !g) return;
    listening_ = true;
    g->savedGamesLoaded.listen(kListed, [this](const std::vector<SavedGame>& games) {
        if (games.empty()) {
            savedGame_.reset();
            CreateSaveGame();
            return;
        }
        savedGame_ = games.front();
        OpenSaveGame();
    });
    // A failed list says nothing of what the account holds: only a game known from an
    // earlier list is opened; creating one now could put the local record over a cloud
    // record with more progress.
    g->savedGamesLoadFailed.listen(kListFailed, [this](const std::string&) {
        if (savedGame_)
            OpenSaveGame();
        else
            endAttempt();
    });
    g->savedGameOpened.listen(kOpened, [this](const SavedGame& game) { decide(game); });
    g->savedGameOpenFailed.listen(kOpenFailed, [this](const std::string&) { endAttempt(); });
    g->savedGameCreated.listen(kCreated, [this](const SavedGame& game) {
        savedGame_ = game;
        host_.loop().setTimeout(
            kCreateFollowUpMs, [this] { UpdateSavedGames(); }, owner_);
    });
    g->savedGameCreateFailed.listen(kCreateFailed, [this](const std::string&) { endAttempt(); });
    g->savedGameSaved.listen(kSaved, [this](const SavedGame&) {
        host_.fields().LoadAndSave = false;
        popups_.CheckTimeToSaveEnd();
    });
    g->savedGameSaveFailed.listen(kSaveFailed, [this](const std::string&) {
        host_.fields().isAutoCheck = false;
        host_.fields().LoadAndSave = false;
        popups_.CheckTimeToSaveEnd();
    });
    // Nothing is merged or retried; the service keeps what it keeps.
    g->savedGameConflict.listen(kConflict, [this](const SavedGame&) {
        host_.fields().LoadAndSave = false;
        popups_.CheckTimeToSaveEnd();
    });
}

void CloudSave::LoadSavedGames() {
    GameServices* g = host_.services().gameServices.get();
    if (!g || !g->savedGamesSupported()) {
        host_.fields().LoadAndSave = false;
        return;
    }
    listen();
    g->loadSavedGames(true);
}

void CloudSave::OpenSaveGame() {
    if (!savedGame_) return CreateSaveGame();
    host_.services().gameServices->openSavedGame(*savedGame_);
}

void CloudSave::CreateSaveGame() {
    host_.services().gameServices->createSavedGame(kSaveName);
}

void CloudSave::UpdateSavedGames() {
    GameServices* g = host_.services().gameServices.get();
    if (!g || !savedGame_) return endAttempt();
    popups_.CheckTimeToSave();
    const std::optional<std::string> text = toJsonText(host_.fields().sharedobj3);
    if (!text) {
        // A record JSON can't hold (one that contains itself) does not go up half written.
        host_.fields().isAutoCheck = false;
        return endAttempt();
    }
    savedGame_->description = kDescription;
    savedGame_->data = utf8Bytes(*text);
    g->saveSavedGame(*savedGame_);
}

void CloudSave::endAttempt() {
    RootFields& f = host_.fields();
    f.LoadAndSave = false;
    f.isAutoCheck = false;
    popups_.CheckTimeToSaveEnd();
}

// ---- the decision

void CloudSave::decide(const SavedGame& opened) {
    RootFields& f = host_.fields();
    if (opened.data.empty()) {
        // A saved game that never got its record (its first save failed): nothing to weigh,
        // the local record fills it.
        f.LoadAndSave = false;
        f.isAutoCheck = false;
        return UpdateSavedGames();
    }
    std::optional<Value> cloud = fromJsonText(std::string(opened.data.begin(), opened.data.end()));
    if (cloud) countAsNumber(*cloud);
    if (!cloud || SaveRecord::refusal(*cloud)) {
        // Damaged or not a whole record: it never replaces the local one, and nothing is
        // written over it either.
        f.sharedobj4 = Value();
        return endAttempt();
    }
    f.sharedobj4 = *cloud;
    figure(*cloud, "LearderValue", f.CloudLevelCount);
    figure(*cloud, "TotalGemCount", f.CloudGemCount);
    figure(*cloud, "TotalHintCount", f.CloudCoinCount);
    figure(*cloud, "promoint", f.Cloudpromoint);
    figure(*cloud, "NewTotalKeyCount", f.CloudKeyCount);
    figure(*cloud, "NewTotalHintCount", f.CloudHintCount);
    figure(*cloud, "NewTotalSkipCount", f.CloudSkipCount);
    const double cloudLevels = f.CloudLevelCount;
    const double localLevels = f.LearderValue;
    // Taking another record in the middle of a level would file the level's state under
    // whatever level that record names. While one is attached, a cloud ahead is left for the
    // next change outside it (leaving the level is one) to offer.
    if (cloudLevels > localLevels && (f.isAutoCheck || f.LoadAndSave) && host_.levelAttached()) return endAttempt();

    if (f.isAutoCheck) {
        // The first check of a start: the record with more completed levels wins, this
        // device's on a tie. A cloud ahead (the player went on on another device) is taken
        // without a question; this device's record is kept beside the save file first.
        f.isAutoCheck = false;
        if (cloudLevels <= localLevels) return UpdateSavedGames();
        takeCloudRecord(*cloud);
        return;
    }
    if (f.LoadAndSave) {
        f.LoadAndSave = false;
        if (cloudLevels <= localLevels) return UpdateSavedGames();
        popups_.CheckTimeToSaveEnd();
        return popups_.ShowSyncPop(2);
    }
    popups_.CheckTimeToSaveEnd();
    popups_.ShowSyncPop(1);
}

void CloudSave::confirmed(int cloudOrLocal) {
    if (cloudOrLocal == 1) return UpdateSavedGames();
    RootFields& f = host_.fields();
    // Checked again: what stands in sharedobj4 must still be a whole record.
    if (SaveRecord::refusal(f.sharedobj4)) return;
    if (takeCloudRecord(f.sharedobj4)) popups_.RestoreSuccess();
}

bool CloudSave::takeCloudRecord(const Value& cloud) {
    RootFields& f = host_.fields();
    if (!host_.storage().writeValue(f.f + kBackupSuffix, f.sharedobj3)) return false;
    // A fresh copy: sharedobj4 stays as the last open left it.
    std::optional<std::string> text = toJsonText(cloud);
    std::optional<Value> fresh = text ? fromJsonText(*text) : std::nullopt;
    if (!fresh) return false;
    keepWhatTheCloudLacks(*fresh, f.sharedobj3);
    f.sharedobj3 = *fresh;
    host_.retriveDatas1();
    host_.MainStorage();
    // What the record brought shows at once: the title's chapter cards count its levels, and
    // the leaderboard hears of its count now rather than at the next completion.
    if (host_.rootFrame() == root_frame::Title) host_.catalogue().levelCompleted();
    if (host_.online().gamesSignedIn()) host_.online().submitScore();
    return true;
}

}  // namespace qm
