#pragma once
// The economy of the game: the wallet and its grants, the spends a level asks for (hint,
// special and video hint, level skip, puzzle skip, walkthrough and puzzle video, glitter)
// over the shared spend core, the store page and the rewarded adverts, the locked-level
// keys, and the rewards: the daily reward, the free spin wheel, the star track, the rating
// prompts and player type, the legacy coin converter.
// GameRoot holds one as its EconomyServices; each family of operations is a part of its own,
// and the parts reach each other through this object.
#include <memory>

#include "core/subsystems/EconomyServices.h"
#include "platform/loop/EventLoop.h"

namespace qm {

class RootHost;
struct RootFields;
class Wallet;
class SpendPanels;
class SpendCore;
class HintCharge;
class LevelSkip;
class PuzzleSkip;
class VideoPurchases;
class Glitter;
class StorePage;
class RewardedAdverts;
class RewardPanels;
class DailyReward;
class FreeSpinWheel;
class StarTrack;
class LockedLevelPanel;
class SpecialHints;
class RatingPrompts;
class CoinConverter;

class Economy final : public EconomyServices {
public:
    explicit Economy(RootHost& host);
    ~Economy() override;

    RootHost& host() { return host_; }
    RootFields& fields();
    Wallet& wallet() { return *wallet_; }
    SpendPanels& panels() { return *panels_; }
    SpendCore& core() { return *core_; }
    HintCharge& hints() { return *hints_; }
    LevelSkip& levelSkip() { return *levelSkip_; }
    PuzzleSkip& puzzleSkip() { return *puzzleSkip_; }
    VideoPurchases& videos() { return *videos_; }
    Glitter& glitter() { return *glitter_; }
    StorePage& store() { return *store_; }
    RewardedAdverts& adverts() { return *adverts_; }
    RewardPanels& rewards() { return *rewards_; }
    DailyReward& daily() { return *daily_; }
    FreeSpinWheel& wheel() { return *wheel_; }
    StarTrack& starTrack() { return *starTrack_; }
    LockedLevelPanel& locked() { return *locked_; }
    SpecialHints& specialHints() { return *specialHints_; }
    RatingPrompts& rating() { return *rating_; }
    CoinConverter& converter() { return *converter_; }
    // The owner of the economy's own delays (the store page's button look, the pop-up's hide).
    OwnerId owner();

    // ---- wallet and grants
    void HintGet1(double n) override;
    void funBuyCoinHint1(double n) override;
    void SkipGet1(double n) override;
    void VideoGet1(double n) override;
    void EnergyGet1(double n) override;
    void KeyGet1(double n) override;
    void funDetCoinHInt1(double n) override;
    bool addToBalance(Currency currency, double n) override;
    double balance(Currency currency) const override;
    void updateCoins() override;
    void showMenuCounters() override;
    void showHudCounters(DisplayObject& hud) override;
    void showCongCounters(const std::shared_ptr<DisplayObject>& panel) override;
    void hintchange() override;
    void sharingFun() override {}

    // ---- spends
    SpendCosts prices(bool puzzleScreen) const override;
    void initValue() override;
    void deductHintPuzzleCoins(Granted answer, int level, int hintId, int kind) override;
    void reduceHint(Granted answer, int level, int hintId, int kind) override;
    void deductSkipPuzzleCoins(Granted answer, int level, int puzzleNo) override;
    void deductSkipMiniCoins(Granted answer, int level, int puzzleNo) override;
    void reduceSkip(Granted answer, int level, int puzzleNo) override;
    void deductSkiplevelkeys(int level, Granted answer) override;
    void walkthroughFun(int level) override;
    void PuzzleVideoFun() override;
    void gliteronofffun(int level) override;
    void TweencoinDecrese(int amount) override;
    void checkYouHaveEnoughCoins() override;
    void doWatchVideoAction() override;
    void levelDetached() override;

    // ---- store page
    void calEarnPage() override;
    void earnCoins(int code) override;
    void showCoinsPanel(bool shown) override;
    void visibleskippanell() override;
    void visibleenergypanel() override;
    void visiblekeypanell() override;
    void coinPanel() override;
    void adsFun() override;
    void LanSet() override;
    void displayIncentivizedAd() override;

    // ---- start-up and title
    void DailyRewardCheck() override;
    void gettime() override;
    void playerfun() override;
    void claimPanel() override;
    void claimPanel1() override {}
    void closepanel() override;
    void piggyfun() override;
    void spinvisiblefree(const std::shared_ptr<DisplayObject>& icon,
                         const std::shared_ptr<DisplayObject>& panel) override;
    std::function<double()> createRandomNumberGeneratorfreeh() override;
    std::function<double()> createRandomNumberGeneratorfreem() override;
    void DailyRewardFun() override;

    // ---- after a level
    void piggypopfun() override;
    bool teaserShowing() const override;
    void ratemepopfun() override;
    bool ratingPanelShowing() const override;
    void showFreeWheel() override;
    void cantUsefun() override;

    // ---- host services
    void rateusFun() override;
    void Ratingfun1() override;
    void rateuspanell() override;
    void convertor() override;
    void deductnewHintPuzzleCoins(Granted answer, int level, int hintKind) override;
    void deductnewvideohintCoins(Granted answer, int level, int hintKind) override;
    void reduceHint1(Granted answer, int level, int hintKind) override;

    void setLevelID(std::int32_t level) override;
    void setGemsvalue(std::int32_t tab) override;
    void glitterAtLevelStart(int level) override;
    void setPlpanx(double x) override;
    void setSpincountfree(std::int32_t spins) override;

private:
    RootHost& host_;
    OwnerId owner_ = 0;
    std::unique_ptr<Wallet> wallet_;
    std::unique_ptr<SpendPanels> panels_;
    std::unique_ptr<SpendCore> core_;
    std::unique_ptr<HintCharge> hints_;
    std::unique_ptr<LevelSkip> levelSkip_;
    std::unique_ptr<PuzzleSkip> puzzleSkip_;
    std::unique_ptr<VideoPurchases> videos_;
    std::unique_ptr<Glitter> glitter_;
    std::unique_ptr<StorePage> store_;
    std::unique_ptr<RewardedAdverts> adverts_;
    std::unique_ptr<RewardPanels> rewards_;
    std::unique_ptr<DailyReward> daily_;
    std::unique_ptr<FreeSpinWheel> wheel_;
    std::unique_ptr<StarTrack> starTrack_;
    std::unique_ptr<LockedLevelPanel> locked_;
    std::unique_ptr<SpecialHints> specialHints_;
    std::unique_ptr<RatingPrompts> rating_;
    std::unique_ptr<CoinConverter> converter_;
};

}  // namespace qm
