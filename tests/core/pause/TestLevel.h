#pragma once
// A level for the host's tests: the host's side of the level contract and nothing else. Its
// timeline gameMc has every kind of label (the five that are not play labels, two that
// are), three inventory items low on the screen where no pop-up covers them, a pause
// button, a progress bar text and a state record. It counts what the host makes it do:
// clock ticks, presses per item, teardowns, scene-music restarts.
//
//   auto level = TestLevel::attach(root, game.loop, game.sound);   // into MC1
//   level->show("main1"); level->startPlay();                       // as the level's start would
#include <array>
#include <memory>
#include <string>

#include "core/GameRoot.h"
#include "level_runtime/HostedLevel.h"
#include "platform/display/Clip.h"
#include "platform/loop/EventLoop.h"
#include "platform/sound/SoundService.h"

namespace qm::testing {

class TestLevel final : public Clip, public HostedLevel {
public:
    static constexpr int kItems = 3;

    TestLevel(EventLoop& loop, SoundService& sound) : loop_(loop), sound_(sound) {
        setName("gamecontainer");
        mc_ = std::make_shared<Clip>();
        mc_->setName("gameMc");
        mc_->setTotalFrames(7);
        int frame = 1;
        for (const char* label : {"empty", "start", "inst", "add", "main1", "zoom51", "cong"})
            mc_->addLabel(label, frame++);
        mc_->stop();
        mc_->setBox(1920, 1080);
        auto content = std::make_shared<DisplayObject>();
        content->setName("mcContent");
        auto strip = std::make_shared<DisplayObject>();
        strip->setName("mcContainer");
        for (int i = 0; i < kItems; ++i) {
            items_[i] = std::make_shared<DisplayObject>();
            items_[i]->setName("i" + std::to_string(i + 1));
            items_[i]->setBox(100, 100);
            items_[i]->setX(20 + 140 * i);
            items_[i]->setY(960);
            strip->addChild(items_[i]);
        }
        content->addChild(strip);
        mc_->addChild(content);
        addChild(mc_);
        pause_ = std::make_shared<Clip>();
        pause_->setName("pauseMc");
        pause_->setTotalFrames(2);
        pause_->gotoAndStop(2);
        addChild(pause_);
        record_ = Value::object();
        record_.set("saved", Value("saved"));
    }

    ~TestLevel() override {
        loop_.clearTimer(ownClock_);
        loop_.clearTimer(id_);
    }

    // A level module's root clip holding this level, placed into the host's level holder.
    static std::shared_ptr<TestLevel> attach(GameRoot& root, EventLoop& loop, SoundService& sound) {
        auto levelRoot = std::make_shared<Clip>();
        levelRoot->setName("MainRefMc");
        auto level = std::make_shared<TestLevel>(loop, sound);
        levelRoot->addChild(level);
        root.find("MC1")->addChild(levelRoot);
        return level;
    }

    void show(const std::string& label) { mc_->gotoAndStop(label); }
    // What the level does when play starts: its clock and its input handlers.
    void startPlay() {
        ownClock_ = id_ = loop_.setInterval(1000, [this] { timerfun(); });
        for (auto& item : items_)
            item->addEventListener(EventType::PointerDown, "downFun", [this](Event& e) { downFun(e); });
        mc_->addEventListener(EventType::PointerDown, "zoomFun", [this](Event& e) { zoomFun(e); });
        mc_->addEventListener(EventType::PointerUp, "upFun", [this](Event& e) { upFun(e); });
        mc_->addEventListener(EventType::PointerLeaveStage, "upFun1", [this](Event& e) { upFun1(e); });
    }

    // ---- HostedLevel: what pause, resume, the exit panel and leaving a level use
    std::shared_ptr<Clip> timeline() const override { return mc_; }
    std::shared_ptr<Clip> pauseButton() const override { return pause_; }
    std::int32_t inventorySlots() const override { return kItems; }
    std::shared_ptr<DisplayObject> inventoryItem(std::int32_t slot) const override {
        return slot >= 1 && slot <= kItems ? items_[slot - 1] : nullptr;
    }
    bool paused() const override { return pausedValue; }
    void setPaused(bool p) override { pausedValue = p; }
    TimerId clockId() const override { return id_; }
    void setClockId(TimerId id) override { id_ = id; }
    std::int32_t progressCount() const override { return pcountValue; }
    std::int32_t progressPoints() const override { return procountValue; }
    std::string progressBarText() const override { return progressText; }
    Value stateRecord() const override { return record_; }

    void removel() override {
        ++teardowns;
        sound_.stopAll();
        loop_.clearTimer(id_);
        for (auto& item : items_) item->removeEventListener(EventType::PointerDown, "downFun");
        mc_->removeEventListener(EventType::PointerLeaveStage, "upFun1");
        mc_->removeEventListener(EventType::PointerUp, "upFun");
        mc_->removeEventListener(EventType::PointerDown, "zoomFun");
    }
    void timerfun() override { ++ticks; }
    void zoomFun(Event&) override { ++scenePresses; }
    void downFun(Event& e) override {
        for (int i = 0; i < kItems; ++i)
            if (e.currentTarget == items_[i].get()) ++itemPresses[i];
    }
    void upFun(Event&) override { ++releases; }
    void upFun1(Event&) override {}
    void gamesound() override {
        ++musicRestarts;
        sound_.play("bgSnd", SoundOptions{true, 1.0});
    }
    void soundComplete() override { ++soundCompletes; }

    // ---- the rest of HostedLevel: what the menus and the spends use, which these tests leave
    // to the real level's own tests
    void attach(LevelHost&, const std::shared_ptr<CommonCode>&, int) override {}
    void enterPlay() override {}
    void changeLanguage(LevelHost&, const std::shared_ptr<CommonCode>&) override {}
    void armTitlePage() override {}
    void release() override {}
    int playSeconds() const override { return 0; }
    int score() const override { return 0; }
    int puzzleNumber() const override { return 0; }
    std::shared_ptr<DisplayObject> hud() const override { return nullptr; }
    std::shared_ptr<DisplayObject> congPanel() const override { return nullptr; }
    std::shared_ptr<DisplayObject> settingsCheckBox() const override { return nullptr; }
    std::shared_ptr<DisplayObject> puzzleBar() const override { return nullptr; }
    void stopClock() override {}
    void playLevelSound(const std::string&) override {}
    void taskAcknowledged() override { ++acknowledgements; }
    void SupFun() override {}
    void updateCoins() override {}
    void rearmHintButtons() override {}
    void enabletrueAfter(double) override {}
    void setGlitter(bool) override {}
    void tweenPanel(const std::shared_ptr<DisplayObject>&, double, double, double, std::function<void()>) override {}
    void letGoOfRecord() override {}
    void resets() override {}
    void clearRecord() override {}

    Value& record() { return record_; }
    // The middle of an item on the stage.
    Point itemCentre(int slot) const {
        Rect b = items_[slot - 1]->getBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }

    bool pausedValue = false;
    std::int32_t pcountValue = 0;
    std::int32_t procountValue = 0;
    std::string progressText = "0";
    int ticks = 0;
    int teardowns = 0;
    int acknowledgements = 0;
    int scenePresses = 0;
    int releases = 0;
    int musicRestarts = 0;
    int soundCompletes = 0;
    std::array<int, kItems> itemPresses{};

private:
    EventLoop& loop_;
    SoundService& sound_;
    std::shared_ptr<Clip> mc_;
    std::shared_ptr<Clip> pause_;
    std::array<std::shared_ptr<DisplayObject>, kItems> items_;
    Value record_;
    TimerId id_ = 0;
    TimerId ownClock_ = 0;
};

}  // namespace qm::testing
