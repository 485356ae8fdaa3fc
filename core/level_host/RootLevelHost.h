#pragma once
// GameRoot as the host of a level: the LevelHost roles over GameRoot's fields and
// operations. Its own fields carry the same names as the contract's accessors, so GameRoot
// serves the contract through this one adapter, which it owns.
//
// The charges go to the economy (its spend panels answer, or never, as its spends say).
// Operations of subsystems that are not built yet go to their entry points where those
// exist, or to the least that keeps a level playing:
//  - the advert break after a task shows no advert and acknowledges the task at once;
//  - the level's completion report goes to the catalogue's bookkeeping (shared_object).
#include <memory>
#include <vector>

#include "level_runtime/LevelHost.h"

namespace qm {

class ClassSpace;
class GameRoot;
class HostedLevel;
class Tweener;

// It plays every role itself, and is the LevelHost that hands them out (listed last, so the
// roles are there when it takes them).
class RootLevelHost final : public LevelArt,
                            public LevelSounds,
                            public LevelCharges,
                            public LevelMenus,
                            public LevelLinks,
                            public LevelReports,
                            public LevelSession,
                            public LevelHost {
public:
    explicit RootLevelHost(GameRoot& root);
    ~RootLevelHost() override;

    // The level module's class space, for getClass1 and level sounds (null without a level).
    void setLevelSpace(std::shared_ptr<ClassSpace> space) { levelSpace_ = std::move(space); }
    const std::shared_ptr<ClassSpace>& levelSpace() const { return levelSpace_; }
    // The level in MC1 (null without one).
    void setAttached(std::shared_ptr<HostedLevel> level);
    // Drops the tweener once no level runs, so nothing of it outlives the stage.
    void releaseTweener();
    // Stops what the level played through this host and is still playing: a level's sounds
    // end with its module, while the menu music started after it goes on.
    void stopLevelSounds();

    // ================================================================ the level's uses
    EventLoop& loop() override;
    Tweener& tweener() override;
    std::shared_ptr<DisplayObject> getClass(const std::string& name) override;
    std::shared_ptr<DisplayObject> getClass1(const std::string& name) override;
    SoundChannelId playSound(const std::string& className, const SoundOptions& options, bool levelSound) override;
    void stopSound(SoundChannelId channel) override;
    void setSoundVolume(SoundChannelId channel, double volume) override;
    void stopAllSounds() override;
    void ClickSound() override;
    void btnSoundFun() override;
    void Playsound(const std::string& name) override;
    Value Game(int level) override;
    void storeData1(const Value& record) override;
    bool isChanged(bool hard, bool medium) override;
    void levelplaycontxy() override;
    void outerfalse() override {}
    void EarnPanelFun() override;
    void eneryadded() override;
    void level_progress() override;
    void TaskcompletedFun() override;
    void deductHintPuzzleCoins(Granted answer, int level, int zoomID, int kind) override;
    void deductnewHintPuzzleCoins(Granted answer, int level, int hintKind) override;
    void deductnewvideohintCoins(Granted answer, int level, int hintKind) override;
    void reduceHint1(Granted answer, int level, int hintKind) override;
    void deductSkipPuzzleCoins(Granted answer) override;
    void reduceSkip(Granted answer) override;
    void shared_object(int level, double score) override;
    void ClearShar() override {}
    void cloudFun(int) override {}
    LevelRuntimeFields& levelFields() override;
    bool hasProperty(std::string_view name) const override;
    const std::string& Language() const override;
    std::int32_t strlanguageno() const override;
    const std::string& Langstr() const override;
    Value csvData() const override;
    std::int32_t ssst() const override;
    bool bgsoundon() const override;
    bool effctsound() const override;
    bool voicesound() const override;
    bool dontshow_hintvar2() const override;
    bool glitter_on() const override;
    double TotalHintCount() const override;
    void setTotalHintCount(double value) override;
    Value ZSarrShownHint(bool hard) const override;
    Value SSKarrShownHint(bool hard) const override;
    void setDynamicgame5(bool branch) override;
    HostedLevel* attachedLevel() override { return attached_.get(); }

    // ================================================================ the bridge's uses
    void MainMenu() override;
    void pauseGame() override;
    void shareGameFun() override;
    void rateusFun() override;
    void sharingFun() override {}
    void support1() override;
    void support2() override;
    void support3() override;
    void support4() override;
    void support5() override;
    void FbVek() override;
    void InstaVek() override;
    void TweetVek() override;
    void WappFVek() override;
    void WappFVek1() override;
    void EmailVek() override;
    void ContactFun2() override;
    void deductSkiplevelkeys(int unused, Granted answer) override;
    void effectsoundvarcheck() override;
    void voicesoundvarcheck() override;
    void bgsoundvarcheck() override;
    void panelsoundvarcheck() override;
    void onEarnFun22() override;
    void onEarnFun24() override;
    void onEarnFun33() override;
    void coinPanel() override;
    void walkthroughFun(int level) override;
    void gliteronofffun(int level) override;
    void PuzzleVideoFun() override;
    void langfun() override;
    void mmodecheck() override {}
    void hmodecheck() override {}
    void openWalkthroughSite() override;
    void showWalletCounters(DisplayObject& hud) override;
    SpendCosts prices(bool puzzleScreen) const override;
    Value arrGliterEnabled() const override;
    Value arrGlitercoindeducted() const override;
    std::int32_t REQUIRED_GLITER_COINS() const override;

private:
    void openLink(const std::string& url);

    GameRoot& root_;
    std::shared_ptr<ClassSpace> levelSpace_;
    std::shared_ptr<HostedLevel> attached_;
    std::unique_ptr<Tweener> tweener_;
    std::vector<SoundChannelId> levelChannels_;
};

}  // namespace qm
