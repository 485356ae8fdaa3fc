// The kill trial: plays a script that writes saves, ends the game with SIGKILL at a random
// moment, and checks every save file it left: each must be the whole old version (the bytes
// it held before the run) or a whole new one (one AMF 3 record that writes back to the same
// bytes), never a torn or half-written file, and the game must never have had to set a
// damaged save aside. Every other run goes on from the folder the last kill left, as a
// player starts again after a crash.
//
//   kill_trial QUELLMERE SCRIPT KILLS WORK-FOLDER [SEED]
//
// Runs go on until KILLS of them were killed mid-play (a run that ends before its moment,
// as one going on from a finished level may, is checked all the same and counted apart).
// Exit status 0 when every save survived every kill, 1 on the first damaged one.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/values/Amf3.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

Bytes readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool isSave(const fs::path& file) {
    const std::string name = file.filename().string();
    return name == "quellmere.conf" || (name.rfind("File", 0) == 0 && file.extension() == ".conf");
}

std::map<std::string, Bytes> saves(const fs::path& dir) {
    std::map<std::string, Bytes> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && isSave(it->path())) out[it->path().filename().string()] = readAll(it->path());
    return out;
}

// Runs the game on the folder; kills it after `killAfter` unless it ends first. True when it
// was killed.
bool play(const std::string& game, const std::string& script, const fs::path& dir,
          std::optional<Clock::duration> killAfter) {
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        const std::string data = dir.string();
        execl(game.c_str(), game.c_str(), "--data", data.c_str(), "run", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    bool killed = false;
    if (killAfter) {
        const auto until = Clock::now() + *killAfter;
        int status = 0;
        while (Clock::now() < until) {
            if (waitpid(pid, &status, WNOHANG) == pid) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        killed = kill(pid, SIGKILL) == 0;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return killed && WIFSIGNALED(status);
}

// Empty when the file is a whole version; else what is wrong with it.
std::string damage(const std::string& name, const Bytes& now, const std::optional<Bytes>& before) {
    if (before && now == *before) return {};
    // A band file the game made and has not written yet is created empty, atomically too.
    if (now.empty()) return name == "quellmere.conf" ? "the save record is empty" : std::string();
    try {
        const qm::Value record = qm::amf3::decode(now);
        if (!record.isObject()) return "holds no record";
        if (qm::amf3::encode(record) != now) return "does not write back to the same bytes";
    } catch (const qm::Amf3Error& e) {
        return std::string("does not decode: ") + e.what();
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s QUELLMERE SCRIPT KILLS WORK-FOLDER [SEED]\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1];
    const std::string script = argv[2];
    const int kills = std::atoi(argv[3]);
    const fs::path work = argv[4];
    const unsigned seed = argc > 5 ? static_cast<unsigned>(std::strtoul(argv[5], nullptr, 10))
                                   : static_cast<unsigned>(Clock::now().time_since_epoch().count());
    std::mt19937 random(seed);

    // One whole play first, for how long a run lasts.
    fs::remove_all(work);
    const auto started = Clock::now();
    play(game, script, work / "whole", std::nullopt);
    auto whole = Clock::now() - started;
    if (saves(work / "whole").empty()) {
        std::fprintf(stderr, "kill trial: the script wrote no save\n");
        return 2;
    }

    const fs::path dir = work / "killed";
    int killed = 0;
    std::size_t checked = 0;
    int run = 0;
    for (; killed < kills && run < 10 * kills; ++run) {
        if (run % 2 == 0) fs::remove_all(dir);
        fs::create_directories(dir);
        const auto before = saves(dir);
        std::uniform_int_distribution<long long> moment(
            0, std::chrono::duration_cast<std::chrono::microseconds>(whole).count());
        const auto runStarted = Clock::now();
        if (play(game, script, dir, std::chrono::microseconds(moment(random)))) {
            ++killed;
        } else if (run % 2 == 0) {
            // A whole play that ended before its moment: the machine is quicker now than at
            // the first play, so the moments are drawn from this one's length.
            whole = Clock::now() - runStarted;
        }
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name.size() > 11 && name.ends_with(".unreadable")) {
                std::fprintf(stderr, "kill trial (seed %u): run %d: the game found %s damaged\n", seed, run,
                             name.c_str());
                return 1;
            }
        }
        for (const auto& [name, old] : before)
            if (!fs::exists(dir / name)) {
                std::fprintf(stderr, "kill trial (seed %u): run %d: %s is gone\n", seed, run, name.c_str());
                return 1;
            }
        for (const auto& [name, bytes] : saves(dir)) {
            const auto old = before.find(name);
            const std::string wrong =
                damage(name, bytes, old == before.end() ? std::nullopt : std::optional<Bytes>(old->second));
            ++checked;
            if (!wrong.empty()) {
                std::fprintf(stderr, "kill trial (seed %u): run %d: %s %s\n", seed, run, name.c_str(), wrong.c_str());
                return 1;
            }
        }
    }
    std::printf("kill trial (seed %u): %d runs, %d killed mid-play, %zu save files checked, none damaged\n", seed, run,
                killed, checked);
    return killed == kills ? 0 : 2;
}
