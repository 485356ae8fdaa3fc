#include "economy/Economy.h"

#include <chrono>
#include "core/RootHost.h"
#include "core/state/LevelLists.h"
#include "core/state/RootFields.h"

#include "economy/CoinConverter.h"
#include "economy/DailyReward.h"
#include "economy/FreeSpinWheel.h"
#include "economy/Glitter.h"
#include "economy/HintCharge.h"
#include "economy/LevelSkip.h"
#include "economy/LockedLevelPanel.h"
#include "economy/PuzzleSkip.h"
#include "economy/RatingPrompts.h"
#include "economy/RewardPanels.h"
#include "economy/RewardedAdverts.h"
#include "economy/ServerTime.h"
#include "economy/SpecialHints.h"
#include "economy/SpendCore.h"
#include "economy/SpendCosts.h"
#include "economy/SpendPanels.h"
#include "economy/StarTrack.h"
#include "economy/StorePage.h"
#include "economy/VideoPurchases.h"
#include "economy/Wallet.h"
#include "platform/device/Settings.h"

namespace qm {

namespace {

double deviceClockMs() {
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

// The time service of the settings; plain http only to the loopback test server, and only
// while the debug setting allows it.
std::unique_ptr<ServerTime> serverTime(RootHost& host) {
    const Settings& settings = host.settings();
    return std::make_unique<HttpServerTime>(host.http(), settings.endpoint("serverTime"),
                                            settings.flag("debug.loopbackTimeServer", false), deviceClockMs);
}

}  // namespace

Economy::Economy(RootHost& host)
    : host_(host),
      wallet_(std::make_unique<Wallet>(
          host, [this] { core_->checkYouHaveEnoughCoins(); },
          [this] {
              if (wheel_ && wheel_->shown()) wheel_->showBalances();
              if (starTrack_ && starTrack_->shown()) starTrack_->showBalances();
          })),
      panels_(std::make_unique<SpendPanels>(host)),
      core_(std::make_unique<SpendCore>(*this)),
      hints_(std::make_unique<HintCharge>(*this)),
      levelSkip_(std::make_unique<LevelSkip>(*this)),
      puzzleSkip_(std::make_unique<PuzzleSkip>(*this)),
      videos_(std::make_unique<VideoPurchases>(*this)),
      glitter_(std::make_unique<Glitter>(*this)),
      store_(std::make_unique<StorePage>(*this)),
      adverts_(std::make_unique<RewardedAdverts>(*this)),
      rewards_(std::make_unique<RewardPanels>(host)),
      daily_(std::make_unique<DailyReward>(*this, serverTime(host))),
      wheel_(std::make_unique<FreeSpinWheel>(*this)),
      starTrack_(std::make_unique<StarTrack>(*this)),
      locked_(std::make_unique<LockedLevelPanel>(*this)),
      specialHints_(std::make_unique<SpecialHints>(*this)),
      rating_(std::make_unique<RatingPrompts>(*this)),
      converter_(std::make_unique<CoinConverter>(*this)) {}

Economy::~Economy() {
    if (owner_) host_.loop().cancelOwner(owner_);
}

RootFields& Economy::fields() {
    return host_.fields();
}

OwnerId Economy::owner() {
    if (!owner_) owner_ = host_.loop().newOwner();
    return owner_;
}

// ---- wallet and grants

void Economy::HintGet1(double n) {
    funBuyCoinHint1(n);
}
void Economy::funBuyCoinHint1(double n) {
    wallet_->grant(Currency::Hints, n);
}
void Economy::SkipGet1(double n) {
    wallet_->grant(Currency::Skips, n);
}
void Economy::VideoGet1(double n) {
    wallet_->grant(Currency::Videos, n);
}
void Economy::EnergyGet1(double n) {
    VideoGet1(n);
}
void Economy::KeyGet1(double n) {
    wallet_->grant(Currency::Keys, n);
}
void Economy::funDetCoinHInt1(double n) {
    wallet_->funDetCoinHInt1(n);
}
bool Economy::addToBalance(Currency currency, double n) {
    return wallet_->add(currency, n);
}
double Economy::balance(Currency currency) const {
    return wallet_->balance(currency);
}
void Economy::updateCoins() {
    wallet_->updateCoins();
}
void Economy::showMenuCounters() {
    wallet_->showMenuCounters();
}
void Economy::showHudCounters(DisplayObject& hud) {
    wallet_->showHudCounters(hud);
}
void Economy::showCongCounters(const std::shared_ptr<DisplayObject>& panel) {
    wallet_->showCongCounters(panel);
}
void Economy::hintchange() {
    wallet_->hintchange();
}

// ---- spends

void Economy::initValue() {
    core_->initValue();
}

void Economy::deductHintPuzzleCoins(Granted answer, int level, int hintId, int kind) {
    hints_->deductHintPuzzleCoins(std::move(answer), level, hintId, kind);
}
void Economy::reduceHint(Granted answer, int, int, int) {
    hints_->reduceHint(std::move(answer));
}
void Economy::deductSkipPuzzleCoins(Granted answer, int level, int puzzleNo) {
    puzzleSkip_->deductSkipPuzzleCoins(std::move(answer), level, puzzleNo);
}
void Economy::deductSkipMiniCoins(Granted answer, int level, int puzzleNo) {
    puzzleSkip_->deductSkipMiniCoins(std::move(answer), level, puzzleNo);
}
void Economy::reduceSkip(Granted answer, int, int) {
    puzzleSkip_->reduceSkip(std::move(answer));
}
void Economy::deductSkiplevelkeys(int level, Granted answer) {
    levelSkip_->deductSkiplevelkeys(level, std::move(answer));
}
void Economy::walkthroughFun(int level) {
    videos_->walkthroughFun(level);
}
void Economy::PuzzleVideoFun() {
    videos_->PuzzleVideoFun();
}
void Economy::gliteronofffun(int level) {
    glitter_->gliteronofffun(level);
}
void Economy::TweencoinDecrese(int amount) {
    core_->TweencoinDecrese(amount);
}
void Economy::checkYouHaveEnoughCoins() {
    core_->checkYouHaveEnoughCoins();
}
void Economy::doWatchVideoAction() {
    core_->doWatchVideoAction();
}

SpendCosts Economy::prices(bool puzzleScreen) const {
    return spendCosts(host_.fields().LearderValue, puzzleScreen);
}

void Economy::levelDetached() {
    // Nothing of a spend outlives its level: the panels close and no answer reaches a level
    // that is gone, whatever the store page or an advert does later.
    panels_->hideAll();
    hints_->drop();
    puzzleSkip_->drop();
    levelSkip_->drop();
    specialHints_->drop();
    RootFields& f = fields();
    f.LevelID = 0;
    f.selectedState = RootFields::JUST_EARN_COINS;
}

// ---- store page

void Economy::calEarnPage() {
    store_->calEarnPage();
}
void Economy::earnCoins(int code) {
    store_->earnCoins(code);
}
void Economy::showCoinsPanel(bool shown) {
    store_->showCoinsPanel(shown);
}
void Economy::visibleskippanell() {
    store_->visibleskippanell();
}
void Economy::visibleenergypanel() {
    store_->visibleenergypanel();
}
void Economy::visiblekeypanell() {
    store_->visiblekeypanell();
}
void Economy::coinPanel() {
    store_->coinPanel();
}
void Economy::adsFun() {
    store_->adsFun();
}
void Economy::LanSet() {
    store_->LanSet();
}
void Economy::displayIncentivizedAd() {
    adverts_->displayIncentivizedAd();
}

// ---- start-up and title

void Economy::DailyRewardCheck() {
    rewards_->DailyRewardCheck();
}
void Economy::gettime() {
    daily_->gettime();
}
void Economy::playerfun() {
    rating_->playerfun();
}
void Economy::claimPanel() {
    rewards_->claimPanel();
}
void Economy::closepanel() {
    locked_->closepanel();
}
void Economy::piggyfun() {
    starTrack_->piggyfun();
}
void Economy::spinvisiblefree(const std::shared_ptr<DisplayObject>& icon, const std::shared_ptr<DisplayObject>& panel) {
    wheel_->spinvisiblefree(icon, panel);
}
std::function<double()> Economy::createRandomNumberGeneratorfreeh() {
    return wheel_->createRandomNumberGeneratorfreeh();
}
std::function<double()> Economy::createRandomNumberGeneratorfreem() {
    return rewards_->createRandomNumberGeneratorfreem();
}
void Economy::DailyRewardFun() {
    daily_->DailyRewardFun();
}

// ---- after a level

void Economy::piggypopfun() {
    starTrack_->piggypopfun();
}
bool Economy::teaserShowing() const {
    return starTrack_->teaserShowing();
}
void Economy::ratemepopfun() {
    rating_->ratemepopfun();
}
bool Economy::ratingPanelShowing() const {
    const auto& panel = rating_->fiveStarPanel();
    return panel && panel->visible();
}
void Economy::showFreeWheel() {
    wheel_->showGranted();
}
void Economy::cantUsefun() {
    locked_->cantUsefun();
}

// ---- host services

void Economy::rateusFun() {
    rating_->rateusFun();
}
void Economy::Ratingfun1() {
    rating_->Ratingfun1();
}
void Economy::rateuspanell() {
    rating_->rateuspanell();
}
void Economy::convertor() {
    converter_->convertor();
}
void Economy::deductnewHintPuzzleCoins(Granted answer, int level, int hintKind) {
    specialHints_->deductnewHintPuzzleCoins(std::move(answer), level, hintKind);
}
void Economy::deductnewvideohintCoins(Granted answer, int level, int hintKind) {
    specialHints_->deductnewvideohintCoins(std::move(answer), level, hintKind);
}
void Economy::reduceHint1(Granted answer, int, int) {
    specialHints_->reduceHint1(std::move(answer));
}

// ---- what the menus set

void Economy::setLevelID(std::int32_t level) {
    host_.fields().LevelID = level;
}
void Economy::setGemsvalue(std::int32_t tab) {
    host_.fields().gemsvalue = tab;
}

void Economy::glitterAtLevelStart(int level) {
    RootFields& f = host_.fields();
    f.glitter_on = listHoldsLevel(f.arrGliterEnabled, level);
    if (!f.initialGliter_show) {
        f.glitter_on = true;
        f.initialGliter_show = true;
        f.freeGlow = level;
        addLevelOnce(f.arrGliterEnabled, level);
        addLevelOnce(f.arrGlitercoindeducted, level);
        host_.store(f.arrGliterEnabled);
        host_.store(f.arrGlitercoindeducted);
        host_.store(f.initialGliter_show);
        host_.store(f.freeGlow);
    }
}

void Economy::setPlpanx(double x) {
    host_.fields().Plpanx = x;
}
void Economy::setSpincountfree(std::int32_t spins) {
    host_.fields().spincountfree = spins;
}

}  // namespace qm
