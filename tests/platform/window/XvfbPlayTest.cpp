// A player's whole way through a level in the game's window, from a new install: every tap of
// the walkthrough is a left click where the window drew that control (inside its outline,
// its caption written and not covered), every drag a mouse drag from the drawn object to where
// the window drew its target, and time passes as the window turns. The walkthrough's own
// checks hold on the way, so the clicks did what the taps do.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FreshInstall.h"
#include "WindowInput.h"
#include "XvfbFixture.h"
#include "app/driver/Command.h"
#include "app/driver/ObjectPaths.h"
#include "app/driver/ScreenPrinter.h"
#include "app/window/WindowNotes.h"
#include "platform/window/GameWindow.h"
#include "platform/window/PngWriter.h"

using namespace qm;
using windowtest::FreshInstall;

namespace {

const std::filesystem::path kSource = QM_SOURCE_DIR;

// Tests the box round the four corners, edges included, not the quad's own sides. For an upright
// outline the two are the same; for a diamond with corners (5,0), (10,5), (5,10) and (0,5), the
// point (1,1) counts as inside.
bool inQuad(const Quad& q, Point p) {
    const double l = std::min({q[0].x, q[1].x, q[2].x, q[3].x}), r = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    const double t = std::min({q[0].y, q[1].y, q[2].y, q[3].y}), b = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    return p.x >= l && p.x <= r && p.y >= t && p.y <= b;
}

// Trouble is kept at two levels. What a player could not see goes into `faults` and the play goes
// on, so one run lists them all; a control that cannot be pressed, or a command that fails, ends
// the play at once.
class WindowPlayer {
public:
    WindowPlayer(GameWindow& window, driver::GameSession& game) : window_(window), game_(game) {}

    // Plays the script's lines; false at the first line whose check fails (the play went
    // another way than the walkthrough).
    bool play(const std::filesystem::path& script) {
        std::ifstream in(script);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            // Comments and blank lines are counted too, so the number matches the script as an
            // editor shows it, both in messages and in QM_PLAY_AT.
            ++number;
            // Skipped lines go past shoot() as well, so asking for a picture at one of them gives
            // none.
            if (line.empty() || line.front() == '#' || line == "look") continue;
            std::istringstream words(line);
            std::string verb;
            words >> verb;
            const std::string where = script.filename().string() + ":" + std::to_string(number) + " " + line;
            if (verb == "wait") {
                double ms = 0;
                words >> ms;
                wait(ms);
            } else if (verb == "tap") {
                std::string path;
                words >> path;
                if (!click(path, where)) return false;
            } else if (verb == "drag") {
                std::string from, to;
                words >> from >> to;
                if (!drag(from, to, where)) return false;
            } else if (!command(line, where)) {
                // Any other verb, such as `expect`, goes to the driver as it stands.
                return false;
            }
            shoot(number);
        }
        return true;
    }

    int clicks = 0;
    int drags = 0;
    std::vector<std::string> faults;

private:
    Stage& stage() { return game_.stage(); }

    // Steps the window with 0 ms, since the time a script asks for is passed by wait() through the
    // driver.
    void turn() {
        for (int i = 0; i < 2; ++i) window_.step(0);
    }

    // Passes the time in pieces of at most 250 ms with the window turned after each, so it keeps
    // up with the game during a long wait: 600 ms becomes 250, 250 and 100. Zero or less does
    // nothing.
    void wait(double ms) {
        while (ms > 0) {
            const double d = std::min(ms, 250.0);
            std::istringstream in("wait " + driver::wholeMs(d) + "\n");
            std::ostringstream out, err;
            game_.driver().runScript(in, out, err);
            turn();
            ms -= d;
        }
    }

    // Runs the line as a script of its own. The window is turned before the result is looked at,
    // so it has caught up with the game whether the line held or not.
    bool command(const std::string& line, const std::string& where) {
        std::istringstream in(line + "\n");
        std::ostringstream out, err;
        const int rc = game_.driver().runScript(in, out, err);
        turn();
        if (rc != 0) ADD_FAILURE() << where << ": " << err.str() << "\n" << game_.driver().screen();
        return rc == 0;
    }

    // The outline the window drew on the control, and whether a press at the driver's aim
    // point, inside it, reaches the control; its caption written where a player reads it.
    std::optional<Point> drawnControl(DisplayObject& o, const std::string& where) {
        // The lists read below describe the last picture drawn, so the window must catch up first,
        // or the control would be looked for on the screen before the latest command.
        turn();
        window_.present();
        const std::optional<Point> aim = driver::aimPoint(o);
        if (!aim || !driver::effectivelyVisible(o)) {
            // The one case without a point to press. The faults further down still return the aim,
            // so the play can go on past them.
            faults.push_back(where + ": not shown");
            return std::nullopt;
        }
        const auto& items = window_.shown().items;
        const bool outlined = std::any_of(items.begin(), items.end(), [&](const DrawItem& i) {
            return i.kind == DrawItem::Kind::PressOutline && i.object == &o && inQuad(i.quad, *aim);
        });
        if (!outlined) faults.push_back(where + ": no outline drawn where it is pressed");
        if (!o.caption().empty()) {
            const auto& texts = window_.drawnTexts();
            // Its own words, or the same words on its face (an answer laid over the text it stands for).
            const Rect b = o.getBounds();
            // Written texts are measured in window pixels and bounds in stage units, so the
            // control's box is converted before the two are compared.
            const Point a = window_.fit().toWindow({b.x, b.y}), z = window_.fit().toWindow({b.right(), b.bottom()});
            // A text counts if the control or something inside it wrote it, or if it has the same
            // words and its centre lies on the control's face. For a face from (100,100) to
            // (200,140), equal words at (110,110) sized 80 x 20 have their centre at (150,120) and
            // count. Hidden text does not.
            const bool written = std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) {
                const bool onFace =
                    t.text == o.caption() && Rect{a.x, a.y, z.x - a.x, z.y - a.y}.contains(
                                                 t.rect.x + t.rect.width / 2, t.rect.y + t.rect.height / 2);
                return !t.hidden && t.object && (t.object == &o || o.contains(t.object) || onFace);
            });
            if (!written) faults.push_back(where + ": its caption \"" + std::string(o.caption()) + "\" is not written");
        }
        return aim;
    }

    bool click(const std::string& path, const std::string& where) {
        DisplayObject& o = driver::findObject(stage(), path);
        const std::optional<Point> aim = drawnControl(o, where);
        // Being drawn is not enough: something may lie over the control or it may take no press
        // now, so the driver is asked as well.
        if (!aim || !driver::pressableNow(stage(), o)) {
            ADD_FAILURE() << where << ": not a control a click reaches\n" << game_.driver().screen();
            return false;
        }
        windowtest::pushLeftClick(window_, window_.fit().toWindow(*aim));
        // The click is only queued until the window turns; without this the next line would run
        // before the game had seen it.
        turn();
        ++clicks;
        return true;
    }

    void mouse(Uint32 type, Point windowPoint) { windowtest::pushMouse(window_, type, windowPoint); }

    bool drag(const std::string& fromPath, const std::string& toPath, const std::string& where) {
        DisplayObject& from = driver::findObject(stage(), fromPath);
        DisplayObject& to = driver::findObject(stage(), toPath);
        const std::optional<Point> a = drawnControl(from, where);
        // The target need not be a control, so it is not held to an outline or a caption, only to
        // having a point to aim at and, below, a box drawn for it or for something inside it.
        const std::optional<Point> b = driver::aimPoint(to);
        if (!a || !b || !driver::pressableNow(stage(), from)) {
            ADD_FAILURE() << where << ": the object is not where a press reaches it\n" << game_.driver().screen();
            return false;
        }
        const auto& items = window_.shown().items;
        if (!std::any_of(items.begin(), items.end(), [&](const DrawItem& i) {
                return i.object && (i.object == &to || to.contains(i.object)) && i.kind == DrawItem::Kind::Box;
            }))
            faults.push_back(where + ": the target is not drawn");
        const StageFit fit = window_.fit();
        mouse(SDL_MOUSEBUTTONDOWN, fit.toWindow(*a));
        turn();
        // Moves along a straight line in stage units, each point converted for the window. Halfway
        // through the steps, a drag from x = 100 to x = 300 is at 200; the last step lands on the
        // target, so the release comes where the pointer already is.
        for (int k = 1; k <= driver::Driver::kDragSteps; ++k) {
            const Point p{a->x + (b->x - a->x) * k / driver::Driver::kDragSteps,
                          a->y + (b->y - a->y) * k / driver::Driver::kDragSteps};
            // Game time passes before each move, so the game runs on with the object in hand
            // rather than seeing the whole drag in one instant.
            wait(1000.0 / 24);
            mouse(SDL_MOUSEMOTION, fit.toWindow(p));
            turn();
        }
        mouse(SDL_MOUSEBUTTONUP, fit.toWindow(*b));
        turn();
        ++drags;
        return true;
    }

    // QM_PLAY_SHOTS=DIR and QM_PLAY_AT=N,M,... keep a picture of the window after those lines
    // of the script, to look at.
    void shoot(int line) {
        const char* dir = std::getenv("QM_PLAY_SHOTS");
        const char* at = std::getenv("QM_PLAY_AT");
        if (!dir || !at || ("," + std::string(at) + ",").find("," + std::to_string(line) + ",") == std::string::npos)
            return;
        window_.present();
        writePngFile(std::filesystem::path(dir) / ("line" + std::to_string(line) + ".png"), window_.screenshot());
    }

    // Neither is owned; both must outlive the player.
    GameWindow& window_;
    driver::GameSession& game_;
};

struct Walk {
    std::string name;
    std::string script;
    int width, height;
    std::string endsWith;  // in look at the end
};

// The fixture starts SDL before the test body runs. The window is a local of that body, so it is
// gone before the fixture's SDL session ends.
class XvfbPlay : public windowtest::XvfbFixture, public ::testing::WithParamInterface<Walk> {};

}  // namespace

TEST_P(XvfbPlay, ANewPlayerClicksOnlyWhatTheWindowDraws) {
    const Walk& walk = GetParam();
    FreshInstall install;
    WindowConfig config;
    config.width = walk.width;
    config.height = walk.height;
    config.pressable = [](Stage& s) { return driver::pressableObjects(s); };
    config.notes = [](Stage& s) { return app::levelNotes(s); };
    // Declared after the install and before the player, because each holds on to the one before it
    // and locals are destroyed in reverse order.
    GameWindow window(install.game().loop(), install.game().stage(), install.game().lifecycle(), config);
    window.present();
    WindowPlayer player(window, install.game());
    ASSERT_TRUE(player.play(kSource / "examples" / walk.script));
    // Reaching the last line is not enough: the screen the driver prints must also show where the
    // walk was meant to end.
    EXPECT_NE(install.game().driver().screen().find(walk.endsWith), std::string::npos)
        << install.game().driver().screen();
    std::string all;
    for (const std::string& f : player.faults) all += "  " + f + "\n";
    EXPECT_TRUE(player.faults.empty()) << player.faults.size() << " faults:\n" << all;
    std::cout << walk.name << ": " << player.clicks << " clicks and " << player.drags << " drags\n";
}

INSTANTIATE_TEST_SUITE_P(
    Walks, XvfbPlay,
    ::testing::Values(Walk{"level 1 to its congratulation screen", "level1-hot.qms", 1280, 720, "root: selectionLevel"},
                      Walk{"level 26's first scene", "level26-scene1.qms", 800, 600, "mcContainer.i1: 1 \"Toolbox\""}),
    [](const ::testing::TestParamInfo<Walk>& info) {
        // GoogleTest allows only letters, digits and underscores here, so the walk's readable name
        // cannot serve. Every index but 0 gets the second name, and names must differ, so a third
        // walk needs a name of its own.
        return info.index == 0 ? std::string("Level1At1280x720") : std::string("Level26SceneOneAt800x600");
    });
