#pragma once
// A small level for the play parts' tests: a real LevelContainer on a stage, driven by the
// real loop in virtual time, with a test script whose rows and hooks each test sets, a
// hand-built gameMc holding only the art the tests look at, and a host that records what
// the level asks of it and answers charges and advert breaks when the test says (the rest of
// its roles it leaves to the null ones; it plays no menus and no links).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "level_runtime/Art.h"
#include "level_runtime/Dialogue.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelHost.h"
#include "level_runtime/LevelScript.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"
#include "level_runtime/PlayClock.h"
#include "level_runtime/SecretDrawer.h"
#include "level_runtime/TaskBoard.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/sound/SoundService.h"
#include "platform/symbols/ClassSpaceError.h"
#include "platform/tween/Tweener.h"
#include "tests/level_runtime/NullLevelHost.h"

namespace qm::engine_test {

// A clip of n frames with labels on the given frames.
inline std::shared_ptr<Clip> makeClip(const std::string& name, int frames = 1,
                                      const std::vector<std::pair<std::string, int>>& labels = {}) {
    auto c = std::make_shared<Clip>();
    c->setName(name);
    c->setTotalFrames(frames);
    for (const auto& [label, frame] : labels) c->addLabel(label, frame);
    c->stop();
    c->initialise();
    return c;
}

// The secret drawer gameMc.hiddenbox, shut, with its six items i1..i6 of 60 by 60 in a row,
// 80 apart.
inline std::shared_ptr<Clip> makeDrawerBox() {
    auto box = makeClip("hiddenbox");
    box->setX(SecretDrawer::kClosedX);
    for (int k = 1; k <= 6; ++k) {
        auto item = makeClip("i" + std::to_string(k));
        item->setBox(60, 60);
        item->setX(20 + 80 * (k - 1));
        item->setY(100);
        box->addChild(item);
    }
    return box;
}

inline std::shared_ptr<TextField> makeText(const std::string& name, double width = 200, double height = 40) {
    auto t = std::make_shared<TextField>();
    t->setName(name);
    t->setWidth(width);
    t->setHeight(height);
    return t;
}

// A language box: five variant frames, Txtbox1 and Txtbox2 on all of them.
inline std::shared_ptr<Clip> makeLangBox() {
    auto box = makeClip("lang_box", 5);
    box->addChild(makeText("Txtbox1"));
    box->addChild(makeText("Txtbox2"));
    return box;
}

// A clip with one frame per interface language, labelled with its name.
inline std::shared_ptr<Clip> makeLanguageClip(const std::string& name) {
    static const std::vector<std::string> languages = {"english", "arabic", "french", "hebrew", "vietnamese"};
    auto c = makeClip(name, static_cast<int>(languages.size()));
    for (std::size_t i = 0; i < languages.size(); ++i) c->addLabel(languages[i], static_cast<int>(i) + 1);
    return c;
}

// The level's host as the engine tests see it: no menus and no links.
class FakeHost final : public NullLevelArt,
                       public NullLevelSounds,
                       public NullLevelCharges,
                       public NullLevelReports,
                       public NullLevelSession,
                       public LevelHost {
public:
    enum class Break { AtOnce, Later, Never };

    FakeHost(EventLoop& loop, Tweener& tweener, SoundService& sound)
        : NullLevelArt(loop, tweener),
          LevelHost(*this, *this, *this, sharedNullRole<NullLevelMenus>(), sharedNullRole<NullLevelLinks>(), *this,
                    *this),
          sound_(sound) {}

    // ---- what tests set
    std::set<std::string> properties{"isVersionNumber", "databaseprogress", "isTaskCompletedshow", "glitter_on"};
    std::set<std::string> sounds;  // known class names (level sounds with their "_<n>")
    std::string language = "english";
    int languageIndex = 1;
    Value table = Value::object();
    bool music = true, effects = true, voices = true;
    double coins = 0;
    Value paidHard = Value::array();
    Value paidMedium = Value::array();
    Break breakMode = Break::AtOnce;
    LevelContainer* level = nullptr;

    // ---- what the level asked
    struct Charge {
        Granted answer;
        int level = 0, zoomID = 0, kind = 0;
    };
    std::vector<Charge> charges;
    int breaksAsked = 0;
    int progressReports = 0;
    std::vector<std::string> played;  // every play asked, known or not

    // Ends the break the level is waiting for (mode Later).
    void answerBreak() {
        if (level) level->tasks().funActionTaskCompleted();
    }

    // ================================================================ the level's uses
    std::shared_ptr<DisplayObject> getClass(const std::string& name) override { return makeClip(name, 4); }
    std::shared_ptr<DisplayObject> getClass1(const std::string& name) override { return makeClip(name, 4); }
    SoundChannelId playSound(const std::string& className, const SoundOptions& options, bool) override {
        played.push_back(className);
        return sound_.playIfKnown(className, options);
    }
    void stopSound(SoundChannelId channel) override { sound_.stop(channel); }
    void setSoundVolume(SoundChannelId channel, double volume) override { sound_.setVolume(channel, volume); }
    void stopAllSounds() override { sound_.stopAll(); }
    void level_progress() override { ++progressReports; }
    void TaskcompletedFun() override {
        ++breaksAsked;
        if (breakMode == Break::AtOnce) answerBreak();
    }
    void deductHintPuzzleCoins(Granted answer, int lvl, int zoomID, int kind) override {
        charges.push_back({std::move(answer), lvl, zoomID, kind});
    }
    bool hasProperty(std::string_view name) const override { return properties.count(std::string(name)) > 0; }
    const std::string& Language() const override { return language; }
    std::int32_t strlanguageno() const override { return languageIndex; }
    const std::string& Langstr() const override { return language; }
    Value csvData() const override { return table; }
    std::int32_t ssst() const override { return 1; }
    bool bgsoundon() const override { return music; }
    bool effctsound() const override { return effects; }
    bool voicesound() const override { return voices; }
    double TotalHintCount() const override { return coins; }
    void setTotalHintCount(double value) override { coins = value; }
    Value ZSarrShownHint(bool hard) const override { return hard ? paidHard : paidMedium; }
    LevelContainer* attachedLevel() override { return level; }

private:
    SoundService& sound_;
};

// Rows and hooks the test fills.
class TestScript final : public LevelScript {
public:
    LevelRows levelRows;
    // Unset: the engine's defaults, which walk the rows.
    std::function<int(int)> points;
    std::function<bool()> finished;
    std::function<std::string()> first;
    std::function<void(int)> followUp = [](int) {};
    std::function<void()> hintTable = [] {};
    int sceneRefreshes = 0;
    std::vector<int> followUps;

    const LevelRows& rows() const override { return levelRows; }
    LabelHandlers handlers() override { return {}; }
    std::string firstScreen() override { return first ? first() : LevelScript::firstScreen(); }
    int progressPoints(int procount) const override {
        return points ? points(procount) : LevelScript::progressPoints(procount);
    }
    bool progressFinished() const override { return finished ? finished() : LevelScript::progressFinished(); }
    void taskFollowUp(int task) override {
        followUps.push_back(task);
        followUp(task);
    }
    void HintCountFun1() override { hintTable(); }
    void updatecheckFun() override { ++sceneRefreshes; }
};

class EngineFixture : public ::testing::Test {
public:
    EventLoop loop{EventLoop::TimeMode::Virtual};
    Stage stage{loop};
    Tweener tweener{stage};
    SoundService sound{loop,
                       [this](const std::string& name, SoundService::IfUnknown ifUnknown) -> std::optional<double> {
                           if (host.sounds.count(name)) return soundLength;
                           if (ifUnknown == SoundService::IfUnknown::Throw)
                               throw UnknownClassError(name, "no sound " + name);
                           return std::nullopt;
                       }};
    FakeHost host{loop, tweener, sound};
    TestScript* script = nullptr;
    std::shared_ptr<LevelContainer> level;
    std::shared_ptr<Clip> gameMc;
    double soundLength = 4000;

    // gameMc's labels: one frame each, in this order.
    std::vector<std::string> screens = {"add",   "empty", "main1", "main2", "main3", "main4",  "main5",
                                        "zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom51", "cong"};

    void SetUp() override { build(); }

    // A fresh level; one built before leaves the stage first.
    void build() {
        if (level) {
            level->detach();
            level->removeFromParent();
        }
        auto owned = std::make_unique<TestScript>();
        script = owned.get();
        script->levelRows.level = 1;
        script->levelRows.textPrefix = "L1_";
        level = std::make_shared<LevelContainer>(loop, 0, std::move(owned));
        std::vector<std::pair<std::string, int>> labels;
        for (std::size_t i = 0; i < screens.size(); ++i) labels.emplace_back(screens[i], static_cast<int>(i) + 1);
        gameMc = makeClip("gameMc", static_cast<int>(screens.size()), labels);
        level->addChild(gameMc);
        level->onSymbolBuilt();
        stage.addChild(level);
        level->setHost(host);
        host.level = level.get();
        level->setRecord(Value::object());
        level->setPanel("mcGamePlayUI", makeClip("mcGamePlayUI"));
        gameMc->addChild(level->panels().mcGamePlayUI);
        level->panels().mcGamePlayUI->addChild(makeText("timeText"));
        auto bar = makeClip("progressbar", 100);
        bar->addChild(makeText("Txt"));
        level->panels().mcGamePlayUI->addChild(bar);
        level->panels().mcGamePlayUI->addChild(makeClip("s_hint"));
        level->setPanel("settingMc", makeClip("settingMc", 2));
        level->panels().settingMc->setVisible(false);
        gameMc->addChild(level->panels().settingMc);
        gameMc->addChild(makeClip("panell", 30, {{"a6", 6}, {"a11", 11}, {"a27", 27}}));
        gameMc->find("panell")->setVisible(false);
        gameMc->gotoAndStop("main1");
    }

    std::shared_ptr<DisplayObject> at(const std::string& path) const { return gameMc->find(path); }
    std::string textAt(const std::string& path) const {
        auto* t = dynamic_cast<TextField*>(gameMc->find(path).get());
        return t ? t->text() : "<no field " + path + ">";
    }
    LevelRows& rows() { return script->levelRows; }
    // Puts a text row into the host's table: every column holds `text`.
    void addText(const std::string& key, const std::string& text) {
        Value row = Value::array();
        row.push(Value(key));
        for (int i = 1; i <= 26; ++i) row.push(Value(text));
        host.table.set(key, row);
        level->setCsvDatafinal(host.table);
        level->setCol(host.languageIndex);
    }
    bool inputLocked() const { return !gameMc->mouseChildren(); }
};

}  // namespace qm::engine_test
