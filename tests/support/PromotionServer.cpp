// The maker's promotion server for the example scripts: the exit and reward modules' version
// feeds (both at version 2) and the two modules, signed at start with a key it makes, served on
// loopback. It points the example's data folder at itself and at that key, runs the command
// after "--" and exits as it did.
//   qm_promotion_server DATA_DIR -- quellmere run examples/promotions.qms --data DATA_DIR ...
#include <httplib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ExampleServer.h"
#include "tests/support/PromotionBundles.h"

int main(int argc, char** argv) {
    if (argc < 4 || std::string(argv[2]) != "--") {
        std::fprintf(stderr, "usage: %s DATA_DIR -- COMMAND...\n", argv[0]);
        return 2;
    }
    const qm::ModuleKeyPair keys = qm::generateModuleKeyPair();
    const std::string exitModule =
        qm::test::asText(qm::test::promotionBundle(qm::test::kExitKind, qm::test::kExitManifest, keys.secretKey));
    const std::string rewardModule =
        qm::test::asText(qm::test::promotionBundle(qm::test::kRewardKind, qm::test::kRewardManifest, keys.secretKey));

    httplib::Server server;
    auto serve = [&server](const char* path, std::string body, const char* type) {
        server.Get(path, [body = std::move(body), type](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, type);
        });
    };
    serve("/promotion/Exitpromotion.xml", R"(<promotion><Exitpromo_version id="2"/></promotion>)", "text/xml");
    serve("/promotion/Rewardpromotion.xml", R"(<promotion><Rewardpromo_version id="2"/></promotion>)", "text/xml");
    serve("/modules/Exit", exitModule, "application/octet-stream");
    serve("/modules/Reward", rewardModule, "application/octet-stream");

    const std::filesystem::path data = argv[1];
    return qm::test::serveWhileRunning(
        server,
        [&](int port) {
            std::filesystem::create_directories(data);
            const std::string base = "http://127.0.0.1:" + std::to_string(port);
            std::ofstream(data / "settings.json")
                << "{\"moduleSigningKey\": \"" << qm::moduleKeyHex(keys.publicKey) << "\", \"endpoints\": {"
                << "\"promotionFeeds\": \"" << base << "/promotion/\", \"exitPromotion\": \"" << base
                << "/modules/Exit\", \"exitPromotionFallback\": \"" << base
                << "/fallback/Exit\", \"rewardPromotion\": \"" << base
                << "/modules/Reward\", \"rewardPromotionFallback\": \"" << base << "/fallback/Reward\"}}\n";
        },
        argv + 3, argv + argc);
}
