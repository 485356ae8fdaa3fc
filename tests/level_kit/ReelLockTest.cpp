// The reel lock of the kit: the model alone (start positions, stepping with its wrap, the
// code), then on a small lock clip of its own, pressed through its buttons.
#include <gtest/gtest.h>

#include <vector>

#include "level_kit/locks/ReelLock.h"
#include "tests/level_kit/KitFixture.h"

namespace qm::kit_test {
namespace {

// Three reels of four positions, starting on 1, 4, 2; the code is 2, 1, 4.
ReelLockRows threeReels() {
    ReelLockRows r;
    r.positions = 4;
    r.start = {1, 4, 2};
    r.code = {2, 1, 4};
    r.facePrefix = "r";
    r.buttonPrefix = "b";
    r.clickSound = "click";
    r.openSound = "open";
    return r;
}

TEST(ReelLockModel, PressesStepTheReelsAndOnlyTheCodeOpens) {
    const struct {
        const char* name;
        std::vector<int> presses;
        std::vector<int> positions;
        bool open;
    } cases[] = {
        {"untouched: the start", {}, {1, 4, 2}, false},
        {"the right code", {1, 2, 3, 3}, {2, 1, 4}, true},
        {"the right code in another order", {3, 2, 3, 1}, {2, 1, 4}, true},
        {"one reel short", {1, 2, 3}, {2, 1, 3}, false},
        {"one press too many wraps past the code", {1, 2, 3, 3, 3}, {2, 1, 1}, false},
        {"a full turn of four comes back to the start", {1, 1, 1, 1}, {1, 4, 2}, false},
        {"the right code after a full turn of every reel",
         {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3},
         {2, 1, 4},
         true},
        {"presses outside the reels do nothing", {0, 4, -1}, {1, 4, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReelLock lock(threeReels());
        for (int k : c.presses) lock.press(k);
        EXPECT_EQ(lock.positions(), c.positions);
        EXPECT_EQ(lock.open(), c.open);
        lock.reset();
        EXPECT_EQ(lock.positions(), (std::vector<int>{1, 4, 2}));
    }
}

class ReelLockOnClips : public KitFixture {
public:
    std::shared_ptr<Clip> lock;
    int opened = 0;

    void SetUp() override {
        KitFixture::SetUp();
        host.sounds = {"click_1", "open_1"};
        lock = makeClip("lock");
        for (int k = 1; k <= 3; ++k) {
            lock->addChild(makeClip("r" + std::to_string(k), 4));
            lock->addChild(makeClip("b" + std::to_string(k), 2));
        }
        lock->addChild(makeClip("lockk", 2));
        gameMc->addChild(lock);
    }
    std::shared_ptr<DisplayObject> child(const std::string& name) const { return lock->find(name); }
    std::vector<int> faces() const {
        std::vector<int> f;
        for (int k = 1; k <= 3; ++k) f.push_back(art::currentFrame(child("r" + std::to_string(k))));
        return f;
    }
    int plays(const std::string& name) const {
        int n = 0;
        for (const std::string& p : host.played) n += p == name;
        return n;
    }
};

TEST_F(ReelLockOnClips, ButtonsTurnTheFacesAndTheLockButtonTestsThem) {
    ReelLockControls controls(*level, threeReels());
    controls.arm(lock, [this] { ++opened; });
    EXPECT_EQ(faces(), (std::vector<int>{1, 4, 2}));
    press(child("b2"));
    EXPECT_EQ(faces(), (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(plays("click_1"), 1);
    // A wrong code leaves the reels as they stand.
    press(child("lockk"));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(art::currentFrame(child("lockk")), 1);
    EXPECT_EQ(faces(), (std::vector<int>{1, 1, 2}));
    press(child("b1"));
    press(child("b3"));
    press(child("b3"));
    press(child("lockk"));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(plays("open_1"), 1);
    EXPECT_EQ(art::currentFrame(child("lockk")), 2);
    // Open, the lock takes no more presses.
    press(child("b1"));
    press(child("lockk"));
    EXPECT_EQ(faces(), (std::vector<int>{2, 1, 4}));
    EXPECT_EQ(opened, 1);
}

TEST_F(ReelLockOnClips, ArmingAgainStartsAfreshAndArmsOnce) {
    ReelLockRows rows = threeReels();
    rows.pressedLookMs = 120;
    ReelLockControls controls(*level, rows);
    controls.arm(lock, [this] { ++opened; });
    press(child("b1"));
    controls.arm(lock, [this] { ++opened; });
    EXPECT_EQ(faces(), (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(art::currentFrame(child("b1")), 1);
    // One press, one step: the second arming added no second handler.
    press(child("b3"));
    EXPECT_EQ(faces(), (std::vector<int>{1, 4, 3}));
    // The pressed look lasts its time, then every button is back on frame 1.
    EXPECT_EQ(art::currentFrame(child("b3")), 2);
    loop.runFor(130);
    EXPECT_EQ(art::currentFrame(child("b3")), 1);
}

// A lock without a lock button: the press that brings the reels to the code opens it; the
// presses before show nothing and the reels stay armed. Without the option the same presses
// open nothing until the lock button.
TEST_F(ReelLockOnClips, ALockThatTestsOnEveryPressOpensOnThePressThatMakesTheCode) {
    auto message = makeClip("Mtxt", 10);
    gameMc->addChild(message);
    for (const bool everyPress : {true, false}) {
        message->setVisible(false);
        SCOPED_TRACE(everyPress ? "tests on every press" : "tests on its lock button");
        ReelLockRows rows = threeReels();
        rows.testOnPress = everyPress;
        if (everyPress) rows.lockButton = "";
        rows.wrongMessage = 7;
        ReelLockControls controls(*level, rows);
        opened = 0;
        controls.arm(lock, [this] { ++opened; });
        // 1, 4, 2 -> 2, 1, 4: the code is one press on reel 1, one on reel 2, two on reel 3.
        for (const char* button : {"b1", "b2", "b3"}) {
            press(child(button));
            EXPECT_EQ(opened, 0) << button;
        }
        // A wrong code: the lock button shows the message; a lock without one shows nothing.
        press(child("lockk"));
        EXPECT_EQ(message->visible(), !everyPress);
        if (!everyPress) {
            EXPECT_EQ(message->currentFrame(), 7);
        }
        press(child("b3"));
        EXPECT_EQ(opened, everyPress ? 1 : 0);
        if (everyPress) {
            EXPECT_EQ(art::currentFrame(child("lockk")), 1) << "a lock without a button leaves that child alone";
            press(child("b3"));
            EXPECT_EQ(faces(), (std::vector<int>{2, 1, 4})) << "open, the reels take no more presses";
            EXPECT_EQ(opened, 1);
        }
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(child("b" + std::to_string(k))->hasEventListener(EventType::PointerDown, "reelPress"),
                      !everyPress);
        }
    }
}

// A right code while the clue is still missing does nothing at all: no sound, the lock stays
// shut and armed; found, the same code opens it. The lock button tests on its click, and the
// buttons show as buttons only while the lock is armed.
TEST_F(ReelLockOnClips, ARightCodeWaitsForTheClueAndAClickTestsIt) {
    ReelLockRows rows = threeReels();
    rows.openWhen = VarTest{{ge("clue", 1)}};
    rows.testOn = EventType::Click;
    rows.showsButtons = true;
    ReelLockControls controls(*level, rows);
    controls.arm(lock, [this] { ++opened; });
    EXPECT_TRUE(child("b1")->buttonMode());
    EXPECT_TRUE(child("lockk")->buttonMode());
    for (const char* button : {"b1", "b2", "b3", "b3"}) press(child(button));
    press(child("lockk"));
    EXPECT_EQ(opened, 0) << "a press is no click";
    Event click(EventType::Click);
    child("lockk")->dispatchEvent(click);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(plays("open_1"), 0);
    EXPECT_EQ(art::currentFrame(child("lockk")), 1);
    level->setVar("clue", 1);
    child("lockk")->dispatchEvent(click);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(plays("open_1"), 1);
    EXPECT_FALSE(child("b1")->buttonMode());
    EXPECT_FALSE(child("lockk")->buttonMode());
}

}  // namespace
}  // namespace qm::kit_test
