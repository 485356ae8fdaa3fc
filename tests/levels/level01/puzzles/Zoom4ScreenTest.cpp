// The hidden-object screen "zoom4" of level 1 on its shipped art, played by taps on the
// stage in virtual time: finds flying to their icons, the covered find's two taps, five
// misses and the penalty with input locked, the reward and its collection back to "main3",
// the skip, and what a new entry shows of a round left unfinished.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "level_kit/hog/FindFlight.h"
#include "level_runtime/PlayClock.h"
#include "levels/level01/Level1Script.h"
#include "tests/levels/level01/Level1Fixture.h"

namespace qm::shell_test {
namespace {

class Zoom4Screen : public Level1Fixture {
protected:
    void SetUp() override {
        Level1Fixture::SetUp();
        attach1();
        loop.runFor(200);
        level->setVar("puzzle27", 1);
    }

    qm::Zoom4Screen& screen() {
        auto* script = dynamic_cast<Level1Script*>(&level->script());
        EXPECT_TRUE(script && script->zoom4());
        return *script->zoom4();
    }
    void enter() {
        level->gameMc->gotoAndStop("zoom4");
        loop.runFor(kFrameMs * 2);
    }
    std::shared_ptr<DisplayObject> at(const std::string& path) const { return level->gameMc->find("zm3." + path); }
    // A tap (down and up) at the centre of the object, as the player's finger gives it: a
    // locked level takes none.
    void tap(const std::string& path, bool nearCorner = false) {
        auto target = at(path);
        ASSERT_TRUE(target) << path;
        const Rect r = target->getBounds();
        const double x = nearCorner ? r.x + 20 : r.x + r.width / 2, y = nearCorner ? r.y + 20 : r.y + r.height / 2;
        stage.pointerDown(x, y);
        stage.pointerUp(x, y);
    }
    // A tap on the picture where no object lies.
    void missTap() { tap("touch", true); }
    std::string misses() const { return art::textOf(at("txt")); }
    bool locked() const { return !level->gameMc->mouseChildren(); }
    int played(const std::string& name) const {
        return static_cast<int>(std::count_if(sound.history().begin(), sound.history().end(),
                                              [&](const SoundPlay& p) { return p.name == name; }));
    }
    // Finds k: a tap, then its half-second flight.
    void find(int k) {
        tap("q" + std::to_string(k));
        loop.runFor(qm::kFindFlightMs + 2 * kFrameMs);
    }
    void openCover() {
        tap("q2");
        loop.runFor(kFrameMs * 10);
    }
    void findCovered() {
        tap("q2.obj1");
        loop.runFor(qm::kFindFlightMs + 2 * kFrameMs);
    }
    void leave() {
        press(at("downbtn"));
        loop.runFor(kFrameMs * 2);
    }
};

TEST_F(Zoom4Screen, EntryHidesTheHudAndShowsTheRoundAsSaved) {
    level->setVar("puzzle63", 1);
    enter();
    EXPECT_EQ(level->navigation().currentlabel, "zoom4");
    EXPECT_EQ(level->stateRecord().get("labelname").asText(), "zoom4");
    EXPECT_EQ(level->navigation().backFrame, "main3");
    EXPECT_FALSE(level->panels().mcGamePlayUI->visible());
    EXPECT_FALSE(level->panels().mcContent->visible());
    EXPECT_EQ(level->progress().videoID1, 6);
    EXPECT_EQ(misses(), "5");
    EXPECT_FALSE(at("hidenpanel")->visible());
    EXPECT_FALSE(at("tt")->visible());
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const bool found = k == 3;
        EXPECT_EQ(at("i" + std::to_string(k))->alpha(), found ? 1 : 0);
        EXPECT_EQ(at("q" + std::to_string(k))->alpha(), found ? 0 : 1);
    }
}

TEST_F(Zoom4Screen, AFindFliesToItsIconAndATapOnItsPlaceAfterwardsIsNoMiss) {
    enter();
    tap("q1");
    EXPECT_TRUE(locked());
    EXPECT_EQ(played("swoosh_1"), 1);
    EXPECT_EQ(level->var("puzzle61"), 0) << "counted only when it lands";
    loop.runFor(qm::kFindFlightMs + 2 * kFrameMs);
    EXPECT_EQ(level->var("puzzle61"), 1);
    EXPECT_EQ(level->stateRecord().get("puzzle61").asInt(), 1);
    EXPECT_EQ(at("i1")->alpha(), 1);
    EXPECT_EQ(at("q1")->alpha(), 0);
    EXPECT_DOUBLE_EQ(at("q1")->x(), 97.7);
    EXPECT_DOUBLE_EQ(at("q1")->y(), -983.2);
    EXPECT_FALSE(locked());

    // On a new entry the found object is back in its place, transparent, and still takes the tap.
    leave();
    enter();
    tap("q1");
    loop.runFor(qm::kFindFlightMs);
    EXPECT_EQ(misses(), "5");
    EXPECT_EQ(played("swoosh_1"), 1);
    EXPECT_FALSE(locked());
}

// A flight cut short never counts its find, so the object is never lost: the screen left in
// the middle of it (its timeline moved on) gives input back, and on the next entry the object
// waits in its place again and is found by a tap as any other; a flight stopped where it
// stands leaves the object there to be tapped again.
TEST_F(Zoom4Screen, AFindWhoseFlightIsCutShortIsOfferedAgain) {
    enter();
    tap("q1");
    ASSERT_TRUE(locked());
    loop.runFor(qm::kFindFlightMs / 2);
    level->gameMc->gotoAndStop("main3");
    loop.runFor(qm::kFindFlightMs + 2 * kFrameMs);
    EXPECT_FALSE(locked());
    EXPECT_EQ(level->var("puzzle61"), 0);
    enter();
    EXPECT_EQ(at("q1")->alpha(), 1);
    EXPECT_EQ(at("i1")->alpha(), 0);
    find(1);
    EXPECT_EQ(level->var("puzzle61"), 1);
    EXPECT_EQ(at("i1")->alpha(), 1);

    tap("q3");
    loop.runFor(qm::kFindFlightMs / 2);
    level->stopTweens(at("q3"));
    loop.runFor(2 * kFrameMs);
    EXPECT_FALSE(locked());
    EXPECT_EQ(level->var("puzzle63"), 0);
    find(3);
    EXPECT_EQ(level->var("puzzle63"), 1);
    EXPECT_FALSE(locked());
}

// The cover's opening and the reward's animation hold input while they play, however they
// end: the cover stopped half open, the reward's animation gone with the screen.
TEST_F(Zoom4Screen, TheCoverAndTheRewardGiveInputBackHoweverTheyEnd) {
    enter();
    tap("q2");
    ASSERT_TRUE(locked());
    art::stop(at("q2"));
    loop.runFor(2 * kFrameMs);
    EXPECT_FALSE(locked());

    for (int k = 1; k <= 6; ++k)
        level->setVar(hogFinds()[static_cast<std::size_t>(k - 1)].variable,
                      hogFinds()[static_cast<std::size_t>(k - 1)].foundValue);
    level->setVar("puzzle60", 1);
    level->setVar("HidPuzvar", 1);
    leave();
    enter();
    ASSERT_TRUE(at("hidenpanel")->visible());
    tap("hidenpanel.collect");
    ASSERT_TRUE(locked());
    art::at(at("hidenpanel"), "obj")->removeFromParent();
    loop.runFor(2 * kFrameMs);
    EXPECT_FALSE(locked());
}

TEST_F(Zoom4Screen, FiveMissesLockInputThroughThePenaltyAndTheCounterComesBackAtFive) {
    enter();
    for (int k = 1; k <= 4; ++k) missTap();
    EXPECT_EQ(misses(), "1");
    EXPECT_FALSE(locked());
    missTap();
    EXPECT_EQ(misses(), "0");
    EXPECT_TRUE(locked());
    loop.runFor(qm::Zoom4Screen::kPenaltyDelayMs - 10);
    EXPECT_FALSE(at("tt")->visible());
    loop.runFor(20);
    EXPECT_TRUE(at("tt")->visible());
    EXPECT_TRUE(at("tt")->asClip()->isPlaying());
    // Taps during the penalty reach nothing.
    missTap();
    tap("q4");
    EXPECT_TRUE(locked());
    loop.runUntil([&] { return !locked(); }, 10000);
    EXPECT_FALSE(at("tt")->visible());
    EXPECT_EQ(at("tt")->asClip()->currentFrame(), 1);
    EXPECT_EQ(misses(), "5");
    EXPECT_EQ(level->var("puzzle64"), 0);
    missTap();
    EXPECT_EQ(misses(), "4");
}

TEST_F(Zoom4Screen, TheCoveredFindNeedsTwoTapsAndItsOpenedCoverIsKeptAcrossAnEntry) {
    enter();
    tap("q2");
    EXPECT_TRUE(locked());
    EXPECT_EQ(played("sound59_1"), 1);
    loop.runFor(kFrameMs * 10);
    EXPECT_FALSE(locked());
    EXPECT_EQ(level->var("puzzle62"), 1);
    EXPECT_EQ(at("q2")->asClip()->currentLabel(), "a2");
    EXPECT_EQ(at("i2")->alpha(), 0) << "opening the cover does not find the object";

    leave();
    EXPECT_EQ(level->gameMc->currentLabel(), "main3");
    EXPECT_TRUE(level->panels().mcGamePlayUI->visible());
    enter();
    EXPECT_EQ(at("q2")->asClip()->currentLabel(), "a2");
    ASSERT_TRUE(at("q2.obj1"));
    EXPECT_EQ(at("q2.obj1")->alpha(), 1);
    tap("q2");  // the cover itself takes no first tap any more
    EXPECT_EQ(played("sound59_1"), 1);
    findCovered();
    EXPECT_EQ(level->var("puzzle62"), 2);
    EXPECT_EQ(at("i2")->alpha(), 1);
    EXPECT_EQ(at("q2.obj1")->alpha(), 0);
    // Left and entered again, the found object's cover is transparent too.
    leave();
    enter();
    EXPECT_EQ(at("q2")->alpha(), 0);
    EXPECT_EQ(at("i2")->alpha(), 1);
}

TEST_F(Zoom4Screen, TheSixthFindShowsTheRewardAndCollectingItReturnsToScene3ForGood) {
    enter();
    for (int k : {1, 3, 4, 5, 6}) find(k);
    EXPECT_FALSE(at("hidenpanel")->visible());
    openCover();
    findCovered();
    EXPECT_EQ(level->var("puzzle60"), 1);
    EXPECT_EQ(level->var("HidPuzvar"), 1);
    ASSERT_TRUE(at("hidenpanel")->visible());
    EXPECT_FALSE(at("hidenpanel.obj1")->visible());
    EXPECT_FALSE(locked());

    tap("hidenpanel.collect");
    EXPECT_EQ(level->var("HidPuzvar"), 2);
    EXPECT_TRUE(locked());
    EXPECT_TRUE(level->panels().mcGamePlayUI->visible());
    EXPECT_FALSE(at("hidenpanel.collect")->visible());
    EXPECT_EQ(played("tap_1"), 1);
    EXPECT_EQ(level->gameMc->currentLabel(), "zoom4") << "the reward animation plays first";
    loop.runUntil([&] { return level->gameMc->currentLabel() != "zoom4"; }, 10000);
    EXPECT_EQ(level->gameMc->currentLabel(), "main3");
    EXPECT_FALSE(locked());
}

TEST_F(Zoom4Screen, AResumeShowsTheWaitingRewardAgainOrGoesOnToScene3OnceCollected) {
    for (const char* v : {"puzzle61", "puzzle63", "puzzle64", "puzzle65", "puzzle66", "puzzle60", "HidPuzvar"})
        level->setVar(v, 1);
    level->setVar("puzzle62", 2);
    enter();
    EXPECT_TRUE(at("hidenpanel")->visible());
    EXPECT_EQ(level->gameMc->currentLabel(), "zoom4");

    leave();
    level->setVar("HidPuzvar", 2);
    level->gameMc->gotoAndStop("zoom4");
    loop.runFor(kFrameMs * 3);
    EXPECT_EQ(level->gameMc->currentLabel(), "main3");
}

TEST_F(Zoom4Screen, ASkipShowsTheRewardAtOnceButLeavingBeforeCollectingBringsTheUnfoundObjectsBack) {
    level->presetProcount(67);
    level->setVar("puzzle65", 1);
    enter();
    tap("skipbtn");
    EXPECT_FALSE(at("hidenpanel")->visible()) << "nothing before the host grants the skip";
    // The host's spend panel grants it.
    Level1Script::of(*level).puzzles()->frame().funskip1Puzzle(true);
    EXPECT_EQ(level->var("HidPuzvar"), 1);
    EXPECT_EQ(level->progress().procount, 68);
    EXPECT_FALSE(locked());
    EXPECT_TRUE(at("hidenpanel")->visible());
    EXPECT_EQ(level->var("puzzle60"), 0);

    leave();
    enter();
    EXPECT_FALSE(at("hidenpanel")->visible());
    EXPECT_EQ(at("q1")->alpha(), 1);
    EXPECT_EQ(at("q5")->alpha(), 0);
    // Finding the rest brings the reward back.
    for (int k : {1, 3, 4, 6}) find(k);
    openCover();
    findCovered();
    EXPECT_TRUE(at("hidenpanel")->visible());
}

// The host's skip panel leaves the screen playable under it, its down button too: a skip the
// player confirms after leaving the search is not lost. The round counts as done and its
// reward waits at the next entry, with a board that says so.
TEST_F(Zoom4Screen, ASkipGrantedAfterTheSearchWasLeftLeavesItsRewardWaitingThere) {
    level->presetProcount(67);
    level->setVar("puzzle63", 1);
    enter();
    tap("skipbtn");
    leave();
    ASSERT_EQ(level->gameMc->currentLabel(), "main3");
    Level1Script::of(*level).puzzles()->frame().funskip1Puzzle(true);
    EXPECT_EQ(level->var("HidPuzvar"), 1);
    EXPECT_EQ(level->var("puzzle60"), 1);
    EXPECT_EQ(level->progress().procount, 68);
    EXPECT_FALSE(locked());
    EXPECT_EQ(level->gameMc->currentLabel(), "main3");

    enter();
    ASSERT_TRUE(at("hidenpanel")->visible());
    const std::string board = art::textOf(at("board"));
    EXPECT_NE(board.find("found: a pair of glasses"), std::string::npos) << board;
    EXPECT_NE(board.find("skipped: a thimble"), std::string::npos) << board;
    EXPECT_EQ(board.find("still to find"), std::string::npos) << board;
    EXPECT_EQ(board.find("to find:"), std::string::npos) << board;
    tap("hidenpanel.collect");
    loop.runUntil([&] { return level->gameMc->currentLabel() != "zoom4"; }, 10000);
    EXPECT_EQ(level->gameMc->currentLabel(), "main3");
    EXPECT_EQ(level->var("HidPuzvar"), 2);
}

// The search played out and its reward collected under the host's panel: a skip confirmed
// afterwards has nothing left to do and never takes the collected reward back, whether the
// reward's animation still plays or the player is back in scene 3.
TEST_F(Zoom4Screen, ASkipConfirmedAfterTheRewardWasCollectedChangesNothing) {
    for (bool animationOver : {false, true}) {
        SCOPED_TRACE(animationOver ? "back in scene 3" : "the reward's animation plays");
        level->setVar("HidPuzvar", 0);
        level->setVar("puzzle60", 0);
        for (const HogFind& f : hogFinds()) level->setVar(f.variable, f.foundValue);
        enter();
        tap("skipbtn");
        level->setVar("puzzle60", 1);
        level->setVar("HidPuzvar", 1);
        Level1Script::of(*level).zoom4()->showReward();
        tap("hidenpanel.collect");
        ASSERT_EQ(level->var("HidPuzvar"), 2);
        if (animationOver) loop.runUntil([&] { return level->gameMc->currentLabel() != "zoom4"; }, 10000);
        const int points = level->progress().procount;
        Level1Script::of(*level).puzzles()->frame().funskip1Puzzle(true);
        EXPECT_EQ(level->var("HidPuzvar"), 2);
        EXPECT_EQ(level->progress().procount, points);
        loop.runUntil([&] { return level->gameMc->currentLabel() != "zoom4"; }, 10000);
        EXPECT_EQ(level->gameMc->currentLabel(), "main3");
        EXPECT_FALSE(locked());
    }
}

// The board follows the search: while a granted skip's reward waits it lists nothing to find;
// once the player has left before collecting, the search is back and so are its lines.
TEST_F(Zoom4Screen, TheBoardSaysTheSearchIsSkippedWhileItsRewardWaits) {
    level->setVar("puzzle61", 1);
    enter();
    tap("skipbtn");
    Level1Script::of(*level).puzzles()->frame().funskip1Puzzle(true);
    ASSERT_TRUE(at("hidenpanel")->visible());
    std::string board = art::textOf(at("board"));
    EXPECT_NE(board.find("found: a thimble"), std::string::npos) << board;
    EXPECT_NE(board.find("skipped: a teacup"), std::string::npos) << board;
    EXPECT_NE(board.find("The search is skipped"), std::string::npos) << board;
    EXPECT_EQ(board.find("still to find"), std::string::npos) << board;

    leave();
    enter();
    board = art::textOf(at("board"));
    EXPECT_NE(board.find("to find: a teacup"), std::string::npos) << board;
    EXPECT_NE(board.find("5 of 6 still to find"), std::string::npos) << board;
    EXPECT_EQ(board.find("skipped"), std::string::npos) << board;
}

// A found object stays in its place, transparent, taking the tap there, but it offers itself
// no more (no hand cursor, nothing listening), whether it was found now or before this entry.
TEST_F(Zoom4Screen, AFoundObjectNoLongerOffersItselfToATap) {
    auto offered = [&](const std::string& path) {
        auto o = at(path);
        return o && (o->buttonMode() || o->hasEventListener(EventType::PointerDown) ||
                     o->hasEventListener(EventType::Click));
    };
    enter();
    ASSERT_TRUE(offered("q1"));
    find(1);
    openCover();
    findCovered();
    EXPECT_FALSE(offered("q1"));
    EXPECT_FALSE(offered("q2.obj1"));
    EXPECT_TRUE(offered("q3"));

    leave();
    enter();
    EXPECT_FALSE(offered("q1"));
    EXPECT_FALSE(offered("q2.obj1"));
    EXPECT_TRUE(offered("q3"));
    const int swooshes = played("swoosh_1");
    tap("q1");
    tap("q2");
    loop.runFor(qm::kFindFlightMs);
    EXPECT_EQ(misses(), "5");
    EXPECT_EQ(played("swoosh_1"), swooshes);
    EXPECT_FALSE(locked());
}

TEST_F(Zoom4Screen, ASkipThatIsNotGrantedChangesNothing) {
    enter();
    tap("skipbtn");
    Level1Script::of(*level).puzzles()->frame().funskip1Puzzle(false);
    EXPECT_EQ(level->var("HidPuzvar"), 0);
    EXPECT_FALSE(at("hidenpanel")->visible());
    EXPECT_FALSE(locked());
}

// A level left on the hidden-object screen comes back to it, with what was found.
class Zoom4Resume : public Level1Fixture {};

TEST_F(Zoom4Resume, ALevelLeftOnTheScreenResumesThere) {
    Value record = savedRecord(host.fields.Hardmode, host.fields.Mediummode, "zoom4");
    for (const char* done : {"puzzle40", "panel6", "puzzle41", "panel1"}) record.set(done, Value(3));
    record.set("puzzle27", Value(1));
    record.set("puzzle64", Value(1));
    record.set("puzzle62", Value(1));
    host.games[1] = record;
    attach1();
    loop.runFor(200);
    ASSERT_EQ(level->gameMc->currentLabel(), "zoom4");
    auto zm3 = level->gameMc->find("zm3");
    ASSERT_TRUE(zm3);
    EXPECT_EQ(zm3->find("q4")->alpha(), 0);
    EXPECT_FALSE(zm3->find("q4")->buttonMode()) << "a found object is no button";
    EXPECT_FALSE(zm3->find("q4")->hasEventListener(EventType::PointerDown));
    EXPECT_TRUE(zm3->find("q3")->buttonMode());
    EXPECT_EQ(zm3->find("i4")->alpha(), 1);
    EXPECT_EQ(zm3->find("q2")->asClip()->currentLabel(), "a2");
    EXPECT_EQ(art::textOf(zm3->find("txt")), "5");
}

// The shelves searched from their board alone: each "to find" line names what to tap, by the
// caption the object carries; the sewing box first where the board says so.
TEST_F(Zoom4Screen, TheSixFindsAreFoundFromTheBoard) {
    enter();
    std::function<std::shared_ptr<DisplayObject>(const std::shared_ptr<DisplayObject>&, const std::string&)> captioned =
        [&](const std::shared_ptr<DisplayObject>& o, const std::string& caption) -> std::shared_ptr<DisplayObject> {
        if (!o) return nullptr;
        if (o->caption() == caption && o->alpha() > 0) return o;
        for (const auto& child : o->children())
            if (auto found = captioned(child, caption)) return found;
        return nullptr;
    };
    auto tapCaption = [&](const std::string& caption) {
        auto target = captioned(level->gameMc->find("zm3"), caption);
        ASSERT_TRUE(target) << caption;
        const Rect r = target->getBounds();
        stage.pointerDown(r.x + r.width / 2, r.y + r.height / 2);
        stage.pointerUp(r.x + r.width / 2, r.y + r.height / 2);
    };
    for (int step = 0; step < 12; ++step) {
        const std::string board = art::textOf(at("board"));
        if (board.find("0 of 6 still to find") != std::string::npos) break;
        const std::size_t line = board.find("to find: ");
        ASSERT_NE(line, std::string::npos) << board;
        std::string what = board.substr(line + 9, board.find('\n', line) - line - 9);
        if (const std::size_t note = what.find(" (in the sewing box: open it first)"); note != std::string::npos) {
            tapCaption("The sewing box, closed: tap to open it");
            loop.runFor(kFrameMs * 10);
            continue;
        }
        if (const std::size_t note = what.find(" ("); note != std::string::npos) what.resize(note);
        tapCaption("Hidden here: " + what);
        loop.runFor(qm::kFindFlightMs + 2 * kFrameMs);
    }
    EXPECT_NE(art::textOf(at("board")).find("0 of 6 still to find"), std::string::npos) << art::textOf(at("board"));
    EXPECT_EQ(level->var("puzzle60"), 1);
    EXPECT_EQ(misses(), "5");
}

}  // namespace
}  // namespace qm::shell_test
