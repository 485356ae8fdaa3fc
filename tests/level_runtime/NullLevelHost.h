#pragma once
// The quiet level host roles, so a test host writes only the calls its tests look at, of the
// roles its tests use, and takes a shared null role for the others.
//
// The null roles do nothing and answer every question with the quiet answer: the art runs the
// level on the test's loop and tweens and knows no symbols and no level; the sounds play
// nothing; the charges never answer (a test that needs the answer keeps the callback itself),
// their balances are nought, their paid-once and glitter lists empty; the reports keep no
// record and never start an advert break; the session serves no level (level 0, English, an
// empty text table) and answers false to every field marker.
//
// NullLevelHost is a host made of all seven, for a test host that plays (nearly) every role.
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

class NullLevelArt : public LevelArt {
public:
    NullLevelArt(EventLoop& loop, Tweener& tweener) : loop_(loop), tweener_(tweener) {}
    EventLoop& loop() override { return loop_; }
    Tweener& tweener() override { return tweener_; }
    std::shared_ptr<DisplayObject> getClass(const std::string& name) override { return unknown(name); }
    std::shared_ptr<DisplayObject> getClass1(const std::string& name) override { return unknown(name); }
    HostedLevel* attachedLevel() override { return nullptr; }

private:
    static std::shared_ptr<DisplayObject> unknown(const std::string& name) {
        throw UnknownClassError(name, "the null level host knows no class " + name);
    }

    EventLoop& loop_;
    Tweener& tweener_;
};

class NullLevelSounds : public LevelSounds {
public:
    SoundChannelId playSound(const std::string&, const SoundOptions&, bool) override { return 0; }
    void stopSound(SoundChannelId) override {}
    void setSoundVolume(SoundChannelId, double) override {}
    void stopAllSounds() override {}
    void ClickSound() override {}
    void btnSoundFun() override {}
    void Playsound(const std::string&) override {}
    bool bgsoundon() const override { return false; }
    bool effctsound() const override { return false; }
    bool voicesound() const override { return false; }
    void effectsoundvarcheck() override {}
    void voicesoundvarcheck() override {}
    void bgsoundvarcheck() override {}
    void panelsoundvarcheck() override {}
};

class NullLevelCharges : public LevelCharges {
public:
    void deductHintPuzzleCoins(Granted, int, int, int) override {}
    void deductSkipPuzzleCoins(Granted) override {}
    void reduceSkip(Granted) override {}
    void deductSkiplevelkeys(int, Granted) override {}
    double TotalHintCount() const override { return 0; }
    void setTotalHintCount(double) override {}
    Value ZSarrShownHint(bool) const override { return Value::array(); }
    Value SSKarrShownHint(bool) const override { return Value::array(); }
    void showWalletCounters(DisplayObject&) override {}
    SpendCosts prices(bool) const override { return {}; }
    bool glitter_on() const override { return false; }
    Value arrGliterEnabled() const override { return Value::array(); }
    Value arrGlitercoindeducted() const override { return Value::array(); }
    std::int32_t REQUIRED_GLITER_COINS() const override { return 5; }
    bool dontshow_hintvar2() const override { return false; }
};

class NullLevelMenus : public LevelMenus {
public:
    void MainMenu() override {}
    void pauseGame() override {}
    bool isChanged(bool, bool) override { return false; }
    void levelplaycontxy() override {}
    void outerfalse() override {}
    void eneryadded() override {}
    void EarnPanelFun() override {}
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
};

class NullLevelLinks : public LevelLinks {
public:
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
    void openWalkthroughSite() override {}
};

class NullLevelReports : public LevelReports {
public:
    Value Game(int) override { return Value::object(); }
    void storeData1(const Value&) override {}
    void level_progress() override {}
    void TaskcompletedFun() override {}
    void shared_object(int, double) override {}
    void ClearShar() override {}
    void cloudFun(int) override {}
};

class NullLevelSession : public LevelSession {
public:
    // The level runtime's own fields, which the level reads and writes through levelFields().
    LevelRuntimeFields fields;

    LevelRuntimeFields& levelFields() override { return fields; }
    bool hasProperty(std::string_view) const override { return false; }
    std::int32_t ssst() const override { return 0; }
    void setDynamicgame5(bool) override {}
    const std::string& Language() const override { return english(); }
    std::int32_t strlanguageno() const override { return 1; }
    const std::string& Langstr() const override { return english(); }
    Value csvData() const override { return Value::object(); }

private:
    static const std::string& english() {
        static const std::string language = "english";
        return language;
    }
};

// A role that keeps no state (sounds, charges, menus, links, reports), shared by every test
// host that plays none of it.
template <class Role>
Role& sharedNullRole() {
    static Role role;
    return role;
}

class NullLevelHost : public NullLevelArt,
                      public NullLevelSounds,
                      public NullLevelCharges,
                      public NullLevelMenus,
                      public NullLevelLinks,
                      public NullLevelReports,
                      public NullLevelSession,
                      public LevelHost {
public:
    NullLevelHost(EventLoop& loop, Tweener& tweener) : NullLevelArt(loop, tweener), LevelHost(*this) {}
};

}  // namespace qm
