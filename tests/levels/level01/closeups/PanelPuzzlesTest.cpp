// Level 1's panel puzzles played through taps and drags in virtual time: the five buttons of
// close-up 21, the dial locks of close-ups 15 and 25, the drawer keys in close-up 27's slots
// and the two-part fit of close-up 28.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "level_objects/LevelObjectLayer.h"
#include "level_runtime/SecretDrawer.h"
#include "levels/level01/closeups/DialLocks.h"
#include "tests/levels/level01/closeups/CloseUpsFixture.h"

namespace qm::shell_test {
namespace {

// Base for the button and dial lock tests. Panels are reached through openIn, which shows the
// scene, opens the close-up and lets its steps run until they wait, so a test has to set the
// puzzle variables before that call.
class PanelPuzzles : public CloseUpsFixture {
protected:
    // Reads clips a1 to a5 of close-up 21 into slots 0 to 4. Frame 1 is a button that is up and
    // frame 2 one that stayed in, so presses 4 and 3 of a good try read as 1, 1, 2, 2, 1.
    std::array<int, 5> buttonFrames() {
        std::array<int, 5> f{};
        for (int k = 1; k <= 5; ++k) f[static_cast<std::size_t>(k - 1)] = frameOf(inSteps(21, "a" + std::to_string(k)));
        return f;
    }
};

TEST_F(PanelPuzzles, TheFiveButtonsOpenOnlyInTheirOrder) {
    // The bar's frame is one more than the number of right presses so far: 1 after a reset, 3
    // after two. In 4 3 3 4 3 the third press breaks the try, then 4 and 3 count again, leaving
    // buttons 3 and 4 in and the bar at 3. Rows that open leave frames and bar unread.
    const struct {
        const char* name;
        std::vector<int> presses;
        bool opens;
        std::array<int, 5> frames;  // buttons a1..a5 after the presses, while shut
        int bar;
    } cases[] = {
        {"4 3 1 5 2 opens", {4, 3, 1, 5, 2}, true, {}, 0},
        {"4 3 1 2 resets at the fourth press", {4, 3, 1, 2}, false, {1, 1, 1, 1, 1}, 1},
        {"4 4 resets at the second press", {4, 4}, false, {1, 1, 1, 1, 1}, 1},
        {"the 4 that broke a try does not start the next one", {4, 4, 3}, false, {1, 1, 1, 1, 1}, 1},
        {"after a reset 4 starts a new try at once", {4, 3, 3, 4, 3}, false, {1, 1, 2, 2, 1}, 3},
        {"a wrong first press, then the order", {2, 4, 3, 1, 5, 2}, true, {}, 0},
    };
    level->setVar("puzzle20", 1);
    level->setVar("puzzle21", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A row that opens the box leaves puzzle21 at 2, so it goes back to 1 before the panel is
        // opened; otherwise the steps would not wait at "a2" for presses.
        level->setVar("puzzle21", 1);
        openIn("main2", 21);
        ASSERT_EQ(stepLabel(21), "a2");
        // played() counts over the whole sound history, so the sounds of earlier rows have to be
        // taken off by comparing with the count from before the presses.
        const int boxSounds = played("boxopen_1");
        for (int k : c.presses) tap(inSteps(21, "a" + std::to_string(k)));
        settle();
        if (c.opens) {
            EXPECT_EQ(level->var("puzzle21"), 2);
            EXPECT_EQ(played("boxopen_1"), boxSounds + 1);
            EXPECT_EQ(stepLabel(21), "a3");
            ASSERT_TRUE(inSteps(21, "obj32"));
            EXPECT_TRUE(inSteps(21, "obj32")->visible());
            EXPECT_TRUE(inputOn());
        } else {
            EXPECT_EQ(level->var("puzzle21"), 1);
            EXPECT_EQ(stepLabel(21), "a2");
            EXPECT_EQ(buttonFrames(), c.frames);
            EXPECT_EQ(frameOf(inSteps(21, "lbar")), c.bar);
        }
        panels().closezoom();
        settle(100);
    }
}

// puzzle20 is left unset here. Button 4 is the right first press, so the refusal comes from the
// missing condition and not from a wrong order: the message shows and the button stays up at frame
// 1.
TEST_F(PanelPuzzles, TheButtonsWaitForTheDressInPanel20) {
    level->setVar("puzzle21", 1);
    openIn("main2", 21);
    tap(inSteps(21, "a4"));
    EXPECT_EQ(message(), "L1_interacttext_2");
    EXPECT_EQ(frameOf(inSteps(21, "a4")), 1);
    EXPECT_EQ(level->var("puzzle21"), 1);
}

// One try at a dial lock. clue is the variable that the lock asks for and clueValue what it holds
// during the try; message is the key expected right after the lock is tapped, with "" for no
// message at all.
struct LockCase {
    const char* name;
    int panel;
    const char* scene;
    const char* clue;
    int clueValue;
    int extraTapsOnDial3;  // 0: the answer; the dial's frame count: once round past its last frame
    bool opens;
    const char* message;
};

class DialLockPlay : public PanelPuzzles {
protected:
    // Opens the close-up with its lock still shut, turns the dials by taps and tries the lock
    // once. It does not settle afterwards, so the caller can read the message first. A failed
    // ASSERT leaves this function only, and the caller's checks still run.
    void play(const LockCase& c, const DialLockRow& row) {
        level->setVar(row.variable, 1);
        level->setVar(c.clue, c.clueValue);
        openIn(c.scene, c.panel);
        ASSERT_EQ(stepLabel(c.panel), "a2");
        for (int k = 1; k <= row.dials; ++k) {
            // Dials start at frame 1 when the panel opens and the answer is given in frames, so an
            // answer of 4 takes 3 taps and an answer of 1 takes none.
            int taps = row.answer[static_cast<std::size_t>(k - 1)] - 1;
            // As many extra taps as the dial has frames bring it back to the same frame, so 6 on
            // panel 15 or 7 on panel 25 still open the lock, while 1 extra tap leaves it wrong.
            if (k == 3) taps += c.extraTapsOnDial3;
            for (int t = 0; t < taps; ++t) tap(inSteps(c.panel, "a" + std::to_string(k)));
        }
        tap(inSteps(c.panel, "lock1"));
    }
};

TEST_F(DialLockPlay, TheRightDialsOpenOnlyOnceTheClueIsFound) {
    // The rows without the clue enter the right answer and are still refused, with message 2 and
    // not the wrong-dials message 19. Panel 25 is content with puzzle24 at 1, long before its
    // value of 4 that the hint button needs.
    const LockCase cases[] = {
        {"panel 15 with the flip book's last page", 15, "main2", "puzzle14", 1, 0, true, ""},
        {"panel 15 with a dial once round its six frames", 15, "main2", "puzzle14", 1, 6, true, ""},
        {"panel 15 before the clue", 15, "main2", "puzzle14", 0, 0, false, "L1_interacttext_2"},
        {"panel 15 with dial 3 wrong", 15, "main2", "puzzle14", 1, 1, false, "L1_interacttext_19"},
        {"panel 25 after the first object of panel 24", 25, "main3", "puzzle24", 1, 0, true, ""},
        {"panel 25 with a dial once round its seven frames", 25, "main3", "puzzle24", 1, 7, true, ""},
        {"panel 25 before the clue", 25, "main3", "puzzle24", 0, 0, false, "L1_interacttext_2"},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DialLockRow& row = c.panel == 15 ? panel15Lock() : panel25Lock();
        const std::string prize = c.panel == 15 ? "obj24" : "obj40";
        // Sounds and progress carry on from row to row, so these are taken before the try and the
        // checks compare against them.
        const int opened = played(row.sound + "_1"), locks = played("locks_1"), progress = level->progress().procount;
        play(c, row);
        EXPECT_EQ(message(), c.message);
        settle();
        if (c.opens) {
            EXPECT_EQ(level->var(row.variable), 2);
            EXPECT_EQ(played("locks_1"), locks + 1);
            EXPECT_EQ(played(row.sound + "_1"), opened + 1);
            EXPECT_GT(level->progress().procount, progress);
            EXPECT_EQ(stepLabel(c.panel), "a3");
            ASSERT_TRUE(inSteps(c.panel, prize));
            EXPECT_TRUE(inSteps(c.panel, prize)->visible());
            EXPECT_TRUE(inputOn());
        } else {
            EXPECT_EQ(level->var(row.variable), 1);
            EXPECT_EQ(stepLabel(c.panel), "a2");
            EXPECT_EQ(played(row.sound + "_1"), opened);
        }
        panels().closezoom();
        // Waits out the message of this row. Without it, message 19 from the wrong dial could
        // still be showing when the next row, which opens, expects none.
        settle(LevelTexts::kMessageMs);
    }
}

TEST_F(DialLockPlay, ADialPastItsLastFrameShowsFrameOneAndReopeningSetsTheDialsBack) {
    level->setVar("puzzle25", 1);
    openIn("main3", 25);
    auto dial = inSteps(25, "a1");
    // Six taps take the dial from frame 1 to 7, its last; the seventh wraps to 1 and the eighth
    // shows 2, so no tap is lost at the wrap.
    for (int t = 0; t < 6; ++t) tap(dial);
    EXPECT_EQ(frameOf(dial), 7);
    tap(dial);
    EXPECT_EQ(frameOf(dial), 1);
    tap(dial);
    EXPECT_EQ(frameOf(dial), 2);
    panels().closezoom();
    settle(100);
    openIn("main3", 25);
    // The dial was left at frame 2, so reading 1 here shows that reopening put it back. play()
    // relies on this when it counts its taps from frame 1.
    EXPECT_EQ(frameOf(inSteps(25, "a1")), 1);
}

// A dial press rattles and gives the level objects' shared glow the dial's blur, which the
// next pressed item in the bar shows.
TEST_F(DialLockPlay, ADialPressRattlesAndSetsTheSharedGlowToItsBlur) {
    level->setVar("puzzle25", 1);
    openIn("main3", 25);
    auto* objects = LevelObjectLayer::in(*level);
    ASSERT_TRUE(objects);
    // Replaces whatever glow was set before, so that the values read below are not left over from
    // an earlier press.
    objects->glow = GlowFilter{};
    const int rattles = played("Marrowsnd");
    tap(inSteps(25, "a1"));
    EXPECT_EQ(played("Marrowsnd"), rattles + 1);
    EXPECT_DOUBLE_EQ(objects->glow.blurX, 10);
    EXPECT_DOUBLE_EQ(objects->glow.blurY, 10);
    EXPECT_EQ(objects->glow.color, 0xFFFF00u);
    EXPECT_TRUE(inSteps(25, "a1")->buttonMode());
}

// The hint follows other conditions than the lock: puzzle14a for panel 15, where the lock asks for
// puzzle14, and puzzle24 at 4 for panel 25, where 1 is enough to open it.
TEST_F(DialLockPlay, TheHintButtonShowsOnlyWithTheWholeClue) {
    const struct {
        int panel;
        const char* scene;
        const char* clue;
        int value;
        bool shows;
    } cases[] = {
        {15, "main2", "puzzle14a", 0, false},
        {15, "main2", "puzzle14a", 1, true},
        {25, "main3", "puzzle24", 3, false},
        {25, "main3", "puzzle24", 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.panel) + " " + c.clue + "=" + std::to_string(c.value));
        level->setVar(c.panel == 15 ? "puzzle15" : "puzzle25", 1);
        level->setVar(c.clue, c.value);
        openIn(c.scene, c.panel);
        auto holder = panels().container(c.panel)->find("hintUI2");
        ASSERT_TRUE(holder);
        // The level has one hint button that is hung into a panel's holder, so showing is judged
        // by its parent. A button that does not exist or hangs elsewhere counts as not shown.
        EXPECT_EQ(level->panels().hintUI && level->panels().hintUI->parent() == holder.get(), c.shows);
        panels().closezoom();
        settle(100);
    }
}

TEST_F(PanelPuzzles, ASolutionSlideShowsWhileItsFlagIsSetAndThePuzzleIsShut) {
    // A slide needs its flag at 1 and its puzzle below 2, the value of a solved lock. Panel 25 is
    // tried with the puzzle at 0, so the slide does not wait for the lock to be reached.
    const struct {
        int panel;
        const char* scene;
        const char* slide;
        const char* puzzle;
        int flag, value;
        bool shows;
    } cases[] = {
        {15, "main2", "slide1", "puzzle15", 1, 1, true},  {15, "main2", "slide1", "puzzle15", 0, 1, false},
        {15, "main2", "slide1", "puzzle15", 1, 2, false}, {21, "main2", "slide2", "puzzle21", 1, 1, true},
        {21, "main2", "slide2", "puzzle21", 1, 2, false}, {25, "main3", "slide3", "puzzle25", 1, 0, true},
        {25, "main3", "slide3", "puzzle25", 1, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.slide) + "=" + std::to_string(c.flag) + " " + c.puzzle + "=" +
                     std::to_string(c.value));
        level->setVar(c.slide, c.flag);
        level->setVar(c.puzzle, c.value);
        openIn(c.scene, c.panel);
        auto slide = panels().container(c.panel)->find(c.slide);
        ASSERT_TRUE(slide);
        EXPECT_EQ(slide->visible(), c.shows);
        panels().closezoom();
        settle(100);
    }
    // Solving the buttons takes the slide away with the hint button.
    level->setVar("slide2", 1);
    level->setVar("puzzle20", 1);
    level->setVar("puzzle21", 1);
    openIn("main2", 21);
    // Seen here first, so that its absence after the five presses is the work of solving and not
    // of a slide that was missing from the start.
    ASSERT_TRUE(panels().container(21)->find("slide2")->visible());
    for (int k : {4, 3, 1, 5, 2}) tap(inSteps(21, "a" + std::to_string(k)));
    settle();
    EXPECT_FALSE(panels().container(21)->find("slide2")->visible());
    EXPECT_NE(level->panels().hintUI->parent(), panels().container(21)->find("hintUI2").get());
}

class KeySlotPlay : public CloseUpsFixture {
protected:
    // The variables come before openIn because the steps pick their label on opening; puzzle27 at
    // 1 brings them to "a2", where the keys are taken. A failed ASSERT in SetUp keeps the test
    // body from running.
    void SetUp() override {
        CloseUpsFixture::SetUp();
        level->setVar("HidPuzvar", 2);
        level->setVar("puzzle27", 1);
        openIn("main3", 27);
        ASSERT_EQ(stepLabel(27), "a2");
    }
    // Waits a little beyond the slide's own time, then insists on the open position, because a
    // drag from a key in a drawer still moving would start at the wrong spot.
    void openDrawer() {
        level->drawer().hiddenboxfun();
        settle(SecretDrawer::kOpenMs + 200);
        ASSERT_EQ(at("hiddenbox")->x(), SecretDrawer::kOpenX);
    }
    // Drops the key on the centre of the whole picture and not on a keyhole, so a key is used
    // wherever on the panel it lands. KeyOrderPlay aims at the keyholes instead.
    void useKey(int k) { dragFrom(at("hiddenbox.i" + std::to_string(k)), at("panell.n27.mc27")); }
};

TEST_F(KeySlotPlay, AWrongKeyMeltsAndIsLostForGoodThenKeyFiveOpens) {
    openDrawer();
    useKey(3);
    // Key k has its own flag, "puzzle7" followed by its number, so key 3 sets puzzle73. It is set
    // as soon as the key is dropped, before the melting has played out.
    EXPECT_EQ(level->var("puzzle73"), 1);
    EXPECT_FALSE(at("hiddenbox.i3")->visible());
    EXPECT_EQ(played("keymelting_1"), 1);
    settle();
    EXPECT_EQ(message(), "L1_interacttext_27");
    EXPECT_EQ(level->var("puzzle27"), 1);
    EXPECT_TRUE(inputOn());

    // No openDrawer in between: a wrong key leaves the drawer open for the next one.
    useKey(5);
    EXPECT_EQ(level->var("puzzle75"), 1);
    // Already 2 before settle, so the puzzle counts as solved at the drop, while the water, object
    // 43 and the closing drawer follow later.
    EXPECT_EQ(level->var("puzzle27"), 2);
    settle();
    EXPECT_EQ(played("watersound_1"), 1);
    ASSERT_TRUE(inSteps(27, "obj43"));
    EXPECT_TRUE(inSteps(27, "obj43")->visible());
    settle(SecretDrawer::kCloseMs);
    EXPECT_EQ(at("hiddenbox")->x(), SecretDrawer::kClosedX);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(level->var("puzzle73"), 1) << "a melted key never comes back";

    // The drawer stays shut now, without a word.
    settle(LevelTexts::kMessageMs);
    // Called directly, since openDrawer would fail on a drawer that stays shut. The wait before it
    // lets message 27 go, so the empty message below speaks for this call alone.
    level->drawer().hiddenboxfun();
    settle(SecretDrawer::kOpenMs + 200);
    EXPECT_EQ(at("hiddenbox")->x(), SecretDrawer::kClosedX);
    EXPECT_EQ(message(), "");

    // Object 43 waits at the slots' end at every opening until it is taken.
    panels().closezoom();
    settle(SecretDrawer::kCloseMs + 200);
    openIn("main3", 27);
    settle(SecretDrawer::kCloseMs + 200);
    // No key is dropped after reopening, so a5 at frame 13 comes from the saved value 2 of
    // puzzle27. Taking object 43 then moves it on to 3.
    EXPECT_EQ(frameOf(inSteps(27, "a5")), 13);
    EXPECT_TRUE(inSteps(27, "obj43")->visible());
    tap(inSteps(27, "obj43"));
    settle(2000);
    EXPECT_EQ(level->var("puzzle27"), 3);
    EXPECT_EQ(held(43), 1);
}

// Whatever order the keys go into their keyholes, each drop uses the key dropped and no other,
// and key 5 opens the back of the fireplace on the large gear, which shows only then.
class KeyOrderPlay : public KeySlotPlay, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(KeyOrderPlay, EachKeyOrderUsesOnlyTheDroppedKeyAndReachesTheGear) {
    const std::vector<int>& order = GetParam();
    {
        openDrawer();
        ASSERT_TRUE(inSteps(27, "obj43"));
        EXPECT_FALSE(inSteps(27, "obj43")->visible()) << "the gear shows before the fireplace opens";
        std::vector<int> used;
        for (int k : order) {
            // Reopens the drawer only when it is not fully open, so the test holds whether or not
            // a drop has shut it.
            if (at("hiddenbox")->x() != SecretDrawer::kOpenX) openDrawer();
            ASSERT_TRUE(at("hiddenbox.i" + std::to_string(k))->visible()) << "key " << k << " is gone";
            dragFrom(at("hiddenbox.i" + std::to_string(k)), inSteps(27, "a" + std::to_string(k)));
            used.push_back(k);
            // Checks all six flags after each drop, not just the new one. With the order 6, 5 the
            // first drop must set puzzle76 alone, and the second must add puzzle75 and leave 1 to
            // 4 at 0.
            for (int j = 1; j <= 6; ++j) {
                const bool isUsed = std::find(used.begin(), used.end(), j) != used.end();
                EXPECT_EQ(level->var("puzzle7" + std::to_string(j)), isUsed ? 1 : 0)
                    << "after key " << k << ", key " << j;
            }
            settle(2000);
            // Reads the finishing key from the level's drawer row, so this check follows that row;
            // the orders below still have to end with the same key.
            if (k != level->rows().drawer.completionItem) {
                EXPECT_FALSE(inSteps(27, "obj43")->visible()) << "after key " << k;
            }
        }
        settle(SecretDrawer::kCloseMs);
        EXPECT_EQ(level->var("puzzle27"), 2);
        ASSERT_TRUE(inSteps(27, "obj43")->visible());
        tap(inSteps(27, "obj43"));
        settle(2000);
        EXPECT_EQ(level->var("puzzle27"), 3);
        EXPECT_EQ(held(43), 1);
    }
}

// Every order ends with 5, because that key solves the puzzle and the drawer stays shut
// afterwards, leaving no way to drop another. Before it come anything from no wrong key to all
// five.
INSTANTIATE_TEST_SUITE_P(Orders, KeyOrderPlay,
                         ::testing::Values(std::vector<int>{1, 2, 3, 4, 5}, std::vector<int>{1, 2, 3, 4, 6, 5},
                                           std::vector<int>{6, 5}, std::vector<int>{5},
                                           std::vector<int>{2, 4, 6, 1, 3, 5}, std::vector<int>{6, 4, 3, 2, 1, 5}));

// The drop lands on a clip of the scene and not on the close-up. The key's flag stays 0, it can
// still be seen in the drawer and nothing melts.
TEST_F(KeySlotPlay, AKeyReleasedAwayFromThePanelGoesBackUnused) {
    openDrawer();
    dragFrom(at("hiddenbox.i2"), at("mov24"));
    EXPECT_EQ(level->var("puzzle72"), 0);
    EXPECT_TRUE(at("hiddenbox.i2")->visible());
    EXPECT_EQ(played("keymelting_1"), 0);
}

class FitPlay : public CloseUpsFixture {};

TEST_F(FitPlay, Panel28TakesItsTwoPartsInEitherOrder) {
    const struct {
        int first, second;
        const char* firstFlag;
        const char* firstClip;
    } orders[] = {{41, 43, "puzzle28a", "l1"}, {43, 41, "puzzle28b", "l2"}};
    for (const auto& o : orders) {
        SCOPED_TRACE(std::to_string(o.first) + " first");
        // Clears what the first order left behind, then sets puzzle28 to 1 so that the steps wait
        // at "a2" with neither part fitted.
        for (const char* v : {"puzzle28", "puzzle28a", "puzzle28b"}) level->setVar(v, 0);
        level->setVar("puzzle28", 1);
        give(o.first);
        give(o.second);
        openIn("main3", 28);
        ASSERT_EQ(stepLabel(28), "a2");
        EXPECT_FALSE(inSteps(28, "l1")->visible());
        EXPECT_FALSE(inSteps(28, "l2")->visible());
        const int progress = level->progress().procount, boxSounds = played("boxopen_1");
        drag(o.first, steps(28));
        // One part alone sets its own flag and shows its own clip, l1 for object 41 and l2 for 43,
        // while puzzle28 stays at 1. Which flags are set, not the order, decides when the second
        // drop finishes it.
        settle(300);
        EXPECT_EQ(level->var(o.firstFlag), 1);
        EXPECT_TRUE(inSteps(28, o.firstClip)->visible());
        EXPECT_EQ(level->var("puzzle28"), 1);
        EXPECT_EQ(stepLabel(28), "a2");
        EXPECT_EQ(held(o.first), 0);
        drag(o.second, steps(28));
        settle();
        EXPECT_EQ(level->var("puzzle28"), 2);
        // The two parts together add 2 to the progress, in either order, measured from the count
        // taken before the first drop.
        EXPECT_EQ(level->progress().procount, progress + 2);
        EXPECT_EQ(stepLabel(28), "a3");
        EXPECT_EQ(played("boxopen_1"), boxSounds + 1);
        EXPECT_TRUE(inSteps(28, "obj42")->visible());
        EXPECT_TRUE(inputOn());
        panels().closezoom();
        settle(100);
    }
}

}  // namespace
}  // namespace qm::shell_test
