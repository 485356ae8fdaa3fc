// A level server on loopback: the project's test level, packed and signed for each level it was
// built for with a key made at start, served from the folder /levels/ (the fallback folder
// /fallback/ answers 404 to everything). It writes the data folder's settings.json so the game
// downloads from it and trusts that key, then either runs the command after "--" and exits as
// it does (the example scripts), or serves until interrupted (trying it by hand):
//   qm_level_server DATA_DIR -- quellmere run examples/downloads.qms --data DATA_DIR ...
//   qm_level_server DATA_DIR        then, in another terminal: quellmere play --data DATA_DIR
// The game checks every bundle against the key at every load, as it does with the studio's.
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/modules/ModuleSignature.h"
#include "tests/support/ExampleServer.h"

namespace {

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// QM_SERVED_LEVELS: "2=/path/lib2.so,3=/path/lib3.so,..."
std::map<int, std::filesystem::path> servedLibraries() {
    std::map<int, std::filesystem::path> out;
    std::stringstream list(QM_SERVED_LEVELS);
    std::string entry;
    while (std::getline(list, entry, ',')) {
        const auto eq = entry.find('=');
        if (eq == std::string::npos) continue;
        out[std::stoi(entry.substr(0, eq))] = entry.substr(eq + 1);
    }
    return out;
}

volatile sig_atomic_t interrupted = 0;

}  // namespace

int main(int argc, char** argv) {
    const bool runsCommand = argc >= 4 && std::string(argv[2]) == "--";
    if (argc != 2 && !runsCommand) {
        std::fprintf(stderr, "usage: %s DATA_DIR [-- COMMAND...]\n", argv[0]);
        return 2;
    }
    const qm::ModuleKeyPair keys = qm::generateModuleKeyPair();
    std::ifstream manifestFile(QM_SERVED_LEVEL_MANIFEST);
    const std::string manifest{std::istreambuf_iterator<char>(manifestFile), {}};
    std::map<int, std::string> bundles;
    for (const auto& [level, library] : servedLibraries()) {
        const auto bundle = qm::signModuleBundle(level, manifest, fileBytes(library), keys.secretKey);
        bundles[level] = std::string(bundle.begin(), bundle.end());
    }

    httplib::Server server;
    server.Get(R"(/levels/QM_(\d+))", [&bundles](const httplib::Request& req, httplib::Response& res) {
        const auto it = bundles.find(std::stoi(req.matches[1].str()));
        if (it == bundles.end()) {
            res.status = 404;
            return;
        }
        res.set_content(it->second, "application/octet-stream");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        std::fprintf(stderr, "no free port on loopback\n");
        return 2;
    }
    std::thread serving([&server] { server.listen_after_bind(); });

    const std::filesystem::path data = argv[1];
    std::filesystem::create_directories(data);
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    std::ofstream(data / "settings.json") << "{\"moduleSigningKey\": \"" << qm::moduleKeyHex(keys.publicKey)
                                          << "\", \"levelSource\": {\"primary\": \"" << base << "/levels/\", "
                                          << "\"fallback\": \"" << base << "/fallback/\", \"test1\": \"" << base
                                          << "/levels/\", \"test2\": \"" << base << "/fallback/\"}}\n";

    int status = 0;
    if (runsCommand) {
        status = qm::test::runChildCommand(argv + 3, argv + argc);
    } else {
        std::printf("serving levels");
        for (const auto& [level, bundle] : bundles) std::printf(" %d", level);
        std::printf(" at %s/levels/ for the data folder %s; Ctrl-C ends\n", base.c_str(), data.c_str());
        std::fflush(stdout);
        signal(SIGINT, [](int) { interrupted = 1; });
        signal(SIGTERM, [](int) { interrupted = 1; });
        while (!interrupted) pause();
    }
    server.stop();
    serving.join();
    return status;
}
