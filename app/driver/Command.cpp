/*
 * Turns one line of text into a Command, or refuses it with a CommandError that says why.
 * parseCommand drops blank and comment lines, has splitWords cut up the rest, finds the first word
 * in the table from shapes() and checks the argument count before reading numbers. commandHelp
 * prints from the same table, so a new row there reaches both parser and help.
 */
#include "app/driver/Command.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace qm::driver {

namespace {

// minArgs and maxArgs are inclusive and leave out the command's own name; usage is also the error
// text for a wrong count.
struct Shape {
    CommandKind kind;
    int minArgs;
    int maxArgs;
    const char* usage;
    const char* does;
};

const std::map<std::string, Shape>& shapes() {
    // Built on the first call and kept, so references into it stay valid. The map sorts by name,
    // so help lists "activate" first, whatever the order here.
    static const std::map<std::string, Shape> table = {
        {"tap", {CommandKind::Tap, 1, 1, "tap PATH", "tap a control look lists under press"}},
        {"press", {CommandKind::Press, 1, 1, "press PATH", "put a finger down on a control and hold it"}},
        {"release", {CommandKind::Release, 0, 0, "release", "lift the finger"}},
        {"tap-at", {CommandKind::TapAt, 2, 2, "tap-at X Y", "tap a point of the 1920x1080 stage"}},
        {"drag", {CommandKind::Drag, 2, 2, "drag PATH TO-PATH", "drag a control onto another object"}},
        {"wait", {CommandKind::Wait, 1, 1, "wait MS", "let MS milliseconds pass"}},
        {"back", {CommandKind::Back, 0, 0, "back", "the device's back key"}},
        {"deactivate", {CommandKind::Deactivate, 0, 0, "deactivate", "send the game to the background"}},
        {"activate", {CommandKind::Activate, 0, 0, "activate", "bring it back"}},
        {"look", {CommandKind::Look, 0, 0, "look", "print the screen"}},
        {"expect",
         {CommandKind::Expect, 3, 3, "expect PATH PROPERTY VALUE",
          "stop the script unless the property has that value"}},
        {"help", {CommandKind::Help, 0, 0, "help", "list these commands"}},
        {"quit", {CommandKind::Quit, 0, 0, "quit", "leave the game"}},
    };
    return table;
}

double parseNumber(const std::string& word, const char* what) {
    double v = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, v);
    // from_chars stops at the first character it can't use: "12ms" yields 12 with ptr at the m,
    // hence the test against end. It also reads "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || ptr != end || !std::isfinite(v))
        throw CommandError(std::string(what) + " must be a number, not \"" + word + "\"");
    return v;
}

}  // namespace

std::string commandHelp() {
    std::string out = "commands:\n";
    for (const auto& [name, shape] : shapes()) {
        std::string usage = shape.usage;
        // The max keeps resize from cutting a usage longer than the column.
        usage.resize(std::max<std::size_t>(usage.size(), 28), ' ');
        out += "  " + usage + " " + shape.does + "\n";
    }
    return out;
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // Without this, blanks at the end would add an empty word, and "quit " would fail its
        // argument count.
        if (i >= line.size()) break;
        std::string word;
        // A quote counts only at the start of a word: a"b keeps it as a character, while "" gives
        // an empty word that still counts as an argument.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // The character after a backslash is taken as it is, so \" doesn't close the word
                // and \n is just n.
                if (c == '\\' && i < line.size()) c = line[i++];
                word += c;
            }
            if (!closed) throw CommandError("a quote is not closed");
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::optional<Command> parseCommand(const std::string& line) {
    std::size_t first = line.find_first_not_of(" \t\r");
    // Tested before splitting, so a comment may hold an unclosed quote and words[0] below exists.
    if (first == std::string::npos || line[first] == '#') return std::nullopt;
    std::vector<std::string> words = splitWords(line);
    auto it = shapes().find(words[0]);
    if (it == shapes().end()) throw CommandError("unknown command \"" + words[0] + "\"");
    const Shape& shape = it->second;
    int argCount = static_cast<int>(words.size()) - 1;
    // The args indexed below rely on this: "tap-at 5" has one argument, needs two and stops here.
    if (argCount < shape.minArgs || argCount > shape.maxArgs) throw CommandError(std::string("usage: ") + shape.usage);

    Command cmd;
    cmd.kind = shape.kind;
    cmd.args.assign(words.begin() + 1, words.end());
    cmd.source = line.substr(first);
    // Points off the stage pass here; Driver::execute checks them against the stage's size.
    if (cmd.kind == CommandKind::TapAt) {
        cmd.x = parseNumber(cmd.args[0], "X");
        cmd.y = parseNumber(cmd.args[1], "Y");
    } else if (cmd.kind == CommandKind::Wait) {
        cmd.ms = parseNumber(cmd.args[0], "MS");
        if (cmd.ms < 0) throw CommandError("MS must not be negative");
        // A week of play is a few seconds to run; far beyond it a run would seem to hang, and at
        // some point a frame no longer moves the clock at all.
        if (cmd.ms > kLongestWaitMs)
            throw CommandError("MS must be at most " + std::to_string(static_cast<long long>(kLongestWaitMs)) +
                               " (a week)");
    }
    return cmd;
}

}  // namespace qm::driver
