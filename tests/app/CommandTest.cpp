/*
 * Checks how a script line becomes a command and how program arguments become options, calling
 * parseCommand and parseOptions directly with no game running. A script line ends in one of three
 * ways: a command, an empty result or a CommandError. Arguments give a filled Options or
 * std::invalid_argument.
 */
#include <gtest/gtest.h>

#include "app/driver/Command.h"
#include "app/driver/Options.h"

using namespace qm::driver;

TEST(Command, ReadsEveryCommandWithItsArguments) {
    struct Row {
        const char* line;
        CommandKind kind;
        std::vector<std::string> args;
    };
    // Quotes keep several words in one argument and are themselves dropped; a backslash before a
    // quote inside them keeps that quote, so the last expect row ends in say "hi". Spaces around a
    // line don't count.
    const Row rows[] = {
        {"tap btnPlay", CommandKind::Tap, {"btnPlay"}},
        {"  press gameMc.i3  ", CommandKind::Press, {"gameMc.i3"}},
        {"release", CommandKind::Release, {}},
        {"tap-at 10 20.5", CommandKind::TapAt, {"10", "20.5"}},
        {"drag i3 zoom2.target", CommandKind::Drag, {"i3", "zoom2.target"}},
        {"wait 500", CommandKind::Wait, {"500"}},
        {"back", CommandKind::Back, {}},
        {"deactivate", CommandKind::Deactivate, {}},
        {"activate", CommandKind::Activate, {}},
        {"look", CommandKind::Look, {}},
        {"expect title.txt text \"Two words\"", CommandKind::Expect, {"title.txt", "text", "Two words"}},
        {"expect a text \"say \\\"hi\\\"\"", CommandKind::Expect, {"a", "text", "say \"hi\""}},
        {"quit", CommandKind::Quit, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        auto cmd = parseCommand(row.line);
        // Must be an ASSERT: the lines after it dereference cmd, which is empty when nothing was
        // parsed.
        ASSERT_TRUE(cmd);
        EXPECT_EQ(cmd->kind, row.kind);
        EXPECT_EQ(cmd->args, row.args);
    }
    // Besides the text kept in args, numbers are read into fields of their own.
    EXPECT_DOUBLE_EQ(parseCommand("tap-at 10 20.5")->y, 20.5);
    EXPECT_DOUBLE_EQ(parseCommand("wait 604800000")->ms, 604800000);  // a week, the longest
    EXPECT_DOUBLE_EQ(parseCommand("wait 500")->ms, 500);
}

// A line with nothing to run gives an empty result, not an error, and spaces before the # don't
// matter.
TEST(Command, SkipsBlankAndCommentLines) {
    EXPECT_FALSE(parseCommand(""));
    EXPECT_FALSE(parseCommand("   \t"));
    EXPECT_FALSE(parseCommand("  # a note"));
}

TEST(Command, RejectsWhatItCannotRead) {
    // Covers an unknown word, missing or extra arguments, an unclosed quote and numbers that are
    // malformed, negative or too large. 604800001 is one past the longest wait accepted above, so
    // the two pin the limit from both sides.
    const char* bad[] = {"jump",
                         "tap",
                         "tap a b",
                         "wait soon",
                         "wait -5",
                         "tap-at 1",
                         "tap-at x 2",
                         "expect a b",
                         "look now",
                         "tap \"unclosed",
                         "wait 1e999",
                         "wait 604800001",
                         "wait 99999999999999999999"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        EXPECT_THROW(parseCommand(line), CommandError);
    }
}

TEST(Options, MayStandBeforeOrAfterTheCommandAndItsFile) {
    Options a = parseOptions({"--data", "/tmp/q", "run", "walk.qms"});
    Options b = parseOptions({"run", "walk.qms", "--data", "/tmp/q"});
    // One set of checks for both orders, so they must give the same result.
    for (const Options& o : {a, b}) {
        EXPECT_EQ(o.mode, Options::Mode::Run);
        EXPECT_EQ(o.script, "walk.qms");
        EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/q"));
    }
    EXPECT_EQ(parseOptions({"play", "--services", "local"}).services, "local");
    EXPECT_EQ(parseOptions({"window"}).mode, Options::Mode::Window);
    EXPECT_TRUE(parseOptions({"play", "--prefer-window"}).preferWindow);
    // The version option wins over the command after it, and no arguments at all mean help, not an
    // error.
    EXPECT_EQ(parseOptions({"--version", "play"}).mode, Options::Mode::Version);
    EXPECT_EQ(parseOptions({}).mode, Options::Mode::Help);
}

TEST(Options, RejectsMalformedCommandLines) {
    // run needs exactly one file, while play and window take none. The other rows have an unknown
    // command, an option without its value, a value that isn't accepted, and options that play
    // refuses.
    const std::vector<std::vector<std::string>> bad = {{"run"},
                                                       {"run", "a", "b"},
                                                       {"play", "x"},
                                                       {"window", "x"},
                                                       {"fly"},
                                                       {"play", "--data"},
                                                       {"play", "--services", "cloud"},
                                                       {"play", "--manifest", "m.json"},
                                                       {"play", "--colour"}};
    for (const auto& args : bad) EXPECT_THROW(parseOptions(args), std::invalid_argument);
}
