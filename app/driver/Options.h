#pragma once
// The command line of `quellmere`. Options may stand before or after the command and its
// file: `quellmere --data DIR run FILE` and `quellmere run FILE --data DIR` are the same.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qm::driver {

struct Options {
    enum class Mode { Help, Version, Play, Run, Window };
    Mode mode = Mode::Help;
    std::filesystem::path script;  // run
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> manifest;
    std::string rootSymbol;
    std::string services = "offline";  // offline | local
    bool trace = false;
    bool preferWindow = false;  // play: in a window when a display is there, else the terminal
    bool traceLabels = false;   // print each root screen as it is entered, with its time
};

// Throws std::invalid_argument with a message for the user on a malformed command line.
Options parseOptions(const std::vector<std::string>& args);

std::string helpText(const std::string& version);

}  // namespace qm::driver
