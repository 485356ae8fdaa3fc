// What look tells a player inside level 1, from a new install: the dialogue page's speaker
// and text, the carried objects with their names in bar order, and when the screen has
// changed by itself, which is when play prints it again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/driver/Command.h"
#include "app/driver/GameSession.h"
#include "levels/ShippedLevels.h"
#include "tests/app/Level1Session.h"
#include "tests/support/Examples.h"

using namespace qm;
using namespace qm::driver;

namespace {

class LevelLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = std::filesystem::temp_directory_path() / ("qm-level-look-" + std::to_string(getpid()));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        session = std::make_unique<GameSession>(qm::test::level1Options(data));
    }
    void TearDown() override {
        session.reset();
        std::filesystem::remove_all(data);
    }

    void run(const std::string& lines) {
        std::istringstream in(lines);
        std::ostringstream out, err;
        ASSERT_EQ(session->driver().runScript(in, out, err), 0) << err.str();
    }
    // Level 1's walk on the hot branch, on from where it stood up to the next line that is stop.
    void walkTo(const std::string& stop) {
        std::string script, line;
        while (std::getline(walk, line) && line != stop) script += line + "\n";
        ASSERT_FALSE(walk.eof()) << stop << " is not in the rest of the walk";
        run(script);
    }
    std::string dialogue() {
        const std::string screen = look();
        const std::size_t at = screen.find("\ndialogue:\n  ");
        return at == std::string::npos ? std::string() : screen.substr(at + 13, screen.find('\n', at + 13) - at - 13);
    }
    std::string look() { return session->driver().screen(); }

    std::filesystem::path data;
    std::unique_ptr<GameSession> session;
    std::ifstream walk{qm::test::kExamples / "level1-hot.qms"};
};

TEST_F(LevelLookTest, TheDialoguePageShowsItsSpeakerAndTextAndPlayNoticesItOpening) {
    // The intro's first page: a narrator's line, no speaker. It waits for the player.
    walkTo("tap stxt.nextbtn");
    const std::string page1 = dialogue();
    ASSERT_EQ(page1.rfind("\"", 0), 0u) << look();
    // Told once, under dialogue, not again under texts.
    EXPECT_EQ(look().find(page1), look().rfind(page1)) << look();
    const std::string waiting = session->driver().outline();
    run("wait 500\n");
    EXPECT_EQ(session->driver().outline(), waiting) << "nothing changed by itself, yet play would print again";
    run("tap stxt.nextbtn\n");
    EXPECT_NE(dialogue(), page1) << "the next page says the same";
    run("tap stxt.closetextbtn\n");
    EXPECT_EQ(dialogue(), "");
    // Scene 1's first close-up opens by itself and ends on the crow's line, by its name.
    walkTo("tap stxt.closetextbtn");  // the one just tapped
    walkTo("wait 2600");
    const std::string before = session->driver().outline();
    run("wait 2600\nexpect stxt frame 18\n");
    EXPECT_NE(session->driver().outline(), before);
    EXPECT_EQ(dialogue().rfind("Crow: \"", 0), 0u) << look();
}

// The crow's cut-scene comes only after the crow has drunk: its line thanks the player for
// the water rather than asking for it again.
TEST_F(LevelLookTest, TheCrowsLineAfterItsDrinkDoesNotAskForWater) {
    walkTo("expect stxt frame 19");
    run("expect stxt frame 19\n");
    const std::string line = dialogue();
    ASSERT_EQ(line.rfind("Crow: \"", 0), 0u) << look();
    EXPECT_EQ(line.find("Bring me water"), std::string::npos) << line;
    EXPECT_EQ(line.find("thirsty"), std::string::npos) << line;
}

// The task panel's slide holds the level's input: look says why and for how long, a tap it
// refuses says so, and the script tells the lock once, as it starts.
TEST_F(LevelLookTest, ALockSaysWhyAndForHowLongWhileItHolds) {
    walkTo("expect stxt frame 18");  // the crow's first line, whose close shows task 1
    std::istringstream in("tap stxt.closetextbtn\n");
    std::ostringstream out, err;
    ASSERT_EQ(session->driver().runScript(in, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("\nwait: the task panel slides in, 1.6 s\n"), std::string::npos) << out.str();
    run("wait 500\n");
    EXPECT_NE(look().find("\nwait: the task panel slides in, 1.1 s\n"), std::string::npos) << look();
    std::istringstream tap("tap mov1\n");
    std::ostringstream tapOut, tapErr;
    EXPECT_EQ(session->driver().runScript(tap, tapOut, tapErr), 1);
    EXPECT_NE(tapErr.str().find("; wait: the task panel slides in, 1.1 s"), std::string::npos) << tapErr.str();
    // Slid in, the panel shows the task until it has slid away again.
    run("wait 1100\n");
    EXPECT_NE(look().find("\nwait: the task panel shows your task, 3.0 s\n"), std::string::npos) << look();
    run("wait 3000\n");
    EXPECT_EQ(look().find("\nwait:"), std::string::npos) << look();
}

// What a pick-up changes is told once: the object now in the bag; a drag of the wooden box,
// which opens its close-up on the press, says it was not dragged.
TEST_F(LevelLookTest, PlayTellsTheObjectTakenAndTheDragThatFitsNothing) {
    walkTo("tap obj1");
    look();  // what the script tells next is told from here
    std::istringstream in("tap obj1\nwait 1000\ndrag mcContainer.i1 mov1\n");
    std::ostringstream out, err;
    ASSERT_EQ(session->driver().runScript(in, out, err), 0) << err.str();
    const std::string told = out.str();
    EXPECT_NE(told.find("wait: the object flies into the bag"), std::string::npos) << told;
    EXPECT_NE(told.find("inventory:\n  + mcContainer.i1: "), std::string::npos) << told;
    EXPECT_EQ(told.find("screen at"), std::string::npos) << "only what changed: " << told;
    // The flight's lock took no control away for good: once input is back only the object
    // picked up has gone from what is offered.
    EXPECT_NE(told.find("press:\n  - obj1 "), std::string::npos) << told;
    EXPECT_EQ(told.find("+ mov1 "), std::string::npos) << told;
    EXPECT_NE(told.find("= 1 \"Wooden box\" is not dragged: a press on it opens its close-up\n"), std::string::npos)
        << told;
}

TEST_F(LevelLookTest, TheBarListsEachCarriedObjectByNumberAndNameInBarOrder) {
    walkTo("tap mov4");
    const std::string screen = look();
    const std::size_t at = screen.find("inventory:\n");
    ASSERT_NE(at, std::string::npos) << screen;
    std::istringstream lines(screen.substr(at + 11));
    std::vector<std::string> slots;
    for (std::string l; std::getline(lines, l) && l.rfind("  ", 0) == 0;) slots.push_back(l);
    // Three objects picked up, the last one landing in slot 1.
    ASSERT_EQ(slots.size(), 3u) << screen;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        SCOPED_TRACE(slots[k]);
        EXPECT_EQ(slots[k].rfind("  mcContainer.i" + std::to_string(k + 1) + ": ", 0), 0u);
        // A number, then the object's name from the level's texts.
        const std::string rest = slots[k].substr(slots[k].find(": ") + 2);
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(rest[0])));
        EXPECT_NE(rest.find(" \""), std::string::npos);
        EXPECT_EQ(rest.back(), '"');
    }
    // The number is the object the slot shows.
    const std::string first = slots[0].substr(slots[0].find(": ") + 2);
    run("expect mcContainer.i1 frame " + first.substr(0, first.find(' ')) + "\n");
}

TEST(PlayCommands, HelpListsEveryCommand) {
    const std::string help = commandHelp();
    for (const char* name : {"tap PATH", "press PATH", "release", "tap-at X Y", "drag PATH TO-PATH", "wait MS", "back",
                             "deactivate", "activate", "look", "expect PATH PROPERTY VALUE", "help", "quit"})
        EXPECT_NE(help.find(std::string("\n  ") + name + " "), std::string::npos) << name;
    auto cmd = parseCommand("help");
    ASSERT_TRUE(cmd);
    EXPECT_EQ(cmd->kind, CommandKind::Help);
}

}  // namespace

namespace {
std::string told(GameSession& session, const std::string& lines) {
    std::istringstream in(lines);
    std::ostringstream out, err;
    EXPECT_EQ(session.driver().runScript(in, out, err), 0) << err.str();
    return out.str();
}
}  // namespace

// An object with a close-up of its own opens it on the press, as a finger on the device does,
// and stays in its slot: a drag of it says so rather than that it fits nothing. An object of
// that list that the level lets move (object 8 before its window is needed) drags as any
// other: onto a wrong target it goes back, onto its true one it is used. A tap opens the
// close-up as before.
TEST_F(LevelLookTest, AnObjectWithItsOwnCloseUpOpensItOnThePressAndDragsOnlyWhereTheLevelLetsIt) {
    walkTo("expect mcContainer.i9 frame 4");
    std::string out = told(*session, "drag mcContainer.i9 mov6\n");
    EXPECT_NE(out.find("= 4 \"Leather purse\" is not dragged: a press on it opens its close-up\n"), std::string::npos)
        << out;
    EXPECT_EQ(out.find("fits nothing"), std::string::npos) << out;
    run("expect panell label iner1\nexpect mcContainer.i9 frame 4\n");
    walkTo("expect mcContainer.i11 frame 1");
    run("tap mcContainer.i11\nexpect panell label iner2\n");
    walkTo("expect mcContainer.i9 frame 8");
    out = told(*session, "expect mcContainer.i9 frame 8\ndrag mcContainer.i9 mcContainer.i1\n");
    EXPECT_NE(out.find("= 8 \""), std::string::npos) << out;
    EXPECT_NE(out.find("fits nothing there: it goes back to the bag\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("is not dragged"), std::string::npos) << out;
    out = told(*session, "drag mcContainer.i9 panell.mc\n");
    EXPECT_EQ(out.find("fits nothing"), std::string::npos) << out;
    EXPECT_EQ(out.find("is not dragged"), std::string::npos) << out;
    EXPECT_NE(out.find("inventory:\n"), std::string::npos) << "object 8 was not used: " << out;
}

// Over another object's close-up, the press on one with its own opens that in its place: its
// drag says so too.
TEST_F(LevelLookTest, ADragOfAnObjectWithItsOwnCloseUpOverAnotherSaysItOpensItsOwn) {
    walkTo("expect mcContainer.i2 frame 16");
    const std::string out =
        told(*session,
             "tap mcContainer.i2\nwait 600\nexpect panell label iner3\nexpect mcContainer.i1 frame 17\n"
             "drag mcContainer.i1 panell.mc\nexpect panell label iner4\n");
    EXPECT_NE(out.find("= 17 \"Small wooden box\" is not dragged: a press on it opens its close-up\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("fits nothing"), std::string::npos) << out;
}
