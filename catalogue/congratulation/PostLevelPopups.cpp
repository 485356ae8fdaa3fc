#include "catalogue/congratulation/PostLevelPopups.h"

#include <string>

#include "core/subsystems/CatalogueServices.h"
#include "core/RootPopups.h"
#include "level_runtime/Art.h"
#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "core/subsystems/EconomyServices.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "platform/services/Services.h"

namespace qm {

PostLevelPopups::PostLevelPopups(RootHost& host, std::unique_ptr<PopupServices> services)
    : host_(host), services_(std::move(services)), owner_(host.loop().newOwner()) {}

PostLevelPopups::~PostLevelPopups() {
    host_.loop().cancelOwner(owner_);
}

bool PostLevelPopups::offersSignIn(int level) {
    return level == 3 || level == 6 || level == 9 || level == 12 || level == 15 || level == 18;
}

void PostLevelPopups::congpanelvisible() {
    RootFields& f = host_.fields();
    const int n = f.ssst;

    // Star milestones, each once in the player's life; several may fire at once and the
    // strip stays at the last one's place.
    for (int k = 1; k <= 7; ++k) {
        const Milestone& row = kMilestones[k - 1];
        if (f.totalstarcount < row.stars || f.hcount[k]) continue;
        f.hcount[k] = true;
        f.Plpanx = row.stripX;
        host_.storeKey("hcount" + std::to_string(k));
        host_.storeKey("Plpanx");
        services_->piggypopfun();
    }
    const bool teaserFree = !services_->teaserShowing();

    if (!f.ratemeshowyes && teaserFree) services_->ratemepopfun();

    if (grantsFreeSpin(n) && n >= 1 && n <= 50 && !f.levelfinish[n]) {
        f.levelfinish[n] = true;
        f.spincountfree = 1;
        host_.storeKey("levelfinish" + std::to_string(n));
        host_.storeKey("spincountfree");
        host_.loop().setTimeout(
            kFreeWheelDelayMs, [this] { services_->showFreeWheel(); }, owner_);
    }

    if (teaserFree && services_->gameServicesSupported() && !services_->ratingPanelShowing() &&
        !services_->signedIn() && offersSignIn(n))
        services_->loginpopup();
}

// ---- the pop-ups

void GamePopups::piggypopfun() { host_.economy().piggypopfun(); }
bool GamePopups::teaserShowing() const { return host_.economy().teaserShowing(); }
void GamePopups::ratemepopfun() { host_.economy().ratemepopfun(); }
bool GamePopups::ratingPanelShowing() const { return host_.economy().ratingPanelShowing(); }
void GamePopups::showFreeWheel() { host_.economy().showFreeWheel(); }

bool GamePopups::gameServicesSupported() const {
    GameServices* services = host_.services().gameServices.get();
    return services && services->isSupported();
}

bool GamePopups::signedIn() const {
    GameServices* services = host_.services().gameServices.get();
    return services && services->isSignedIn();
}

void GamePopups::loginpopup() {
    auto prompt = rootPopup(host_, "loginpopup", "SignInPrompt");
    if (!prompt) return;
    signInTexts();
    std::weak_ptr<DisplayObject> weak = prompt;
    art::onPress(art::at(prompt, "loginBtn1"), "login", [this, weak] {
        if (auto p = weak.lock()) p->setVisible(false);
        if (GameServices* services = host_.services().gameServices.get()) services->signIn();
    });
    art::onPress(art::at(prompt, "closebtn"), "loginclose", [this, weak] {
        host_.ClickSound();
        if (auto p = weak.lock()) p->setVisible(false);
    });
    prompt->setVisible(true);
}

void GamePopups::signInTexts() {
    auto prompt = host_.instance("loginpopup");
    if (!prompt) return;
    const std::string& language = host_.fields().Language;
    for (const char* path : {"txt1", "txt2", "txt4", "loginBtn1.txt.txt3"})
        art::label(art::at(prompt, path), language);
}

}  // namespace qm
