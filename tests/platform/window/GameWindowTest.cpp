// The window front end on SDL's off-screen video driver: mouse, touch, keys, focus and
// closing become the runtime's input through the loop, and the cursor shows what a press
// reaches. The loop runs in virtual time; each step is one turn of the window.
#include <gtest/gtest.h>

#include <SDL.h>

#include "TestScene.h"
#include "WindowInput.h"
#include "app/driver/ScreenPrinter.h"
#include "platform/window/GameWindow.h"
#include "platform/window/SdlSession.h"

using namespace qm;

namespace {

// Each test opens a scene in a window, pushes SDL events into the queue and steps the window until
// their effect shows. Pushing alone does nothing: the events are read when the window takes its
// next turn.
class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL_Quit at the end of the previous test forgot these.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // The hints must stand before the session is made, as SDL picks its video driver when it
        // starts.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // Nor behind the software renderer: SDL would put a GL texture under the window's surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdl = std::make_unique<SdlSession>();
    }
    // The window works on the session's loop, stage and lifecycle and on SDL itself, so it goes
    // first and SDL last.
    void TearDown() override {
        window.reset();
        session.reset();
        sdl.reset();
    }
    // Replaces the session before the window. A test that opens a second time must reset the old
    // window first, or that window would be left with a loop and stage that are gone.
    void open(int width = 960, int height = 540) {
        session = std::make_unique<windowtest::SceneSession>();
        WindowConfig config;
        config.width = width;
        config.height = height;
        config.pressable = [](Stage& s) { return driver::pressableObjects(s); };
        window = std::make_unique<GameWindow>((*session)->loop(), (*session)->stage(), (*session)->lifecycle(), config);
    }
    // Steps until pred holds; false when it did not within the bound.
    bool stepUntil(const std::function<bool()>& pred, int maxSteps = 40) {
        for (int i = 0; i < maxSteps; ++i) {
            if (pred()) return true;
            // The window has ended, so more steps are no use; the last turn may still have brought
            // about what is waited for, so pred is asked once more.
            if (!window->step(50)) return pred();
        }
        return pred();
    }
    // For a start or a check that nothing happens, where there is no condition to wait for: four
    // turns, 200 ms of the loop's time.
    void settle() {
        for (int i = 0; i < 4; ++i) window->step(50);
    }
    // The centre of the object's bounds, carried from stage to window coordinates as mouse events
    // need them. The path must name an object that is on the stage.
    Point windowPointOf(const std::string& path) {
        const Rect b = (*session)->stage().find(path)->getBounds();
        return window->fit().toWindow({b.x + b.width / 2, b.y + b.height / 2});
    }
    // SDL copies the event into its queue, so a local one will do. It returns 1 when queued, 0
    // when an event filter dropped it and less on failure, hence the test for exactly 1.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void mouse(Uint32 type, Point p, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events use different members of the SDL_Event union, so the type
        // decides which one is filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = window->windowId();
            e.motion.x = static_cast<Sint32>(p.x);
            e.motion.y = static_cast<Sint32>(p.y);
        } else {
            e.button.windowID = window->windowId();
            e.button.button = button;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<Sint32>(p.x);
            e.button.y = static_cast<Sint32>(p.y);
        }
        push(e);
    }
    void finger(Uint32 type, SDL_FingerID id, Point stagePoint) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        // SDL gives touches as fractions from 0 to 1. Dividing by the stage's size is right only
        // where the stage fills the window, as at the default 960 x 540: stage x 480 becomes 0.25,
        // which is pixel 240.
        e.tfinger.x = static_cast<float>(stagePoint.x / 1920);
        e.tfinger.y = static_cast<float>(stagePoint.y / 1080);
        push(e);
    }
    void key(SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = window->windowId();
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat;
        e.key.keysym.sym = sym;
        push(e);
    }
    void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window->windowId();
        e.window.event = what;
        push(e);
    }
    std::string label() { return session->scene().currentLabel(); }

    std::unique_ptr<SdlSession> sdl;
    std::unique_ptr<windowtest::SceneSession> session;
    std::unique_ptr<GameWindow> window;
};

}  // namespace

TEST_F(GameWindowTest, AClickAtTheButtonReachesItWhateverTheWindowSize) {
    // A wide, a square and a small window: the click lands on the stage point drawn there.
    for (auto [w, h] : {std::pair{960, 540}, std::pair{700, 700}, std::pair{1600, 500}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        // The window goes before open() replaces the session it works on.
        window.reset();
        open(w, h);
        settle();
        // Each size starts on a fresh scene, so the change to "room" below comes from this round's
        // click.
        ASSERT_EQ(label(), "intro");
        const Point p = windowPointOf("root.btnNext");
        mouse(SDL_MOUSEBUTTONDOWN, p);
        mouse(SDL_MOUSEBUTTONUP, p);
        EXPECT_TRUE(stepUntil([&] { return label() == "room"; }));
    }
}

TEST_F(GameWindowTest, AStillScreenIsNotDrawnAgainUntilWhatItShowsChanges) {
    open();
    settle();
    // Counted after settling, so the pictures of the opening are not part of the comparison.
    const auto drawn = window->pictures();
    for (int i = 0; i < 20; ++i) window->step(50);  // a second of the loop's redraws
    EXPECT_EQ(window->pictures(), drawn) << "nothing changed, yet the window drew again";
    auto& title = *(*session)->stage().find("root.title");
    title.setX(title.x() + 10);
    // One turn after a change must give exactly one new picture, for a move and for a change of
    // alpha alike.
    window->step(50);
    EXPECT_EQ(window->pictures(), drawn + 1);
    title.setAlpha(0.5);
    window->step(50);
    EXPECT_EQ(window->pictures(), drawn + 2);
}

TEST_F(GameWindowTest, OnlyTheLeftButtonPresses) {
    open();
    settle();
    const Point p = windowPointOf("root.btnNext");
    mouse(SDL_MOUSEBUTTONDOWN, p, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONUP, p, SDL_BUTTON_RIGHT);
    // Nothing is expected to happen, so the turns are simply run; after them the label must be
    // unchanged.
    settle();
    EXPECT_EQ(label(), "intro");
}

TEST_F(GameWindowTest, OneFingerPlaysThePointer) {
    open();
    settle();
    int downs = 0, ups = 0;
    Stage& stage = (*session)->stage();
    stage.addEventListener(EventType::PointerDown, "count", [&](Event&) { ++downs; });
    stage.addEventListener(EventType::PointerUp, "count", [&](Event&) { ++ups; });
    const Rect b = stage.find("root.btnNext")->getBounds();
    const Point centre{b.x + b.width / 2, b.y + b.height / 2};
    finger(SDL_FINGERDOWN, 7, centre);
    finger(SDL_FINGERDOWN, 8, {1700, 900});  // a second finger while the first is down
    finger(SDL_FINGERUP, 8, {1700, 900});
    finger(SDL_FINGERUP, 7, centre);
    EXPECT_TRUE(stepUntil([&] { return ups == 1; }));
    // More turns after the first release, so that a late press or release from the second finger
    // would still be counted below.
    settle();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(label(), "room");
}

TEST_F(GameWindowTest, BackKeysAndFocusGoToTheLifecycle) {
    open();
    Lifecycle& life = (*session)->lifecycle();
    int backs = 0, deactivations = 0, activations = 0;
    life.onBackKey([&](BackKeyEvent& e) {
        ++backs;
        e.preventDefault();  // the game keeps the key; the application stays
    });
    life.onDeactivate([&] { ++deactivations; });
    life.onActivate([&] { ++activations; });
    key(SDLK_ESCAPE);
    key(SDLK_ESCAPE, 1);  // a held key repeating is not another press
    key(SDLK_AC_BACK);
    key(SDLK_SPACE);
    // Events are handled in the order pushed. The gain of focus is the last, so once it shows, the
    // keys and the loss before it have been dealt with too.
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(stepUntil([&] { return activations == 1; }));
    // The first Escape and the back key; the repeat and the space bar don't count.
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(deactivations, 1);
    EXPECT_FALSE(life.quitRequested());
}

TEST_F(GameWindowTest, ABackKeyNobodyTakesQuits) {
    open();
    key(SDLK_ESCAPE);
    EXPECT_TRUE(stepUntil([&] { return (*session)->lifecycle().quitRequested(); }));
    // A step of no time is enough: once quitting is requested, step() returns false.
    EXPECT_FALSE(window->step(0)) << "the window ends with the game";
}

TEST_F(GameWindowTest, ClosingTheWindowDeactivatesBeforeQuitting) {
    open();
    Lifecycle& life = (*session)->lifecycle();
    std::vector<std::string> order;
    life.onDeactivate([&] {
        order.push_back("deactivate");
        throw std::runtime_error("saving failed");  // must not keep the game from quitting
    });
    life.onQuit([&] { order.push_back("quit"); });
    windowEvent(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;  // SDL follows the last window's close with this; it is the same close
    push(quit);
    EXPECT_TRUE(stepUntil([&] { return life.quitRequested(); }));
    // One entry of each also shows that the close and the SDL_QUIT after it are not handled twice.
    EXPECT_EQ(order, (std::vector<std::string>{"deactivate", "quit"}));
    EXPECT_EQ((*session)->loop().handlerErrors(), 1u) << "the error is caught at the loop's boundary";
}

TEST_F(GameWindowTest, HandlerErrorsFromInputAreCaughtAtTheLoop) {
    open();
    settle();
    (*session)->stage().addEventListener(EventType::PointerDown, "boom",
                                         [](Event&) { throw std::logic_error("boom"); });
    const Point p = windowPointOf("root.btnNext");
    mouse(SDL_MOUSEBUTTONDOWN, p);
    mouse(SDL_MOUSEBUTTONUP, p);
    // Only the press has a throwing listener, so one click makes one error.
    EXPECT_TRUE(stepUntil([&] { return (*session)->loop().handlerErrors() == 1; }));
    EXPECT_TRUE(window->step(50)) << "the window goes on";
}

TEST_F(GameWindowTest, TheHandIsOverWhatAPressReaches) {
    open();
    settle();
    mouse(SDL_MOUSEMOTION, windowPointOf("root.btnNext"));
    EXPECT_TRUE(stepUntil([&] { return window->handCursor(); }));
    // A stage point near the lower right corner with nothing to press; fit() turns it into window
    // coordinates.
    mouse(SDL_MOUSEMOTION, window->fit().toWindow({1800, 1000}));
    EXPECT_TRUE(stepUntil([&] { return !window->handCursor(); }));
    // Back over the button, then the pointer leaves the window.
    mouse(SDL_MOUSEMOTION, windowPointOf("root.btnNext"));
    // The hand must be showing again first, or the check after the leave event would pass without
    // it having done anything.
    EXPECT_TRUE(stepUntil([&] { return window->handCursor(); }));
    windowEvent(SDL_WINDOWEVENT_LEAVE);
    EXPECT_TRUE(stepUntil([&] { return !window->handCursor(); }));
}

TEST_F(GameWindowTest, TheWindowsScreenshotShowsTheStageAtTheWindowsSize) {
    open(640, 360);
    settle();
    const Image shot = window->screenshot();
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 360);
    const Rect b = (*session)->stage().find("root.btnNext")->getBounds();
    // The picture is in window pixels, here a third of the stage's 1920 x 1080, while b is in
    // stage units; the fit links the two.
    EXPECT_GT(windowtest::shareOfColour(shot, window->fit(), b, classColour("Button")), 0.1);
}

TEST(GameWindowDisplay, WithoutADisplayNoWindowPretendsToOpen) {
    // With a display or a chosen driver the session could open and nothing would be thrown. A
    // variable that is set but empty counts as not set.
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* v = std::getenv(var); v && *v) GTEST_SKIP() << var << " is set: there is a display to use";
    // An "offscreen" hint left by the tests above would let the session start without a display.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // SDL would fall back to drawing off screen; a player must be told instead.
    try {
        SdlSession sdl;
        FAIL() << "a window opened with no display";
    } catch (const WindowError& e) {
        // Only the word "display" is looked for, so the rest of the message may change.
        EXPECT_NE(std::string(e.what()).find("display"), std::string::npos) << e.what();
    }
}
