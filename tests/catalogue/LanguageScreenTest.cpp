// The language screen: the first run, a choice and its highlight, a change inside a level
// (the level back on its title page in the new language, one "LANGUAGE" event) and one from
// the settings.
#include <gtest/gtest.h>

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"
#include "tests/catalogue/CatalogueTest.h"

namespace qm {
namespace {

using testing::CatalogueTest;
using testing::frameOf;
using testing::shown;

constexpr const char* kPanel = "Lmc.languagepanel.";

using LanguageScreenTest = CatalogueTest;

TEST_F(LanguageScreenTest, FirstRunContinuesInEnglishToTheTitle) {
    game = std::make_unique<testing::CatalogueGame>(folder.path(), moduleKeyHex(keys.publicKey), server);
    // A new player: no record, so the language screen comes instead of the title.
    root = &game->start();
    game->loop.runFor(testing::kTitle1);
    ASSERT_EQ(root->currentLabel(), "LangBg");
    EXPECT_TRUE(shown(*root, std::string(kPanel) + "Titlecontinue"));
    EXPECT_EQ(frameOf(*root, std::string(kPanel) + "l1"), 2);
    game->tap(std::string(kPanel) + "Titlecontinue");
    game->loop.runFor(100);
    EXPECT_EQ(root->currentLabel(), "Title");
    EXPECT_EQ(root->Language, "english");
    EXPECT_EQ(root->strlanguageno, 1);
    EXPECT_TRUE(root->LangPanelSaw);
    EXPECT_TRUE(game->events("LANGUAGE").empty());
}

TEST_F(LanguageScreenTest, ChoiceIsLitAndKeptOnTheNextVisit) {
    start();
    root->setlangvar = true;
    root->gotoScreen("LangBg");
    game->tap(std::string(kPanel) + "l26");
    EXPECT_EQ(root->Language, "hindi");
    EXPECT_EQ(root->strlanguageno, 26);
    EXPECT_EQ(root->Langstr, "26");
    EXPECT_EQ(frameOf(*root, std::string(kPanel) + "l26"), 2);
    EXPECT_EQ(frameOf(*root, std::string(kPanel) + "l1"), 1);
    // What the player reads follows the highlight.
    EXPECT_EQ(root->find(std::string(kPanel) + "l26")->caption(), "हिन्दी, chosen");
    EXPECT_EQ(root->find(std::string(kPanel) + "l1")->caption(), "English");
    EXPECT_EQ(root->findAs<Clip>(std::string(kPanel) + "Titlecontinue.txt1")->currentLabel(), "hindi");
    // Opened from the settings: continue leads to the title.
    game->tap(std::string(kPanel) + "Titlecontinue");
    EXPECT_EQ(root->currentLabel(), "Title");
    EXPECT_EQ(game->record().get("Language"), Value("hindi"));
    root->gotoScreen("LangBg");
    EXPECT_EQ(frameOf(*root, std::string(kPanel) + "l26"), 2);
}

TEST_F(LanguageScreenTest, ChangeInsideALevelReturnsItToItsTitlePageInTheNewLanguage) {
    start();
    game->openLevel(1);
    ASSERT_TRUE(runUntilAttached());
    root->levelHost().langfun();
    ASSERT_EQ(root->currentLabel(), "LangBg");
    EXPECT_TRUE(attached()) << "the level stays attached under the screen";
    game->tap(std::string(kPanel) + "l3");
    game->tap(std::string(kPanel) + "Titlecontinue");
    EXPECT_EQ(root->currentLabel(), "LangBg") << "the root stays while the level plays on";
    auto level = std::dynamic_pointer_cast<LevelContainer>(game->road().attachedLevel());
    ASSERT_TRUE(level);
    EXPECT_EQ(level->gameMc->currentLabel(), "start");
    EXPECT_EQ(art::at(level->gameMc, "Ttxt1")->asClip()->currentLabel(), "french");
    EXPECT_TRUE(shown(*root, "MC1"));
    EXPECT_EQ(game->events("LANGUAGE"), std::vector<std::string>{"french"});
}

}  // namespace
}  // namespace qm
