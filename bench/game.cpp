// The game as the player runs it, each iteration one `quellmere run` process in virtual time
// on a fresh copy of its data folder: start-up to the title of a returning player (one who
// has started the game before), and level 1 played from a first start to its congratulation
// screen (examples/level1-hot.qms), and level 26 played the same way, answering "Yes" at its
// gate (examples/level26-yes.qms). The time
// reported is the process's CPU time (user and system, the loader's work included); the
// counters add the wall time and the largest resident size. Each benchmark keeps itself and
// the games it starts on the core it began on, so that no game starts cold on another core or
// moves between cores midway; cores differ from one another here, so figures compare best
// from one core (`taskset -c N` chooses it).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Run {
    double cpuSeconds = 0;
    double maxResidentMb = 0;
    bool ok = false;
};

fs::path freshFolder(const fs::path& seed) {
    char pattern[] = "/tmp/qm-bench-game-XXXXXX";
    if (!mkdtemp(pattern)) return {};
    const fs::path dir(pattern);
    if (!seed.empty()) fs::copy(seed, dir, fs::copy_options::recursive);
    return dir;
}

// One `quellmere run` of the script on the data folder as it stands. The game is started as a
// shell's launcher would start it, without a copy of this process's memory (posix_spawn), so
// the child's time is the game's from its first instruction on and none of it is the
// benchmark's own pages copied and torn down.
Run playIn(const std::string& script, const fs::path& dir) {
    std::string program = QM_BENCH_QUELLMERE, dataFlag = "--data", data = dir.string(), run = "run",
                scriptPath = script;
    char* argv[] = {program.data(), dataFlag.data(), data.data(), run.data(), scriptPath.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, QM_BENCH_QUELLMERE, &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    rusage usage{};
    Run result;
    if (spawned == 0 && wait4(pid, &status, 0, &usage) == pid) {
        auto seconds = [](const timeval& t) {
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
        };
        result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        result.maxResidentMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
        result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return result;
}

// The script on a fresh copy of the seed folder (none: a first start).
Run play(const std::string& script, const fs::path& seed) {
    const fs::path dir = freshFolder(seed);
    if (dir.empty()) return {};
    const Run run = playIn(script, dir);
    fs::remove_all(dir);
    return run;
}

// While it lives, this process and every game it starts run on the core it is on now.
class OnThisCore {
public:
    OnThisCore() {
        kept_ = sched_getaffinity(0, sizeof(old_), &old_) == 0;
        const int core = sched_getcpu();
        if (!kept_ || core < 0) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        sched_setaffinity(0, sizeof(one), &one);
    }
    ~OnThisCore() {
        if (kept_) sched_setaffinity(0, sizeof(old_), &old_);
    }
    OnThisCore(const OnThisCore&) = delete;
    OnThisCore& operator=(const OnThisCore&) = delete;

private:
    cpu_set_t old_{};
    bool kept_ = false;
};

void measure(benchmark::State& state, const std::string& script, const fs::path& seed) {
    const OnThisCore pinned;
    double maxMb = 0;
    double wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Run run = play(script, seed);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!run.ok) {
            state.SkipWithError("the script failed");
            return;
        }
        state.SetIterationTime(run.cpuSeconds);
        maxMb = std::max(maxMb, run.maxResidentMb);
    }
    state.counters["wall_ms"] = wall * 1000.0 / static_cast<double>(state.iterations());
    state.counters["max_resident_MB"] = maxMb;
}

void BM_StartUpToTheTitle(benchmark::State& state) {
    // A returning player has started the game before: the band files and the device
    // identifier a first start makes are already there, so one start-up on the seed makes
    // the folder every measured start-up is copied from.
    const std::string script = QM_SOURCE_DIR "/bench/scripts/to-title.qms";
    const fs::path returning = freshFolder(QM_SOURCE_DIR "/examples/title.data");
    if (returning.empty() || !playIn(script, returning).ok) {
        state.SkipWithError("the first start-up failed");
        return;
    }
    measure(state, script, returning);
    fs::remove_all(returning);
}
BENCHMARK(BM_StartUpToTheTitle)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_Level1HotPlayThrough(benchmark::State& state) {
    measure(state, QM_SOURCE_DIR "/examples/level1-hot.qms", {});
}
BENCHMARK(BM_Level1HotPlayThrough)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_Level26PlayThrough(benchmark::State& state) {
    measure(state, QM_SOURCE_DIR "/examples/level26-yes.qms", {});
}
BENCHMARK(BM_Level26PlayThrough)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
