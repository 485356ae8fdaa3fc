// Level 26's hint button on its shipped art through the real loop: for the places and states
// of the level, which row of its table answers, the kind and key it hands the engine, and
// whether the host is asked to charge it; the clips the table reads (the locks of close-ups
// 9, 19, 28 and 37, the cut of the hidden-object screen, the drawer) through the handles each
// set-up binds again; and the edge cases a player meets: the sixth find before and after the
// cut, the puzzle screens' shared help text, the tool box's pointer and drawer hint.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "level_kit/closeups/CloseUpPanels.h"
#include "level_runtime/HintEngine.h"
#include "levels/level26/Level26Script.h"
#include "levels/level26/hints/Level26Hints.h"
#include "platform/display/TextField.h"
#include "tests/levels/HintAnswerCase.h"
#include "tests/levels/level26/Level26Fixture.h"

namespace qm::shell_test {
namespace {

using Sets = HintSets;

Sets operator+(Sets a, const Sets& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The six tools of scene 1's close-ups found.
const Sets kSixTools = {{"puzzle1", 1}, {"puzzle2", 1},  {"puzzle3", 1}, {"puzzle4", 1},
                        {"puzzle5", 2}, {"puzzle5a", 1}, {"puzzle6", 2}};
// Every step of scene 1 done.
const Sets kMain1Done =
    kSixTools + Sets{{"puzzle10", 1}, {"puzzle7", 3},  {"puzzle11a", 1}, {"puzzle9", 2},  {"puzzle9b", 1},
                     {"puzzle9c", 1}, {"puzzle9d", 1}, {"ipuzzle1", 2},  {"ipuzzle2", 3}, {"puzzle11", 2},
                     {"ipuzzle3", 2}, {"puzzle12", 1}, {"puzzle19", 3},  {"puzzle16", 3}};
// Scene 2's steps done as the close-ups of scene 3 ask.
const Sets kMain2Done = {{"puzzle13", 1}, {"HidPuzvar2", 2}, {"puzzle17a", 1}, {"puzzle18", 1}, {"puzzle19", 3}};
// Scene 3's story rows done on the branch of no.
const Sets kMain3ColdDone = {{"puzzle26c", 1}, {"puzzle21", 1}, {"puzzle27", 1}, {"puzzle28", 5}};
// Close-up 37's first four rows done.
const Sets kBox37Ready = {{"puzzle37", 1}, {"puzzle35a", 1}, {"puzzle35b", 1}, {"puzzle36", 3}};

// A clip of the close-up's art: frames with labels, stopped on frame 1.
std::shared_ptr<Clip> clipOf(const std::string& name, int frames,
                             const std::vector<std::pair<std::string, int>>& labels) {
    auto c = std::make_shared<Clip>();
    c->setName(name);
    c->setTotalFrames(frames);
    for (const auto& [label, frame] : labels) c->addLabel(label, frame);
    c->stop();
    return c;
}

// A lock clip with dials prefix1, prefix2, ... showing `frames`.
std::shared_ptr<Clip> lockOf(const std::string& name, const std::string& prefix, const std::vector<int>& frames) {
    auto lock = clipOf(name, 1, {});
    for (std::size_t i = 0; i < frames.size(); ++i) {
        auto dial = clipOf(prefix + std::to_string(i + 1), 9, {});
        lock->addChild(dial);
        dial->gotoAndStop(frames[i]);
    }
    return lock;
}

class Level26HintRowsPlay : public Level26Fixture {
protected:
    void SetUp() override {
        Level26Fixture::SetUp();
        host.games[26] = hardRecord("main1");
        host.games[26].set("cutscene1", Value(3));
        attach26();
        loop.runFor(100);
    }

    Level26Script& script() { return Level26Script::of(*level); }
    Clip* panell() const { return art::clip(gameAt("panell")); }

    // The player stands on screen with the close-up or inner window `panel` open ("" none),
    // the level's variables at `sets` and nothing else done.
    void standAt(const std::string& screen, const std::string& panel, const Sets& sets, bool hot = false) {
        level->gameMc->gotoAndStop(screen);
        loop.runFor(50);
        level->resets();
        level->presetMode(true, level->mode()._Mediummode);
        level->setVar("cutscene1", 3);  // the intro seen: scene 1 is entered, not the intro
        for (const auto& [name, value] : sets) level->setVar(name, value);
        level->presetBranch(hot);
        Clip* layer = panell();
        ASSERT_TRUE(layer);
        // Closed first, as the game leaves it: the panel's art is made afresh when it opens.
        layer->gotoAndStop(1);
        layer->setVisible(!panel.empty());
        if (!panel.empty()) {
            layer->gotoAndStop(panel);
            script().panels().moviefun();
        }
        art::at(level->gameMc, "hiddenbox")->setX(-750);
        loop.runFor(50);
        host.hintCharges.clear();
    }
    // The open close-up N's step clip standing on `label` with its lock's dials ({} none), as
    // a player leaves them in the middle of the panel: the shipped step clip makes way for it,
    // and the hint clips are bound again as a set-up binds them.
    void dress(int n, const std::string& label, const std::string& lockPrefix = "",
               const std::vector<int>& dials = {}) {
        auto holder = gameAt("panell.n" + std::to_string(n));
        ASSERT_TRUE(holder);
        // In place of the art's own step clip, whose steps would move it on: dressed after the
        // set-up ran, and bound for the hints as the set-up binds it.
        const std::string name = "mc" + std::to_string(n);
        if (auto art = holder->getChildByName(name)) holder->removeChild(art.get());
        script().panels().moviefun();
        auto steps = clipOf(name, 5, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}, {"a5", 5}});
        holder->addChild(steps);
        steps->gotoAndStop(label);
        if (!dials.empty()) steps->addChild(lockOf("solvingn" + std::to_string(n) + "f", lockPrefix, dials));
        script().hints().clips().bindPanel(n);
    }
    void askHint() {
        level->hints().BghintFun();
        loop.runFor(50);
    }
    const HintRowInfo* answered() { return script().hints().button().lastRow(); }
    bool shows(const char* path) const {
        auto o = gameAt(path);
        return o && o->visible();
    }
    // The row that answered, the kind and key handed to the engine and whether the host was
    // asked to charge; row 0: none answered, kind -1: a free row that writes no kind.
    void expectAnswer(int row, int kind, int key, bool charged) {
        if (row == 0) {
            EXPECT_EQ(answered(), nullptr);
            EXPECT_TRUE(host.hintCharges.empty());
            EXPECT_FALSE(shows("BGHintpath_mc") || shows("FreeZoomHintpath_mc") || shows("InvenHintpath_mc") ||
                         shows("DownHintpath_mc") || shows("mcHintContainer"));
            return;
        }
        ASSERT_NE(answered(), nullptr);
        EXPECT_EQ(answered()->number, row);
        if (kind >= 0) {
            EXPECT_EQ(level->hints().ComeId, kind);
            EXPECT_EQ(level->hints().zoomID, key);
        }
        ASSERT_EQ(host.hintCharges.size(), charged ? 1u : 0u);
        if (charged) {
            EXPECT_EQ(host.hintCharges[0].key, key);
            EXPECT_EQ(host.hintCharges[0].kind, kind);
        }
    }
    void grant() {
        ASSERT_FALSE(host.hintCharges.empty());
        host.hintCharges.back().answer(true);
        loop.runFor(50);
    }
};

TEST_F(Level26HintRowsPlay, TheFirstOpenStepOfEachPlaceAnswersWithItsKindKeyAndCharge) {
    const HintAnswerCase cases[] = {
        {"zoom51", "zoom51", "", {}, false, 1, 4, 1214, true},
        {"zoom7", "zoom7", "", {}, false, 1, 4, 1217, true},
        {"zoom3, all ten found",
         "zoom3",
         "",
         {{"puzzle61", 1},
          {"puzzle62", 1},
          {"puzzle63", 1},
          {"puzzle64", 1},
          {"puzzle65", 1},
          {"puzzle66", 1},
          {"puzzle67", 1},
          {"puzzle68", 1},
          {"puzzle69", 1},
          {"puzzle70", 1}},
         false,
         12,
         3,
         2760,
         true},
        {"main1, fresh", "main1", "", {}, false, 1, 2, 10, true},
        {"main1, object 1 to open", "main1", "",
         kSixTools + Sets{{"puzzle10", 1},
                          {"puzzle7", 3},
                          {"puzzle11a", 1},
                          {"puzzle9", 2},
                          {"puzzle9b", 1},
                          {"puzzle9c", 1},
                          {"puzzle9d", 1}},
         false, 15, 1, 1401, true},
        {"main1, all done", "main1", "", kMain1Done, false, 22, 2, 47, true},
        {"main2, fresh", "main2", "", {}, false, 1, 2, 13, true},
        {"main3, before the story answer", "main3", "", {{"puzzle21", 1}}, false, 2, 2, 23, true},
        {"main3, after yes", "main3", "", {{"puzzle21", 1}, {"puzzle26c", 1}}, true, 3, 2, 24, true},
        {"main3, after no", "main3", "", {{"puzzle21", 1}, {"puzzle26c", 1}}, false, 9, 2, 29, true},
        {"main4, all done",
         "main4",
         "",
         {{"puzzle4b", 1},
          {"puzzle39", 1},
          {"puzzle34", 2},
          {"puzzle35a", 1},
          {"puzzle35b", 1},
          {"puzzle35c", 1},
          {"puzzle38", 4},
          {"puzzle38a", 1},
          {"puzzle36", 3},
          {"puzzle37", 3},
          {"puzzle4a", 1},
          {"puzzle40", 4},
          {"puzzle16", 3},
          {"puzzle5e", 3},
          {"puzzle5d", 3},
          {"puzzle5b", 3},
          {"puzzle5f", 1}},
         false,
         0,
         0,
         0,
         false},
        {"main5, coolant to pour", "main5", "", {{"puzzle5e", 1}, {"puzzle38a", 1}}, false, 1, 1, 1432, true},
        {"zoom2", "zoom2", "", {}, false, 0, 0, 0, false},
        {"zoom6", "zoom6", "", {}, false, 0, 0, 0, false},
        {"close-up 1 open", "main1", "a1", {}, false, 1, 3, 2701, true},
        {"close-up 1 done", "main1", "a1", {{"puzzle1", 1}}, false, 2, -1, 0, false},
        {"close-up 8", "main1", "a8", {}, false, 0, 0, 0, false},
        {"close-up 10", "main1", "a10", {}, false, 0, 0, 0, false},
        {"close-up 41, the engine: the way out", "main5", "a41", {{"puzzle38a", 1}}, false, 1, -1, 0, false},
        {"close-up 9 unseen clue", "main1", "a9", {}, false, 1, 2, 11, true},
        {"close-up 11 before the tools", "main1", "a11", {}, false, 1, 2, 1, true},
        {"close-up 11 box open", "main1", "a11", kSixTools + Sets{{"puzzle76", 1}, {"puzzle11", 1}}, false, 10, 3, 2718,
         true},
        {"close-up 12, picture unseen", "main1", "a12", {}, false, 1, 2, 10, true},
        {"close-up 12, all done", "main1", "a12", kMain1Done, false, 20, 3, 2717, true},
        {"close-up 17, all done",
         "main2",
         "a17",
         {{"puzzle17", 2}, {"puzzle13", 1}, {"HidPuzvar2", 2}, {"puzzle17a", 1}, {"puzzle18", 1}},
         false,
         7,
         2,
         19,
         true},
        {"close-up 18, lock open", "main2", "a18", {{"puzzle19", 2}}, false, 0, 0, 0, false},
        {"close-up 27, done", "main3", "a27", {{"puzzle28", 2}}, false, 0, 0, 0, false},
        {"close-up 29, step 1", "main3", "a29", kMain3ColdDone, false, 10, 3, 2736, true},
        {"close-up 29, fuse to fit", "main3", "a29", kMain3ColdDone + Sets{{"puzzle29", 1}}, false, 11, 1, 1425, true},
        {"close-up 29, steps 2 and 3", "main3", "a29", kMain3ColdDone + Sets{{"puzzle29", 3}}, false, 12, 3, 2736,
         true},
        {"close-up 29, done", "main3", "a29", kMain3ColdDone + Sets{{"puzzle29", 4}}, false, 13, -1, 0, false},
        {"close-up 31, all done", "main3", "a31", kMain1Done + kMain2Done + Sets{{"puzzle32", 3}, {"puzzle33", 3}},
         false, 27, 3, 2717, true},
        {"close-up 32, fuse first", "main3", "a32", kMain1Done + kMain2Done, false, 25, 1, 1419, true},
        {"close-up 32, wire next", "main3", "a32", kMain1Done + kMain2Done + Sets{{"puzzle32", 1}}, false, 26, 1, 1421,
         true},
        {"close-up 33, lever last", "main3", "a33", kMain1Done + kMain2Done + Sets{{"puzzle33", 2}}, false, 27, 3, 2739,
         true},
        {"close-up 38, clue card", "main4", "a38", {{"puzzle38", 2}, {"puzzle35c", 1}}, false, 4, 4, 1206, true},
        {"iner1, rings to turn", "main1", "iner1", {}, false, 1, 4, 1202, true},
        {"iner1, done", "main1", "iner1", {{"ipuzzle1", 2}}, false, 0, 0, 0, false},
        {"iner2, gear to fit", "main1", "iner2", {{"ipuzzle1", 2}}, false, 1, 1, 1408, true},
        {"iner2, done", "main1", "iner2",
         kMain1Done + Sets{{"ipuzzle2a", 1}, {"ipuzzle2b", 1}, {"ipuzzle2c", 1}, {"ipuzzle2d", 1}}, false, 0, 0, 0,
         false},
        {"iner3, done", "main1", "iner3", kMain1Done, false, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standAt(c.screen, c.panel, c.sets, c.hot);
        askHint();
        expectAnswer(c.row, c.kind, c.key, c.charged);
        if (c.row != 0) {
            EXPECT_EQ(answered()->place, c.panel[0] ? c.panel : c.screen);
        }
    }
}

// With the toolbox's rings half done (ipuzzle1 at 1) scene 1 sends the player to the clock
// (object 7) and the clock's window sends them back to the toolbox (object 1), as the game
// has it; the toolbox's window itself then points at its last step.
TEST_F(Level26HintRowsPlay, SceneOneAndTheClockWindowPointAtEachOtherWhileTheRingsAreHalfDone) {
    const Sets before = kSixTools + Sets{{"puzzle10", 1}, {"puzzle7", 3},  {"puzzle11a", 1}, {"puzzle9", 2},
                                         {"puzzle9b", 1}, {"puzzle9c", 1}, {"puzzle9d", 1},  {"ipuzzle1", 1}};
    standAt("main1", "", before);
    askHint();
    expectAnswer(16, 1, 1407, true);
    standAt("main1", "iner2", before);
    askHint();
    expectAnswer(7, 1, 1401, true);
    standAt("main1", "iner1", before);
    askHint();
    expectAnswer(2, 3, 2751, true);
}

TEST_F(Level26HintRowsPlay, ACloseUpsSceneHintClosesItAndShowsTheHotspotInItsScene) {
    standAt("main4", "a36", {{"puzzle36", 3}, {"puzzle35a", 1}, {"puzzle35b", 1}});
    askHint();
    expectAnswer(6, 2, 41, true);
    grant();
    EXPECT_FALSE(panell()->visible());
    EXPECT_EQ(label(), "main4");
    EXPECT_TRUE(shows("BGHintpath_mc"));
    EXPECT_EQ(art::currentFrame(gameAt("BGHintpath_mc")), 41);
    // From close-up 31 of scene 3 to a hotspot of scene 1: the scene changes.
    standAt("main3", "a31", {});
    askHint();
    expectAnswer(1, 2, 10, true);
    grant();
    EXPECT_FALSE(panell()->visible());
    EXPECT_EQ(label(), "main1");
}

TEST_F(Level26HintRowsPlay, TheLocksAnswerFromTheirClipsAsEachSetUpBindsThem) {
    const Sets seen9 = {{"puzzle11a", 1}};
    const Sets ready19 = kMain2Done + Sets{{"puzzle19", 1}};
    const Sets ready28 = {{"puzzle27", 1}, {"puzzle28", 1}};
    const struct {
        const char* name;
        const char* screen;
        int panel;
        Sets sets;
        const char* label;
        const char* prefix;
        std::vector<int> dials;
        int row, kind, key;
        bool charged;
    } cases[] = {
        {"9: code dialled", "main1", 9, seen9, "a1", "r", {4, 3, 2, 5}, 2, 3, 2711, true},
        {"9: code not dialled", "main1", 9, seen9, "a1", "r", {4, 3, 2, 6}, 3, 4, 1201, true},
        {"9: open, clip still on a1",
         "main1",
         9,
         seen9 + Sets{{"puzzle9", 1}},
         "a1",
         "r",
         {1, 1, 1, 1},
         0,
         0,
         0,
         false},
        {"9: past the lock", "main1", 9, seen9 + Sets{{"puzzle9", 1}}, "a2", "r", {4, 3, 2, 5}, 4, 3, 2712, true},
        {"9: all done",
         "main1",
         9,
         seen9 + Sets{{"puzzle9", 2}, {"puzzle9b", 1}, {"puzzle9c", 1}, {"puzzle9d", 1}},
         "a3",
         "",
         {},
         8,
         -1,
         0,
         false},
        {"19: code dialled", "main2", 19, ready19, "a2", "s", {4, 2, 3, 1, 5}, 6, 3, 2727, true},
        {"19: code not dialled", "main2", 19, ready19, "a2", "s", {4, 2, 3, 5, 1}, 7, 4, 1203, true},
        {"19: before the lock", "main2", 19, ready19, "a1", "", {}, 8, 3, 2800, true},
        {"28: lock shown", "main3", 28, ready28, "a2", "", {}, 3, 4, 1204, true},
        {"28: lock open, still shown", "main3", 28, ready28 + Sets{{"puzzle28", 2}}, "a2", "", {}, 0, 0, 0, false},
        {"28: past the lock", "main3", 28, ready28 + Sets{{"puzzle28", 2}}, "a3", "", {}, 4, 3, 2736, true},
        {"37: code dialled", "main4", 37, kBox37Ready, "a2", "s", {2, 4, 1, 3}, 5, 3, 2744, true},
        {"37: code not dialled", "main4", 37, kBox37Ready, "a2", "s", {2, 4, 1, 1}, 6, 4, 1205, true},
        {"37: past the lock", "main4", 37, kBox37Ready + Sets{{"puzzle37", 2}}, "a3", "", {}, 7, 3, 2744, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standAt(c.screen, "a" + std::to_string(c.panel), c.sets);
        dress(c.panel, c.label, c.prefix, c.dials);
        askHint();
        expectAnswer(c.row, c.kind, c.key, c.charged);
    }
}

TEST_F(Level26HintRowsPlay, AClipThatIsGoneReadsAsAtNoLabel) {
    standAt("main1", "a9", {{"puzzle11a", 1}});
    dress(9, "a1", "r", {4, 3, 2, 5});
    askHint();
    expectAnswer(2, 3, 2711, true);
    // The close-up left and opened again: its fresh placement has no step clip yet, and the
    // old one, kept alive here, is off the screen.
    auto old = gameAt("panell.n9.mc9");
    panell()->gotoAndStop("a1");
    panell()->gotoAndStop("a9");
    script().panels().moviefun();
    ASSERT_TRUE(old);
    // The fresh placement's own step clip taken off the screen too.
    if (auto fresh = gameAt("panell.n9.mc9")) gameAt("panell.n9")->removeChild(fresh.get());
    host.hintCharges.clear();
    askHint();
    expectAnswer(4, 3, 2712, true);  // not at "a1": the rows past the lock
    // A lock the close-up's code binds itself is read until its clip leaves the screen.
    dress(9, "a1");
    auto lock = lockOf("reels", "r", {4, 3, 2, 5});
    gameAt("panell.n9")->addChild(lock);
    script().hints().clips().bind("solvingn9f", lock);
    script().panels().moviefun();
    host.hintCharges.clear();
    askHint();
    expectAnswer(2, 3, 2711, true);
    gameAt("panell.n9")->removeChild(lock.get());
    host.hintCharges.clear();
    askHint();
    expectAnswer(3, 4, 1201, true);
}

// The sixth find lies under the cut: hotspot 76 until the cut is made, 77 after; a new visit
// starts with the cut at "a1" again, and the hint follows the fresh clip of the shipped screen.
TEST_F(Level26HintRowsPlay, TheSixthFindBeforeAndAfterTheCutAndOnTheNextVisit) {
    const Sets fiveFound = {{"puzzle61", 1}, {"puzzle62", 1}, {"puzzle63", 1},
                            {"puzzle64", 1}, {"puzzle65", 1}, {"scountf1", 1}};
    auto visit = [this] {
        level->gameMc->gotoAndStop("main2");
        level->gameMc->gotoAndStop("zoom3");
        loop.runFor(50);
        return level->gameMc->find("zm3.cutting");
    };
    standAt("main2", "", fiveFound);
    auto first = visit();
    ASSERT_TRUE(first);
    askHint();
    expectAnswer(6, 2, 76, true);
    // The knife at work (out of sight until the pouch is open): the find the cut opens.
    art::clip(first)->gotoAndPlay("a1");
    loop.runFor(50);
    ASSERT_EQ(art::clip(first)->currentLabel(), "a1");
    host.hintCharges.clear();
    askHint();
    expectAnswer(7, 2, 77, true);
    art::clip(first)->gotoAndStop("a2");
    host.hintCharges.clear();
    askHint();
    expectAnswer(7, 2, 77, true);
    auto second = visit();
    ASSERT_NE(second, first);
    host.hintCharges.clear();
    askHint();
    expectAnswer(6, 2, 76, true);
}

// The texts a box shows: its visible text fields that hold any.
std::vector<std::string> textsShown(const DisplayObject& o) {
    std::vector<std::string> out;
    if (!o.visible()) return out;
    if (const auto* field = dynamic_cast<const TextField*>(&o); field && !field->text().empty())
        out.push_back(field->text());
    for (const auto& child : o.children())
        for (std::string& t : textsShown(*child)) out.push_back(std::move(t));
    return out;
}

// The frog pond's paid hint is its own page of the box: it says when to jump from each stone.
TEST_F(Level26HintRowsPlay, ThePondsPaidHintShowsHowToTimeEachJump) {
    standAt("zoom7", "", {});
    askHint();
    expectAnswer(1, 4, 1217, true);
    grant();
    ASSERT_TRUE(shows("mcHintContainer"));
    EXPECT_EQ(art::currentFrame(gameAt("mcHintContainer")), 17);
    const std::vector<std::string> texts = textsShown(*gameAt("mcHintContainer"));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("stone 1, in the middle band"), std::string::npos) << texts[0];
}

// The box has one text field for all its pages: a page with words of its own elsewhere (a
// clue card's line, the pond's jumps) shows only those, not the last hint's text beside them.
TEST_F(Level26HintRowsPlay, APageWithoutTheBoxsOwnTextShowsNoEarlierHintsText) {
    struct Case {
        const char* screen;
        const char* panel;
        int key, page;
        const char* says;
    };
    for (const Case& c : {Case{"main1", "iner1", 1202, 2, "rings' faces are on the solution card"},
                          Case{"zoom7", "", 1217, 17, "stone 1, in the middle band"}}) {
        SCOPED_TRACE(c.page);
        addText("L26_paid_hint_2", "Bring each piece home");
        host.paidHard = Value::array();
        standAt("zoom52", "", {});
        askHint();
        expectAnswer(1, 4, 1216, true);
        grant();
        ASSERT_EQ(art::currentFrame(gameAt("mcHintContainer")), 16);
        ASSERT_FALSE(textsShown(*gameAt("mcHintContainer")).empty());
        level->hints().hideHint();
        standAt(c.screen, c.panel, {});
        askHint();
        expectAnswer(1, 4, c.key, true);
        grant();
        ASSERT_EQ(art::currentFrame(gameAt("mcHintContainer")), c.page);
        const std::vector<std::string> texts = textsShown(*gameAt("mcHintContainer"));
        ASSERT_EQ(texts.size(), 1u) << texts.front();
        EXPECT_NE(texts[0].find(c.says), std::string::npos) << texts[0];
        level->hints().hideHint();
    }
}

TEST_F(Level26HintRowsPlay, TheHelpTextBoughtOnOnePuzzleScreenIsFreeOnTheOther) {
    for (const auto& [first, then] : {std::pair{"zoom52", "zoom53"}, std::pair{"zoom53", "zoom52"}}) {
        SCOPED_TRACE(first);
        host.paidHard = Value::array();
        standAt(first, "", {});
        askHint();
        expectAnswer(1, 4, 1216, true);
        grant();
        EXPECT_TRUE(shows("mcHintContainer"));
        standAt(then, "", {});
        askHint();
        expectAnswer(1, 4, 1216, false);
        EXPECT_TRUE(shows("mcHintContainer"));
        EXPECT_EQ(art::currentFrame(gameAt("mcHintContainer")), 16);
    }
}

// Close-up 11 with the six tools found: the pointer at the bag while the drawer is out of
// view, free; with the drawer slid in, the hand from the first slot window, charged under the
// drawer hint's own key whatever object an earlier hint named.
TEST_F(Level26HintRowsPlay, TheToolBoxWithSixToolsShowsThePointerThenTheDrawerHint) {
    standAt("main1", "iner2", {{"ipuzzle1", 2}});
    askHint();
    expectAnswer(1, 1, 1408, true);  // an earlier hint names object 8
    standAt("main1", "a11", kSixTools);
    askHint();
    expectAnswer(8, -1, 0, false);
    EXPECT_TRUE(shows("handmc"));
    // The pointer stands on the bag's button.
    const Rect hand = gameAt("handmc")->getBounds(nullptr);
    const Rect bag = level->panels().mcGamePlayUI->find("bag")->getBounds(nullptr);
    const double x = hand.x + hand.width / 2, y = hand.y + hand.height / 2;
    EXPECT_TRUE(x >= bag.x && x < bag.x + bag.width && y >= bag.y && y < bag.y + bag.height);
    // and leaves it to the finger: a press there reaches the bag.
    DisplayObject* under = stage.objectUnderPoint(x, y);
    ASSERT_TRUE(under);
    EXPECT_TRUE(level->panels().mcGamePlayUI->find("bag")->contains(under));
    art::at(level->gameMc, "hiddenbox")->setX(810);
    askHint();
    expectAnswer(9, 1, 1400, true);
    EXPECT_EQ(level->hints().invDisNo, 8);  // the object of the earlier hint, untouched
    EXPECT_EQ(level->hints().dragId, 50);
}

// The toolbox's text hint is its clue: closing the text the first time lays the solution card
// over the rings and keeps that it was seen; a second hint there shows only the text.
TEST_F(Level26HintRowsPlay, TheToolboxsTextHintLeavesItsClueCardOnce) {
    standAt("main1", "iner1", {});
    ASSERT_TRUE(gameAt("panell.mc.slide2"));
    EXPECT_FALSE(shows("panell.mc.slide2"));
    askHint();
    expectAnswer(1, 4, 1202, true);
    grant();
    ASSERT_TRUE(shows("mcHintContainer"));
    EXPECT_EQ(art::currentFrame(gameAt("mcHintContainer")), 2);
    level->hints().hideHint();
    EXPECT_TRUE(shows("panell.mc.slide2"));
    EXPECT_EQ(level->var("slide2"), 1);
    art::visible(gameAt("panell.mc.slide2"), false);
    host.hintCharges.clear();
    askHint();
    grant();
    level->hints().hideHint();
    EXPECT_FALSE(shows("panell.mc.slide2"));
}

}  // namespace
}  // namespace qm::shell_test
