// What level 1 tells a player who plays it from look alone, where it used to mislead: a lock
// says how long it holds, a close-up opened again shows its state at once, a message or a
// caption says only what is true, a wrong key of the secret drawer is said to be lost while
// the right one still opens the fireplace, and the level page and the reward rows promise
// nothing the game does not give.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/GameSession.h"
#include "tests/app/Level1Session.h"
#include "tests/support/Examples.h"
#include "tests/support/TempFolder.h"

using namespace qm;

namespace {

class Level1PlayerWords : public ::testing::Test {
protected:
    void SetUp() override { session = std::make_unique<driver::GameSession>(test::level1Options(data.path())); }

    // Runs the lines and returns what the script printed for them.
    std::string run(const std::string& lines) {
        std::istringstream in(lines);
        std::ostringstream out, err;
        EXPECT_EQ(session->driver().runScript(in, out, err), 0) << lines << err.str();
        return out.str();
    }
    // The hot walk on from where it stood up to the next line that is stop (not run).
    void walkTo(const std::string& stop) {
        std::string script, line;
        while (std::getline(walk, line) && line != stop) script += line + "\n";
        ASSERT_FALSE(walk.eof()) << stop << " is not in the rest of the walk";
        run(script);
    }
    std::string restOfWalk() {
        std::string script, line;
        while (std::getline(walk, line)) script += line + "\n";
        return script;
    }
    std::string look() { return session->driver().screen(); }
    // The path look lists a control under, found by the start of its caption.
    std::string pathOf(const std::string& caption) {
        std::istringstream screen(look());
        std::string line;
        while (std::getline(screen, line))
            if (auto at = line.find(" \"" + caption); line.rfind("  ", 0) == 0 && at != std::string::npos)
                return line.substr(2, at - 2);
        ADD_FAILURE() << "nothing listed reads \"" << caption << "...\":\n" << look();
        return "-";
    }

    test::TempFolder data;
    std::unique_ptr<driver::GameSession> session;
    std::ifstream walk{qm::test::kExamples / "level1-hot.qms"};
};

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Every lock a walk meets, as run prints it when it starts and look while it holds, says for
// how long: "wait: <reason>, <time> s".
class Level1LockLines : public ::testing::TestWithParam<const char*> {};

TEST_P(Level1LockLines, EveryLockOfTheWalkSaysHowLongItHolds) {
    test::TempFolder data;
    driver::GameSession session(test::level1Options(data.path()));
    std::ifstream walk(qm::test::kExamples / (std::string(GetParam()) + ".qms"));
    ASSERT_TRUE(walk) << GetParam();
    int locks = 0;
    std::string line;
    for (int number = 1; std::getline(walk, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line + "\nlook\n");
        std::ostringstream out, err;
        ASSERT_EQ(session.driver().runScript(in, out, err), 0) << GetParam() << " line " << number << ": " << err.str();
        std::istringstream told(out.str());
        for (std::string printed; std::getline(told, printed);) {
            if (printed.rfind("wait: ", 0) != 0) continue;
            ++locks;
            EXPECT_TRUE(printed.size() > 2 && printed.ends_with(" s") && has(printed, ", "))
                << GetParam() << " line " << number << " (" << line << "): " << printed;
        }
    }
    EXPECT_GT(locks, 50) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(BothWalks, Level1LockLines, ::testing::Values("level1-hot", "level1-cold"),
                         [](const auto& info) { return std::string(info.param).substr(7); });

// The tin box, opened again after the wire was cut and its lid prised, shows the hollow at
// once, not the wire for a frame.
TEST_F(Level1PlayerWords, TheTinBoxOpenedAgainShowsItsStateAtOnce) {
    walkTo("expect mcContainer.i9 frame 8");  // objects 7 and 3 are in
    run("tap panell.closeBtn\nwait 600\n");
    const std::string told = run("tap " + pathOf("The tin box in the bag") + "\n");
    EXPECT_TRUE(has(told, "\"The tin box, a hollow the shape of a nest\"")) << told;
    EXPECT_FALSE(has(told, "tied with wire")) << told;
    EXPECT_FALSE(has(told, "The wire round the tin box")) << told;
}

// The cage: the thawed cage still says something is missing (the bird wants its flower); the
// old map opened again shows its state at once, and the cage that takes the flower from the
// bag does not say something is missing.
TEST_F(Level1PlayerWords, TheOldMapAndTheCageOpenedAgainSayWhatIsTrue) {
    walkTo("tap hot");
    const std::string thawed = run("tap hot\nwait 1500\n");
    EXPECT_TRUE(has(thawed, "message: \"Something is missing here.\"")) << thawed;
    EXPECT_TRUE(has(thawed, "the potted flower")) << thawed;
    walkTo("# Through iner8 once more to close-up 16: object 44 frees the flower and object 27 comes out.");
    run("expect mcContainer.i2 frame 24\n");
    const std::string map = run("tap mcContainer.i2\n");
    EXPECT_FALSE(has(map, "sealed with wire")) << map;
    EXPECT_TRUE(has(map, "\"The old map, open: it shows the frozen cage\"")) << map;
    run("wait 600\ntap clickdd\n");
    const std::string after = run("wait 2500\n");
    EXPECT_TRUE(has(after, "+ mcContainer.i1: 27 \"Rope\"")) << after;
    EXPECT_FALSE(has(after, "Something is missing here.")) << after;
}

// A wrong key is lost in the keyhole, as the drawer's rule has it: the lock and the message say
// so, and key 5 still opens the fireplace, so the level is won.
TEST_F(Level1PlayerWords, AWrongKeyIsSaidToMeltAndKeyFiveStillWinsTheLevel) {
    walkTo("drag hiddenbox.i5 n27.mc27");
    const std::string tried = run("drag hiddenbox.i1 n27.mc27\n");
    EXPECT_TRUE(has(tried, "wait: the key is tried in the keyhole, ")) << tried;
    const std::string lost = run("wait 3000\n");
    EXPECT_TRUE(has(lost, "message: \"That is not the right key: it melted in the keyhole.\"")) << lost;
    EXPECT_FALSE(has(look(), "\n  hiddenbox.i1 ")) << look();
    EXPECT_TRUE(has(look(), "\n  hiddenbox.i5 ")) << look();
    const std::string end = run("drag hiddenbox.i5 n27.mc27\n" + restOfWalk());
    EXPECT_TRUE(has(look(), "\"Level 1: completed")) << look();
    // The fireplace says its back is open once key 5 turned.
    EXPECT_TRUE(has(end, "Keyhole 5 of the fireplace, unlocked: the back of the fireplace is open")) << end;
}

// The paid hint at the open drawer draws the way from key 5, and once the hand has gone it
// lights nothing: the bar's first slot holds something else.
TEST_F(Level1PlayerWords, TheHintAtTheDrawerShowsTheWayFromTheKeyToTheFireplace) {
    walkTo("drag hiddenbox.i5 n27.mc27");
    const std::string paid = run("tap [MfGamePlayUI5].hint_btn\ntap mcHintPuzzle.btnConfirm\n");
    EXPECT_TRUE(has(paid, "hint:\n  a path from hiddenbox.i5 to ")) << paid;
    const std::string later = run("wait 1500\n");
    EXPECT_FALSE(has(later, "a glow on slot")) << later;
    EXPECT_FALSE(has(look(), "a glow on slot")) << look();
}

// Each object whose caption in the bag says a press looks closer opens its close-up on a tap.
TEST_F(Level1PlayerWords, AnObjectThatSaysPressItOpensItsCloseUp) {
    walkTo("# iner1 of object 4: a tap opens it, object 5 goes in, object 15 comes out.");
    std::vector<std::string> slots;
    std::istringstream screen(look());
    for (std::string line; std::getline(screen, line);)
        if (auto at = line.find(" in the bag: press it to look closer");
            at != std::string::npos && line.rfind("  ", 0) == 0)
            slots.push_back(line.substr(2, line.find(" \"") - 2));
    ASSERT_GE(slots.size(), 2u) << look();
    for (const std::string& slot : slots) {
        run("tap " + slot + "\nwait 600\n");
        EXPECT_TRUE(has(test::levelScreen(session->stage()), "/iner")) << slot << ":\n" << look();
        if (has(look(), "\n  panell.closeBtn ")) run("tap panell.closeBtn\nwait 600\n");
    }
}

// The nest is dragged into the tin box first; back in the bag it says a press opens it, and a
// press does.
TEST_F(Level1PlayerWords, TheNestSaysAPressOpensItOnceItHasBeenInTheTinBox) {
    walkTo("# iner3 of object 16: objects 7, 3 and 8; object 8 comes back and object 18 comes out.");
    EXPECT_FALSE(has(look(), "\"The nest in the bag: press it to look closer\"")) << look();
    walkTo("# iner4 of object 17: objects 12 and 18, then object 19.");
    const std::string nest = pathOf("The nest in the bag: press it to look closer");
    run("tap " + nest + "\nwait 600\n");
    EXPECT_TRUE(has(test::levelScreen(session->stage()), "/iner5")) << look();
}

// The level page offers as "play it" only a level that plays here; a new install's level 2 is
// open but has to be downloaded.
TEST_F(Level1PlayerWords, TheLevelPageSaysPlayItOnlyOfALevelThatPlays) {
    walkTo("tap L1");
    const std::string level2 = pathOf("Level 2: ");
    ASSERT_EQ(level2, "L2");
    std::string caption = look().substr(look().find("\n  L2 \"") + 6);
    caption = caption.substr(0, caption.find('\n'));
    const std::string tapped = run("tap L2\nwait 3000\n");
    if (has(caption, "play it")) {
        EXPECT_FALSE(has(tapped, "could not be loaded")) << caption << "\n" << tapped;
    }
    EXPECT_TRUE(has(caption, "open")) << caption;
}

// The hot walk spends no skip: the reward rows do not say a skip was given back.
TEST_F(Level1PlayerWords, TheRewardRowsClaimNoGivingBackOfWhatWasNeverSpent) {
    walkTo("tap keyrewards.Claim1");
    ASSERT_TRUE(has(look(), "Your reward for the level")) << look();
    EXPECT_FALSE(has(look(), "given back")) << look();
}

}  // namespace
