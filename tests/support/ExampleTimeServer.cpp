// The time service of the example scripts: answers every request with a fixed number of
// seconds from a real server on loopback, points the example's data folder at it (and allows
// plain http to loopback there), then runs the command after "--" and exits as it does.
//   qm_example_time_server DATA_DIR SECONDS -- quellmere run script.qms --data DATA_DIR ...
#include <httplib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ExampleServer.h"

int main(int argc, char** argv) {
    if (argc < 5 || std::string(argv[3]) != "--") {
        std::fprintf(stderr, "usage: %s DATA_DIR SECONDS -- COMMAND...\n", argv[0]);
        return 2;
    }
    const std::string answer = argv[2];
    httplib::Server server;
    server.Get("/time",
               [&](const httplib::Request&, httplib::Response& res) { res.set_content(answer, "text/plain"); });
    const std::filesystem::path data = argv[1];
    return qm::test::serveWhileRunning(
        server,
        [&](int port) {
            std::filesystem::create_directories(data);
            std::ofstream(data / "settings.json") << "{\"endpoints\": {\"serverTime\": \"http://127.0.0.1:" << port
                                                  << "/time\"}, \"debug\": {\"loopbackTimeServer\": true}}\n";
        },
        argv + 4, argv + argc);
}
