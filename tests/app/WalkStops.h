#pragma once
// A level stays winnable from wherever the player left it: a walk (a play script of the level)
// is played and the folder each of its commands left is kept, in both ways an app ends (after
// sending it to the background and without: what was last written is all there is); a fresh
// game on each folder of a shard, played by the hint follower, must reach the congratulation
// screen.
//
// The stops of a walk are shared out over shards, one test each, so that ctest runs them side
// by side; a shard copies only its own stops. QM_FOLLOW_LINES="551,552" plays the stops after
// those lines of the script alone (in shard 0), for a look at one.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/app/HintFollower.h"
#include "tests/support/TempFolder.h"

namespace qm::test {

namespace fs = std::filesystem;

// Built with the address sanitizer: there a follower's run takes up to a minute, so the walk
// tests play a thinner share of their stops.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderSanitizers = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderSanitizers = true;
#else
inline constexpr bool kUnderSanitizers = false;
#endif
#else
inline constexpr bool kUnderSanitizers = false;
#endif

// A data folder's files and their bytes: two stops of a shard that left the same bytes
// restart the same game, so such a folder is played once.
inline std::string folderBytes(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), dir).string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string all;
    for (const auto& [name, bytes] : files) all += name + '\0' + std::to_string(bytes.size()) + '\0' + bytes;
    return all;
}

// Where a walk was stopped, and the folder it left.
struct Stop {
    int line = 0;
    bool background = false;  // sent to the background before it ended
    fs::path folder;
    std::string where;  // the level's screen then
};

// The walk's player: the script's commands, one by one, on a game of its own.
class Walk {
public:
    explicit Walk(const fs::path& data) : data_(data), session_(level1Options(data)) {}

    std::string screen() { return levelScreen(session_.stage()); }
    void run(const driver::Command& cmd) { session_.driver().execute(cmd, sink_); }

    // The folder as the game has written it so far, into `to`.
    void copyFolder(const fs::path& to) const { fs::copy(data_, to, fs::copy_options::recursive); }
    // The same after the device sent the game to the background: made in a copy of this
    // process, so the walk goes on as the script has it.
    bool copyAfterBackground(const fs::path& to) {
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            int status = 0;
            try {
                session_.driver().leaveGame();
                copyFolder(to);
            } catch (...) {
                status = 1;
            }
            _exit(status);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    fs::path data_;
    driver::GameSession session_;
    std::ostringstream sink_;
};

// One shard of one walk: the script (in examples/), the answer its player gives to the
// story's question, the level, this shard's number of `shards`, and every `spread`-th stop of
// the shard's share played (1: all of them).
struct WalkShard {
    const char* script;
    HintFollower::Answer answer;
    const FollowedLevel* level;
    int shard;
    int shards;
    int spread;
};

inline void PrintTo(const WalkShard& w, std::ostream* out) {
    *out << w.script << " shard " << w.shard;
}

// Plays the walk and keeps the folder each of its commands left, in both ways an app ends;
// then a player who follows the hints restarts the game on each folder of this shard and
// must reach the congratulation screen.
inline void followFromEveryStop(const WalkShard& param) {
    const fs::path script = fs::path(QM_SOURCE_DIR) / "examples" / param.script;
    std::ifstream in(script);
    ASSERT_TRUE(in) << script;
    const test::TempFolder work;
    std::vector<Stop> stops;
    std::map<std::string, std::size_t> seen;  // a folder's bytes -> its stop
    int distinct = 0;
    bool reachedTheEnd = false;
    std::set<int> only;
    if (const char* lines = std::getenv("QM_FOLLOW_LINES")) {
        std::istringstream list(lines);
        for (std::string l; std::getline(list, l, ',');) only.insert(std::atoi(l.c_str()));
    }
    {
        Walk walk(work.path() / "walk");
        std::string line;
        int made = 0;
        for (int n = 1; std::getline(in, line); ++n) {
            std::optional<driver::Command> cmd;
            try {
                cmd = driver::parseCommand(line);
                if (!cmd) continue;
                walk.run(*cmd);
            } catch (const driver::CommandError& e) {
                FAIL() << param.script << " line " << n << ": " << e.what();
            }
            const std::string here = walk.screen();
            if (cmd->kind == driver::CommandKind::Expect || here.empty()) continue;
            if (here == "cong") {
                reachedTheEnd = true;
                break;
            }
            for (const bool background : {false, true}) {
                // This shard's share of the stops, every kSpread-th of them under the
                // sanitizers; QM_FOLLOW_LINES="551,552" plays those stops alone, for a look at
                // one. Only the shard's own are copied: a copy after the background costs a fork.
                const int index = made++;
                const bool mine = only.empty() ? index % (param.shards * param.spread) == param.shard * param.spread
                                               : only.count(n) > 0 && param.shard == 0;
                if (!mine) continue;
                const fs::path folder = work.path() / ("stop" + std::to_string(index));
                if (background)
                    ASSERT_TRUE(walk.copyAfterBackground(folder)) << "line " << n;
                else
                    walk.copyFolder(folder);
                if (!seen.emplace(folderBytes(folder), stops.size()).second) {
                    fs::remove_all(folder);
                    continue;
                }
                ++distinct;
                stops.push_back({n, background, folder, here});
            }
        }
    }
    int played = 0;
    for (const Stop& stop : stops) {
        if (stop.folder.empty()) continue;
        ++played;
        HintFollower player(stop.folder, param.answer, HintFollower::Dialogues::ReadThrough, *param.level);
        const std::string at =
            std::string(param.script) + " stopped after line " + std::to_string(stop.line) + " on " + stop.where +
            (stop.background ? ", after going to the background" : ", without going to the background");
        if (!player.enterLevel()) {
            ADD_FAILURE() << at << ": the level does not start again:\n" << player.driver().screen();
            continue;
        }
        const std::string why = player.followToTheEnd();
        EXPECT_EQ(why, "") << at;
    }
    ::testing::Test::RecordProperty("distinct_stopping_points", distinct);
    ::testing::Test::RecordProperty("played", played);
    EXPECT_TRUE(reachedTheEnd) << param.script << " stopped short of the congratulation screen";
}

}  // namespace qm::test
