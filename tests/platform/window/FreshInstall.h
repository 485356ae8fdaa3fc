#pragma once
// The whole game on a data folder of its own, as a player's install: a first start, or a
// returning player's copied from an example's data folder.
#include <filesystem>
#include <memory>

#include "app/driver/GameSession.h"
#include "levels/ShippedLevels.h"
#include "tests/support/TempFolder.h"

namespace qm::windowtest {

class FreshInstall {
public:
    // from: a data folder to start with (a returning player's), or none for a first start.
    explicit FreshInstall(const std::filesystem::path& from = {}) {
        if (!from.empty()) std::filesystem::copy(from, dir_.path() / "data", std::filesystem::copy_options::recursive);
        GameOptions o;
        o.dataDir = dir_.path() / "data";
        o.packageDir = std::filesystem::path(QM_SOURCE_DIR) / "data";
        o.appVersion = "1.0.0";
        o.builtInLevels = qm::registerLinkedInLevels;
        session_ = std::make_unique<driver::GameSession>(o);
    }
    driver::GameSession& game() { return *session_; }
    const std::filesystem::path& dir() const { return dir_.path(); }

private:
    test::TempFolder dir_;  // outlives the session, which writes into it
    std::unique_ptr<driver::GameSession> session_;
};

}  // namespace qm::windowtest
