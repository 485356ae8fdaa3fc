// What look shows a player of level 1, at every step of both its walks: the controls of the
// level's own art listed together never read alike and each has a caption, and no caption or
// text of the level shows one of our internal names (a label such as main1 or zoom51, an
// instance such as a14, a symbol such as mcHintPuzzle).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "app/driver/GameSession.h"
#include "app/driver/ObjectPaths.h"
#include "app/driver/ScreenPrinter.h"
#include "platform/display/TextField.h"
#include "tests/app/Level1Session.h"
#include "tests/support/Examples.h"
#include "tests/support/TempFolder.h"

using namespace qm;

namespace {

bool looksInternal(const std::string& text) {
    static const std::regex name("(^|[^A-Za-z0-9_])([a-z]+[A-Z0-9_][A-Za-z0-9_]*)($|[^A-Za-z0-9_])");
    return std::regex_search(text, name);
}

// Inside the level's timeline and of its own art: an instance of an interface library symbol
// that the level hosts (the congratulation panel, the puzzle bar) is that library's to word.
bool inside(const DisplayObject* o, const DisplayObject* root) {
    bool library = false;
    for (; o; o = o->parent()) {
        if (o == root) return !library;
        if (o->name().empty() || o->name().front() == '[') library = true;
    }
    return false;
}

class Level1LookWords : public ::testing::TestWithParam<const char*> {};

TEST_P(Level1LookWords, EveryStepOfTheWalkReadsAsAPlayerSeesIt) {
    test::TempFolder data;
    driver::GameSession session(test::level1Options(data.path()));
    std::ifstream walk(qm::test::kExamples / (std::string(GetParam()) + ".qms"));
    ASSERT_TRUE(walk) << GetParam();
    int checked = 0;
    std::string line;
    for (int number = 1; std::getline(walk, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line + "\n");
        std::ostringstream out, err;
        ASSERT_EQ(session.driver().runScript(in, out, err), 0) << GetParam() << " line " << number << ": " << err.str();
        std::shared_ptr<DisplayObject> gameMc;
        for (const auto& child : session.stage().children())
            if ((gameMc = test::namedBelow(child, "gameMc"))) break;
        if (!gameMc) continue;
        ++checked;
        std::map<std::string, std::string> seen;  // caption -> control
        for (DisplayObject* o : driver::pressableObjects(session.stage())) {
            if (!inside(o, gameMc.get())) continue;
            const std::string caption(o->caption());
            const std::string where =
                std::string(GetParam()) + " line " + std::to_string(number) + ": " + driver::wholePath(*o);
            if (dynamic_cast<TextField*>(o)) continue;
            EXPECT_FALSE(caption.empty()) << where << " is listed without a caption";
            if (caption.empty()) continue;
            const auto [first, fresh] = seen.emplace(caption, driver::wholePath(*o));
            EXPECT_TRUE(fresh) << where << " and " << first->second << " both read \"" << caption << "\"";
        }
        for (DisplayObject* o : driver::objectsOnStage(session.stage())) {
            if (!inside(o, gameMc.get()) || !driver::effectivelyVisible(*o)) continue;
            std::string shown(o->caption());
            if (auto* t = dynamic_cast<TextField*>(o)) shown = t->text();
            EXPECT_FALSE(looksInternal(shown))
                << GetParam() << " line " << number << ": " << driver::wholePath(*o) << " shows \"" << shown << "\"";
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(checked, 100) << "the walk hardly played in the level";
}

INSTANTIATE_TEST_SUITE_P(BothWalks, Level1LookWords, ::testing::Values("level1-hot", "level1-cold"));

}  // namespace
