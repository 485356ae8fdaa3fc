// The drawer's items tried on a close-up of the kit's own: panel 6 with six item clips t1..t6
// (a1, s1, a2 on frames 1 to 3) in its step clip, the drawer over it (item 3 is the right
// one), and the level's shares of each label counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "level_kit/drawer/DrawerTrial.h"
#include "level_runtime/SecretDrawer.h"
#include "tests/level_kit/KitFixture.h"

namespace qm::kit_test {
namespace {

constexpr int kRight = 3;

class DrawerTrialTest : public KitFixture {
public:
    void SetUp() override {
        KitFixture::SetUp();
        waited.clear();
        wrong.clear();
        opened = 0;
        rows().drawer = {.present = true,
                         .gate = {{ge("found", 1)}},
                         .targetPanel = "a6",
                         .dropTarget = "n6.mc6",
                         .completionItem = kRight,
                         .releaseTriesDraggedOnly = true,
                         .itemAnimation = "n6.mc6.mc6a.t<k>"};
        for (int k = 1; k <= 6; ++k) host.sounds.insert("tool" + std::to_string(k) + "_1");
        gameMc->addChild(makeDrawerBox());
        gameMc->addChild(makeClip("handmc"));
        level->panels().mcGamePlayUI->addChild(makeClip("bag", 3));
        n6 = std::static_pointer_cast<Clip>(at("panell.n6"));
        n6->setX(400);
        n6->setY(400);
        std::static_pointer_cast<Clip>(at("panell.n6.mc6"))->setBox(100, 100);
        auto steps = at("panell.n6.mc6.mc6a");
        for (int k = 1; k <= 6; ++k)
            steps->addChild(makeClip("t" + std::to_string(k), 3, {{"a1", 1}, {"s1", 2}, {"a2", 3}}));
        level->setVar("found", 1);

        trial.itemClip = "t<k>";
        trial.itemSound = "tool<k>";
        trial.rightDone = {{ge("opened", 1)}};
        trial.waiting = [this](CloseUpPanels&, LevelContainer&, int k) { waited.push_back(k); };
        trial.wrongEnd = [this](CloseUpPanels&, LevelContainer&, int k) { wrong.push_back(k); };
        trial.rightEnd = [this](CloseUpPanels&, LevelContainer& l, int) {
            ++opened;
            l.setVar("opened", 1);
        };
        PanelSpec p;
        p.number = kPanel;
        p.stepClip = "mc6.mc6a";
        panels = std::make_unique<CloseUpPanels>(*level, std::vector<SceneRangeRow>{{"main1", {6, 6}, {6, 6}}});
        panels->add(std::move(p));
        show("a6");
    }
    void TearDown() override {
        level->detach();
        KitFixture::TearDown();
    }
    // The panel opened: the trial armed, its bound starts run at the next redraw.
    void arm() {
        DrawerTrial::arm(*panels, *level, trial);
        redraw();
    }
    void openDrawer() {
        level->drawer().hiddenboxfun();
        loop.runFor(SecretDrawer::kOpenMs + 100);
        ASSERT_DOUBLE_EQ(at("hiddenbox")->x(), SecretDrawer::kOpenX);
    }
    // Item k dragged from the open drawer and let go over the panel's target.
    void drop(int k) {
        const Rect r = at("hiddenbox.i" + std::to_string(k))->getBounds();
        stage.pointerDown(r.x + r.width / 2, r.y + r.height / 2);
        stage.pointerMove(450, 450);
        stage.pointerUp(450, 450);
        ASSERT_EQ(level->var("puzzle7" + std::to_string(k)), 1);
    }
    Clip& tool(int k) { return *art::clip(at("panell.n6.mc6.mc6a.t" + std::to_string(k))); }
    int sounded(int k) const {
        return static_cast<int>(std::count(host.played.begin(), host.played.end(), "tool" + std::to_string(k) + "_1"));
    }

    DrawerTrialRows trial;
    std::unique_ptr<CloseUpPanels> panels;
    std::shared_ptr<Clip> n6;
    std::vector<int> waited, wrong;
    int opened = 0;
};

TEST_F(DrawerTrialTest, APointerAtTheBagOnlyWhileTheShutDrawerWaitsForTheRightItem) {
    const struct {
        const char* name;
        int found, rightUsed;
        double drawerX;
        bool shows;
    } cases[] = {{"gate open, drawer shut", 1, 0, SecretDrawer::kClosedX, true},
                 {"gate shut", 0, 0, SecretDrawer::kClosedX, false},
                 {"right item used", 1, 1, SecretDrawer::kClosedX, false},
                 {"drawer in view", 1, 0, SecretDrawer::kOpenX, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        level->setVar("found", c.found);
        level->setVar("puzzle73", c.rightUsed);
        at("hiddenbox")->setX(c.drawerX);
        arm();
        EXPECT_EQ(at("handmc")->visible(), c.shows);
        EXPECT_FALSE(at("handmc")->mouseEnabled());
    }
}

TEST_F(DrawerTrialTest, AWrongItemGivesInputBackAndTheRightOneSendsTheDrawerAway) {
    arm();
    EXPECT_EQ(waited, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    openDrawer();
    drop(5);
    EXPECT_TRUE(inputLocked());
    loop.runFor(500);
    EXPECT_EQ(sounded(5), 1);
    EXPECT_EQ(tool(5).currentFrame(), 3);
    EXPECT_FALSE(tool(5).isPlaying());
    EXPECT_EQ(wrong, std::vector<int>{5});
    EXPECT_FALSE(inputLocked());
    EXPECT_DOUBLE_EQ(at("hiddenbox")->x(), SecretDrawer::kOpenX) << "a wrong item leaves the drawer open";

    drop(kRight);
    loop.runFor(500);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(inputLocked()) << "the drawer slides away";
    loop.runFor(SecretDrawer::kCloseMs);
    EXPECT_DOUBLE_EQ(at("hiddenbox")->x(), SecretDrawer::kClosedX);
    EXPECT_FALSE(inputLocked());
    EXPECT_EQ(wrong, std::vector<int>{5});
}

// At the next opening a clip whose result has come goes straight on to its end, as its rows
// say; the right item's end sends a drawer out of view away only when the rows say so.
TEST_F(DrawerTrialTest, TheNextOpeningShowsTheEndsTheRowsKeep) {
    const struct {
        const char* name;
        bool triedShowTheirEnd, slidesFromAnywhere, startReleases;
        int wrongFrame;
        std::vector<int> waited, wrong;
    } cases[] = {{"tried items start again", false, false, false, 1, {1, 2, 4, 5, 6}, {}},
                 {"tried items show their end", true, false, false, 3, {2, 4, 5, 6}, {1}},
                 {"starts give input back", false, false, true, 1, {1, 2, 4, 5, 6}, {}},
                 {"the drawer slides from anywhere", false, true, false, 1, {1, 2, 4, 5, 6}, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        level->setVar("puzzle71", 1);
        level->setVar("opened", 1);
        trial.triedShowTheirEnd = c.triedShowTheirEnd;
        trial.rightSlidesFromAnywhere = c.slidesFromAnywhere;
        trial.startReleasesInput = c.startReleases;
        level->enablefalse();
        arm();
        EXPECT_EQ(tool(kRight).currentFrame(), 3);
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(tool(1).currentFrame(), c.wrongFrame);
        EXPECT_EQ(waited, c.waited);
        EXPECT_EQ(wrong, c.wrong);
        // Without its own release the right item's end gives input back with the drawer shut,
        // or holds it while the drawer slides.
        EXPECT_EQ(inputLocked(), c.slidesFromAnywhere);
        loop.runFor(SecretDrawer::kCloseMs + 100);
        EXPECT_FALSE(inputLocked());
    }
}

// The lock a drop takes is the sequence's: it ends with it, however it ends.
TEST_F(DrawerTrialTest, TheInputLockOfADropEndsHoweverItsSequenceEnds) {
    const struct {
        const char* name;
        int item;
        std::function<void(DrawerTrialTest&)> midway;
    } cases[] = {
        {"a wrong item's end", 2, nullptr},
        {"the right item's end, the drawer slid away", kRight, nullptr},
        {"the close-up left mid-sequence", 2, [](DrawerTrialTest& t) { t.at("panell")->removeChild(t.n6.get()); }},
        {"the close-up armed again mid-sequence", 2, [](DrawerTrialTest& t) { t.arm(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        arm();
        openDrawer();
        drop(c.item);
        ASSERT_TRUE(inputLocked());
        loop.runFor(1000.0 / 24 + 1);
        ASSERT_TRUE(tool(c.item).isPlaying());
        if (c.midway) c.midway(*this);
        loop.runFor(SecretDrawer::kCloseMs + 500);
        EXPECT_FALSE(inputLocked());
    }
}

}  // namespace
}  // namespace qm::kit_test
