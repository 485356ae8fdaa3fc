#include "catalogue/congratulation/PostLevelPopups.h"

#include <string>

#include "core/subsystems/CatalogueServices.h"
#include "catalogue/RootPopups.h"
#include "catalogue/congratulation/CongratulationArt.h"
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

// ---- the stand-ins

void StandInPopups::piggypopfun() {
    if (!teaser_) teaser_ = rootPopup(host_, "piggypop", kTeaserSymbol);
    if (!teaser_) return;
    host_.panelSoundFun();
    std::weak_ptr<DisplayObject> weak = teaser_;
    cong_art::onPress(art::at(teaser_, "gobtn"), "piggyfun", [this, weak] {
        if (auto t = weak.lock()) t->setVisible(false);
        host_.catalogue().pfunn();
    });
    cong_art::onPress(art::at(teaser_, "closebtn"), "piggyclose", [this, weak] {
        host_.ClickSound();
        if (auto t = weak.lock()) t->setVisible(false);
    });
    teaser_->setVisible(true);
}

bool StandInPopups::teaserShowing() const {
    auto teaser = host_.instance("piggypop");
    return teaser && teaser->visible();
}

void StandInPopups::ratemepopfun() {
    auto popup = rootPopup(host_, "ratemepop", "ratemepop_mc");
    if (!popup) return;
    std::weak_ptr<DisplayObject> weak = popup;
    const std::string level = std::to_string(host_.fields().ssst);
    cong_art::onPress(art::at(popup, "yesbtn"), "rateyes", [this, weak, level] {
        host_.ClickSound();
        if (auto p = weak.lock()) p->setVisible(false);
        ReviewPrompt* review = host_.services().review.get();
        if (review && review->isSupported()) {
            host_.fields().ratemeshowyes = true;
            host_.storeKey("ratemeshowyes");
            host_.MainStorage();
            review->requestReview();
        }
        host_.analytics().logRatingYesEvent("RATEUS_YES " + level);
    });
    cong_art::onPress(art::at(popup, "nobtn"), "rateno", [this, weak, level] {
        host_.ClickSound();
        if (auto p = weak.lock()) p->setVisible(false);
        host_.analytics().logRatingNoEvent("RATEUS_NO " + level);
    });
    popup->setVisible(true);
}

bool StandInPopups::ratingPanelShowing() const {
    auto panel = host_.instance("rateuspanel");
    return panel && panel->visible();
}

void StandInPopups::showFreeWheel() {
    // The wheel's holder is art of the title; elsewhere the spin waits there for the player.
    auto holder = host_.instance("spinmcfree");
    if (!holder) return;
    auto icon = host_.instance("spinmcfree.spinlogfree");
    auto panel = host_.instance("spinpackfree.spinmcPanelfree");
    art::label(art::at(panel, "spinner.spinsstxt"), host_.fields().Language);
    if (icon && panel) host_.economy().spinvisiblefree(icon, panel);
    holder->setVisible(true);
}

bool StandInPopups::gameServicesSupported() const {
    GameServices* services = host_.services().gameServices.get();
    return services && services->isSupported();
}

bool StandInPopups::signedIn() const {
    GameServices* services = host_.services().gameServices.get();
    return services && services->isSignedIn();
}

void StandInPopups::loginpopup() {
    auto prompt = rootPopup(host_, "loginpopup", "SignInPrompt");
    if (!prompt) return;
    signInTexts();
    std::weak_ptr<DisplayObject> weak = prompt;
    cong_art::onPress(art::at(prompt, "loginBtn1"), "login", [this, weak] {
        if (auto p = weak.lock()) p->setVisible(false);
        if (GameServices* services = host_.services().gameServices.get()) services->signIn();
    });
    cong_art::onPress(art::at(prompt, "closebtn"), "loginclose", [this, weak] {
        host_.ClickSound();
        if (auto p = weak.lock()) p->setVisible(false);
    });
    prompt->setVisible(true);
}

void StandInPopups::signInTexts() {
    auto prompt = host_.instance("loginpopup");
    if (!prompt) return;
    const std::string& language = host_.fields().Language;
    for (const char* path : {"txt1", "txt2", "txt4", "loginBtn1.txt.txt3"})
        art::label(art::at(prompt, path), language);
}

}  // namespace qm
