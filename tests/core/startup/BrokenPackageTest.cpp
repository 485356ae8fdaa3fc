// A package whose libraries are missing or damaged: the failure reaches the loop's trace and
// the game goes as far as it can.
#include <gtest/gtest.h>

#include <fstream>

#include "core/GameRoot.h"
#include "tests/core/startup/GameHarness.h"

namespace qm {
namespace {

using testing::GameHarness;
using testing::HarnessOptions;
using testing::returningRecord;
using testing::TestFolder;

// A copy of the package with one module's manifest replaced (empty text: removed).
std::filesystem::path packageWith(const std::filesystem::path& folder, const std::string& module,
                                  const std::string& manifest) {
    const auto package = folder / "package";
    std::filesystem::create_directories(package);
    for (const auto& entry : std::filesystem::directory_iterator(testing::kPackage))
        if (entry.path().extension() == ".json")
            std::filesystem::copy_file(entry.path(), package / entry.path().filename());
    std::filesystem::remove(package / (module + ".json"));
    if (!manifest.empty()) std::ofstream(package / (module + ".json")) << manifest;
    return package;
}

TEST(BrokenPackage, WithoutTheInterfaceLibraryTheTitleIsStillReached) {
    TestFolder folder;
    HarnessOptions options;
    options.package = packageWith(folder.path(), "ZK_UI", "");
    GameHarness game(folder.path(), options);
    std::vector<std::string> reported;
    game.loop.setErrorReporter([&](const std::string& m) { reported.push_back(m); });
    game.writeRecord(returningRecord({{"LangPanelSaw", true}}));
    GameRoot& root = game.start();
    game.loop.runFor(20000);
    EXPECT_EQ(root.currentFrameLabel(), "Title");
    EXPECT_FALSE(root.commonObj);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("ZK_UI"), std::string::npos) << reported[0];
}

TEST(BrokenPackage, ADamagedPanelLibraryStopsStartUpOnPreloaderWithTheReason) {
    TestFolder folder;
    HarnessOptions options;
    options.package =
        packageWith(folder.path(), "DesignPanel", R"({"module": "DesignPanel", "symbols": [{"class": 7}]})");
    GameHarness game(folder.path(), options);
    std::vector<std::string> reported;
    game.loop.setErrorReporter([&](const std::string& m) { reported.push_back(m); });
    GameRoot& root = game.start();
    game.loop.runFor(20000);
    EXPECT_EQ(root.currentFrameLabel(), "preloader");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("DesignPanel"), std::string::npos) << reported[0];
    // The back key is live all the same, so the player can leave.
    EXPECT_TRUE(game.lifecycle.backKey());
}

}  // namespace
}  // namespace qm
