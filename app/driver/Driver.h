#pragma once
// Carries out play commands against the running game: input goes in through the stage's hit
// test as a finger's would, time passes through the event loop, and `look` prints the
// screen. `quellmere run` feeds it a script in virtual time, `quellmere play` the lines a
// player types, in real time.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/driver/Command.h"
#include "app/driver/ObjectPaths.h"
#include "app/driver/ScreenLines.h"
#include "app/driver/ScreenPrinter.h"
#include "app/driver/StageListing.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"

namespace qm {
class Lifecycle;
class SoundService;
}  // namespace qm

namespace qm::driver {

struct DriverParts {
    EventLoop* loop = nullptr;
    Stage* stage = nullptr;
    DisplayObject* root = nullptr;                         // the game's root clip, printed first by look
    Lifecycle* lifecycle = nullptr;                        // back, activate, deactivate; may be null
    const SoundService* sound = nullptr;                   // may be null
    std::function<std::vector<std::string>()> extraLines;  // more lines for look
};

class Driver {
public:
    explicit Driver(DriverParts parts);

    enum class Outcome { Continue, Quit };
    // Runs one command and lets the loop deliver what has become due. Writes what the
    // command prints to out. Throws CommandError when a path names nothing (or several
    // things), or an expectation does not hold.
    Outcome execute(const Command& command, std::ostream& out);

    // Runs one command as play and run do: what it prints, then what changed on the screen.
    // A command that acts on the game and changes nothing a player would notice says why:
    // "= only the sound changed: bgSnd stops" when only the sounds did, "= the tap is
    // swallowed: wait: ..." while a lock holds the level's input, else "= nothing changed on
    // the screen".
    Outcome perform(const Command& command, std::ostream& out);

    // Runs a whole script: each command is echoed as "> command" before what it prints, and
    // after each command what changed on the screen (changes(); look prints it whole). Stops
    // at the first failure with "line N: message" on err and returns 1; 0 when it ran to the
    // end or to quit, or when the game asked the device to quit ("= the game has quit").
    int runScript(std::istream& in, std::ostream& out, std::ostream& err);

    // The whole screen, as look prints it; it becomes the screen last shown.
    std::string screen();
    // What changed since the screen last shown (ScreenChanges.h), which then becomes the one
    // shown: what play and run print after a command, and play whenever the screen changes
    // by itself. "" when nothing did.
    std::string changes();
    // The parts of the screen the changes are told from: when this differs from its value
    // at the last look or changes, changes() has something to tell.
    std::string outline() const;

    // The player leaves: the device sends the game to the background before it ends it, so
    // what the game saves there is saved. `quit` and the end of input in play do this.
    void leaveGame();
    // The player left through `quit` or the end of input (leaveGame), or the game asked the
    // device to quit: nothing is left to play.
    bool gameOver() const;

    // Moves of a drag: the pointer goes from one object to the other in this many steps, one
    // redraw apart, so drag listeners see it travel.
    static constexpr int kDragSteps = 6;

private:
    Point centreOf(const std::string& path) const;
    Point centreOf(DisplayObject& object) const;
    Point controlCentre(const std::string& path) const;
    void deliver(std::function<void()> input);
    void stepRedraw();
    void expect(const std::vector<std::string>& args) const;

    ScreenView view() const;
    // The stage's names as they stand now (names_, refreshed once they no longer hold).
    const PathIndex& names() const;
    DisplayObject& named(const std::string& path) const { return names().find(path); }
    void remember(ScreenView now);
    // What a refused or swallowed input adds: the lock holding the level's input, if any.
    std::string waitNote() const;

    DriverParts parts_;
    bool left_ = false;
    std::optional<ScreenView> shown_;
    // The stage's short names, kept from screen to screen; refreshed when an object joins,
    // leaves, moves among its siblings or is renamed.
    mutable std::optional<PathIndex> names_;
    // The stage's shown objects and controls, kept from screen to screen.
    mutable std::optional<StageListing> listing_;
    // The lines told of them, kept from screen to screen.
    mutable ScreenLines lines_;
    // The screen shown before the one shown last, whose storage the next screen takes over.
    mutable ScreenView spare_;
};

}  // namespace qm::driver
