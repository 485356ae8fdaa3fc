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

using namespace qm;
using namespace qm::driver;

namespace {

const std::filesystem::path kSource = QM_SOURCE_DIR;

class LevelLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = std::filesystem::temp_directory_path() / ("qm-level-look-" + std::to_string(getpid()));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        GameOptions o;
        o.dataDir = data;
        o.packageDir = kSource / "data";
        o.appVersion = "0.1.0";
        o.builtInLevels = qm::registerLinkedInLevels;
        session = std::make_unique<GameSession>(o);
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
    std::ifstream walk{kSource / "examples" / "level1-hot.qms"};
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
