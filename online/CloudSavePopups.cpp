/*
 * Shows a saving badge, a wait pop-up with a time limit and a choice pop-up that sets the cloud
 * figures beside the local ones. The two pop-ups are built hidden on first use and found again by
 * instance name. A press on either side of the choice stores 1 or 2 in the root field CloudOrLocal
 * and opens the confirmation; its "yes" hands that number to the callback given at construction.
 * The Cloud* root fields must be filled before the choice opens. Timers and tweens share one
 * owner, which the destructor cancels.
 */
#include "online/CloudSavePopups.h"

#include <string>

#include "core/RootHost.h"
#include "core/RootPopups.h"
#include "core/state/RootFields.h"
#include "level_runtime/Art.h"
#include "online/GameSignIn.h"
#include "platform/tween/Tweener.h"

namespace qm {

namespace {

// The choice pop-up's language clips, the confirmation's and the buttons' labels.
constexpr const char* kSyncTexts[] = {"txt1",
                                      "txt3",
                                      "txt38",
                                      "txt4",
                                      "txt5",
                                      "txt58",
                                      "txt6",
                                      "txt7",
                                      "txt8",
                                      "txt68",
                                      "txt78",
                                      "ktxt1",
                                      "ktxt2",
                                      "LoadcloudSave.txt",
                                      "LoadlocalSave.txt",
                                      "cloud_alert.txt2"};
constexpr const char* kAlertTexts[] = {"alert.sure_txt.txt2", "alert.txt1", "alert.yes.txt", "alert.no.txt1"};

}  // namespace

CloudSavePopups::CloudSavePopups(RootHost& host, GameSignIn& signIn, std::function<void(int)> onConfirmed)
    : host_(host), signIn_(signIn), onConfirmed_(std::move(onConfirmed)), owner_(host.loop().newOwner()) {}

// Cancelling the owner drops its tweens too.
CloudSavePopups::~CloudSavePopups() {
    host_.loop().cancelOwner(owner_);
}

// ---- the saving badge

void CloudSavePopups::CheckTimeToSave() {
    auto badge = host_.instance("saveMc");
    Tweener* t = signIn_.tweener();
    // The tweener is null until the root is on stage. The badge then stays where it is, but the
    // limit below is armed all the same.
    if (badge && t && signIn_.signedIn()) {
        TweenOptions options;
        options.owner = owner_;
        options.onComplete = [this] {
            // The animation starts at frame 2 once the slide is over; frame 1 is the still picture
            // to which both ways of ending return. The clip is looked up again because it may have
            // changed during the slide.
            if (Clip* mc = art::clip(host_.instance("saveMc.mc"))) mc->gotoAndPlay(2);
        };
        t->to(badge, kSlideMs, TweenTo{.x = kBadgeShownX}, options);
    }
    // Only the latest limit is held: an earlier one of an overlapping save still ends and
    // only puts the badge back.
    SaveDrive = host_.loop().setTimeout(
        kBadgeLimitMs,
        [this] {
            if (Clip* mc = art::clip(host_.instance("saveMc.mc"))) mc->gotoAndStop(1);
            auto badge = host_.instance("saveMc");
            if (!badge) return;
            // A slide still running would go on writing x and undo the jump to the rest position,
            // so it is cancelled first.
            if (Tweener* t = signIn_.tweener()) t->cancelObject(badge.get());
            badge->setX(kBadgeRestX);
        },
        owner_);
}

void CloudSavePopups::CheckTimeToSaveEnd() {
    auto badge = host_.instance("saveMc");
    Tweener* t = signIn_.tweener();
    if (badge && t && signIn_.signedIn()) {
        if (Clip* mc = art::clip(host_.instance("saveMc.mc"))) mc->gotoAndStop(1);
        TweenOptions options;
        options.owner = owner_;
        t->to(badge, kSlideMs, TweenTo{.x = kBadgeRestX}, options);
    }
    host_.loop().clearTimer(SaveDrive);
}

void CloudSavePopups::RestoreSuccess() {
    CheckTimeToSaveEnd();
    signIn_.ShowNotiPop();
}

// ---- the wait pop-up

std::shared_ptr<DisplayObject> CloudSavePopups::retrievePop() {
    // Must be read before rootPopup(), which creates the pop-up when it is absent: afterwards a
    // new one and an old one look alike, and the first-frame set-up would be skipped or repeated.
    const bool made = host_.instance("RT_POP") != nullptr;
    auto popup = rootPopup(host_, "RT_POP", "CloudRetrievePopup");
    if (!popup || made) return popup;
    // Its first frame: hidden, the spinner still, the close button armed.
    popup->setVisible(false);
    popup->setX(560);
    popup->setY(290);
    art::spinner(art::at(popup, "pros"), false);
    // The handler is stored on a child of the pop-up. A shared pointer in it would make the pop-up
    // keep itself alive.
    std::weak_ptr<DisplayObject> weak = popup;
    art::onClick(art::at(popup, "btnClose"), "closeRetrieve", [this, weak] {
        host_.ClickSound();
        art::visible(weak.lock(), false);
    });
    return popup;
}

void CloudSavePopups::ShowRetrievePop() {
    // Without this, the limit of an earlier opening would close the new one too soon. Opened at 0
    // ms and again at 15000 ms, the pop-up closes at 35000 ms, not at 20000 ms.
    host_.loop().clearTimer(RetDrive);
    auto popup = retrievePop();
    if (!popup) return;
    const std::string& language = host_.fields().Language;
    art::visible(art::at(popup, "btnClose"), false);
    art::label(art::at(popup, "txt1"), language);
    art::label(art::at(popup, "txt2"), language);
    popup->setVisible(true);
    art::visible(art::at(popup, "txt1"), true);
    art::visible(art::at(popup, "txt2"), false);
    art::spinner(art::at(popup, "pros"), true);
    std::weak_ptr<DisplayObject> weak = popup;
    RetDrive = host_.loop().setTimeout(
        kWaitLimitMs, [weak] { art::visible(weak.lock(), false); }, owner_);
}

// ---- the choice

std::shared_ptr<DisplayObject> CloudSavePopups::syncPop() {
    const bool made = host_.instance("SYNC_POP") != nullptr;
    auto popup = rootPopup(host_, "SYNC_POP", "SYNCPOPMc");
    if (!popup || made) return popup;
    popup->setVisible(false);
    popup->setX(360);
    popup->setY(140);
    art::frame(art::at(popup, "cloud_alert"), 1);
    // Its first frame: the confirmation hidden, the close button armed.
    art::visible(art::at(popup, "alert"), false);
    std::weak_ptr<DisplayObject> weak = popup;
    art::onClick(art::at(popup, "btnClose"), "closeSync", [this, weak] {
        host_.ClickSound();
        art::visible(weak.lock(), false);
    });
    return popup;
}

// Local counts are cast to double so that both columns pass through the same art::number()
// formatting. The figures are a snapshot taken at opening: a count that changes while the pop-up
// stands is not redrawn.
void CloudSavePopups::fillFigures(const std::shared_ptr<DisplayObject>& popup) {
    const RootFields& f = host_.fields();
    const struct {
        const char* cloud;
        double cloudValue;
        const char* local;
        double localValue;
    } pairs[] = {
        {"lvl_count", f.CloudLevelCount, "lvl_count_local", static_cast<double>(f.LearderValue)},
        {"coin_count", f.CloudCoinCount, "coin_count_local", static_cast<double>(f.TotalHintCount)},
        {"Gem_count", f.CloudGemCount, "Gem_count_local", static_cast<double>(f.TotalGemCount)},
        {"hint_count", f.CloudHintCount, "hint_count_local", static_cast<double>(f.NewTotalHintCount)},
        {"skip_count", f.CloudSkipCount, "skip_count_local", static_cast<double>(f.NewTotalSkipCount)},
        {"key_count", f.CloudKeyCount, "key_count_local", static_cast<double>(f.NewTotalKeyCount)},
    };
    for (const auto& pair : pairs) {
        art::text(art::at(popup, pair.cloud), art::number(pair.cloudValue));
        art::text(art::at(popup, pair.local), art::number(pair.localValue));
    }
}

void CloudSavePopups::ShowSyncPop(int mode) {
    auto popup = syncPop();
    RootFields& f = host_.fields();
    if (!popup || f.sync_var) return;
    // Set only once the pop-up is known to exist, so a failed build leaves a later call free to
    // try again. Closing the pop-up does not clear it.
    f.sync_var = true;
    fillFigures(popup);
    art::visible(art::at(popup, "alert"), false);
    // The choice ends the wait: its limit is dropped here and RT_POP is hidden below.
    host_.loop().clearTimer(RetDrive);
    popup->setVisible(true);
    const std::string& language = f.Language;
    for (const char* path : kSyncTexts) art::label(art::at(popup, path), language);
    for (const char* path : kAlertTexts) art::label(art::at(popup, path), language);
    art::frame(art::at(popup, "cloud_alert"), mode);
    art::visible(host_.instance("RT_POP"), false);

    // These four are armed at each opening, unlike the close button, because proceed() removes
    // them. The keys must match the ones listed there.
    art::onClick(art::at(popup, "LoadcloudSave"), "loadMyProgressFromCloud", [this] { choose(2); });
    art::onClick(art::at(popup, "LoadlocalSave"), "loadMyProgressFromLocal", [this] { choose(1); });
    art::onClick(art::at(popup, "alert.yes"), "proceed", [this] { proceed(); });
    art::onClick(art::at(popup, "alert.no"), "abort", [this] { abort(); });
}

void CloudSavePopups::choose(int cloudOrLocal) {
    host_.ClickSound();
    auto popup = host_.instance("SYNC_POP");
    if (!popup) return;
    // A later press replaces an earlier one: cloud (2), then local (1), then "yes" confirms 1.
    host_.fields().CloudOrLocal = cloudOrLocal;
    art::visible(art::at(popup, "alert"), true);
    // The choice doubles as the frame number of the question: 1 for local, 2 for cloud.
    art::frame(art::at(popup, "alert.sure_txt"), cloudOrLocal);
    for (const char* path : kAlertTexts) art::label(art::at(popup, path), host_.fields().Language);
}

void CloudSavePopups::proceed() {
    auto popup = host_.instance("SYNC_POP");
    if (!popup) return;
    art::visible(art::at(popup, "alert"), false);
    popup->setVisible(false);
    RootFields& f = host_.fields();
    const int choice = f.CloudOrLocal;
    // Reset before the callback runs, so the callback has to take the choice from its argument and
    // not from the field.
    f.CloudOrLocal = 0;
    for (const auto& [path, key] :
         {std::pair{"LoadcloudSave", "loadMyProgressFromCloud"}, std::pair{"LoadlocalSave", "loadMyProgressFromLocal"},
          std::pair{"alert.yes", "proceed"}, std::pair{"alert.no", "abort"}}) {
        // With the buttons disarmed, one opening can confirm only once.
        if (auto button = art::at(popup, path)) button->removeEventListener(EventType::Click, key);
    }
    if (choice == 1 || choice == 2) onConfirmed_(choice);
}

// Only the confirmation goes. The comparison stays open with its buttons armed, so the player can
// choose again.
void CloudSavePopups::abort() {
    host_.fields().CloudOrLocal = 0;
    art::visible(art::at(host_.instance("SYNC_POP"), "alert"), false);
}

}  // namespace qm
