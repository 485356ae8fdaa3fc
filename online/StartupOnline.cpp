/*
 * Passes the online calls on to the member that does each job, all of them built on the same
 * RootHost. Little is decided here: how sign-in reaches the cloud save, when a returning network
 * counts as news, and whether there is a rating service to set up. State shared with the rest of
 * the game sits in the host's RootFields, which the two setters at the end write directly.
 */
#include "online/StartupOnline.h"

#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/RootFields.h"
#include "platform/device/Settings.h"
#include "platform/display/DisplayObject.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/Http.h"
#include "platform/services/Services.h"

namespace qm {

// The sign-in callback reaches cloud_ through this, since cloud_ is declared after signIn_ and
// doesn't exist yet when the lambda is made. The callback must not run until cloud_ is built, and
// as cloud_ is built from signIn_, the two must keep their order.
StartupOnline::StartupOnline(RootHost& host)
    : host_(host),
      tracking_(host),
      interstitials_(host),
      signIn_(host, [this] { cloud_.CheckNetBeforeAutoSave(); }),
      cloud_(host, signIn_),
      referrals_(host),
      release_(host),
      promotions_(host),
      newGame_(host) {}

StartupOnline::~StartupOnline() = default;

// ---- referrals

void StartupOnline::gettingRefferalurl() {
    referrals_.gettingRefferalurl();
}
void StartupOnline::checkSharedReward(const std::optional<std::string>& id) {
    referrals_.checkSharedReward(id);
}
void StartupOnline::ShareFunForRefferal() {
    referrals_.ShareFunForRefferal();
}
void StartupOnline::invitepopuptrue() {
    referrals_.invitepopuptrue();
}
void StartupOnline::invitepopupfalse() {
    referrals_.invitepopupfalse();
}

// ---- tracking, country, network

void StartupOnline::uniqplayerDatabaseRequest() {
    tracking_.uniqplayerDatabaseRequest();
}
void StartupOnline::uniqplayerDatabaseRequest1() {
    tracking_.uniqplayerDatabaseRequest1();
}
void StartupOnline::DatabaseRequest(int level, int progress) {
    tracking_.DatabaseRequest(level, progress);
}
void StartupOnline::DatabaseRequest1(int level, const std::string& action) {
    tracking_.DatabaseRequest1(level, action);
}
void StartupOnline::findCountry() {
    tracking_.findCountry();
}

void StartupOnline::onConnection(bool available) {
    RootFields& f = host_.fields();
    if (!available) {
        f.isNetworkFailed = true;
        return;
    }
    // Only a return after a recorded failure counts: the reports false, true, true call
    // networkReturned once, at the first true.
    if (!f.isNetworkFailed) return;
    f.isNetworkFailed = false;
    interstitials_.networkReturned();
}

// ---- adverts and rating

void StartupOnline::InitAdIronSource() {
    interstitials_.InitAdIronSource();
}
void StartupOnline::TaskcompletedFun2() {
    interstitials_.TaskcompletedFun2();
}
void StartupOnline::TaskcompletedFun() {
    interstitials_.TaskcompletedFun();
}

void StartupOnline::Application_Rater_init() {
    // The pointer is borrowed from the services, and without a rating service the call does
    // nothing.
    ReviewPrompt* review = host_.services().review.get();
    if (review) review->setApplicationId(host_.fields()._appId);
}

// ---- what the economy sets

void StartupOnline::setRewardbtnclk(bool clicked) {
    host_.fields().rewardbtnclk = clicked;
}
void StartupOnline::setNumLastAdsSeenTime(double ms) {
    host_.fields().numLastAdsSeenTime = ms;
}

}  // namespace qm
