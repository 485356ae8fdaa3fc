#include "economy/Economy.h"

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "economy/Glitter.h"
#include "economy/HintCharge.h"
#include "economy/LevelSkip.h"
#include "economy/PuzzleSkip.h"
#include "economy/RewardPanels.h"
#include "economy/RewardedAdverts.h"
#include "economy/SpendCore.h"
#include "economy/SpendCosts.h"
#include "economy/SpendPanels.h"
#include "economy/StorePage.h"
#include "economy/VideoPurchases.h"
#include "economy/Wallet.h"

namespace qm {

Economy::Economy(RootHost& host)
    : host_(host),
      wallet_(std::make_unique<Wallet>(host, [this] { core_->checkYouHaveEnoughCoins(); })),
      panels_(std::make_unique<SpendPanels>(host)),
      core_(std::make_unique<SpendCore>(*this)),
      hints_(std::make_unique<HintCharge>(*this)),
      levelSkip_(std::make_unique<LevelSkip>(*this)),
      puzzleSkip_(std::make_unique<PuzzleSkip>(*this)),
      videos_(std::make_unique<VideoPurchases>(*this)),
      glitter_(std::make_unique<Glitter>(*this)),
      store_(std::make_unique<StorePage>(*this)),
      adverts_(std::make_unique<RewardedAdverts>(*this)),
      rewards_(std::make_unique<RewardPanels>(host)) {}

Economy::~Economy() {
    if (owner_) host_.loop().cancelOwner(owner_);
}

RootFields& Economy::fields() { return host_.fields(); }

OwnerId Economy::owner() {
    if (!owner_) owner_ = host_.loop().newOwner();
    return owner_;
}

// ---- wallet and grants

void Economy::HintGet1(double n) { funBuyCoinHint1(n); }
void Economy::funBuyCoinHint1(double n) { wallet_->grant(Currency::Hints, n); }
void Economy::SkipGet1(double n) { wallet_->grant(Currency::Skips, n); }
void Economy::VideoGet1(double n) { wallet_->grant(Currency::Videos, n); }
void Economy::EnergyGet1(double n) { VideoGet1(n); }
void Economy::KeyGet1(double n) { wallet_->grant(Currency::Keys, n); }
void Economy::funDetCoinHInt1(double n) { wallet_->funDetCoinHInt1(n); }
bool Economy::addToBalance(Currency currency, double n) { return wallet_->add(currency, n); }
double Economy::balance(Currency currency) const { return wallet_->balance(currency); }
void Economy::updateCoins() { wallet_->updateCoins(); }
void Economy::hintchange() { wallet_->hintchange(); }

// ---- spends

void Economy::initValue() { core_->initValue(); }

void Economy::deductHintPuzzleCoins(Granted answer, int level, int hintId, int kind) {
    hints_->deductHintPuzzleCoins(std::move(answer), level, hintId, kind);
}
void Economy::reduceHint(Granted answer, int, int, int) { hints_->reduceHint(std::move(answer)); }
void Economy::deductSkipPuzzleCoins(Granted answer, int level, int puzzleNo) {
    puzzleSkip_->deductSkipPuzzleCoins(std::move(answer), level, puzzleNo);
}
void Economy::deductSkipMiniCoins(Granted answer, int level, int puzzleNo) {
    puzzleSkip_->deductSkipMiniCoins(std::move(answer), level, puzzleNo);
}
void Economy::reduceSkip(Granted answer, int, int) { puzzleSkip_->reduceSkip(std::move(answer)); }
void Economy::deductSkiplevelkeys(int level, Granted answer) { levelSkip_->deductSkiplevelkeys(level, std::move(answer)); }
void Economy::walkthroughFun(int level) { videos_->walkthroughFun(level); }
void Economy::PuzzleVideoFun() { videos_->PuzzleVideoFun(); }
void Economy::gliteronofffun(int level) { glitter_->gliteronofffun(level); }
void Economy::TweencoinDecrese(int amount) { core_->TweencoinDecrese(amount); }
void Economy::checkYouHaveEnoughCoins() { core_->checkYouHaveEnoughCoins(); }
void Economy::doWatchVideoAction() { core_->doWatchVideoAction(); }

SpendCosts Economy::prices(bool puzzleScreen) const { return spendCosts(host_.fields().LearderValue, puzzleScreen); }

void Economy::levelDetached() {
    // Nothing of a spend outlives its level: the panels close and no answer reaches a level
    // that is gone, whatever the store page or an advert does later.
    panels_->hideAll();
    hints_->drop();
    puzzleSkip_->drop();
    levelSkip_->drop();
    RootFields& f = fields();
    f.LevelID = 0;
    f.selectedState = RootFields::JUST_EARN_COINS;
}

// ---- store page

void Economy::calEarnPage() { store_->calEarnPage(); }
void Economy::earnCoins(int code) { store_->earnCoins(code); }
void Economy::showCoinsPanel(bool shown) { store_->showCoinsPanel(shown); }
void Economy::visibleskippanell() { store_->visibleskippanell(); }
void Economy::visibleenergypanel() { store_->visibleenergypanel(); }
void Economy::visiblekeypanell() { store_->visiblekeypanell(); }
void Economy::coinPanel() { store_->coinPanel(); }
void Economy::adsFun() { store_->adsFun(); }
void Economy::LanSet() { store_->LanSet(); }
void Economy::displayIncentivizedAd() { adverts_->displayIncentivizedAd(); }

// ---- start-up and title

void Economy::DailyRewardCheck() { rewards_->DailyRewardCheck(); }
void Economy::gettime() { rewards_->gettime(); }
void Economy::playerfun() { rewards_->playerfun(); }
void Economy::claimPanel() { rewards_->claimPanel(); }
void Economy::closepanel() { rewards_->closepanel(); }
void Economy::piggyfun() { rewards_->piggyfun(); }
void Economy::spinvisiblefree(const std::shared_ptr<DisplayObject>& icon, const std::shared_ptr<DisplayObject>& panel) {
    rewards_->spinvisiblefree(icon, panel);
}
std::function<double()> Economy::createRandomNumberGeneratorfreeh() { return rewards_->createRandomNumberGeneratorfreeh(); }
std::function<double()> Economy::createRandomNumberGeneratorfreem() { return rewards_->createRandomNumberGeneratorfreem(); }
void Economy::DailyRewardFun() { rewards_->DailyRewardFun(); }

}  // namespace qm
