/*
 * Runs the chain of pop-ups after a completed level and hands each request to the subsystem that
 * owns the pop-up. PostLevelPopups decides from the root fields and reaches the pop-ups through
 * PopupServices; GamePopups answers those calls from the economy, the online services and the
 * platform's game services. Order matters in congpanelvisible: the milestones run first, because
 * the rating request and the sign-in prompt both give way to a teaser that is showing.
 */
#include "catalogue/congratulation/PostLevelPopups.h"

#include <string>

#include "core/RootHost.h"
#include "core/RootPopups.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "core/subsystems/CatalogueServices.h"
#include "core/subsystems/EconomyServices.h"
#include "core/subsystems/OnlineServices.h"
#include "level_runtime/Art.h"
#include "platform/services/Services.h"

namespace qm {

PostLevelPopups::PostLevelPopups(RootHost& host, std::unique_ptr<PopupServices> services)
    : host_(host), services_(std::move(services)), owner_(host.loop().newOwner()) {}

PostLevelPopups::~PostLevelPopups() {
    // A free-wheel timer may still be pending, and its callback uses this object.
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
        // hcount is used from 1, kMilestones from 0. With 50 stars and no flag set, k = 1, 2 and 3
        // fire and the strip ends at -1428.
        const Milestone& row = kMilestones[k - 1];
        if (f.totalstarcount < row.stars || f.hcount[k]) continue;
        f.hcount[k] = true;
        host_.economy().setPlpanx(row.stripX);
        host_.store(f.hcount[k]);
        host_.store(f.Plpanx);
        services_->piggypopfun();
    }
    const bool teaserFree = !services_->teaserShowing();

    if (!f.ratemeshowyes && teaserFree) services_->ratemepopfun();

    // The lower bound matters: 0 % 5 is 0, so grantsFreeSpin(0) is true. levelfinish keeps a
    // replayed level from granting again.
    if (grantsFreeSpin(n) && n >= 1 && n <= 50 && !f.levelfinish[n]) {
        f.levelfinish[n] = true;
        host_.economy().setSpincountfree(1);
        host_.store(f.levelfinish[n]);
        host_.store(f.spincountfree);
        host_.loop().setTimeout(
            kFreeWheelDelayMs, [this] { services_->showFreeWheel(); }, owner_);
    }

    if (teaserFree && services_->gameServicesSupported() && !services_->ratingPanelShowing() &&
        !services_->signedIn() && offersSignIn(n))
        services_->loginpopup();
}

// ---- the pop-ups

void GamePopups::piggypopfun() {
    host_.economy().piggypopfun();
}
bool GamePopups::teaserShowing() const {
    return host_.economy().teaserShowing();
}
void GamePopups::ratemepopfun() {
    host_.economy().ratemepopfun();
}
bool GamePopups::ratingPanelShowing() const {
    return host_.economy().ratingPanelShowing();
}
void GamePopups::showFreeWheel() {
    host_.economy().showFreeWheel();
}

bool GamePopups::gameServicesSupported() const {
    // Without a game-services object both this and signedIn are false, so congpanelvisible asks
    // for support before it reads signedIn as signed out.
    GameServices* services = host_.services().gameServices.get();
    return services && services->isSupported();
}

bool GamePopups::signedIn() const {
    GameServices* services = host_.services().gameServices.get();
    return services && services->isSignedIn();
}

void GamePopups::loginpopup() {
    host_.online().loginpopup();
}
void GamePopups::signInTexts() {
    host_.online().signInTexts();
}

}  // namespace qm
