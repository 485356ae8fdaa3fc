#pragma once
// Level 1 on its shipped art, attached as the game page does, with a host that keeps what
// the puzzle frame and the hint table ask of it: the hint and skip charges with their
// answers (answered by the test, at once, later or never), the paid-once hint keys of the
// puzzle screens, and the completion report with the level's state as the host saw it
// during the call.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "level_runtime/HintEngine.h"
#include "levels/level01/Level1Script.h"
#include "tests/levels/level01/Level1Fixture.h"

namespace qm::shell_test {

class PlayHost final : public NullLevelArt,
                       public NullLevelSounds,
                       public NullLevelCharges,
                       public NullLevelReports,
                       public NullLevelSession,
                       public LevelHost {
public:
    PlayHost(EventLoop& loop, Tweener& tweener, SoundService& sound, std::shared_ptr<ClassSpace> shared)
        : NullLevelArt(loop, tweener),
          LevelHost(*this, *this, *this, sharedNullRole<NullLevelMenus>(), sharedNullRole<NullLevelLinks>(), *this,
                    *this),
          sound_(sound),
          shared_(std::move(shared)) {}

    struct HintCharge {
        int level = 0, key = 0, kind = 0;
        Granted answer;
    };
    struct Report {
        int level = 0;
        double score = 0;
        double stars = 0;
        int timeValue = 0;
        int timeCount = 0;
        int scoreValue = 0;
        bool recordHadProgress = false;  // the level's record still held its progress
    };

    std::shared_ptr<ClassSpace> levelSpace;
    LevelContainer* attached = nullptr;
    Value record = Value::object();
    std::vector<Value> stored;
    std::vector<HintCharge> hints;
    std::vector<Granted> skips;
    std::vector<Report> reports;
    Value paidHard = Value::array();
    bool onPuzzleScreen = false;
    Value table = Value::object();

    std::shared_ptr<DisplayObject> getClass(const std::string& name) override { return shared_->getClass(name); }
    std::shared_ptr<DisplayObject> getClass1(const std::string& name) override {
        return (levelSpace ? levelSpace : shared_)->getClass(name);
    }
    SoundChannelId playSound(const std::string& name, const SoundOptions& options, bool) override {
        return sound_.playIfKnown(name, options);
    }
    void stopSound(SoundChannelId channel) override { sound_.stop(channel); }
    void stopAllSounds() override { sound_.stopAll(); }
    Value Game(int) override { return record; }
    void storeData1(const Value& r) override {
        record = r;
        stored.push_back(r);
    }
    // As the economy does: a key bought on a puzzle screen is kept as paid.
    void deductHintPuzzleCoins(Granted answer, int level, int key, int kind) override {
        hints.push_back({level, key, kind, [this, level, key, answer](bool granted) {
                             if (granted && isPuzzleScreen())
                                 paidHard.push(Value(std::to_string(level) + std::to_string(key)));
                             answer(granted);
                         }});
    }
    // With answerSkipAtOnce the host grants inside the request, as it does when it asks nothing.
    void deductSkipPuzzleCoins(Granted answer) override {
        if (answerSkipAtOnce) {
            answer(true);
            return;
        }
        skips.push_back(std::move(answer));
    }
    bool answerSkipAtOnce = false;
    std::string language = "english";
    const std::string& Language() const override { return language; }
    void shared_object(int level, double score) override {
        Report r{level, score, fields.starCount, fields.timeValue, 0, 0, false};
        if (attached) {
            r.timeCount = attached->progress().timeCount;
            r.scoreValue = attached->progress().scoreValue;
            r.recordHadProgress = attached->stateRecord().get("saved").asText() == "saved";
        }
        reports.push_back(r);
    }
    bool hasProperty(std::string_view name) const override {
        return name == "isVersionNumber" || name == "databaseprogress" || name == "isTaskCompletedshow" ||
               fields.panelCache.has(name);
    }
    Value csvData() const override { return table; }
    std::int32_t ssst() const override { return 1; }
    bool effctsound() const override { return true; }
    bool voicesound() const override { return true; }
    Value ZSarrShownHint(bool hard) const override { return hard ? paidHard : Value::array(); }
    LevelContainer* attachedLevel() override { return attached; }
    void setDynamicgame5(bool branch) override { fields.dynamicgame5 = branch; }

private:
    bool isPuzzleScreen() const {
        if (!attached) return false;
        const std::string label = attached->gameMc->currentLabel();
        return label.starts_with("zoom5") && label.size() == 6;
    }
    SoundService& sound_;
    std::shared_ptr<ClassSpace> shared_;
};

class PlayHostFixture : public Level1Fixture {
protected:
    PlayHost play{loop, tweener, sound, shared};

    void SetUp() override {
        Level1Fixture::SetUp();
        play.fields.walkNO = 1;
        play.fields.WalkThrough_url_no = 1;
        // The host's table of solution videos: ["", [one list per level]].
        Value pack = Value::array();
        for (int n = 0; n <= 50; ++n) pack.push(Value::array({Value("")}));
        play.fields.arrskipvideoUrl = Value::array({Value(""), pack});
        for (int k = 1; k <= 2; ++k) {
            const std::string key = "L1_paid_hint_" + std::to_string(k);
            play.table.set(key, Value::array({Value(key), Value(key)}));
        }
    }
    void TearDown() override {
        if (level) {
            const std::string at = label();
            if (at != "add" && at != "empty" && at != "start" && at != "inst" && at != "cong") level->removel();
            level->release();
        }
        holder->removeChildren();
        play.attached = nullptr;
        level.reset();
        if (level1) {
            EXPECT_TRUE(level1->unload());
        }
        stage.removeChildren();
    }

    // Level 1 with a saved record in hard mode, on "game" and then on the given screen.
    void attachPlaying(const std::string& screen = "main1") {
        Value r = Value::object();
        r.set("saved", Value("saved"));
        r.set("labelname", Value(screen));
        r.set("_Hardmode", Value(true));
        // The intro cut-scenes are behind the player.
        for (const char* done : {"puzzle40", "panel6", "puzzle41", "panel1"}) r.set(done, Value(3));
        play.record = r;
        LevelModuleLoad load = loader->load(1);
        ASSERT_TRUE(load.ok()) << load.failure.detail;
        level1 = std::move(load.module);
        play.levelSpace = level1->space();
        soundSpace = level1->space();
        holder->addChild(level1->root());
        level = std::dynamic_pointer_cast<LevelContainer>(level1->root()->find("gamecontainer"));
        ASSERT_TRUE(level);
        play.attached = level.get();
        level->attach(play, bridge, 1);
        level->enterPlay();
        loop.runFor(100);
    }

    Level1Script& script() { return dynamic_cast<Level1Script&>(level->script()); }
    Level1Puzzles& puzzles() { return *script().puzzles(); }
    void go(const std::string& screen) {
        level->gameMc->gotoAndStop(screen);
        loop.runFor(50);
    }
    std::shared_ptr<DisplayObject> at(const std::string& path) const { return level->gameMc->find(path); }
    std::shared_ptr<DisplayObject> bar(const std::string& path) const {
        return level->panels().puzzle_design->find(path);
    }
    int frameOf(const std::string& path) const { return art::currentFrame(at(path)); }

    // A tap as the player makes it: down and up at the middle of the object on the stage, so
    // an input lock holds it back.
    void tap(const std::shared_ptr<DisplayObject>& o) {
        ASSERT_TRUE(o);
        const Rect box = o->getBounds(nullptr);
        const double x = box.x + box.width / 2, y = box.y + box.height / 2;
        stage.pointerDown(x, y);
        stage.pointerUp(x, y);
    }
    void tapAt(const std::string& path) { tap(at(path)); }
};

}  // namespace qm::shell_test
