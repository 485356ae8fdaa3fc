#pragma once
// One line of a play script, or one line typed at the terminal. The same commands serve
// `quellmere run FILE` and `quellmere play`:
//
//   tap PATH               pointer down and up at the centre of the object, through the hit test
//   press PATH / release   the two halves of a tap, for holding a control
//   tap-at X Y             a tap at a stage point
//   drag PATH TO-PATH      down on one object, moves over several redraws, up on the other
//   wait MS                let time pass
//   back                   the device's back key
//   deactivate / activate  the application goes to the background and comes back
//   look                   print the screen
//   expect PATH PROPERTY VALUE   stop the script when it does not hold
//   help                   list these commands
//   quit
//
// Blank lines and lines starting with '#' are ignored. An argument may be written in double
// quotes to hold spaces ("a text with spaces"); \" and \\ escape inside quotes.
#include <optional>
#include <string>
#include <vector>

namespace qm::driver {

enum class CommandKind { Tap, Press, Release, TapAt, Drag, Wait, Back, Deactivate, Activate, Look, Expect, Help, Quit };

// The longest `wait` a script may ask for: a week of play.
inline constexpr double kLongestWaitMs = 7.0 * 24 * 60 * 60 * 1000;

struct Command {
    CommandKind kind = CommandKind::Look;
    std::vector<std::string> args;  // as written, quotes removed
    double x = 0, y = 0;            // tap-at
    double ms = 0;                  // wait
    std::string source;             // the line as written, for messages
};

// Parses one line. Returns nullopt for a blank or comment line; throws CommandError with a
// message saying what is wrong for anything else it can't read.
std::optional<Command> parseCommand(const std::string& line);

// What help prints: one line a command, its usage and what it does.
std::string commandHelp();

// The words of a line, honouring double quotes. Throws CommandError for an unclosed quote.
std::vector<std::string> splitWords(const std::string& line);

class CommandError : public std::exception {
public:
    explicit CommandError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

}  // namespace qm::driver
