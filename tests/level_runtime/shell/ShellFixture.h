#pragma once
// The level shell on real art: the shipped interface library (data/ZK_UI.json with its
// classes) in the shared class space, a small level module (fixtures/level_runtime/
// ShellLevel.json) loaded into a space of its own, on a stage, in virtual time. The host
// keeps state records and switches like GameRoot does and logs what the level and the bridge
// ask of it (the rest of the host it leaves to NullLevelHost); the attach and the leaving go
// through HostedLevel, as GameRoot's do.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelModuleClasses.h"
#include "level_runtime/library/CommonCode.h"
#include "level_runtime/library/InterfaceLibrary.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/sound/SoundService.h"
#include "platform/symbols/Module.h"
#include "platform/tween/Tweener.h"
#include "tests/level_runtime/NullLevelHost.h"

namespace qm::shell_test {

// A level script with one handler per screen that records what ran.
class ShellScript final : public LevelScript {
public:
    explicit ShellScript(std::vector<std::string>& ran, int level = 7) : ran_(ran) {
        rows_.level = level;
        rows_.textPrefix = "L" + std::to_string(level) + "_";
        rows_.record.ints = {"puzzle1", "puzzle2"};
        rows_.walkthrough = {"hard-on", "hard-off", "medium"};
        rows_.LastFNo = 45;
        rows_.music = {{"main1", "MsoundBg1"}, {"main2", "MsoundBg2"}};
    }

    const LevelRows& rows() const override { return rows_; }
    LabelHandlers handlers() override {
        auto& level = container();
        auto screen = [this, &level](std::string label) {
            return [this, &level, label] {
                ran_.push_back(label);
                level.setCurrentlabel(label);
            };
        };
        return {
            {"emptyHandler",
             [this, &level] {
                 ran_.push_back("empty");
                 level.gameMc->gotoAndStop("start");
             }},
            {"resetHandler",
             [this, &level] {
                 ran_.push_back("reset");
                 level.gameMc->gotoAndStop(level.navigation().currentlabel);
             }},
            {"main1Handler", screen("main1")},
            {"main2Handler", screen("main2")},
            {"zoom1Handler", [this] { ran_.push_back("zoom1"); }},
            {"zoom2Handler", [this] { ran_.push_back("zoom2"); }},
            {"congHandler", [this] { ran_.push_back("cong"); }},
        };
    }

private:
    LevelRows rows_;
    std::vector<std::string>& ran_;
};

class ShellHost final : public NullLevelHost {
public:
    ShellHost(EventLoop& loop, Tweener& tweener, SoundService& sound, std::shared_ptr<ClassSpace> shared)
        : NullLevelHost(loop, tweener), sound_(sound), shared_(std::move(shared)) {}

    // ---- state as GameRoot keeps it
    std::map<int, Value> games;
    std::string language = "english";
    int languageIndex = 1;
    Value table = Value::object();
    int level = 7;
    bool music = true, effects = true, voices = true, skipConfirm = false;
    // The prices of help on a puzzle screen and elsewhere.
    SpendCosts puzzlePrices, otherPrices;
    bool caching = true;
    std::shared_ptr<ClassSpace> levelSpace;
    LevelContainer* attached = nullptr;
    std::vector<std::string> log;
    std::vector<Value> stored;

    int clicks() const {
        int n = 0;
        for (const SoundPlay& p : sound_.history())
            if (p.name == "arrowsnd") ++n;
        return n;
    }
    int count(const std::string& call) const { return static_cast<int>(std::count(log.begin(), log.end(), call)); }

    // ================================================================ the level's uses
    std::shared_ptr<DisplayObject> getClass(const std::string& name) override { return shared_->getClass(name); }
    std::shared_ptr<DisplayObject> getClass1(const std::string& name) override {
        return (levelSpace ? levelSpace : shared_)->getClass(name);
    }
    SoundChannelId playSound(const std::string& className, const SoundOptions& options, bool) override {
        return sound_.playIfKnown(className, options);
    }
    void stopSound(SoundChannelId channel) override { sound_.stop(channel); }
    void setSoundVolume(SoundChannelId channel, double volume) override { sound_.setVolume(channel, volume); }
    void stopAllSounds() override { sound_.stopAll(); }
    void ClickSound() override { Playsound("arrowsnd"); }
    void btnSoundFun() override { Playsound("arrowsnd"); }
    void Playsound(const std::string& name) override {
        if (effects) sound_.play(name);
    }
    Value Game(int n) override {
        Value& record = games[n];
        if (!record.isObject()) record = Value::object();
        return record;
    }
    void storeData1(const Value& record) override {
        if (!record.isObject()) return;
        games[level] = record;
        stored.push_back(record);
        log.push_back("storeData1");
    }
    bool isChanged(bool hard, bool medium) override {
        return (fields.Hardmode && !hard) || (fields.Mediummode && !medium);
    }
    void levelplaycontxy() override { log.push_back("levelplaycontxy"); }
    void outerfalse() override { log.push_back("outerfalse"); }
    void EarnPanelFun() override { log.push_back("EarnPanelFun"); }
    void eneryadded() override { log.push_back("eneryadded"); }
    // Kept with its answer for the test to give; a key granted on a puzzle screen ("zoom51" to
    // "zoom55") is kept as paid, as the economy keeps it.
    void deductHintPuzzleCoins(Granted answer, int levelNo, int key, int kind) override {
        log.push_back("deductHintPuzzleCoins");
        hintCharges.push_back({levelNo, key, kind, [this, levelNo, key, answer](bool granted) {
                                   if (granted && onPuzzleScreen())
                                       paidHard.push(Value(std::to_string(levelNo) + std::to_string(key)));
                                   if (answer) answer(granted);
                               }});
    }
    Value ZSarrShownHint(bool hard) const override { return hard ? paidHard : Value::array(); }
    bool hasProperty(std::string_view name) const override {
        if (name == "isVersionNumber") return caching;
        return name == "databaseprogress" || name == "isTaskCompletedshow" || name == "glitter_on" ||
               fields.panelCache.has(name);
    }
    const std::string& Language() const override { return language; }
    std::int32_t strlanguageno() const override { return languageIndex; }
    const std::string& Langstr() const override { return language; }
    Value csvData() const override { return table; }
    std::int32_t ssst() const override { return level; }
    bool bgsoundon() const override { return music; }
    bool effctsound() const override { return effects; }
    bool voicesound() const override { return voices; }
    bool dontshow_hintvar2() const override { return skipConfirm; }
    LevelContainer* attachedLevel() override { return attached; }

    // ================================================================ the bridge's uses
    void MainMenu() override { log.push_back("MainMenu"); }
    void pauseGame() override { log.push_back("pauseGame"); }
    void shareGameFun() override { log.push_back("shareGameFun"); }
    void rateusFun() override { log.push_back("rateusFun"); }
    void support5() override { log.push_back("support5"); }
    void deductSkiplevelkeys(int, Granted answer) override { skipAnswer = std::move(answer); }
    void deductSkipPuzzleCoins(Granted answer) override { puzzleSkipAnswer = std::move(answer); }
    void effectsoundvarcheck() override { effects = !effects; }
    void voicesoundvarcheck() override { voices = !voices; }
    void bgsoundvarcheck() override { music = !music; }
    void panelsoundvarcheck() override { skipConfirm = !skipConfirm; }
    void walkthroughFun(int n) override { log.push_back("walkthroughFun " + std::to_string(n)); }
    void mmodecheck() override { log.push_back("mmodecheck"); }
    void hmodecheck() override { log.push_back("hmodecheck"); }
    SpendCosts prices(bool puzzleScreen) const override { return puzzleScreen ? puzzlePrices : otherPrices; }

    Granted skipAnswer;
    Granted puzzleSkipAnswer;
    // Puzzle skips paid once (the economy's list of the mode); a free skip is granted at once.
    Value paidSkips = Value::array();
    Value SSKarrShownHint(bool hard) const override { return hard ? paidSkips : Value::array(); }
    void reduceSkip(Granted answer) override {
        log.push_back("reduceSkip");
        if (answer) answer(true);
    }
    // The completion report, with what the host saw of the level during the call.
    struct Report {
        int level = 0;
        double score = 0;
        double stars = 0;
        int timeValue = 0;
        int scoreValue = 0;
        bool recordHadProgress = false;
    };
    std::vector<Report> reports;
    void shared_object(int levelNo, double score) override {
        Report r{levelNo, score, fields.starCount, fields.timeValue, 0, false};
        if (attached) {
            r.scoreValue = attached->progress().scoreValue;
            r.recordHadProgress = attached->stateRecord().get("saved").asText() == "saved";
        }
        reports.push_back(r);
    }
    void setDynamicgame5(bool branch) override { fields.dynamicgame5 = branch; }
    struct HintCharge {
        int level = 0, key = 0, kind = 0;
        Granted answer;
    };
    std::vector<HintCharge> hintCharges;
    Value paidHard = Value::array();

private:
    bool onPuzzleScreen() const {
        if (!attached || !attached->gameMc) return false;
        const std::string label = attached->gameMc->currentLabel();
        return label.size() == 6 && label.starts_with("zoom5") && label[5] >= '1' && label[5] <= '5';
    }

    SoundService& sound_;
    std::shared_ptr<ClassSpace> shared_;
};

// The library root's first frame makes the bridge its child commonObj.
inline std::shared_ptr<CommonCode> libraryBridge(const Module& library) {
    if (Clip* root = library.root() ? library.root()->asClip() : nullptr) root->initialise();
    return std::dynamic_pointer_cast<CommonCode>(library.root()->find("commonObj"));
}

class ShellFixture : public ::testing::Test {
protected:
    EventLoop loop{EventLoop::TimeMode::Virtual};
    Stage stage{loop};
    Tweener tweener{stage};
    std::shared_ptr<ClassSpace> mainSpace = ClassSpace::create("main");
    std::shared_ptr<ClassSpace> shared = ClassSpace::create("shared", mainSpace);
    std::unique_ptr<Module> mainModule = Module::loadString(
        R"({"module": "Main", "symbols": [{"class": "arrowsnd", "kind": "sound", "lengthMs": 250}]})", "main",
        mainSpace);
    std::unique_ptr<Module> library =
        Module::loadFile(std::string(QM_SOURCE_DIR) + "/data/ZK_UI.json", shared, interfaceLibraryBehaviours());
    std::shared_ptr<ClassSpace> soundSpace = shared;
    SoundService sound{loop, [this](const std::string& name, SoundService::IfUnknown ifUnknown) {
                           return ifUnknown == SoundService::IfUnknown::Throw
                                      ? std::optional<double>(soundSpace->soundLengthMs(name))
                                      : soundSpace->findSoundLengthMs(name);
                       }};
    ShellHost host{loop, tweener, sound, shared};
    std::shared_ptr<CommonCode> bridge = libraryBridge(*library);
    std::shared_ptr<DisplayObject> holder = std::make_shared<DisplayObject>();  // the host's MC1
    std::vector<std::string> ran;

    // The level on the stage now.
    std::unique_ptr<Module> module;
    std::shared_ptr<LevelContainer> level;

    void SetUp() override {
        ASSERT_TRUE(bridge) << "the library root has no bridge";
        stage.addChild(holder);
    }
    // The level leaves before the stage goes, as it does in the game.
    void TearDown() override {
        leave();
        stage.removeChildren();
    }

    // Loads the level module afresh and attaches it as the host's level road does, up to
    // "game" (enterPlay false: it stays on its title page).
    void attach(int number = 7, bool enterPlay = true) {
        host.level = number;
        auto space = ClassSpace::create("level" + std::to_string(number), shared);
        ClassSpace::Behaviours classes = {
            {"LevelMovieRoot", [] { return std::make_shared<LevelMovieRoot>(); }},
            {"ShellContainer",
             [this, number] {
                 return std::make_shared<LevelContainer>(loop, 0, std::make_unique<ShellScript>(ran, number));
             }},
        };
        module = Module::loadFile(std::string(QM_TEST_DATA_DIR) + "/level_runtime/ShellLevel.json", space, classes);
        host.levelSpace = space;
        soundSpace = space;
        holder->addChild(module->root());
        level = std::dynamic_pointer_cast<LevelContainer>(module->root()->find("gamecontainer"));
        ASSERT_TRUE(level);
        host.attached = level.get();
        level->attach(host, bridge, number);
        if (enterPlay) level->enterPlay();
    }

    // Leaves the level as the host's MainMenu does and unloads its module.
    void leave() {
        if (!level) return;
        if (isPlaying()) level->removel();
        host.storeData1(level->stateRecord());
        level->release();
        holder->removeChildren();
        host.attached = nullptr;
        level.reset();
        module.reset();
        host.levelSpace = nullptr;
        soundSpace = shared;
    }

    bool isPlaying() const {
        const std::string label = level->gameMc->currentLabel();
        return label != "add" && label != "empty" && label != "start" && label != "inst" && label != "cong";
    }
    std::string label() const { return level->gameMc->currentLabel(); }

    // A press (pointer down) on the object, bubbling up its parents as input does.
    static void press(const std::shared_ptr<DisplayObject>& target) {
        ASSERT_TRUE(target);
        Event down(EventType::PointerDown);
        target->dispatchEvent(down);
    }
    void pressAt(const std::string& path) { press(level->find(path)); }

    // A record made in play, in the given mode.
    Value savedRecord(bool hard, bool medium, const std::string& screen = "main2", int puzzle1 = 3) {
        Value r = Value::object();
        r.set("saved", Value("saved"));
        r.set("labelname", Value(screen));
        r.set("_Hardmode", Value(hard));
        r.set("_Mediummode", Value(medium));
        r.set("puzzle1", Value(puzzle1));
        r.set("timeCount", Value(125));
        return r;
    }
};

}  // namespace qm::shell_test
