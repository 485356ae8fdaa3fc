// The driver as a player uses it: taps go through the hit test, drags travel over redraws,
// paths may be short, and look prints what can be pressed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/driver/FixtureSession.h"
#include "app/driver/ScreenChanges.h"
#include "platform/display/Clip.h"
#include "platform/symbols/SymbolBehaviour.h"
#include "tests/support/TempFolder.h"

using namespace qm;
using namespace qm::driver;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(QM_TEST_DATA_DIR) / "driver";

// A button that moves the scene to its next frame when the pointer goes down on it.
class NextButton : public DisplayObject, public SymbolBehaviour {
public:
    void onSymbolBuilt() override {
        addEventListener(EventType::PointerDown, "next", [this](Event&) {
            ++presses;
            if (Clip* scene = parent()->asClip()) scene->nextFrame();
        });
    }
    int presses = 0;
};

// Counts the presses that reach it, so a test can see that it covers the button.
class CoverShape : public DisplayObject, public SymbolBehaviour {
public:
    void onSymbolBuilt() override {
        addEventListener(EventType::PointerDown, "count", [](Event&) { ++coverPresses; });
    }
    static inline int coverPresses = 0;
};

// Follows the pointer while held; dropped on the door it opens it (hides it).
class KeyShape : public DisplayObject, public SymbolBehaviour {
public:
    void onSymbolBuilt() override {
        addEventListener(EventType::PointerDown, "grab", [this](Event&) { startDrag(); });
        addEventListener(EventType::PointerMove, "move", [this](Event&) { ++moves; });
        addEventListener(EventType::PointerUp, "drop", [this](Event&) {
            stopDrag();
            auto door = parent()->getChildByName("door");
            if (door && hitTestObject(*door)) door->setVisible(false);
        });
    }
    int moves = 0;
};

class DoorShape : public DisplayObject, public SymbolBehaviour {
public:
    void onSymbolBuilt() override {
        addEventListener(EventType::Click, "knock", [](Event&) {});
    }
};

// Tells its buttons apart by the name of what was pressed, as a dialogue does.
class PanelClip : public Clip, public SymbolBehaviour {
public:
    void onSymbolBuilt() override {
        addEventListener(EventType::PointerDown, "answer", [this](Event& e) {
            for (DisplayObject* o = e.target; o && o != this; o = o->parent())
                if (o->name() == "yes" || o->name() == "no") answers.push_back(o->name());
        });
    }
    std::vector<std::string> answers;
};

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        CoverShape::coverPresses = 0;
        FixtureOptions o;
        o.platform.dataDir = folder.path();
        o.manifest = kFixtures / "scene.json";
        o.rootSymbol = "Scene";
        o.behaviours = {
            {"Button", [] { return std::make_shared<NextButton>(); }},
            {"Cover", [] { return std::make_shared<CoverShape>(); }},
            {"Key", [] { return std::make_shared<KeyShape>(); }},
            {"Door", [] { return std::make_shared<DoorShape>(); }},
            {"Panel", [] { return std::make_shared<PanelClip>(); }},
        };
        session = std::make_unique<FixtureSession>(o);
    }
    void TearDown() override { session.reset(); }
    // Runs the lines as a script; returns what it printed, or the failure message.
    std::string run(const std::string& script, int* code = nullptr) {
        std::istringstream in(script);
        std::ostringstream out, err;
        int rc = session->driver().runScript(in, out, err);
        if (code) *code = rc;
        return rc == 0 ? out.str() : err.str();
    }
    Clip& scene() { return *session->root().asClip(); }

    test::TempFolder folder;  // outlives the session, which writes into it
    std::unique_ptr<FixtureSession> session;
};

}  // namespace

TEST_F(DriverTest, TapReachesTheButtonUntilSomethingCoversIt) {
    int code = -1;
    run("tap btnNext\nexpect root label room\n", &code);
    EXPECT_EQ(code, 0);
    // On "room" the cover lies over the button: a script can't tap what a player can't see,
    // and a finger at that point presses the cover instead.
    std::string msg = run("tap btnNext\n", &code);
    EXPECT_EQ(code, 1);
    EXPECT_NE(msg.find("root.btnNext is not a control you can press now (its centre lies under root.cover)"),
              std::string::npos)
        << msg;
    run("tap-at 960 540\n", &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(CoverShape::coverPresses, 1);
    EXPECT_EQ(scene().currentLabel(), "room");
}

// A finger taps on the screen: a point off it is refused, its edges are on it.
TEST_F(DriverTest, ATapAtAPointOffTheStageIsRefused) {
    for (const char* point : {"-1 540", "960 -0.5", "1921 540", "960 1081", "5000 5000"}) {
        int code = -1;
        const std::string msg = run(std::string("tap-at ") + point + "\n", &code);
        EXPECT_EQ(code, 1) << point;
        EXPECT_NE(msg.find("lies off the stage, which is 1920 x 1080"), std::string::npos) << msg;
    }
    for (const char* point : {"0 0", "1920 1080"}) {
        int code = -1;
        run(std::string("tap-at ") + point + "\n", &code);
        EXPECT_EQ(code, 0) << point;
    }
}

// Buttons whose presses their panel takes are controls, with what their art says; the
// panel's question is read, not pressed.
TEST_F(DriverTest, ButtonsServedByTheirPanelAreListedWithTheirCaptions) {
    int code = -1;
    scene().gotoAndStop("end");
    const std::string end = session->driver().screen();
    EXPECT_NE(end.find("press:\n  panel\n  yes \"Yes\"\n  no \"No\"\n"), std::string::npos) << end;
    EXPECT_NE(end.find("texts:\n  question: \"Open the door?\"\n"), std::string::npos) << end;
    std::string msg = run("tap question\n", &code);
    EXPECT_EQ(code, 1);
    EXPECT_NE(msg.find("not a control you can press now (nothing there takes a press)"), std::string::npos) << msg;
    run("tap no\ntap yes\n", &code);
    EXPECT_EQ(code, 0);
    auto panel = std::dynamic_pointer_cast<PanelClip>(scene().getChildByName("panel"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->answers, (std::vector<std::string>{"no", "yes"}));
}

TEST_F(DriverTest, LookListsWhatAPressWouldReach) {
    std::string first = session->driver().screen();
    EXPECT_NE(first.find("root: intro (frame 1)"), std::string::npos) << first;
    EXPECT_NE(first.find("press:\n  btnNext\n"), std::string::npos) << first;
    EXPECT_NE(first.find("title: \"Welcome\""), std::string::npos) << first;
    // The lamp's frames show states: under see, the caption of the one it shows; the
    // spinner's frames carry no captions, so they are no news to a player.
    EXPECT_NE(first.find("see:\n  lamp: \"The lamp, dark\"\n"), std::string::npos) << first;
    EXPECT_EQ(first.find("clips:"), std::string::npos) << first;
    EXPECT_EQ(first.find("spinner"), std::string::npos) << first;

    run("tap btnNext\n");
    session->sound().play("doorsnd", {.looped = true, .volume = 0.5});
    std::string room = session->driver().screen();
    // The covered button and the hidden one are not offered; the cover, key and door are.
    EXPECT_EQ(room.find("btnNext"), std::string::npos) << room;
    EXPECT_EQ(room.find("hidden"), std::string::npos) << room;
    EXPECT_NE(room.find("press:\n  cover\n  door\n  key\n"), std::string::npos) << room;
    EXPECT_NE(room.find("sounds:\n  doorsnd (looped, volume 0.5)\n"), std::string::npos) << room;
    EXPECT_EQ(room, session->driver().screen()) << "look must be deterministic";
}

// A puzzle's board is drawn line by line under its own section, not told as a text.
TEST_F(DriverTest, TheBoardIsDrawnLineByLineUnderItsOwnSection) {
    run("tap btnNext\n");
    const std::string room = session->driver().screen();
    EXPECT_NE(room.find("board:\n  The lights: light both\n  A: lit\n  B: dark\n"), std::string::npos) << room;
    EXPECT_EQ(room.find("board: \""), std::string::npos) << room;
    EXPECT_EQ(room.find("A: lit\\n"), std::string::npos) << "the board is not a text: " << room;
}

// Times are whole milliseconds however long the game has run.
TEST_F(DriverTest, TimesPrintAsWholeMilliseconds) {
    EXPECT_EQ(wholeMs(1745030.4), "1745030");
    EXPECT_EQ(wholeMs(4916.67), "4917");
    EXPECT_EQ(wholeMs(0), "0");
    session->loop().runFor(1745030.4);
    const std::string later = session->driver().screen();
    EXPECT_EQ(later.rfind("screen at 1745030 ms\n", 0), 0u) << later;
}

// After each command a script prints what changed, said once, and look the whole screen.
TEST_F(DriverTest, ScriptsPrintOnlyWhatChangedAfterEachCommand) {
    std::string out = run("tap btnNext\nexpect root label room\nwait 1\nlook\n");
    // The scene's next frame, a new screen: what it brings, the cover, door and key and the
    // board (the button and the title went with the old one).
    const std::string tap = out.substr(0, out.find("> expect"));
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(tap,
              "> tap btnNext\n"
              "root: room (frame 2)\n"
              "press:\n  + cover\n  + door\n  + key\n"
              "board:\n  The lights: light both\n  A: lit\n  B: dark\n");
    // Nothing changed in a millisecond: nothing is told.
    EXPECT_NE(out.find("> wait 1\n> look\nscreen at "), std::string::npos) << out;
    // The lamp lights: the state now seen, and nothing else.
    scene().getChildByName("lamp")->asClip()->gotoAndStop(2);
    EXPECT_EQ(run("wait 10\n"), "> wait 10\nsee:\n  ~ lamp: \"The lamp, lit\"\n");
}

TEST(ScreenChanges, SectionsToldWholeAreToldAgainOnlyWhenTheyChangeAndNoneOnceGone) {
    ScreenView before, now;
    before.root = now.root = "game page (frame 14)";
    before.sections = {{"inventory", {"mcContainer.i1: 13 \"Stick\"", "mcContainer.i2: 12 \"Cloth\""}, false},
                       {"message", {"\"It's locked.\""}, true},
                       {"hint", {"a glow on mov6 \"Look closer\""}, false}};
    // The stick used: the cloth moves to slot 1; the message and hint go.
    now.sections = {{"inventory", {"mcContainer.i1: 12 \"Cloth\"", "mcContainer.i2: 18 \"Rope\""}, false},
                    {"dialogue", {"Crow: \"Caw!\""}, false}};
    EXPECT_EQ(screenChanges(before, now),
              "inventory:\n  - mcContainer.i1: 13 \"Stick\"\n  ~ mcContainer.i1: 12 \"Cloth\"\n"
              "  + mcContainer.i2: 18 \"Rope\"\n"
              "hint: none\n"
              "dialogue:\n  Crow: \"Caw!\"\n"
              "message: none\n");
    EXPECT_EQ(screenChanges(now, now), "");
    // A lock is told once, when it starts; its time running down is no news.
    ScreenView locked = now;
    locked.wait = "wait: the crow flies off, 0.2 s";
    locked.waitReason = "the crow flies off";
    EXPECT_EQ(screenChanges(now, locked), "wait: the crow flies off, 0.2 s\n");
    // Under the lock the controls take no press: that is what the wait line says.
    ScreenView offered = now, held = locked;
    offered.sections.push_back({"press", {"mov1 \"Look closer\""}, false});
    EXPECT_EQ(screenChanges(offered, held), "wait: the crow flies off, 0.2 s\n");
    // On the same screen a control that goes is told gone.
    EXPECT_EQ(screenChanges(offered, now), "press:\n  - mov1 \"Look closer\"\n");
    ScreenView later = locked;
    later.wait = "wait: the crow flies off, 0.1 s";
    EXPECT_EQ(screenChanges(locked, later), "");
    // The level's clock ticks by itself and is left to look.
    ScreenView ticking = now, ticked = now;
    ticking.clockKey = ticked.clockKey = "timeText";
    ticking.sections.push_back({"texts", {"timeText: \"00:00:01\""}, false});
    ticked.sections.push_back({"texts", {"timeText: \"00:00:02\""}, false});
    EXPECT_EQ(screenChanges(ticking, ticked), "");
    // A field whose name only begins as the clock's is told as any other.
    ticking.sections.back().lines.push_back("timeTextBox: \"a\"");
    ticked.sections.back().lines.push_back("timeTextBox: \"b\"");
    EXPECT_EQ(screenChanges(ticking, ticked), "texts:\n  ~ timeTextBox: \"b\"\n");
    // The same lines, read with the clock on one screen and without it on the other, differ by
    // the clock's line: each screen leaves out only its own clock.
    ScreenView unclocked = ticked;
    unclocked.clockKey.clear();
    EXPECT_EQ(screenChanges(ticked, unclocked), "texts:\n  + timeText: \"00:00:02\"\n");
    EXPECT_EQ(screenChanges(unclocked, ticked), "texts:\n  - timeText: \"00:00:02\"\n");
}

// The host's own lines: each new one under its heading, a link opened again told again.
TEST(ScreenChanges, TheHostsNewLinesAreToldUnderTheirHeadingsEvenWhenRepeated) {
    ScreenView none, one, two, again;
    none.root = one.root = two.root = again.root = "Title (frame 11)";
    one.sections = {{"", {"links:", "  https://a.invalid/"}, false}};
    two.sections = {{"", {"links:", "  https://a.invalid/", "  https://b.invalid/"}, false}};
    again.sections = {{"",
                       {"links:", "  https://a.invalid/", "  https://b.invalid/", "  https://a.invalid/",
                        "shared:", "  \"Play it\" https://c.invalid/"},
                       false}};
    EXPECT_EQ(screenChanges(none, one), "links:\n  https://a.invalid/\n");
    EXPECT_EQ(screenChanges(one, two), "links:\n  https://b.invalid/\n");
    EXPECT_EQ(screenChanges(two, again), "links:\n  https://a.invalid/\nshared:\n  \"Play it\" https://c.invalid/\n");
    EXPECT_EQ(screenChanges(again, again), "");
}

// An object that moves along the bar is told in its new slot, so a later line that it went
// names the slot the player last read for it.
struct BagCase {
    const char* name;
    std::vector<std::string> before, now;
    const char* told;
};

class BagChanges : public ::testing::TestWithParam<BagCase> {};

TEST_P(BagChanges, EveryObjectIsToldInItsSlot) {
    ScreenView before, now;
    before.root = now.root = "game page (frame 14)";
    before.sections = {{"inventory", GetParam().before, false}};
    now.sections = {{"inventory", GetParam().now, false}};
    EXPECT_EQ(screenChanges(before, now), GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, BagChanges,
    ::testing::Values(BagCase{"ANewObjectFirstPushesTheRestOn",
                              {"mcContainer.i1: 3 \"Clock\""},
                              {"mcContainer.i1: 6 \"Screwdriver\"", "mcContainer.i2: 3 \"Clock\""},
                              "inventory:\n  + mcContainer.i1: 6 \"Screwdriver\"\n  ~ mcContainer.i2: 3 \"Clock\"\n"},
                      BagCase{"AnObjectGoneIsNamedWhereItWasTold",
                              {"mcContainer.i1: 6 \"Screwdriver\"", "mcContainer.i2: 3 \"Clock\""},
                              {"mcContainer.i1: 6 \"Screwdriver\""},
                              "inventory:\n  - mcContainer.i2: 3 \"Clock\"\n"},
                      BagCase{"AnObjectThatStaysIsNoNews",
                              {"mcContainer.i1: 6 \"Screwdriver\"", "mcContainer.i2: 3 \"Clock\""},
                              {"mcContainer.i1: 6 \"Screwdriver\"", "mcContainer.i2: 3 \"Clock\"",
                               "mcContainer.i3: 9 \"Fuse\""},
                              "inventory:\n  + mcContainer.i3: 9 \"Fuse\"\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DriverTest, ATimelineThatOnlyTellsItsChildrenApartIsNoControl) {
    // A labelled clip listening for the presses of what it holds, as the level's timeline does:
    // a press at its centre lands on a picture inside it that does nothing.
    auto spinner = scene().getChildByName("spinner");
    auto picture = std::make_shared<DisplayObject>();
    picture->setName("picture");
    picture->setBox(50, 50);
    spinner->asClip()->addChild(picture);
    spinner->addEventListener(EventType::PointerDown, "route", [](Event&) {});
    EXPECT_NE(session->driver().screen().find("press:\n  btnNext\ntexts:"), std::string::npos)
        << session->driver().screen();
    // With a caption it says what it does, and is offered.
    spinner->setCaptions(std::make_shared<const std::vector<std::string>>(std::vector<std::string>{"Spin"}));
    EXPECT_NE(session->driver().screen().find("\n  spinner \"Spin\"\n"), std::string::npos)
        << session->driver().screen();
}

// What lies wholly beside the stage (a drawer parked off its edge) is not on the screen, and
// look does not tell it; a part of it on the stage is enough.
TEST_F(DriverTest, WhatLiesWhollyOffTheStageIsNotTold) {
    auto lamp = scene().getChildByName("lamp");
    const std::string told = "lamp: \"The lamp, dark\"";
    ASSERT_NE(session->driver().screen().find(told), std::string::npos);
    const double x0 = lamp->x(), y0 = lamp->y();
    const Rect b = lamp->getBounds();
    const double dx = b.x - x0, dy = b.y - y0;  // its bounds' corner from its place
    // Just past the left, the bottom and the right edge.
    for (const auto& [x, y] : {std::pair{-b.width - 1 - dx, y0}, std::pair{x0, 1081 - dy}, std::pair{1921 - dx, y0}}) {
        lamp->setX(x);
        lamp->setY(y);
        EXPECT_EQ(session->driver().screen().find("lamp"), std::string::npos) << x << ", " << y;
    }
    lamp->setX(1910 - dx);  // ten pixels of it on the stage
    lamp->setY(y0);
    EXPECT_NE(session->driver().screen().find(told), std::string::npos) << session->driver().screen();
}

// What is faded out to nothing, itself or through what holds it, is not drawn and not told;
// the least of alpha brings it back.
TEST_F(DriverTest, WhatIsFadedToNothingIsNotTold) {
    auto lamp = scene().getChildByName("lamp");
    const std::string told = "lamp: \"The lamp, dark\"";
    ASSERT_NE(session->driver().screen().find(told), std::string::npos);
    lamp->setAlpha(0);
    EXPECT_EQ(session->driver().screen().find("lamp"), std::string::npos);
    lamp->setAlpha(0.05);
    EXPECT_NE(session->driver().screen().find(told), std::string::npos);
    scene().setAlpha(0);
    EXPECT_EQ(session->driver().screen().find("lamp"), std::string::npos);
}

TEST_F(DriverTest, DragTravelsOverRedrawsAndDropsOnTheTarget) {
    int code = -1;
    run("tap btnNext\ndrag key door\nexpect door visible false\n", &code);
    EXPECT_EQ(code, 0);
    auto key = std::dynamic_pointer_cast<KeyShape>(scene().getChildByName("key"));
    ASSERT_TRUE(key);
    EXPECT_GE(key->moves, Driver::kDragSteps);
    EXPECT_GT(session->loop().now(), 0) << "a drag takes redraws";
}

TEST_F(DriverTest, PathsMayBeWholeOrAShortTail) {
    int code = -1;
    run("expect stage.root.btnNext x 860\nexpect root.btnNext y 500\nexpect btnNext class Button\n", &code);
    EXPECT_EQ(code, 0);
    // A tail starts at a dot, and "stage." asks for the whole path.
    run("expect tnNext exists false\nexpect oot.btnNext exists false\nexpect stage.btnNext exists false\n", &code);
    EXPECT_EQ(code, 0);
    // A second "title" under the spinner: the short name no longer picks one, a longer one does.
    auto other = std::make_shared<DisplayObject>();
    other->setName("title");
    scene().getChildByName("spinner")->addChild(other);
    std::string ambiguous = run("expect title x 800\n", &code);
    EXPECT_EQ(code, 1);
    EXPECT_NE(ambiguous.find("\"title\" names 2 objects"), std::string::npos) << ambiguous;
    run("expect root.title x 800\nexpect spinner.title x 0\n", &code);
    EXPECT_EQ(code, 0);
    std::string msg = run("tap nothing\n", &code);
    EXPECT_EQ(code, 1);
    EXPECT_NE(msg.find("line 1: no object \"nothing\" on the stage"), std::string::npos) << msg;
}

TEST_F(DriverTest, ExpectStopsTheScriptWithWhatItFound) {
    int code = -1;
    std::string msg = run("look\n\n# comment\nexpect root label end\nlook\n", &code);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(msg, "line 4: expected root label \"end\", but it is \"intro\"\n");
    msg = run("expect spinner colour red\n", &code);
    EXPECT_NE(msg.find("unknown property \"colour\""), std::string::npos) << msg;
    msg = run("tap btnNext\ntap hidden\n", &code);
    EXPECT_NE(msg.find("root.hidden is not shown on the screen (it is hidden)"), std::string::npos) << msg;
    // What hides it may be the screen it lies on.
    scene().gotoAndStop("end");
    ASSERT_TRUE(scene().getChildByName("panel"));
    scene().getChildByName("panel")->setVisible(false);
    msg = run("tap panel.yes\n", &code);
    EXPECT_EQ(code, 1);
    EXPECT_NE(msg.find("is not shown on the screen (root.panel, which holds it, is hidden)"), std::string::npos) << msg;
}

// A command that acts on the game never meets silence: a tap the game takes without a change
// on the screen says nothing happened.
TEST_F(DriverTest, ATapThatChangesNothingSaysSo) {
    EXPECT_EQ(run("tap btnNext\ntap door\n"),
              "> tap btnNext\n"
              "root: room (frame 2)\n"
              "press:\n  + cover\n  + door\n  + key\n"
              "board:\n  The lights: light both\n  A: lit\n  B: dark\n"
              "> tap door\n= nothing changed on the screen\n");
    // Time passing with nothing to show is no command that did nothing.
    EXPECT_EQ(run("wait 10\n"), "> wait 10\n");
}

TEST_F(DriverTest, DeviceCommandsReachTheLifecycle) {
    int activates = 0, deactivates = 0, backs = 0;
    session->lifecycle().onActivate([&] { ++activates; });
    session->lifecycle().onDeactivate([&] { ++deactivates; });
    session->lifecycle().onBackKey([&](BackKeyEvent& e) {
        ++backs;
        e.preventDefault();
    });
    run("deactivate\nactivate\nback\n");
    EXPECT_EQ(deactivates, 1);
    EXPECT_EQ(activates, 1);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(session->lifecycle().quitRequested());
}

TEST_F(DriverTest, AHandlerThatThrowsDoesNotEndTheSession) {
    scene().getChildByName("btnNext")->addEventListener(EventType::PointerDown, "boom",
                                                        [](Event&) { throw std::runtime_error("boom"); });
    int code = -1;
    run("tap btnNext\nexpect root label room\n", &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(session->loop().handlerErrors(), 1u);
}

// Scripts beside their expected output: every tests/fixtures/driver/NAME.qms with a
// NAME.out runs against the scene's art alone and must print exactly that.
TEST(DriverScenario, ScriptsPrintWhatIsKeptBesideThem) {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kFixtures)) {
        if (entry.path().extension() != ".qms") continue;
        std::filesystem::path expected = entry.path();
        expected.replace_extension(".out");
        if (!std::filesystem::exists(expected)) continue;
        SCOPED_TRACE(entry.path().filename().string());
        test::TempFolder folder;
        FixtureOptions o;
        o.platform.dataDir = folder.path();
        o.manifest = kFixtures / "scene.json";
        o.rootSymbol = "Scene";
        FixtureSession session(o);
        std::ifstream script(entry.path());
        std::ostringstream out, err;
        EXPECT_EQ(session.driver().runScript(script, out, err), 0) << err.str();
        std::ifstream want(expected);
        std::stringstream wanted;
        wanted << want.rdbuf();
        EXPECT_EQ(out.str(), wanted.str());
        ++checked;
    }
    EXPECT_GE(checked, 1);
}

// Leaving the game is what the device does before it ends an app: the game goes to the
// background first, where it saves.
TEST_F(DriverTest, QuitSendsTheGameToTheBackgroundFirst) {
    int deactivates = 0;
    session->lifecycle().onDeactivate([&] { ++deactivates; });
    int code = -1;
    run("quit\nlook\n", &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(deactivates, 1);
    EXPECT_FALSE(session->lifecycle().isActive());
}
