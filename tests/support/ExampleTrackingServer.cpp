// The maker's tracking server for the example scripts: takes the four tracking scripts' form
// posts on loopback, points the example's data folder at itself, runs the command after "--",
// then prints every post it received (script and form, sorted: two reports of one moment may
// arrive in either order) and exits as the command did.
//   qm_example_tracking_server DATA_DIR -- quellmere run script.qms --data DATA_DIR ...
#include <httplib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/ExampleServer.h"

int main(int argc, char** argv) {
    if (argc < 4 || std::string(argv[2]) != "--") {
        std::fprintf(stderr, "usage: %s DATA_DIR -- COMMAND...\n", argv[0]);
        return 2;
    }
    const char* const scripts[][2] = {
        {"trackProgress", "/CommonAnalytics/UpdateProgress/allGames_update_progress.php"},
        {"trackLevel", "/CommonAnalytics/DailyActiveUsers/track_level.php"},
        {"trackLogin", "/CommonAnalytics/DailyActiveUsers/track_login.php"},
        {"trackInstall", "/CommonAnalytics/DailyActiveUsers/track_install.php"},
    };
    httplib::Server server;
    std::mutex mutex;
    std::vector<std::string> received;
    for (const auto& script : scripts)
        server.Post(script[1], [&](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(mutex);
                received.push_back(req.path + " " + req.body);
            }
            res.set_content("ok", "text/plain");
        });
    const std::filesystem::path data = argv[1];
    const int status = qm::test::serveWhileRunning(
        server,
        [&](int port) {
            std::filesystem::create_directories(data);
            std::ofstream settings(data / "settings.json");
            settings << "{\"endpoints\": {";
            for (std::size_t i = 0; i < std::size(scripts); ++i)
                settings << (i ? ", " : "") << '"' << scripts[i][0] << "\": \"http://127.0.0.1:" << port
                         << scripts[i][1] << '"';
            settings << "}}\n";
        },
        argv + 3, argv + argc);
    std::sort(received.begin(), received.end());
    std::printf("= the tracking server received %zu reports:\n", received.size());
    for (const std::string& line : received) std::printf("  %s\n", line.c_str());
    return status;
}
