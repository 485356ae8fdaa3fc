// The art on real timelines: children made from the manifest live for their frame span, come
// back fresh, resolve their class along the chain when made, and the art's stops hold.
#include <gtest/gtest.h>

#include <string>

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "platform/symbols/ClassSpace.h"
#include "platform/symbols/Module.h"
#include "tests/platform/symbols/SymbolFixtures.h"

namespace qm {
namespace {

struct LevelArt {
    std::shared_ptr<ClassSpace> shared = ClassSpace::create("shared");
    std::shared_ptr<ClassSpace> level = ClassSpace::create("QM_1", shared);
    std::unique_ptr<Module> ui = Module::loadFile(kSymbolFixtures + "ui.json", shared);
    std::unique_ptr<Module> levelModule = Module::loadFile(kSymbolFixtures + "level.json", level);

    std::shared_ptr<Clip> clip(const std::string& name) const {
        return std::dynamic_pointer_cast<Clip>(level->getClass(name));
    }
};

TEST(Placement, ChildIsMadeAfreshOnEveryEntryIntoItsSpanAndKeptWithinIt) {
    LevelArt art;
    auto shell = art.clip("Rgamecontainer1");
    ASSERT_TRUE(shell);
    shell->initialise();
    EXPECT_TRUE(shell->getChildByName("title"));
    EXPECT_FALSE(shell->getChildByName("panell"));

    shell->gotoAndStop("game");  // frame 3: panell's span is 3 to 4
    auto panel = shell->getChildByName("panell");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(shell->getChildByName("title"));
    EXPECT_EQ(panel->className(), "PanelClip");
    EXPECT_EQ(panel->x(), 160);
    EXPECT_EQ(panel->y(), 90);
    EXPECT_FALSE(panel->visible());
    panel->setVisible(true);  // what the game does to it ...

    shell->gotoAndStop(4);  // ... stays while the clip moves within the span
    EXPECT_EQ(shell->getChildByName("panell"), panel);
    EXPECT_TRUE(panel->visible());
    EXPECT_FALSE(shell->getChildByName("zoomUI1"));  // its span is frame 3 alone

    shell->gotoAndStop("cong");  // out of the span: gone
    EXPECT_FALSE(shell->getChildByName("panell"));
    EXPECT_EQ(panel->parent(), nullptr);

    shell->gotoAndStop("game");  // back in: a new one, as the art places it
    auto again = shell->getChildByName("panell");
    ASSERT_TRUE(again);
    EXPECT_NE(again, panel);
    EXPECT_FALSE(again->visible());
}

TEST(Placement, PlacedChildrenGetTheirPlaceAndClassFromTheChain) {
    LevelArt art;
    auto shell = art.clip("Rgamecontainer1");
    shell->gotoAndStop(3);

    auto decoration = shell->getChildByName("zoomUI1");  // an interface library symbol
    ASSERT_TRUE(decoration);
    EXPECT_EQ(decoration->className(), "zoomUI5");
    EXPECT_EQ(boxWidth(decoration), 1600);
    EXPECT_EQ(decoration->alpha(), 0.5);

    auto spark = shell->getChildByName("spark1");  // the level shadows the library's hitspark
    ASSERT_TRUE(spark);
    EXPECT_EQ(boxWidth(spark), 30);
    EXPECT_EQ(spark->scaleX(), 2);
    EXPECT_EQ(spark->scaleY(), 2);
    EXPECT_EQ(spark->rotation(), 45);

    // Nested art: the panel's own children, on the panel's own frames.
    auto panel = std::dynamic_pointer_cast<Clip>(shell->getChildByName("panell"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(boxWidth(panel->getChildByName("but")), 80);
    EXPECT_FALSE(panel->getChildByName("n2"));
    panel->gotoAndStop("a2");
    EXPECT_EQ(boxWidth(panel->getChildByName("n2")), 30);

    // A library symbol places the library's hitspark, even when a level asks for it.
    auto holder = art.clip("SparkHolder");
    holder->initialise();
    EXPECT_EQ(boxWidth(holder->getChildByName("spark")), 20);
}

TEST(Placement, InlineTextFieldFollowsItsRules) {
    LevelArt art;
    auto label = art.clip("LevelNumberLabel");
    label->initialise();
    auto txt = std::dynamic_pointer_cast<TextField>(label->getChildByName("txt"));
    ASSERT_TRUE(txt);
    EXPECT_EQ(txt->text(), "1");
    EXPECT_EQ(txt->textSize(), 20);
    EXPECT_EQ(txt->autoSize(), AutoSize::Left);
    EXPECT_EQ(txt->x(), 4);
    EXPECT_EQ(txt->y(), 6);

    auto shell = art.clip("Rgamecontainer1");
    shell->initialise();
    auto title = std::dynamic_pointer_cast<TextField>(shell->getChildByName("title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Level 1");
    EXPECT_TRUE(title->multiline());
    EXPECT_TRUE(title->wordWrap());
    EXPECT_EQ(title->width(), 400);  // the placement's box is the field's size
    EXPECT_EQ(title->height(), 60);
}

// The art says what it shows or does: one caption for every frame, or one per frame that
// follows the clip; an instance's own caption and button mode stand over its symbol's.
TEST(Placement, CaptionsFollowTheFrameAndAnInstanceMayHaveItsOwn) {
    auto space = ClassSpace::create("m");
    auto module = Module::loadString(R"({"module": "m", "symbols": [
        {"class": "Toggle", "frames": 2, "caption": ["Sound on", "Sound off"], "buttonMode": true},
        {"class": "Close", "kind": "shape", "box": [80, 80], "caption": "Close", "buttonMode": true},
        {"class": "Spot", "kind": "shape", "box": [60, 60], "placeOnly": true},
        {"class": "Box", "placements": [{"name": "sound", "class": "Toggle"}, {"name": "spot", "class": "Spot"},
                                        {"name": "next", "class": "Close", "caption": "Next"},
                                        {"name": "close", "class": "Close"},
                                        {"name": "note", "class": "Close", "buttonMode": false}]}]})",
                                     "captions.json", space);
    auto box = std::dynamic_pointer_cast<Clip>(space->getClass("Box"));
    box->initialise();
    auto sound = std::dynamic_pointer_cast<Clip>(box->getChildByName("sound"));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->caption(), "Sound on");
    sound->gotoAndStop(2);
    EXPECT_EQ(sound->caption(), "Sound off");
    EXPECT_TRUE(sound->buttonMode());
    EXPECT_EQ(box->getChildByName("next")->caption(), "Next");
    EXPECT_EQ(box->getChildByName("close")->caption(), "Close");
    EXPECT_TRUE(box->getChildByName("close")->buttonMode());
    EXPECT_FALSE(box->getChildByName("note")->buttonMode());
    EXPECT_TRUE(box->getChildByName("spot")->placeOnly());
    EXPECT_FALSE(box->getChildByName("close")->placeOnly());
    EXPECT_EQ(box->caption(), "");
}

TEST(Placement, UnknownClassIsReportedWhenTheChildIsMade) {
    auto space = ClassSpace::create("QM_9");
    // Loads: the door's class might come from a library loaded later.
    auto module = Module::loadString(R"({"module": "QM_9", "symbols": [
        {"class": "Scene", "frames": 2, "stops": [1],
         "placements": [{"name": "door", "class": "Door", "frames": 2}]}]})",
                                     "QM_9.json", space);
    auto scene = std::dynamic_pointer_cast<Clip>(space->getClass("Scene"));
    scene->initialise();
    try {
        scene->gotoAndStop(2);
        ADD_FAILURE() << "made the door";
    } catch (const UnknownClassError& e) {
        EXPECT_EQ(e.className(), "Door");
        const std::string m = e.what();
        for (const char* piece : {"'Door'", "'door'", "'Scene'", "QM_9.json"})
            EXPECT_NE(m.find(piece), std::string::npos) << m;
    }

    // Once a module of the chain defines it, the same art works.
    auto doors = Module::loadString(R"({"module": "doors", "symbols": [{"class": "Door", "box": [5, 9]}]})",
                                    "doors.json", space);
    auto fresh = std::dynamic_pointer_cast<Clip>(space->getClass("Scene"));
    fresh->gotoAndStop(2);
    EXPECT_EQ(boxWidth(fresh->getChildByName("door")), 5);
}

TEST(Placement, AChildThatCanNotBeMadeIsNamedByItsPlacement) {
    auto space = ClassSpace::create("QM_9");
    auto module = Module::loadString(R"({"module": "QM_9", "symbols": [
        {"class": "Scene", "frames": 4, "stops": [1],
         "placements": [{"name": "door", "class": "Door", "frames": 2},
                        {"class": "Door", "frames": 3},
                        {"name": "knock", "class": "knock", "frames": 4}]},
        {"class": "knock", "kind": "sound"}]})",
                                     "QM_9.json", space);
    const struct {
        int frame;
        std::string message;
    } cases[] = {
        {2, "unknown class 'Door' (placed as 'door' by symbol 'Scene' of QM_9.json); class spaces looked in: 'QM_9'"},
        {3, "unknown class 'Door' (placed by symbol 'Scene' of QM_9.json); class spaces looked in: 'QM_9'"},
        {4,
         "unknown class 'knock' (placed as 'knock' by symbol 'Scene' of QM_9.json; it is a sound); class spaces "
         "looked in: 'QM_9'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        auto scene = std::dynamic_pointer_cast<Clip>(space->getClass("Scene"));
        scene->initialise();
        try {
            scene->gotoAndStop(c.frame);
            ADD_FAILURE() << "made the child";
        } catch (const UnknownClassError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(Placement, AClipKeepsMakingItsTextChildrenAfterItsModuleIsGone) {
    auto space = ClassSpace::create("QM_9");
    auto module = Module::loadString(R"({"module": "QM_9", "symbols": [
        {"class": "Sign", "kind": "shape", "box": [3, 4]},
        {"class": "Board", "frames": 2, "stops": [1, 2],
         "placements": [{"name": "note", "text": {"text": "Closed", "size": 12}, "frames": 2, "x": 7},
                        {"name": "sign", "class": "Sign", "frames": 2}]}]})",
                                     "QM_9.json", space);
    auto board = std::dynamic_pointer_cast<Clip>(space->getClass("Board"));
    board->initialise();
    module.reset();
    // The art went with the module, yet the board still knows its timeline: the inline text
    // is made from it, and the sign, whose class went too, is reported by name.
    try {
        board->gotoAndStop(2);
        ADD_FAILURE() << "made the sign";
    } catch (const UnknownClassError& e) {
        EXPECT_EQ(e.className(), "Sign");
        EXPECT_NE(std::string(e.what()).find("placed as 'sign' by symbol 'Board' of QM_9.json"), std::string::npos)
            << e.what();
    }
    auto note = std::dynamic_pointer_cast<TextField>(board->getChildByName("note"));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text(), "Closed");
    EXPECT_EQ(note->x(), 7);
}

TEST(Placement, SymbolThatContainsItselfFailsInsteadOfRecursingForever) {
    auto space = ClassSpace::create("s");
    auto module = Module::loadString(R"({"module": "loop", "symbols": [
        {"class": "A", "placements": [{"name": "b", "class": "B"}]},
        {"class": "B", "placements": [{"name": "a", "class": "A"}]}]})",
                                     "loop.json", space);
    auto a = std::dynamic_pointer_cast<Clip>(space->getClass("A"));
    try {
        a->initialise();
        ADD_FAILURE() << "no error";
    } catch (const ClassSpaceError& e) {
        EXPECT_NE(std::string(e.what()).find("contain itself"), std::string::npos) << e.what();
    }
}

TEST(Placement, ArtStopsHoldOnTheStageAndOtherClipsPlay) {
    EventLoop loop;
    Stage stage(loop);
    auto space = ClassSpace::create("s");
    auto module = Module::loadString(R"({"module": "anim", "symbols": [
        {"class": "Badge", "frames": 2, "stops": [1, 2]},
        {"class": "Spin", "frames": 4, "stops": [3],
         "placements": [{"name": "blade", "class": "Blade", "frames": [2, 3]}]},
        {"class": "Blade", "kind": "shape", "box": [4, 4]}]})",
                                     "anim.json", space);
    auto badge = std::dynamic_pointer_cast<Clip>(space->getClass("Badge"));
    auto spin = std::dynamic_pointer_cast<Clip>(space->getClass("Spin"));
    stage.addChild(badge);
    stage.addChild(spin);

    loop.runUntil([&] { return loop.redrawCount() >= 5; }, 1000);
    EXPECT_EQ(badge->currentFrame(), 1);
    EXPECT_FALSE(badge->isPlaying());
    EXPECT_EQ(spin->currentFrame(), 3);  // played 1, 2, 3 and stopped there
    EXPECT_FALSE(spin->isPlaying());
    EXPECT_TRUE(spin->getChildByName("blade"));

    badge->gotoAndStop(2);  // code moves it: the art's stop on 2 keeps it there
    spin->play();           // from the stop on 3 it plays on and wraps
    loop.runUntil([&] { return spin->currentFrame() == 1; }, 1000);
    EXPECT_FALSE(spin->getChildByName("blade"));
    EXPECT_EQ(badge->currentFrame(), 2);
    EXPECT_EQ(loop.handlerErrors(), 0u);
}

}  // namespace
}  // namespace qm
