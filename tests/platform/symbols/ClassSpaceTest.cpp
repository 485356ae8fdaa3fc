// Class spaces: fresh instances by class name, the level / shared / main lookup chain, sounds
// as symbols, modules coming and going, and C++ classes bound to symbol names.
#include <gtest/gtest.h>

#include <string>

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/symbols/ClassSpace.h"
#include "platform/symbols/Module.h"
#include "platform/symbols/SymbolBehaviour.h"
#include "tests/platform/symbols/SymbolFixtures.h"

namespace qm {
namespace {

// The arrangement the game uses: the main module, the libraries' shared space on top of it,
// and a level's own space on top of that.
struct Chain {
    std::shared_ptr<ClassSpace> main = ClassSpace::create("main");
    std::shared_ptr<ClassSpace> shared = ClassSpace::create("shared", main);
    std::shared_ptr<ClassSpace> level = ClassSpace::create("QM_1", shared);
    std::unique_ptr<Module> mainModule = Module::loadFile(kSymbolFixtures + "main.json", main);
    std::unique_ptr<Module> ui = Module::loadFile(kSymbolFixtures + "ui.json", shared);
    std::unique_ptr<Module> levelModule = Module::loadFile(kSymbolFixtures + "level.json", level);
};

TEST(ClassSpace, GetClassMakesAFreshInstanceOnEveryCall) {
    Chain chain;
    chain.level->bindBehaviour("Scrollbar", [] { return std::make_shared<Clip>(); });
    for (const char* name : {"hitspark", "PanelClip", "zoomUI5", "Scrollbar"}) {
        SCOPED_TRACE(name);
        auto a = chain.level->getClass(name);
        auto b = chain.level->getClass(name);
        ASSERT_TRUE(a && b);
        EXPECT_NE(a, b);
        EXPECT_EQ(a->className(), name);
        EXPECT_EQ(b->className(), name);
    }
    // Changing one instance leaves the next one as the art has it.
    auto first = chain.level->getClass("hitspark");
    first->setBox(1, 1);
    EXPECT_EQ(boxWidth(chain.level->getClass("hitspark")), 30);
}

// The application package's modules are read on demand: a fault in one panel's art does not
// keep the game from its title, and is reported, with the file, the symbol and the field, each
// time that panel is asked for; the sounds and the other symbols are unaffected.
TEST(ClassSpace, AModuleReadOnDemandReportsAFaultySymbolWhenItIsMade) {
    auto space = ClassSpace::create("main");
    auto module = Module::loadString(R"({"module": "Main", "root": "Root", "symbols": [
        {"class": "Root", "frames": 2, "placements": [{"name": "logo", "class": "Logo", "frames": 1},
                                                      {"name": "menu", "class": "Menu", "frames": 2}]},
        {"class": "Logo", "kind": "shape", "box": [40, 20]},
        {"class": "Menu", "frames": 2, "placements": [{"name": "b", "class": "Logo", "alpha": 2}]},
        {"class": "Theme", "kind": "sound", "lengthMs": 250}]})",
                                     "Main.json", space, {}, Module::Reading::OnDemand);
    auto root = std::dynamic_pointer_cast<Clip>(module->root());
    ASSERT_TRUE(root);
    root->initialise();
    EXPECT_EQ(boxWidth(root->getChildByName("logo")), 40);
    EXPECT_TRUE(space->hasClass("Menu"));
    EXPECT_TRUE(space->hasSound("Theme"));
    EXPECT_FALSE(space->hasClass("Theme"));
    EXPECT_EQ(space->soundLengthMs("Theme"), 250);
    for (int ask = 0; ask < 2; ++ask) {
        SCOPED_TRACE(ask);
        try {
            space->getClass("Menu");
            ADD_FAILURE() << "made";
        } catch (const ManifestError& e) {
            EXPECT_EQ(e.source(), "Main.json");
            EXPECT_EQ(e.symbol(), "Menu");
            EXPECT_EQ(e.field(), "placements[0].alpha");
        }
    }
    // The root's second frame places the faulty symbol: the fault comes with the move there.
    EXPECT_THROW(root->gotoAndStop(2), ManifestError);
    EXPECT_EQ(boxWidth(space->getClass("Logo")), 40);
}

TEST(ClassSpace, KindsMakeClipsTextFieldsAndShapes) {
    auto space = ClassSpace::create("s");
    auto module = Module::loadString(R"({"module": "kinds", "symbols": [
        {"class": "Anim", "frames": 4, "labels": {"go": 3}},
        {"class": "Caption", "kind": "text", "box": [300, 50],
         "text": {"text": "Hello", "multiline": true, "wordWrap": true, "size": 18}},
        {"class": "Plate", "kind": "shape", "box": [64, 32]}]})",
                                     "kinds.json", space);
    auto anim = std::dynamic_pointer_cast<Clip>(space->getClass("Anim"));
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->totalFrames(), 4);
    EXPECT_EQ(anim->frameOfLabel("go"), 3);

    auto caption = std::dynamic_pointer_cast<TextField>(space->getClass("Caption"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Hello");
    EXPECT_TRUE(caption->multiline());
    EXPECT_TRUE(caption->wordWrap());
    EXPECT_EQ(caption->textSize(), 18);
    EXPECT_EQ(caption->width(), 300);

    auto plate = space->getClass("Plate");
    EXPECT_FALSE(plate->asClip());
    EXPECT_FALSE(std::dynamic_pointer_cast<TextField>(plate));
    EXPECT_EQ(boxWidth(plate), 64);
}

TEST(ClassSpace, UnknownNamesThrowNamingTheClassAndTheSpacesLookedIn) {
    Chain chain;
    auto empty = ClassSpace::create("empty");
    struct Case {
        std::shared_ptr<ClassSpace> space;
        std::string name;
        std::vector<std::string> inMessage;
    };
    const Case cases[] = {
        {empty, "hitspark", {"'hitspark'", "'empty'"}},
        {chain.level, "Mplaybtn", {"'Mplaybtn'", "'QM_1', 'shared', 'main'"}},
        {chain.shared, "Rgamecontainer1", {"'Rgamecontainer1'", "'shared', 'main'"}},  // the level's, not the library's
        {chain.level, "MsoundBg1", {"'MsoundBg1'", "sound"}},                          // a sound is no display class
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.space->hasClass(c.name));
        try {
            c.space->getClass(c.name);
            ADD_FAILURE() << "made an instance";
        } catch (const UnknownClassError& e) {
            EXPECT_EQ(e.className(), c.name);
            for (const std::string& piece : c.inMessage)
                EXPECT_NE(std::string(e.what()).find(piece), std::string::npos) << e.what();
        }
    }
}

TEST(ClassSpace, LookupTakesTheLevelFirstThenTheLibrariesThenTheMainModule) {
    Chain chain;
    // "hitspark" is in all three; each space answers with the first of its own chain.
    EXPECT_EQ(boxWidth(chain.level->getClass("hitspark")), 30);
    EXPECT_EQ(boxWidth(chain.shared->getClass("hitspark")), 20);
    EXPECT_EQ(boxWidth(chain.main->getClass("hitspark")), 10);
    // What the level lacks comes from further down.
    EXPECT_EQ(boxWidth(chain.level->getClass("zoomUI5")), 1600);
    EXPECT_TRUE(chain.level->hasSound("arrowsnd"));
    EXPECT_TRUE(chain.level->hasClass("zoomUI5"));
    EXPECT_FALSE(chain.level->hasOwnClass("zoomUI5"));
    EXPECT_TRUE(chain.shared->hasOwnClass("zoomUI5"));

    // Unloading the level uncovers the library's symbol and takes the level's own away.
    chain.levelModule->unload();
    EXPECT_FALSE(chain.levelModule->loaded());
    EXPECT_EQ(boxWidth(chain.level->getClass("hitspark")), 20);
    EXPECT_FALSE(chain.level->hasClass("Rgamecontainer1"));
    EXPECT_FALSE(chain.level->hasSound("MsoundBg1"));
    EXPECT_THROW(chain.level->getClass("PanelClip"), UnknownClassError);
    chain.levelModule->unload();  // a second unload changes nothing
    EXPECT_EQ(boxWidth(chain.shared->getClass("hitspark")), 20);

    // A new level module can be loaded into the same space again.
    auto again = Module::loadFile(kSymbolFixtures + "level.json", chain.level);
    EXPECT_EQ(boxWidth(chain.level->getClass("hitspark")), 30);
    again.reset();  // destroying a module unloads it too
    EXPECT_FALSE(chain.level->hasClass("PanelClip"));
}

TEST(ClassSpace, SoundLengthsComeFromTheManifestAlongTheChain) {
    Chain chain;
    const std::pair<const char*, double> lengths[] = {
        {"MsoundBg1", 90000},  // the level's own
        {"panel_1", 1000},     // no length given
        {"panel", 600},        // the interface library's
        {"arrowsnd", 1000},    // the main module's
    };
    for (const auto& [name, ms] : lengths) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(chain.level->hasSound(name));
        EXPECT_FALSE(chain.level->hasClass(name));
        EXPECT_EQ(chain.level->soundLengthMs(name), ms);
        EXPECT_EQ(chain.level->findSoundLengthMs(name), ms);
    }
    EXPECT_FALSE(chain.level->hasSound("hitspark"));
    for (const char* name : {"nosuchsound", "hitspark"}) {
        SCOPED_TRACE(name);
        try {
            chain.level->soundLengthMs(name);
            ADD_FAILURE() << "answered";
        } catch (const UnknownClassError& e) {
            EXPECT_EQ(e.className(), name);
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos);
        }
        EXPECT_EQ(chain.level->findSoundLengthMs(name), std::nullopt);
    }
    EXPECT_THROW(chain.main->soundLengthMs("panel"), UnknownClassError);  // the library's, not main's
    EXPECT_EQ(chain.main->findSoundLengthMs("panel"), std::nullopt);
}

// A level's script class as the game writes one: it needs the art's labels to bind to.
class LevelShell : public Clip, public SymbolBehaviour {
public:
    void onSymbolBuilt() override {
        framesSeen = totalFrames();
        if (hasLabel("game")) addFrameScript("game", [this] { ++gameEntries; });
    }
    int framesSeen = 0;
    int gameEntries = 0;
};

// The instances of a symbol share its placements and make their children from the space that
// defines it; they keep that space while they live, and nothing keeps it once they and the
// module are gone.
TEST(ClassSpace, InstancesShareTheirSymbolsPlacementsAndHoldTheirSpaceOnlyWhileTheyLive) {
    Chain chain;
    auto a = std::dynamic_pointer_cast<Clip>(chain.level->getClass("PanelClip"));
    auto b = std::dynamic_pointer_cast<Clip>(chain.level->getClass("PanelClip"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(&a->placements(), &b->placements());
    a->initialise();
    b->initialise();
    ASSERT_TRUE(a->getChildByName("but") && b->getChildByName("but"));
    EXPECT_NE(a->getChildByName("but"), b->getChildByName("but"));
    EXPECT_EQ(boxWidth(a->getChildByName("but")), 80);

    std::weak_ptr<ClassSpace> level = chain.level;
    chain.levelModule.reset();
    chain.level.reset();
    EXPECT_FALSE(level.expired()) << "an instance keeps the space its children come from";
    a.reset();
    b.reset();
    EXPECT_TRUE(level.expired()) << "the space's own art must not keep it alive";
}

TEST(ClassSpace, BoundClassKeepsTheStructureOfItsSymbol) {
    auto shared = ClassSpace::create("shared");
    auto level = ClassSpace::create("QM_1", shared);
    auto ui = Module::loadFile(kSymbolFixtures + "ui.json", shared);
    auto module = Module::loadFile(kSymbolFixtures + "level.json", level,
                                   {{"Rgamecontainer1", [] { return std::make_shared<LevelShell>(); }}});

    auto shell = std::dynamic_pointer_cast<LevelShell>(level->getClass("Rgamecontainer1"));
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->className(), "Rgamecontainer1");
    EXPECT_EQ(shell->framesSeen, 5);  // the art was in place before the class set itself up
    EXPECT_EQ(shell->frameOfLabel("cong"), 5);
    ASSERT_EQ(shell->placements().size(), 4u);
    EXPECT_EQ(shell->placements()[1].instanceName, "panell");

    shell->initialise();
    EXPECT_FALSE(shell->isPlaying());  // the art stops on frame 1
    shell->gotoAndStop("game");
    EXPECT_EQ(shell->gameEntries, 1);
    EXPECT_TRUE(shell->getChildByName("panell"));

    // The module's classes leave with it; the level's art alone would not make a LevelShell.
    module->unload();
    EXPECT_FALSE(level->hasClass("Rgamecontainer1"));
    auto plain = Module::loadFile(kSymbolFixtures + "level.json", level);
    EXPECT_FALSE(std::dynamic_pointer_cast<LevelShell>(level->getClass("Rgamecontainer1")));
}

TEST(ClassSpace, ClassBoundByCodeOutlivesModulesAndStandsAloneWithoutArt) {
    auto space = ClassSpace::create("main");
    space->bindBehaviour("Rgamecontainer1", [] { return std::make_shared<LevelShell>(); });
    space->bindBehaviour("Scrollbar", [] { return std::make_shared<Clip>(); });

    auto withoutArt = std::dynamic_pointer_cast<LevelShell>(space->getClass("Rgamecontainer1"));
    ASSERT_TRUE(withoutArt);
    EXPECT_EQ(withoutArt->totalFrames(), 1);

    {
        auto module = Module::loadFile(kSymbolFixtures + "level.json", space);
        auto withArt = std::dynamic_pointer_cast<LevelShell>(space->getClass("Rgamecontainer1"));
        ASSERT_TRUE(withArt);
        EXPECT_EQ(withArt->totalFrames(), 5);
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<LevelShell>(space->getClass("Rgamecontainer1")));
    EXPECT_EQ(space->getClass("Scrollbar")->className(), "Scrollbar");

    EXPECT_THROW(space->bindBehaviour("Scrollbar", [] { return std::make_shared<Clip>(); }), ClassSpaceError);
    space->unbindBehaviour("Scrollbar");
    EXPECT_FALSE(space->hasClass("Scrollbar"));
}

TEST(ClassSpace, BoundClassOfTheWrongKindIsReported) {
    auto space = ClassSpace::create("s");
    auto module = Module::loadFile(kSymbolFixtures + "ui.json", space,
                                   {{"DifficultyBadge", [] { return std::make_shared<TextField>(); }},
                                    {"LevelNumberLabel", [] { return std::shared_ptr<DisplayObject>(); }}});
    try {
        space->getClass("DifficultyBadge");
        ADD_FAILURE() << "made an instance";
    } catch (const ClassSpaceError& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find("'DifficultyBadge'"), std::string::npos) << m;
        EXPECT_NE(m.find("text field"), std::string::npos) << m;
        EXPECT_NE(m.find("clip"), std::string::npos) << m;
    }
    EXPECT_THROW(space->getClass("LevelNumberLabel"), ClassSpaceError);  // a factory that makes nothing
}

TEST(ClassSpace, ModuleThatClashesWithTheSpaceLeavesItAsItWas) {
    auto shared = ClassSpace::create("shared");
    auto ui = Module::loadFile(kSymbolFixtures + "ui.json", shared);
    shared->bindBehaviour("CommonCode", [] { return std::make_shared<Clip>(); });

    struct Case {
        const char* what;
        const char* json;
        ClassSpace::Behaviours behaviours;
        const char* symbol;
        const char* field;
        const char* problem;
    };
    const Case cases[] = {
        {"a symbol name the space has",
         R"({"module": "DesignPanel", "symbols": [{"class": "Fresh"}, {"class": "zoomUI5"}]})",
         {},
         "zoomUI5",
         "class",
         "module 'ZK_UI'"},
        {"a bound class the space has",
         R"({"module": "DesignPanel", "symbols": [{"class": "Fresh"}]})",
         {{"CommonCode", [] { return std::make_shared<Clip>(); }}},
         "CommonCode",
         "behaviour",
         "already has a class"},
        {"a bound class's name given art, then a name the space has",
         R"({"module": "DesignPanel", "symbols": [{"class": "CommonCode", "frames": 3}, {"class": "Fresh"},
                                                  {"class": "zoomUI5"}]})",
         {},
         "zoomUI5",
         "class",
         "module 'ZK_UI'"},
        {"a class bound to a sound",
         R"({"module": "DesignPanel", "symbols": [{"class": "Fresh", "kind": "sound"}]})",
         {{"Fresh", [] { return std::make_shared<Clip>(); }}},
         "Fresh",
         "behaviour",
         "is a sound"},
        {"a sound under a bound name",
         R"({"module": "DesignPanel", "symbols": [{"class": "CommonCode", "kind": "sound"}]})",
         {},
         "CommonCode",
         "kind",
         "is a sound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Module::loadString(c.json, "DesignPanel.json", shared, c.behaviours);
            ADD_FAILURE() << "loaded";
        } catch (const ManifestError& e) {
            EXPECT_EQ(e.source(), "DesignPanel.json");
            EXPECT_EQ(e.symbol(), c.symbol);
            EXPECT_EQ(e.field(), c.field);
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
        EXPECT_FALSE(shared->hasClass("Fresh"));
        EXPECT_FALSE(shared->hasSound("Fresh"));
        EXPECT_EQ(boxWidth(shared->getClass("zoomUI5")), 1600);
        EXPECT_TRUE(shared->hasClass("CommonCode"));
        // The bound class is as it was: its bare clip, without the refused module's art.
        const auto common = shared->getClass("CommonCode");
        ASSERT_TRUE(common->asClip());
        EXPECT_EQ(common->asClip()->totalFrames(), 1);
    }
    // The space takes a module after refusing others.
    EXPECT_NO_THROW(Module::loadString(R"({"module": "DesignPanel", "symbols": [{"class": "Fresh"}]})",
                                       "DesignPanel.json", shared));
}

TEST(ClassSpace, ModuleRootIsMadeOnceAtLoad) {
    Chain chain;
    const auto& root = chain.levelModule->root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->className(), "LevelMovieRoot");
    EXPECT_EQ(chain.levelModule->root(), root);
    EXPECT_NE(chain.level->getClass("LevelMovieRoot"), root);
    EXPECT_FALSE(chain.mainModule->root());  // main.json names no root

    // Placed into a container, the root builds its art: the level container is its child.
    auto holder = std::make_shared<Clip>();
    holder->addChild(root);
    EXPECT_EQ(root->find("gamecontainer")->className(), "Rgamecontainer1");
}

TEST(ClassSpace, ModuleWhoseRootFailsDoesNotStayLoaded) {
    auto space = ClassSpace::create("QM_1");
    EXPECT_THROW(
        Module::loadFile(
            kSymbolFixtures + "level.json", space,
            {{"LevelMovieRoot", []() -> std::shared_ptr<DisplayObject> { throw std::runtime_error("no host yet"); }}}),
        std::runtime_error);
    EXPECT_FALSE(space->hasClass("Rgamecontainer1"));
    EXPECT_FALSE(space->hasClass("LevelMovieRoot"));
    EXPECT_NO_THROW(Module::loadFile(kSymbolFixtures + "level.json", space));
}

}  // namespace
}  // namespace qm
