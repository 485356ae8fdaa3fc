#include "online/GameSignIn.h"

#include <string>

#include "core/RootHost.h"
#include "core/RootPopups.h"
#include "core/state/RootFields.h"
#include "level_runtime/Art.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweener.h"

namespace qm {

namespace {

// Handler keys: the set-up runs twice a start, and listening again under a key adds nothing.
constexpr const char* kInitialised = "initialisedHandler";
constexpr const char* kSignInSucceeded = "signInSuccessHandler";
constexpr const char* kSignInFailed = "signInFailedHandler";
constexpr const char* kSignedOut = "gameServices_signOutSuccessHandler";
constexpr const char* kPlayerLoaded = "loadPlayer_loadedHandler";
constexpr const char* kPlayerFailed = "loadPlayer_errorHandler";
constexpr const char* kLeaderboardClosed = "uiClosedHandler";

// The root timeline's "Maintitle": from here on the prompt may stand on the screen.
constexpr int kMaintitleFrame = 9;

}  // namespace

GameSignIn::GameSignIn(RootHost& host, std::function<void()> firstCloudCheck)
    : host_(host), firstCloudCheck_(std::move(firstCloudCheck)), owner_(host.loop().newOwner()) {}

GameSignIn::~GameSignIn() {
    if (tweener_) tweener_->cancelOwner(owner_);
    host_.loop().cancelOwner(owner_);
    if (GameServices* g = games()) {
        g->initialised.remove(kInitialised);
        g->signInSucceeded.remove(kSignInSucceeded);
        g->signInFailed.remove(kSignInFailed);
        g->signOutSucceeded.remove(kSignedOut);
        g->playerLoaded.remove(kPlayerLoaded);
        g->playerLoadFailed.remove(kPlayerFailed);
        g->leaderboardClosed.remove(kLeaderboardClosed);
    }
}

GameServices* GameSignIn::games() const {
    return host_.services().gameServices.get();
}

bool GameSignIn::signedIn() const {
    GameServices* g = games();
    return g && g->isSupported() && g->isSignedIn();
}

bool GameSignIn::playServicesReady(GameServices& g) {
    const PlayServicesAvailability availability = g.availability();
    if (availability.status == PlayServicesStatus::Success) return true;
    if (availability.userRecoverable) g.showResolutionDialog(availability.status);
    return false;
}

// ---- set-up and the signed-in report

void GameSignIn::CheckPlayGamesServices() {
    GameServices* g = games();
    if (!g || !g->isSupported() || !playServicesReady(*g)) return;
    g->initialised.listen(kInitialised, [this] { initialisedHandler(); });
    g->initialise(true);
}

void GameSignIn::initialisedHandler() {
    GameServices* g = games();
    g->signInSucceeded.listen(kSignInSucceeded, [this] { signedInSteps(true); });
    g->signInFailed.listen(kSignInFailed, [this](const std::string&) { host_.fields().isSignInFailed = true; });
    // The first start after installation reports nothing here; the title's set-up comes after
    // "promote" has counted the start.
    if (host_.fields().SignInSessionNumber >= 1 && g->isSignedIn()) signedInSteps(false);
}

void GameSignIn::signedInSteps(bool askedFor) {
    RootFields& f = host_.fields();
    ShowNotiPop();
    f.isSignInFailed = false;
    f.isConnectedToGames = true;
    if (!f.logcheck) {
        f.logcheck = true;
        if (signedIn()) submitScore();
    }
    settingsButtons(true);
    if (askedFor && host_.rootFrame() >= kMaintitleFrame) art::visible(host_.instance("loginpopup"), false);
    // One automatic cloud check a start: CloudCheck1 comes back cleared by the title, so the
    // run's own mark keeps a second signed-in report from checking again.
    if (!f.CloudCheck1 && !f.firstCloudCheckStarted) {
        f.CloudCheck1 = true;
        host_.store(f.CloudCheck1);
        f.isAutoCheck = true;
        if (firstCloudCheck_) firstCloudCheck_();
    } else {
        f.isAutoCheck = false;
    }
    if (askedFor) {
        // The profile is asked for as the service expects; the game shows nothing of it.
        GameServices* g = games();
        g->playerLoaded.listen(kPlayerLoaded, [](const GamePlayer&) {});
        g->playerLoadFailed.listen(kPlayerFailed, [](const std::string&) {});
        g->loadPlayer();
    }
}

void GameSignIn::settingsButtons(bool isSignedIn) {
    art::visible(host_.instance("settingPanels.switchAcc"), isSignedIn);
    art::visible(host_.instance("settingPanels.gplayLogin"), !isSignedIn);
}

// ---- sign-in, sign-out

void GameSignIn::signIn() {
    art::visible(host_.instance("loginpopup"), false);
    GameServices* g = games();
    if (!g || !g->isSupported() || !playServicesReady(*g)) return;
    // The answer reaches the handlers the set-up registered; before the connection was set up
    // there are none, and the flags stay as they are.
    g->signIn();
}

void GameSignIn::signout() {
    GameServices* g = games();
    if (!g) return;
    g->signOutSucceeded.listen(kSignedOut, [this] {
        ShowNotiPop();
        host_.fields().isSignInFailed = true;
        // The account picker: the player signs in again, with this account or another.
        host_.loop().setTimeout(
            kSignInAfterSignOutMs, [this] { signIn(); }, owner_);
        settingsButtons(false);
        if (GameServices* again = games()) again->signOutSucceeded.remove(kSignedOut);
    });
    g->signOut();
}

// ---- the leaderboard

void GameSignIn::submitScore() {
    RootFields& f = host_.fields();
    // The record keeps the count as a number, as the completion writes it: the start's restore
    // and the cloud copy's checks take numbers only.
    host_.store(f.LearderValue);
    GameServices* g = games();
    if (g && g->leaderboardsSupported()) g->submitScore(f.Lead_ID, f.LearderValue);
}

void GameSignIn::showLeaderBoard() {
    if (!signedIn()) {
        host_.panelSoundFun();
        loginpopup();
        return;
    }
    GameServices* g = games();
    g->leaderboardClosed.listen(kLeaderboardClosed, [](const std::string&) {});
    g->showLeaderboard(host_.fields().Lead_ID);
}

// ---- the prompt

std::shared_ptr<DisplayObject> GameSignIn::prompt() {
    const bool made = host_.instance("loginpopup") != nullptr;
    auto popup = rootPopup(host_, "loginpopup", "SignInPrompt");
    if (!popup || made) return popup;
    // The prompt's first frame: hidden, its sign-in and close buttons armed.
    popup->setVisible(false);
    popup->setX(560);
    popup->setY(240);
    art::onPress(art::at(popup, "loginBtn"), "login", [this] { login(); });
    std::weak_ptr<DisplayObject> weak = popup;
    art::onPress(art::at(popup, "clbtn"), "loginclose", [this, weak] {
        host_.ClickSound();
        art::visible(weak.lock(), false);
    });
    return popup;
}

void GameSignIn::loginpopup() {
    auto popup = prompt();
    if (!popup) return;
    signInTexts();
    popup->setVisible(true);
}

void GameSignIn::signInTexts() {
    auto popup = host_.instance("loginpopup");
    if (!popup) return;
    const std::string& language = host_.fields().Language;
    for (const char* path : {"txt1", "txt2", "txt4", "loginBtn1.txt.txt3"}) art::label(art::at(popup, path), language);
}

// ---- the slide-in notice

Tweener* GameSignIn::tweener() {
    if (!tweener_) {
        auto any = host_.instance("MC1");
        Stage* stage = any ? any->stage() : nullptr;
        if (!stage) return nullptr;
        tweener_ = std::make_unique<Tweener>(*stage);
    }
    return tweener_.get();
}

void GameSignIn::ShowNotiPop() {
    const bool made = host_.instance("RS_POP") != nullptr;
    auto notice = rootPopup(host_, "RS_POP", "CloudNotice");
    Tweener* t = tweener();
    if (!notice || !t) return;
    if (!made) {
        notice->setX(660);
        notice->setY(kNoticeRestY);
    }
    // Out of view it says nothing; it shows while it slides in, stays and slides out.
    notice->setVisible(true);
    TweenOptions in;
    in.owner = owner_;
    in.onComplete = [this, notice] {
        host_.loop().setTimeout(
            kNoticeHoldMs,
            [this, notice] {
                Tweener* back = tweener();
                if (!back) return;
                TweenOptions out;
                out.owner = owner_;
                out.onComplete = [notice] { notice->setVisible(false); };
                back->to(notice, kSlideMs, TweenTo{.y = kNoticeRestY}, out);
            },
            owner_);
    };
    t->to(notice, kSlideMs, TweenTo{.y = kNoticeShownY}, in);
}

}  // namespace qm
