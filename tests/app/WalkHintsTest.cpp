// The walks of levels 1 and 26 from a new install to the congratulation screen, one on each
// answer to the level's story question, played command by command as `quellmere run` plays them, with the hint asked at
// every screen on the way: on each arrival on a screen (the level's label with the close-up or inner window open on it)
// a copy of the running game, made by fork, presses the hint button that screen shows, pays, and looks at what
// appeared. Every arrival asks: the screen offers the hint button, or the level's input is locked for an animation
// right then, or a cut-scene plays without the heads-up display. Every hint that takes a hint from the balance shows
// something, and look describes what it shows. The walk itself goes on in the untouched original.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/Command.h"
#include "app/driver/GameSession.h"
#include "tests/app/Level1Session.h"
#include "tests/support/Examples.h"
#include "tests/support/TempFolder.h"

using namespace qm;
using namespace qm::driver;

namespace {

// What one hint press in a copy of the game found.
struct Probe {
    std::string screen;
    bool asked = false;    // the screen had a hint button that took the press
    bool locked = false;   // none took it: the level's input was locked for an animation,
                           // or a cut-scene showed without the heads-up display
    bool charged = false;  // a hint left the balance
    std::string shown;     // the display that appeared; "" none
    std::string told;      // what look says under hint; "" nothing
};

class WalkHints {
public:
    explicit WalkHints(const std::filesystem::path& data) : session_(test::level1Options(data)) {}

    std::string screen() { return test::levelScreen(session_.stage()); }

    void run(const std::string& line) {
        if (auto cmd = parseCommand(line)) session_.driver().execute(*cmd, sink_);
    }

    // Presses the screen's hint button in this game, pays when asked, and reports.
    Probe askHint() {
        Probe p;
        p.screen = screen();
        // The puzzle bar's button on a puzzle screen, the search's on a hidden-object screen,
        // else the heads-up display's.
        std::string button = "[MfGamePlayUI5].hint_btn";
        for (const char* other : {"[puzzle_design5].hint_btn", "fhint"})
            if (holds(std::string(other) + " pressable true")) button = other;
        if (!holds(button + " pressable true")) {
            p.locked = holds("gameMc mouseEnabled false") || holds(button + " shown false");
            return p;
        }
        const int before = session_.root().fields().NewTotalHintCount;
        run("tap " + button);
        p.asked = true;
        run("wait 300");
        if (holds("mcHintPuzzle shown true")) run("tap mcHintPuzzle.btnConfirm");
        run("wait 1100");  // the hand of a drag hint takes a second
        p.charged = session_.root().fields().NewTotalHintCount < before;
        for (const char* d : {"BGHintpath_mc", "FreeZoomHintpath_mc", "InvenHintpath_mc", "DownHintpath_mc",
                              "mcHintContainer", "handmc"}) {
            const std::string name = d;
            // A glow needs the spot of its frame to land on.
            const bool spotted = name == "BGHintpath_mc" || name == "FreeZoomHintpath_mc";
            if (holds(name + " shown true") && (!spotted || holds(name + ".mcHintVis shown true"))) {
                p.shown = name;
                break;
            }
        }
        const std::string screen = session_.driver().screen();
        if (std::size_t at = screen.find("\nhint:\n"); at != std::string::npos) {
            const std::size_t from = at + 7;
            std::size_t to = from;
            while (to < screen.size() && screen.compare(to, 2, "  ") == 0) to = screen.find('\n', to) + 1;
            p.told = screen.substr(from, to - from);
        }
        return p;
    }

private:
    bool holds(const std::string& expectation) {
        try {
            run("expect " + expectation);
            return true;
        } catch (const CommandError&) {
            return false;
        }
    }

    GameSession session_;
    std::ostringstream sink_;
};

// Runs the probe in a fork of this process: the copy presses and pays, the original stays
// as it was. The copy reports one line through a pipe and ends without running any of the
// original's teardown.
Probe probeInCopy(WalkHints& walk) {
    Probe p;
    p.screen = walk.screen();
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe for the copy";
        return p;
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        alarm(60);  // a copy that hangs ends itself
        std::string line;
        try {
            Probe q = walk.askHint();
            line = std::string(q.asked ? "1" : "0") + (q.charged ? "1" : "0") + (q.locked ? "1" : "0") + q.shown +
                   '\t' + q.told;
        } catch (const std::exception& e) {
            line = std::string("E") + e.what();
        }
        const char* s = line.c_str();
        std::size_t left = line.size();
        while (left > 0) {
            const ssize_t n = write(fds[1], s, left);
            if (n <= 0) break;
            s += n;
            left -= static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(fds[1]);
    std::string line;
    char buf[256];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) line.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || line.size() < 3 || line[0] == 'E') {
        ADD_FAILURE() << "the copy at " << p.screen << " did not report: " << line;
        return p;
    }
    p.asked = line[0] == '1';
    p.charged = line[1] == '1';
    p.locked = line[2] == '1';
    const std::size_t tab = line.find('\t', 3);
    p.shown = line.substr(3, tab - 3);
    if (tab != std::string::npos) p.told = line.substr(tab + 1);
    return p;
}

// A walk and which of its arrivals are asked: the even ones or the odd ones, so that each
// half's copies and the walk fit in one test's time.
struct WalkHalf {
    const char* script;
    int half;
};

void PrintTo(const WalkHalf& w, std::ostream* out) {
    *out << w.script << (w.half ? " odd" : " even");
}

class WalkHintsTest : public ::testing::TestWithParam<WalkHalf> {};

TEST_P(WalkHintsTest, EveryPaidHintOnTheWayShowsSomething) {
    const std::filesystem::path script = qm::test::kExamples / GetParam().script;
    std::ifstream in(script);
    ASSERT_TRUE(in) << script;
    const test::TempFolder data;
    {
        WalkHints walk(data.path());
        std::string last;
        int arrivals = 0;
        std::string line;
        bool reachedTheEnd = false;
        for (int n = 1; std::getline(in, line); ++n) {
            const std::string here = walk.screen();
            // The level ends on its congratulation screen; what a walk does after it is the
            // menus' and has no hint button.
            if (here == "cong") {
                reachedTheEnd = true;
                break;
            }
            // Each arrival on a screen, so a scene is asked again after each close-up.
            if (!here.empty() && here != last && arrivals++ % 2 == GetParam().half) {
                const Probe p = probeInCopy(walk);
                // Every arrival asks: the hint button takes the press, unless an animation
                // holds the level's input right then (a close-up opening by itself, a flight,
                // the task banner) or a cut-scene plays without the heads-up display.
                EXPECT_TRUE(p.asked || p.locked)
                    << "at " << here << " (before line " << n << ") there is no hint button to press";
                EXPECT_FALSE(p.charged && p.shown.empty())
                    << "at " << here << " (before line " << n << ") a hint was paid for and nothing showed";
                // A player reads what the hint points at from look alone.
                EXPECT_FALSE(!p.shown.empty() && p.told.empty())
                    << "at " << here << " (before line " << n << ") look says nothing of the hint on " << p.shown;
                // And it points at something: a glow or a path's end on a control or drop zone,
                // not on the bare level or the hint's own overlay.
                for (const char* nothing : {"a glow on FreeZoomHintpath_mc", "a glow on BGHintpath_mc", " to gameMc",
                                            " to InvenHintpath_mc", " to backdrop"})
                    EXPECT_EQ(p.told.find(nothing), std::string::npos)
                        << "at " << here << " (before line " << n << ") the hint points at nothing: " << p.told;
            }
            last = here;
            try {
                walk.run(line);
            } catch (const CommandError& e) {
                FAIL() << script.filename().string() << " line " << n << ": " << e.what();
            }
        }
        EXPECT_TRUE(reachedTheEnd || walk.screen() == "cong") << "the walk ends on " << walk.screen();
    }
}

INSTANTIATE_TEST_SUITE_P(BothBranches, WalkHintsTest,
                         ::testing::Values(WalkHalf{"level1-hot.qms", 0}, WalkHalf{"level1-hot.qms", 1},
                                           WalkHalf{"level1-cold.qms", 0}, WalkHalf{"level1-cold.qms", 1},
                                           WalkHalf{"level26-yes.qms", 0}, WalkHalf{"level26-yes.qms", 1},
                                           WalkHalf{"level26-no.qms", 0}, WalkHalf{"level26-no.qms", 1}),
                         [](const auto& info) {
                             std::string walk = std::filesystem::path(info.param.script).stem().string();
                             for (std::size_t dash; (dash = walk.find('-')) != std::string::npos;) walk.erase(dash, 1);
                             walk[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(walk[0])));
                             return walk + (info.param.half ? "OddArrivals" : "EvenArrivals");
                         });

}  // namespace
