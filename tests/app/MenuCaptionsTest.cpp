// What the menus tell a player who reads only look: on the title, the level pages, the
// settings tabs, the store tabs, the news panel and level 1's heads-up display, every control
// listed has a caption, says what it does in words rather than by an internal name, and no two
// controls listed together share one unless they do the same thing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/GameSession.h"
#include "levels/ShippedLevels.h"
#include "tests/app/Level1Session.h"

using namespace qm;
using namespace qm::driver;

namespace {

const char* const kFirstStartToTitle =
    "wait 5777\n"
    "tap languagepanel.Titlecontinue\n"
    "wait 50\n"
    "tap playerpopup.p1\n";

struct MenuCase {
    const char* name;
    const char* script;  // played after the first start reached the title
    // Captions that two listed controls may share because they do the same thing.
    std::set<std::string> shared;
};

struct Control {
    std::string path;
    std::string caption;
};

// The press section of a look: each line a path and, where the art has one, its caption.
std::vector<Control> pressable(const std::string& screen) {
    std::vector<Control> out;
    std::istringstream in(screen);
    std::string line;
    bool inPress = false;
    while (std::getline(in, line)) {
        if (line == "press:") {
            inPress = true;
            continue;
        }
        if (!inPress) continue;
        if (line.rfind("  ", 0) != 0) break;
        const std::string body = line.substr(2);
        const std::size_t quote = body.find(" \"");
        if (quote == std::string::npos)
            out.push_back({body, ""});
        else
            out.push_back({body.substr(0, quote), body.substr(quote + 2, body.size() - quote - 3)});
    }
    return out;
}

class MenuCaptions : public ::testing::TestWithParam<MenuCase> {
protected:
    void SetUp() override {
        data = std::filesystem::temp_directory_path() / ("qm-menu-captions-" + std::to_string(getpid()));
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
        ASSERT_EQ(session->driver().runScript(in, out, err), 0) << err.str() << out.str();
    }

    std::filesystem::path data;
    std::unique_ptr<GameSession> session;
};

TEST_P(MenuCaptions, SayWhatEachControlDoes) {
    const MenuCase& c = GetParam();
    run(std::string(kFirstStartToTitle) + c.script);
    const std::string screen = session->driver().screen();
    const std::vector<Control> controls = pressable(screen);
    ASSERT_FALSE(controls.empty()) << screen;
    // A label such as zoom51, a14 or a symbol's name is no word for a player.
    const std::regex internal(R"(^[a-z]+[0-9]+$|^[a-z]+[A-Z][A-Za-z0-9]*$|_|frame [0-9]+)");
    std::map<std::string, std::string> seen;
    for (const Control& control : controls) {
        SCOPED_TRACE(control.path);
        EXPECT_FALSE(control.caption.empty()) << "no caption";
        EXPECT_FALSE(std::regex_search(control.caption, internal)) << "an internal name: " << control.caption;
        for (const char* placeholder : {"Press", "Share", "Store tab", "Get more coins", "Open the chapter"})
            EXPECT_NE(control.caption, placeholder);
        auto [it, fresh] = seen.emplace(control.caption, control.path);
        if (!fresh && !c.shared.count(control.caption))
            ADD_FAILURE() << control.path << " and " << it->second << " both read \"" << control.caption << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, MenuCaptions,
    ::testing::Values(
        MenuCase{"Title", "", {}},
        MenuCase{"LevelPageOfChapterOne", "tap levelse1\n", {"Drag sideways for more levels"}},
        MenuCase{"LevelPageOfChapterTwoOnItsSecondPage",
                 "tap levelse2\ntap levels2.lpan.btn1\n",
                 {"Drag sideways for more levels"}},
        MenuCase{"SettingsSoundAndGame", "tap setting_mc1\nwait 600\ntap settingPanels.instapop.cbtn\n", {}},
        MenuCase{"SettingsFollowUs",
                 "tap setting_mc1\nwait 600\ntap settingPanels.instapop.cbtn\ntap settingPanels.S2\n",
                 {"Instagram profile"}},
        MenuCase{
            "SettingsMore", "tap setting_mc1\nwait 600\ntap settingPanels.instapop.cbtn\ntap settingPanels.S3\n", {}},
        MenuCase{"StoreOnHintCoins", "tap mcearn\n", {}}, MenuCase{"StoreOnKeys", "tap mcearn4\n", {}},
        MenuCase{"News", "tap newsbtn\n", {}},
        MenuCase{"LevelOnesHeadsUpDisplay", "tap levelse1\ntap levels1.lpan.L1\nwait 1200\n", {}},
        MenuCase{"TheInLevelMenu",
                 "tap levelse1\ntap levels1.lpan.L1\nwait 1200\ntap [MfGamePlayUI5].Menu\nwait 3000\n",
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
