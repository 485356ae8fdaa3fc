// Navigation by the pressed object's name, the settings slide and the level-complete clip.
#include "tests/level_runtime/EngineFixture.h"

namespace qm::engine_test {
namespace {

// Checks where a press leads when the clock routes it by the pressed object's name, and how the
// settings slide and the level-complete clip affect input, sound and the play clock. SetUp
// supplies the hint locations, two music rows and the sounds the host has. The tests call route or
// the clock's own methods, then run the loop so that delays, slides and clip frames can take
// effect. Tests about the play clock call interaction first, since a clock that never started
// would pass the checks that it stands still.
class EngineNavigation : public EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        // The order matters: HID becomes the place in this list counted from 1. zoom4 stands
        // fifth, so pressing it gives 5, while zoom51 is not listed and leaves HID as it was.
        rows().hintLocations = {"zoom1", "zoom2", "zoom3", "zoom6", "zoom4", "zoom5", "zoom7"};
        rows().music = {{"main1", "MsoundBg1"}, {"main2", "MsoundBg2"}};
        host.sounds = {"MsoundBg1", "MsoundBg2", "Marrowsnd", "Mclosebtn", "levelendsound"};
    }
    std::vector<std::string> playing() const {
        std::vector<std::string> names;
        for (const SoundPlay& p : sound.playing()) names.push_back(p.name);
        return names;
    }
};

TEST_F(EngineNavigation, ZoomNamesOpenTheirScreenAndSetTheHintLocation) {
    const struct {
        const char* name;
        const char* screen;  // where gameMc stands after the press
        int hid;             // HID after the press (it starts at 42)
    } cases[] = {
        {"zoom3", "zoom3", 3}, {"zoom4", "zoom4", 5},     {"zoom51", "zoom51", 42}, {"fzoom2", "main1", 42},
        {"cong", "cong", 42},  {"hotspot7", "main1", 42}, {"zoom99", "main1", 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gameMc->gotoAndStop("main1");
        // 42 is larger than any place in the seven-entry list, so an untouched HID cannot be
        // mistaken for a newly set one. It is set again for each case because zoom3 and zoom4
        // change it.
        level->setHID(42);
        level->clock().route(c.name);
        EXPECT_EQ(gameMc->currentLabel(), c.screen);
        EXPECT_EQ(level->navigation().HID, c.hid);
    }
}

TEST_F(EngineNavigation, ASceneArrowGivesTwoSecondsOfQuietThenTheMusicOfTheScreenShown) {
    level->sounds().gamesound();
    ASSERT_EQ(playing(), std::vector<std::string>{"MsoundBg1"});
    level->clock().route("main2");
    EXPECT_EQ(gameMc->currentLabel(), "main2");
    EXPECT_TRUE(playing().empty());
    // One millisecond short of the two seconds, which pins the start of the music to the 2000 ms
    // mark.
    loop.runFor(1999);
    EXPECT_TRUE(playing().empty());
    loop.runFor(1);
    EXPECT_EQ(playing(), std::vector<std::string>{"MsoundBg2"});
}

TEST_F(EngineNavigation, ClosingACloseUpShowsTheExaminedItemAgainUnlessItCameFromTheExceptedScreen) {
    rows().navigation = {true, "zoom53"};
    auto content = makeClip("mcContent");
    auto items = makeClip("mcContainer");
    // The examined item is found by its name, so this clip has to be called what setLastobj is
    // given, i5.
    items->addChild(makeClip("i5"));
    content->addChild(items);
    gameMc->addChild(content);
    const struct {
        const char* lastFrame;
        const char* lastobj;
        bool shown;
    } cases[] = {{"main2", "i5", true}, {"zoom53", "i5", false}, {"main2", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lastFrame) + " " + c.lastobj);
        auto item = at("mcContent.mcContainer.i5");
        // Hidden again on each pass, since the first case leaves it visible and the zoom53 case
        // would then fail.
        item->setVisible(false);
        auto panel = art::clip(at("panell"));
        panel->setVisible(true);
        panel->gotoAndStop("a6");
        level->setLastFrame(c.lastFrame);
        level->setLastobj(c.lastobj);
        // The counter runs on through the cases, so each one compares with its own starting value
        // and expects exactly one refresh per close.
        const int refreshes = script->sceneRefreshes;
        level->clock().route("closeBtn");
        EXPECT_EQ(item->visible(), c.shown);
        EXPECT_FALSE(panel->visible());
        EXPECT_EQ(panel->currentFrame(), 1);
        EXPECT_EQ(script->sceneRefreshes, refreshes + 1);
        EXPECT_DOUBLE_EQ(at("mcGamePlayUI.s_hint")->alpha(), 1.0);
    }
}

TEST_F(EngineNavigation, TheSettingsSlideLocksInputUntilItEndsAndHoldsTheClock) {
    // Starts the play clock, so the zero count further down shows that the panel holds it.
    level->clock().interaction();
    level->clock().onclickMenu();
    EXPECT_TRUE(level->panels().settingMc->visible());
    EXPECT_DOUBLE_EQ(level->panels().settingMc->y(), PlayClock::kSettingsFromY);
    // The rest of the level is locked; the panel itself can be closed while it slides.
    EXPECT_FALSE(at("panell")->mouseChildren());
    EXPECT_TRUE(level->panels().settingMc->mouseEnabled() && level->panels().settingMc->mouseChildren());
    // The extra 100 ms leaves room for the frame on which the slide ends, as the lock comes off
    // with that end.
    loop.runFor(PlayClock::kSettingsSlideMs + 100);
    EXPECT_DOUBLE_EQ(level->panels().settingMc->y(), 0.0);
    EXPECT_FALSE(inputLocked());
    EXPECT_TRUE(at("panell")->mouseChildren());
    loop.runFor(3000);
    EXPECT_EQ(level->progress().timeCount, 0) << "the clock holds while the panel shows";
    // Hiding the panel directly is enough for the clock to go on: the 3000 ms spent with it
    // visible are not made up, and the next 1000 ms count as one.
    level->panels().settingMc->setVisible(false);
    loop.runFor(1000);
    EXPECT_EQ(level->progress().timeCount, 1);
}

TEST_F(EngineNavigation, TheLevelCompleteClipEndsPlayAndShowsCong) {
    // The clip has a fourth frame so that stopping on frame 3 is a real stop and not just the end
    // of the clip.
    level->setPanel("level_comps", makeClip("level_comps", 4));
    level->panels().level_comps->setVisible(false);
    gameMc->addChild(level->panels().level_comps);
    // Music is playing beforehand, so the list holding levelendsound alone shows that the music
    // was stopped.
    level->sounds().gamesound();
    level->clock().interaction();
    level->clock().startlevel_comps();
    EXPECT_TRUE(inputLocked());
    EXPECT_EQ(playing(), std::vector<std::string>{"levelendsound"});
    EXPECT_EQ(art::currentFrame(level->panels().level_comps), 2);
    // Time for the clip to move from frame 2 to frame 3, by which point the level must be on cong
    // with its clock stopped.
    loop.runFor(100);
    EXPECT_EQ(gameMc->currentLabel(), "cong");
    EXPECT_FALSE(level->clock().running()) << "the teardown stopped the clock";
    EXPECT_EQ(art::currentFrame(level->panels().level_comps), 3);
    EXPECT_FALSE(level->panels().level_comps->asClip()->isPlaying());
}

TEST_F(EngineNavigation, TheLevelCompleteClipOutlivingItsLevelDoesNothing) {
    // The clip is the host's cached panel: the next level may reuse it after this one left.
    auto clip = makeClip("level_comps", 4);
    level->setPanel("level_comps", clip);
    gameMc->addChild(clip);
    level->clock().startlevel_comps();
    // Detached before the loop runs, so the clip has started but not yet reached the frame that
    // ends the level.
    level->detach();
    // Puts the clip straight on the stage so its frames keep advancing without the level.
    // Otherwise it might simply stand still, and the check would prove nothing.
    stage.addChild(clip);
    loop.runFor(100);
    EXPECT_NE(gameMc->currentLabel(), "cong");
}

}  // namespace
}  // namespace qm::engine_test
