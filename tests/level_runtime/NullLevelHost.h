#pragma once
// NullLevelHost: a level host that does nothing and answers every question with the quiet
// answer, so a test host only writes the calls its tests look at. It runs the level on the
// test's loop and tweens; it knows no symbols and plays no sounds; the level it serves is
// none, its text table empty, its coin and skip balances nought, its paid-once lists and
// glitter lists empty, no promotion loaded. Every field marker (hasProperty) answers false.
//
// The charges and offers (deductHintPuzzleCoins, deductSkipPuzzleCoins, reduceSkip,
// deductSkiplevelkeys) and the advert break (TaskcompletedFun) are never answered here: a
// test that needs the answer keeps the callback itself.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "level_runtime/LevelHost.h"
#include "level_runtime/LevelRuntimeFields.h"
#include "platform/loop/EventLoop.h"
#include "platform/sound/SoundService.h"
#include "platform/symbols/ClassSpaceError.h"
#include "platform/tween/Tweener.h"
#include "platform/values/Value.h"

namespace qm {

class NullLevelHost : public LevelHost {
public:
    NullLevelHost(EventLoop& loop, Tweener& tweener) : loop_(loop), tweener_(tweener) {}

    // The level runtime's own fields, which the level reads and writes through levelFields().
    LevelRuntimeFields fields;

    // ================================================================ the level's uses
    EventLoop& loop() override { return loop_; }
    Tweener& tweener() override { return tweener_; }
    std::shared_ptr<DisplayObject> getClass(const std::string& name) override { return unknown(name); }
    std::shared_ptr<DisplayObject> getClass1(const std::string& name) override { return unknown(name); }
    SoundChannelId playSound(const std::string&, const SoundOptions&, bool) override { return 0; }
    void stopSound(SoundChannelId) override {}
    void setSoundVolume(SoundChannelId, double) override {}
    void stopAllSounds() override {}
    void ClickSound() override {}
    void btnSoundFun() override {}
    void Playsound(const std::string&) override {}
    Value Game(int) override { return Value::object(); }
    void storeData1(const Value&) override {}
    bool isChanged(bool, bool) override { return false; }
    void levelplaycontxy() override {}
    void outerfalse() override {}
    void EarnPanelFun() override {}
    void eneryadded() override {}
    void level_progress() override {}
    void TaskcompletedFun() override {}
    void deductHintPuzzleCoins(Granted, int, int, int) override {}
    void deductSkipPuzzleCoins(Granted) override {}
    void reduceSkip(Granted) override {}
    void shared_object(int, double) override {}
    void ClearShar() override {}
    void cloudFun(int) override {}
    LevelRuntimeFields& levelFields() override { return fields; }
    bool hasProperty(std::string_view) const override { return false; }
    const std::string& Language() const override { return english(); }
    std::int32_t strlanguageno() const override { return 1; }
    const std::string& Langstr() const override { return english(); }
    Value csvData() const override { return Value::object(); }
    std::int32_t ssst() const override { return 0; }
    bool bgsoundon() const override { return false; }
    bool effctsound() const override { return false; }
    bool voicesound() const override { return false; }
    bool dontshow_hintvar2() const override { return false; }
    bool glitter_on() const override { return false; }
    double TotalHintCount() const override { return 0; }
    void setTotalHintCount(double) override {}
    Value ZSarrShownHint(bool) const override { return Value::array(); }
    Value SSKarrShownHint(bool) const override { return Value::array(); }
    void setDynamicgame5(bool) override {}
    HostedLevel* attachedLevel() override { return nullptr; }

    // ================================================================ the bridge's uses
    void MainMenu() override {}
    void pauseGame() override {}
    void shareGameFun() override {}
    void rateusFun() override {}
    void sharingFun() override {}
    void support1() override {}
    void support2() override {}
    void support3() override {}
    void support4() override {}
    void support5() override {}
    void FbVek() override {}
    void InstaVek() override {}
    void TweetVek() override {}
    void WappFVek() override {}
    void WappFVek1() override {}
    void EmailVek() override {}
    void ContactFun2() override {}
    void deductSkiplevelkeys(int, Granted) override {}
    void effectsoundvarcheck() override {}
    void voicesoundvarcheck() override {}
    void bgsoundvarcheck() override {}
    void panelsoundvarcheck() override {}
    void onEarnFun22() override {}
    void onEarnFun24() override {}
    void onEarnFun33() override {}
    void coinPanel() override {}
    void walkthroughFun(int) override {}
    void gliteronofffun(int) override {}
    void PuzzleVideoFun() override {}
    void langfun() override {}
    void mmodecheck() override {}
    void hmodecheck() override {}
    void openWalkthroughSite() override {}
    void showWalletCounters(DisplayObject&) override {}
    SpendCosts prices(bool) const override { return {}; }
    Value arrGliterEnabled() const override { return Value::array(); }
    Value arrGlitercoindeducted() const override { return Value::array(); }
    std::int32_t REQUIRED_GLITER_COINS() const override { return 5; }

private:
    static std::shared_ptr<DisplayObject> unknown(const std::string& name) {
        throw UnknownClassError(name, "the null level host knows no class " + name);
    }
    static const std::string& english() {
        static const std::string language = "english";
        return language;
    }

    EventLoop& loop_;
    Tweener& tweener_;
};

}  // namespace qm
