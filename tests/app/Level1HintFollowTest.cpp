// Level 1 stays winnable from wherever the player left it. A player who follows only the
// hints, and presses only what look lists, reaches the congratulation screen: from a new
// level, and from the folder a walk of the level left behind at each of its commands, read
// again by a fresh game, as the device ends an app, after sending it to the background and
// without (what was last written is all there is).
//
// The follower is tests/app/HintFollower.h; the answer at the cage is its own.
//
// The stops of each walk are shared out over shards, one test each, so that ctest runs them
// side by side; a shard copies only its own stops.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/driver/Command.h"
#include "app/driver/GameSession.h"
#include "app/driver/LevelView.h"
#include "app/driver/ObjectPaths.h"
#include "app/driver/ScreenPrinter.h"
#include "tests/app/HintFollower.h"
#include "tests/app/Level1Session.h"
#include "tests/support/TempFolder.h"

using namespace qm;
using namespace qm::driver;
using qm::test::HintFollower;

namespace {

namespace fs = std::filesystem;
const fs::path kSource = QM_SOURCE_DIR;

// Under the sanitizers a follower's run from a stop takes up to a minute, so there every
// 75th stopping point is played, one a shard, spread over the whole walk; odd, so that the
// ends after the background and without take turns.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSpread = 75;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kSpread = 75;
#else
constexpr int kSpread = 1;
#endif
#else
constexpr int kSpread = 1;
#endif

// ---------------------------------------------------------------- stopping points

// A data folder's files and their bytes: two stops of a shard that left the same bytes
// restart the same game, so such a folder is played once.
std::string folderBytes(const fs::path& dir) {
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
    std::string where;        // the level's screen then
};

// The walk's player: the script's commands, one by one, on a game of its own.
class Walk {
public:
    explicit Walk(const fs::path& data) : data_(data), session_(test::level1Options(data)) {}

    std::string screen() { return test::levelScreen(session_.stage()); }
    void run(const Command& cmd) { session_.driver().execute(cmd, sink_); }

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
    GameSession session_;
    std::ostringstream sink_;
};

struct WalkShard {
    const char* script;
    HintFollower::Answer answer;
    int shard;
};
constexpr int kShards = 20;

void PrintTo(const WalkShard& w, std::ostream* out) { *out << w.script << " shard " << w.shard; }

class Level1HintFollowTest : public ::testing::TestWithParam<WalkShard> {};

// Plays the walk and keeps the folder each of its commands left, in both ways an app ends;
// then a player who follows the hints restarts the game on each folder of this shard and
// must reach the congratulation screen.
TEST_P(Level1HintFollowTest, FromEveryStoppingPointTheHintsLeadToTheEnd) {
    const WalkShard& param = GetParam();
    const fs::path script = kSource / "examples" / param.script;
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
            std::optional<Command> cmd;
            try {
                cmd = parseCommand(line);
                if (!cmd) continue;
                walk.run(*cmd);
            } catch (const CommandError& e) {
                FAIL() << param.script << " line " << n << ": " << e.what();
            }
            const std::string here = walk.screen();
            if (cmd->kind == CommandKind::Expect || here.empty()) continue;
            if (here == "cong") {
                reachedTheEnd = true;
                break;
            }
            for (const bool background : {false, true}) {
                // This shard's share of the stops, every kSpread-th of them under the
                // sanitizers; QM_FOLLOW_LINES="551,552" plays those stops alone, for a look at
                // one. Only the shard's own are copied: a copy after the background costs a fork.
                const int index = made++;
                const bool mine = only.empty() ? index % (kShards * kSpread) == param.shard * kSpread
                                               : only.count(n) > 0 && param.shard == 0;
                if (!mine) continue;
                const fs::path folder = work.path() / ("stop" + std::to_string(index));
                if (background) ASSERT_TRUE(walk.copyAfterBackground(folder)) << "line " << n;
                else walk.copyFolder(folder);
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
        HintFollower player(stop.folder, param.answer);
        const std::string at = std::string(param.script) + " stopped after line " + std::to_string(stop.line) + " on " +
                               stop.where + (stop.background ? ", after going to the background" : ", without going to the background");
        if (!player.enterLevel()) {
            ADD_FAILURE() << at << ": level 1 does not start again:\n" << player.driver().screen();
            continue;
        }
        const std::string why = player.followToTheEnd();
        EXPECT_EQ(why, "") << at;
    }
    RecordProperty("distinct_stopping_points", distinct);
    RecordProperty("played", played);
    EXPECT_TRUE(reachedTheEnd) << param.script << " stopped short of the congratulation screen";
}

INSTANTIATE_TEST_SUITE_P(BothWalks, Level1HintFollowTest,
                         ::testing::ValuesIn([] {
                             std::vector<WalkShard> shards;
                             for (int k = 0; k < kShards; ++k) {
                                 shards.push_back({"level1-hot.qms", HintFollower::Hot, k});
                                 shards.push_back({"level1-cold.qms", HintFollower::Cold, k});
                             }
                             return shards;
                         }()),
                         [](const auto& info) {
                             const bool hot = std::string(info.param.script).find("hot") != std::string::npos;
                             return std::string(hot ? "Hot" : "Cold") + "Shard" + std::to_string(info.param.shard);
                         });

// A new level, whichever the answer at the cage and whether the player reads the story or
// skips it: one test each, so that each fits its time under the sanitizers too.
class Level1HintFollowNew
    : public ::testing::TestWithParam<std::tuple<HintFollower::Answer, HintFollower::Dialogues>> {};

TEST_P(Level1HintFollowNew, FromANewLevelTheHintsLeadToTheEnd) {
    const auto [answer, habit] = GetParam();
    const test::TempFolder data;
    HintFollower player(data.path(), answer, habit);
    ASSERT_TRUE(player.enterLevel()) << player.driver().screen();
    EXPECT_EQ(player.followToTheEnd(), "");
}

INSTANTIATE_TEST_SUITE_P(AnswersAndHabits, Level1HintFollowNew,
                         ::testing::Combine(::testing::Values(HintFollower::Hot, HintFollower::Cold),
                                            ::testing::Values(HintFollower::Dialogues::ReadThrough,
                                                              HintFollower::Dialogues::Skipped)),
                         [](const auto& info) {
                             const bool hot = std::get<0>(info.param) == HintFollower::Hot;
                             const bool skips = std::get<1>(info.param) == HintFollower::Dialogues::Skipped;
                             return std::string(hot ? "Hot" : "Cold") + (skips ? "SkippingTheStory" : "ReadingTheStory");
                         });

}  // namespace
