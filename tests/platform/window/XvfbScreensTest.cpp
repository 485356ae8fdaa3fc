// What a player reads in the game's window, screen by screen, at 1280 x 720 and at 800 x 600:
// every caption and text the window writes lies inside the window and inside its control's
// or field's box, no two overlap, every text `look` lists is written, every carried object's
// name is in its slot, and a hint's mark lies on the control `look` says it points at. The
// window's own list of what it wrote is read, not its pixels. Also: Pause opens its dialog
// at once although the paused clock hardly moves, and its Continue is where a click reaches.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "FreshInstall.h"
#include "WindowInput.h"
#include "XvfbFixture.h"
#include "XvfbServer.h"
#include "app/driver/ObjectPaths.h"
#include "app/driver/ScreenPrinter.h"
#include "app/window/WindowNotes.h"
#include "platform/display/Clip.h"
#include "platform/window/GameWindow.h"
#include "platform/window/SdlSession.h"

using namespace qm;
using windowtest::FreshInstall;

namespace {

const std::filesystem::path kSource = QM_SOURCE_DIR;

std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lines of an example script before the first line that is `stop`.
std::string scriptBefore(const std::filesystem::path& file, const std::string& stop) {
    std::istringstream in(fileText(file));
    std::string out, line;
    while (std::getline(in, line) && line != stop)
        if (line != "look") out += line + "\n";
    return out;
}

// The lines of an example script up to and with its first line that is `last`.
std::string scriptThrough(const std::filesystem::path& file, const std::string& last) {
    std::istringstream in(fileText(file));
    std::string out, line;
    while (std::getline(in, line)) {
        if (line != "look") out += line + "\n";
        if (line == last) break;
    }
    return out;
}

const std::string kToTitle = "wait 5827\nexpect root label Title\n";
// The README's screenshot script: into level 1's first scene, then its three objects picked up.
const std::filesystem::path kReadmeScript = kSource / "docs" / "level1-first-scene.qms";
const std::string kIntoTheScene = scriptBefore(kReadmeScript, "tap obj1");
const std::string kThreeObjects = scriptBefore(kReadmeScript, "tap [MfGamePlayUI5].hint_btn");
const std::string kUseAHint =
    "wait 1000\ntap [MfGamePlayUI5].hint_btn\nwait 500\ntap mcHintPuzzle.btnConfirm\nwait 500\n";

bool inside(const Rect& r, const Rect& box, double slack = 1) {
    return r.left() >= box.left() - slack && r.top() >= box.top() - slack && r.right() <= box.right() + slack &&
           r.bottom() <= box.bottom() + slack;
}

std::string describe(const DrawnText& t) {
    std::ostringstream s;
    s << '"' << t.text << "\" of " << (t.object ? driver::wholePath(*t.object) : "?") << " at " << t.rect.x << ","
      << t.rect.y << " " << t.rect.width << "x" << t.rect.height << " in " << t.box.x << "," << t.box.y << " "
      << t.box.width << "x" << t.box.height;
    return s.str();
}

// The lines of one section of `look` (indented under its heading).
std::vector<std::string> section(const std::string& screen, const std::string& heading) {
    std::vector<std::string> out;
    std::istringstream in(screen);
    std::string line;
    bool on = false;
    while (std::getline(in, line)) {
        if (!line.starts_with("  "))
            on = line == heading + ":";
        else if (on)
            out.push_back(line.substr(2));
    }
    return out;
}

class XvfbScreens : public windowtest::XvfbFixture {
protected:
    // The game after the script, in a window of the game's own front end.
    std::unique_ptr<GameWindow> play(FreshInstall& install, const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        EXPECT_EQ(install.game().driver().runScript(in, out, err), 0) << err.str();
        WindowConfig config;
        config.width = 1280;
        config.height = 720;
        config.pressable = [](Stage& s) { return driver::pressableObjects(s); };
        config.notes = [](Stage& s) { return app::levelNotes(s); };
        return std::make_unique<GameWindow>(install.game().loop(), install.game().stage(), install.game().lifecycle(),
                                            config);
    }

    // The window at another size. What the server says meanwhile (focus moving between the
    // test's windows) is dropped: it would send the game to the background.
    static void resize(GameWindow& window, int w, int h) {
        SDL_Window* sdlWindow = SDL_GetWindowFromID(window.windowId());
        SDL_SetWindowSize(sdlWindow, w, h);
        for (int i = 0; i < 50; ++i) {
            SDL_PumpEvents();
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            int ww = 0, wh = 0;
            SDL_GetWindowSize(sdlWindow, &ww, &wh);
            if (ww == w && wh == h) break;
            SDL_Delay(5);
        }
        window.present();
    }
};

// What the window wrote on this screen, checked against the window and against `look`.
void checkScreen(const std::string& name, GameWindow& window, driver::GameSession& game, int w, int h) {
    SCOPED_TRACE(name + " at " + std::to_string(w) + "x" + std::to_string(h));
    Stage& stage = game.stage();
    const std::vector<DrawnText>& texts = window.drawnTexts();
    ASSERT_FALSE(texts.empty());
    if (std::getenv("QM_TEXTS"))
        for (const DrawnText& t : texts)
            std::cerr << "  " << describe(t) << (t.caption ? " caption" : "") << (t.hidden ? " hidden" : "") << "\n";
    const Rect screen{0, 0, static_cast<double>(w), static_cast<double>(h)};
    for (const DrawnText& t : texts) {
        if (t.hidden) continue;
        EXPECT_TRUE(inside(t.rect, screen, 0)) << "outside the window: " << describe(t);
        EXPECT_TRUE(inside(t.rect, t.box)) << "outside its box: " << describe(t);
        EXPECT_TRUE(t.complete) << "letters the faces lack: " << describe(t);
    }
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[i].hidden || texts[j].hidden) continue;
            const Rect& a = texts[i].rect;
            const Rect& b = texts[j].rect;
            const double ox = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
            const double oy = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
            EXPECT_FALSE(ox > 1.5 && oy > 1.5) << describe(texts[i]) << "\n  overlaps " << describe(texts[j]);
        }

    // Written, or where it lies covered whole by a panel drawn over it.
    auto drawnOn = [&](const DisplayObject& o) {
        return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.object == &o; });
    };
    const std::string look = game.driver().screen();
    for (const std::string& line : section(look, "texts")) {
        const auto colon = line.find(": \"");
        ASSERT_NE(colon, std::string::npos) << line;
        if (line.substr(colon) == ": \"\"") continue;
        // Only what lies on the stage whole can be asked for (a panel slides in from its edge).
        DisplayObject& field = driver::findObject(stage, line.substr(0, colon));
        const Rect b = field.getBounds();
        if (b.x < 0 || b.y < 0 || b.x + b.width > Stage::kWidth || b.y + b.height > Stage::kHeight) continue;
        EXPECT_TRUE(drawnOn(field)) << "not written: " << line;
    }
    // Every control a press reaches says what it does, on its own box.
    for (const std::string& line : section(look, "press")) {
        const auto quote = line.find(" \"");
        if (quote == std::string::npos) continue;
        DisplayObject& control = driver::findObject(stage, line.substr(0, quote));
        const Rect b = control.getBounds();
        if (b.x < 0 || b.y < 0 || b.x + b.width > Stage::kWidth || b.y + b.height > Stage::kHeight) continue;
        // A box too small for one line of the least readable size holds its outline alone.
        const Point a = window.fit().toWindow({b.x, b.y}), z = window.fit().toWindow({b.x + b.width, b.y + b.height});
        if (z.y - a.y < 2 * Painter::kMinPixels || z.x - a.x < 3 * Painter::kMinPixels) continue;
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [&](const DrawnText& t) {
                                    return !t.hidden && t.object &&
                                           (t.object == &control || control.contains(t.object));
                                }))
            << "no caption written: " << line;
    }
    for (const std::string& line : section(look, "inventory")) {
        const std::string slot = line.substr(0, line.find(':'));
        EXPECT_TRUE(drawnOn(driver::findObject(stage, slot))) << "no name in the slot: " << line;
    }
    // The page a dialogue shows is in front: its words are written, not covered.
    if (!section(look, "dialogue").empty()) {
        const DisplayObject& page = driver::findObject(stage, "stxt.lang_box.Txtbox1");
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) {
            return t.object == &page && !t.hidden;
        })) << "the dialogue's text is not written";
        // The speaker's name reads whole, on one line.
        const std::string line = section(look, "dialogue").front();
        if (const auto colon = line.find(": \""); colon != std::string::npos) {
            const DisplayObject& speaker = driver::findObject(stage, "stxt.lang_box.Txtbox2");
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                    [&](const DrawnText& t) {
                                        return t.object == &speaker && !t.hidden && t.text == line.substr(0, colon);
                                    }))
                << "the speaker is not written whole: " << line;
        }
    }

    const std::vector<DrawItem>& items = window.shown().items;
    auto marked = [&](DrawItem::Kind kind, const DisplayObject& o) {
        return std::any_of(items.begin(), items.end(),
                           [&](const DrawItem& i) { return i.kind == kind && i.object == &o; });
    };
    for (const std::string& line : section(look, "hint")) {
        auto word = [](const std::string& s) { return s.substr(0, s.find_first_of(" :")); };
        if (line.starts_with("a glow on slot ")) {
            EXPECT_TRUE(marked(DrawItem::Kind::HintMark, driver::findObject(stage, word(line.substr(15))))) << line;
        } else if (line.starts_with("a glow on ")) {
            EXPECT_TRUE(marked(DrawItem::Kind::HintMark, driver::findObject(stage, word(line.substr(10))))) << line;
        } else if (line.starts_with("a path from ")) {
            const std::string to = line.substr(line.find(" to ") + 4);
            EXPECT_TRUE(marked(DrawItem::Kind::HintPath, driver::findObject(stage, word(to)))) << line;
        }
    }
}

// The 26 languages each written in its own name, whole, Hebrew and Arabic right to left.
void checkLanguages(GameWindow& window, Stage& stage) {
    for (int k = 1; k <= 26; ++k) {
        DisplayObject& button = driver::findObject(stage, "l" + std::to_string(k));
        std::string written;
        bool rightToLeft = false;
        for (const DrawnText& t : window.drawnTexts())
            if (t.object == &button && !t.hidden) {
                written += (written.empty() ? "" : " ") + t.text;
                rightToLeft = t.rightToLeft;
                EXPECT_TRUE(t.complete) << describe(t);
            }
        EXPECT_EQ(written, std::string(button.caption())) << "l" << k << " is not written whole";
        const bool hebrewOrArabic = button.caption() == "עברית" || button.caption() == "العربية";
        EXPECT_EQ(rightToLeft, hebrewOrArabic) << button.caption();
    }
}

struct Screen {
    std::string name;
    std::string data;  // the example data folder it starts from; empty: a first start
    std::string script;
    std::string expectInLook;
};

}  // namespace

TEST_F(XvfbScreens, EveryTextIsWrittenInsideItsBoxWithoutOverlapAtBothSizes) {
    const std::filesystem::path scene1 = kSource / "examples" / "level1-scene1.qms";
    const std::vector<Screen> screens = {
        {"the title", "level1-start.data", kToTitle, "root: Title"},
        {"the level page", "level1-start.data", kToTitle + "tap levelse1\nwait 500\n", "selectionLevel"},
        {"the language screen", "", "wait 5780\nexpect root label LangBg\n", "LangBg"},
        {"level 1's first scene with three objects", "level1-start.data", kThreeObjects, "Wooden box"},
        {"a dialogue page", "level1-start.data", kToTitle + "tap levelse1\ntap L1\nwait 2500\n", "dialogue:"},
        {"a dialogue page with its speaker", "level1-start.data", scriptThrough(kReadmeScript, "expect stxt frame 18"),
         "Crow: "},
        {"the task panel", "level1-start.data", scriptBefore(kReadmeScript, "wait 5000") + "wait 1500\n", "Your task"},
        {"the Menu", "level1-start.data", kThreeObjects + "tap [MfGamePlayUI5].Menu\nwait 1000\n", ""},
        {"level 26's first story page", "level26-intro.data",
         scriptThrough(kSource / "examples" / "level26-intro.qms", "expect gameMc label zoom1"), "Your car broke down"},
        {"a slot hint", "level1-scene1.data", scriptBefore(scene1, "tap mcContainer.i9") + kUseAHint, "a glow on slot"},
        {"a drag hint", "level1-scene1.data", scriptBefore(scene1, "drag mcContainer.i8 panell.mc") + kUseAHint,
         "a path from"},
    };
    for (const Screen& s : screens) {
        FreshInstall install(s.data.empty() ? std::filesystem::path{} : kSource / "examples" / s.data);
        const std::unique_ptr<GameWindow> window = play(install, s.script);
        ASSERT_NE(install.game().driver().screen().find(s.expectInLook), std::string::npos)
            << s.name << ":\n"
            << install.game().driver().screen();
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 600}}) {
            resize(*window, w, h);
            checkScreen(s.name, *window, install.game(), w, h);
            if (s.name == "the language screen") checkLanguages(*window, install.game().stage());
        }
    }
}

// The bag's slots, their pictures and the names written in them lie wholly on the stage, so
// no window size cuts them: at the 16 : 9 sizes the stage fills the window, at 800 x 600 it
// has bars above and below.
TEST_F(XvfbScreens, TheBagsSlotsLieWhollyInsideTheWindowAtEverySize) {
    struct Bag {
        std::string level;
        std::string data;
        std::string script;
        int held;
    };
    const std::vector<Bag> bags = {
        {"level 1", "level1-start.data", kThreeObjects, 3},
        {"level 26", "", fileText(kSource / "examples" / "level26-scene1.qms"), 5},
    };
    for (const Bag& bag : bags) {
        FreshInstall install(bag.data.empty() ? std::filesystem::path{} : kSource / "examples" / bag.data);
        const std::unique_ptr<GameWindow> window = play(install, bag.script);
        Stage& stage = install.game().stage();
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 600}, std::pair{1920, 1080}}) {
            SCOPED_TRACE(bag.level + " at " + std::to_string(w) + "x" + std::to_string(h));
            resize(*window, w, h);
            const Rect onStage = window->fit().stageArea();
            ASSERT_TRUE(inside(onStage, {0, 0, double(w), double(h)}));
            for (int n = 1; n <= bag.held; ++n) {
                const DisplayObject& item = driver::findObject(stage, "mcContainer.i" + std::to_string(n));
                // The slot's box: its cell in the strip of cells the bar holds beside its items.
                const auto cells = item.parent()->find("inventoryUI");
                ASSERT_TRUE(cells && cells->numChildren() == 1);
                const auto cellPtr = cells->children().front()->find("cell" + std::to_string(n));
                ASSERT_TRUE(cellPtr);
                const DisplayObject& cell = *cellPtr;
                int boxes = 0, names = 0;
                for (const DrawItem& i : window->shown().items) {
                    if (i.kind != DrawItem::Kind::Box || (i.object != &item && i.object != &cell)) continue;
                    ++boxes;
                    for (const Point& corner : i.quad)
                        EXPECT_TRUE(inside({corner.x, corner.y, 0, 0}, {0, 0, Stage::kWidth, Stage::kHeight}, 0.01))
                            << "slot " << n << "'s " << (i.object == &item ? "picture" : "box") << " reaches "
                            << corner.x << "," << corner.y << " of the stage";
                }
                EXPECT_EQ(boxes, 2) << "slot " << n << " is not drawn whole";
                for (const DrawnText& t : window->drawnTexts())
                    if (t.object == &item && !t.hidden) {
                        ++names;
                        EXPECT_TRUE(inside(t.rect, onStage, 0)) << "cut by the window: " << describe(t);
                    }
                EXPECT_GT(names, 0) << "slot " << n << " writes no name";
            }
        }
    }
}

// A carried object pressed to look at it opens its close-up, which is written with the
// object's name as its slot and `look` give it; no symbol's name is written anywhere.
TEST_F(XvfbScreens, ACarriedObjectsCloseUpIsWrittenWithItsName) {
    struct CloseUp {
        std::string level;
        std::string data;
        std::string script;
        std::string name;  // the object's, as the bag names it
    };
    const std::vector<CloseUp> closeUps = {
        {"level 1", "level1-start.data", kThreeObjects, "Wooden box"},
        {"level 26", "", fileText(kSource / "examples" / "level26-scene1.qms"), "Toolbox"},
    };
    for (const CloseUp& c : closeUps) {
        SCOPED_TRACE(c.level);
        FreshInstall install(c.data.empty() ? std::filesystem::path{} : kSource / "examples" / c.data);
        const std::unique_ptr<GameWindow> window = play(install, c.script);
        std::string slot;
        for (const std::string& line : section(install.game().driver().screen(), "inventory"))
            if (line.ends_with('"' + c.name + '"')) slot = line.substr(0, line.find(':'));
        ASSERT_FALSE(slot.empty()) << c.name << " is not in the bag";
        std::istringstream in("tap " + slot + "\nwait 500\n");
        std::ostringstream out, err;
        ASSERT_EQ(install.game().driver().runScript(in, out, err), 0) << err.str();
        Stage& stage = install.game().stage();
        DisplayObject& panel = driver::findObject(stage, "panell");
        ASSERT_TRUE(driver::effectivelyVisible(panel)) << "no close-up opened";
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 600}}) {
            resize(*window, w, h);
            const std::vector<DrawnText>& texts = window->drawnTexts();
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                    [&](const DrawnText& t) {
                                        return t.object && panel.contains(t.object) && !t.hidden && t.text == c.name;
                                    }))
                << "the close-up does not say it is the " << c.name;
            for (const DrawnText& t : texts)
                EXPECT_FALSE(t.object && t.text == t.object->name() && t.object->caption() != t.text)
                    << "a symbol's name is written: " << describe(t);
            checkScreen(c.level + "'s close-up of the " + c.name, *window, install.game(), w, h);
        }
    }
}

TEST_F(XvfbScreens, AnObjectDraggedOverACloseUpIsDrawnOnTopWithItsName) {
    FreshInstall install(kSource / "examples" / "level1-start.data");
    const std::unique_ptr<GameWindow> owned = play(install, kThreeObjects + "tap mov4\nwait 500\n");
    GameWindow& window = *owned;
    Stage& stage = install.game().stage();
    DisplayObject& knife = driver::findObject(stage, "mcContainer.i1");
    DisplayObject& closeUp = driver::findObject(stage, "panell");
    ASSERT_TRUE(driver::effectivelyVisible(closeUp));
    // The player presses the knife in its slot and carries it to the middle of the close-up.
    const Rect from = knife.getBounds(), to = closeUp.getBounds();
    const Point a = window.fit().toWindow({from.x + from.width / 2, from.y + from.height / 2});
    const Point b = window.fit().toWindow({to.x + to.width / 2, to.y + to.height / 2});
    auto mouse = [&](Uint32 type, Point p) {
        windowtest::pushMouse(window, type, p);
        for (int i = 0; i < 4; ++i) window.step(20);
    };
    resize(window, 1280, 720);
    mouse(SDL_MOUSEBUTTONDOWN, a);
    for (int k = 1; k <= 6; ++k) mouse(SDL_MOUSEMOTION, {a.x + (b.x - a.x) * k / 6, a.y + (b.y - a.y) * k / 6});
    ASSERT_EQ(stage.dragTarget(), &knife) << "the knife is not being dragged";
    window.present();

    const std::vector<DrawItem>& items = window.shown().items;
    std::size_t lastOfKnife = 0, lastOfCloseUp = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].object == &knife) lastOfKnife = i;
        if (items[i].object && closeUp.contains(items[i].object)) lastOfCloseUp = i;
    }
    EXPECT_GT(lastOfKnife, lastOfCloseUp) << "the dragged knife is drawn under the close-up";
    const std::vector<DrawnText>& texts = window.drawnTexts();
    const auto name = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.object == &knife; });
    ASSERT_NE(name, texts.end()) << "the dragged knife's name is not written";
    EXPECT_EQ(name->text, "Knife");
    EXPECT_TRUE(inside({b.x, b.y, 1, 1}, name->box, 40)) << "the knife is not under the pointer: " << describe(*name);
    checkScreen("a close-up with an object dragged over it", window, install.game(), 1280, 720);
}

TEST_F(XvfbScreens, PauseDrawsItsDialogAtOnceAndItsContinueIsWhereAClickReachesIt) {
    FreshInstall install(kSource / "examples" / "level1-start.data");
    const std::unique_ptr<GameWindow> owned = play(install, kIntoTheScene);
    GameWindow& window = *owned;
    Stage& stage = install.game().stage();
    auto paused = [&] { return install.game().loop().frameRate() < 1; };
    window.present();
    window.step(50);
    const Image before = window.screenshot();
    const DrawList shownBefore = window.shown();

    auto outlineOf = [&](const DisplayObject& o) -> std::optional<Point> {
        for (const DrawItem& i : window.shown().items)
            if (i.kind == DrawItem::Kind::PressOutline && i.object == &o)
                return window.fit().toWindow({(i.quad[0].x + i.quad[2].x) / 2, (i.quad[0].y + i.quad[2].y) / 2});
        return std::nullopt;
    };
    const std::optional<Point> pause = outlineOf(driver::findObject(stage, "pause_btn"));
    ASSERT_TRUE(pause) << "Pause is not drawn as a control";
    windowtest::pushLeftClick(window, *pause);
    // A few turns of the window: the paused clock redraws once in a hundred seconds.
    for (int i = 0; i < 6; ++i) window.step(20);
    ASSERT_TRUE(paused()) << "the click on Pause did not pause the game";
    EXPECT_FALSE(window.shown() == shownBefore) << "the window still shows the screen from before Pause";
    const Image after = window.screenshot();
    EXPECT_NE(before.rgba, after.rgba) << "no pixel changed after Pause";

    DisplayObject& continu = driver::findObject(stage, "popupMc1.continu");
    const std::optional<Point> at = outlineOf(continu);
    ASSERT_TRUE(at) << "the pause dialog's Continue is not drawn";
    const Point stagePoint = window.fit().toStage(*at);
    DisplayObject* hit = stage.objectUnderPoint(stagePoint.x, stagePoint.y);
    EXPECT_TRUE(hit && continu.contains(hit)) << "a click on the drawn Continue reaches something else";
    const auto caption = std::find_if(window.drawnTexts().begin(), window.drawnTexts().end(),
                                      [&](const DrawnText& t) { return t.object == &continu; });
    ASSERT_NE(caption, window.drawnTexts().end()) << "Continue's caption is not written";
    EXPECT_EQ(caption->text, "Continue");

    windowtest::pushLeftClick(window, *at);
    for (int i = 0; i < 40 && paused(); ++i) window.step(50);
    EXPECT_FALSE(paused()) << "Continue did not take the game on";
}
