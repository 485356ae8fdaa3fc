#pragma once
// What the player sees of the cloud copy: the saving badge saveMc, the wait pop-up RT_POP
// (CloudRetrievePopup) of the settings' cloud button, and the choice pop-up SYNC_POP
// (SYNCPOPMc) that sets the cloud record beside the local one, with its confirmation
// `alert`. The effect of a confirmed choice belongs to the cloud copy and is handed back.
//
//   popups.ShowSyncPop(2, figures);   // the automatic path found the cloud ahead
//   ... the player presses "Take the cloud progress", then "Yes": onConfirmed(2)
#include <functional>
#include <memory>

#include "platform/loop/EventLoop.h"

namespace qm {

class DisplayObject;
class GameSignIn;
class RootHost;

class CloudSavePopups {
public:
    static constexpr double kBadgeRestX = -100;
    static constexpr double kBadgeShownX = 40;
    static constexpr double kSlideMs = 500;
    static constexpr double kBadgeLimitMs = 9000;
    static constexpr double kWaitLimitMs = 20000;

    // onConfirmed(CloudOrLocal): 1 keep the local record, 2 take the cloud record.
    CloudSavePopups(RootHost& host, GameSignIn& signIn, std::function<void(int)> onConfirmed);
    ~CloudSavePopups();
    CloudSavePopups(const CloudSavePopups&) = delete;
    CloudSavePopups& operator=(const CloudSavePopups&) = delete;

    // The badge in (and its animation) while signed in, and its limit in every case; out again.
    void CheckTimeToSave();
    void CheckTimeToSaveEnd();
    // Badge out and the slide-in notice.
    void RestoreSuccess();
    void ShowRetrievePop();
    // Mode 1: the player asked; 2: the automatic paths found the cloud ahead. Nothing when the
    // pop-up was shown before in this run (sync_var) and the cloud button has not reset it.
    void ShowSyncPop(int mode);

private:
    std::shared_ptr<DisplayObject> syncPop();
    std::shared_ptr<DisplayObject> retrievePop();
    void fillFigures(const std::shared_ptr<DisplayObject>& popup);
    void choose(int cloudOrLocal);  // loadMyProgressFromLocal (1), loadMyProgressFromCloud (2)
    void proceed();
    void abort();

    RootHost& host_;
    GameSignIn& signIn_;
    std::function<void(int)> onConfirmed_;
    OwnerId owner_;
    TimerId SaveDrive = 0;  // the badge limit
    TimerId RetDrive = 0;   // the wait pop-up's limit
};

}  // namespace qm
