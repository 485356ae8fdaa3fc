#include "online/StartupOnline.h"

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "platform/device/Settings.h"
#include "platform/display/DisplayObject.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/Http.h"
#include "platform/services/Services.h"

namespace qm {

StartupOnline::StartupOnline(RootHost& host)
    : host_(host),
      tracking_(host),
      interstitials_(host),
      signIn_(host, [this] { cloud_.CheckNetBeforeAutoSave(); }),
      cloud_(host, signIn_),
      referrals_(host),
      release_(host) {}

StartupOnline::~StartupOnline() = default;

// ---- promotions

void StartupOnline::requestFeed(const std::string& file) {
    const std::string base = host_.settings().endpoint("promotionFeeds");
    if (base.empty()) return;
    HttpTextHandlers handlers;
    // A feed that fails, or that announces a module, changes nothing until the promotion
    // modules themselves are built; the answer is dropped either way.
    handlers.onComplete = [](std::string) {};
    handlers.onError = [](const HttpError&) {};
    host_.http().getText(base + file, std::move(handlers));
}

void StartupOnline::RewardpromotionHandler() { requestFeed("Rewardpromotion.xml"); }
void StartupOnline::ExitpromotionHandler() { requestFeed("Exitpromotion.xml"); }
void StartupOnline::newGamePromotion1() { requestFeed("newGamePromotion.xml"); }

void StartupOnline::newGamePromotion() {
    RootFields& f = host_.fields();
    // A pop-up that was shown and left unanswered counts as put off.
    if (f.promoshowed == 1) {
        f.SessionNumber = 1;
        f.promoshowed = 2;
        f.SessionCheckFull = 1;
        f.remindLater = true;
        f.remind_me += 1;
        for (const char* key : {"SessionNumber", "promoshowed", "SessionCheckFull", "remindLater", "remind_me"})
            host_.storeKey(key);
    }
    requestFeed("newGamePromotion.xml");
}

// ---- referrals

void StartupOnline::gettingRefferalurl() { referrals_.gettingRefferalurl(); }
void StartupOnline::checkSharedReward(const std::optional<std::string>& id) { referrals_.checkSharedReward(id); }
void StartupOnline::ShareFunForRefferal() { referrals_.ShareFunForRefferal(); }
void StartupOnline::invitepopuptrue() { referrals_.invitepopuptrue(); }
void StartupOnline::invitepopupfalse() { referrals_.invitepopupfalse(); }

// ---- tracking, country, network

void StartupOnline::uniqplayerDatabaseRequest() { tracking_.uniqplayerDatabaseRequest(); }
void StartupOnline::uniqplayerDatabaseRequest1() { tracking_.uniqplayerDatabaseRequest1(); }
void StartupOnline::DatabaseRequest(int level, int progress) { tracking_.DatabaseRequest(level, progress); }
void StartupOnline::DatabaseRequest1(int level, const std::string& action) { tracking_.DatabaseRequest1(level, action); }
void StartupOnline::findCountry() { tracking_.findCountry(); }

void StartupOnline::onConnection(bool available) {
    RootFields& f = host_.fields();
    if (!available) {
        f.isNetworkFailed = true;
        return;
    }
    if (!f.isNetworkFailed) return;
    f.isNetworkFailed = false;
    interstitials_.networkReturned();
}

// ---- adverts and rating

void StartupOnline::InitAdIronSource() { interstitials_.InitAdIronSource(); }
void StartupOnline::TaskcompletedFun2() { interstitials_.TaskcompletedFun2(); }
void StartupOnline::TaskcompletedFun() { interstitials_.TaskcompletedFun(); }

void StartupOnline::Application_Rater_init() {
    ReviewPrompt* review = host_.services().review.get();
    if (review) review->setApplicationId(host_.fields()._appId);
}

}  // namespace qm
