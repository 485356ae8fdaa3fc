#include "app/driver/FixtureSession.h"

namespace qm::driver {

namespace {

// The fixture's art has no package: the built-in settings, nothing read from a package.
GameOptions fixturePlatform(GameOptions options) {
    options.settings = [](const std::filesystem::path&, PrivateStorage&) { return Settings(); };
    return options;
}

}  // namespace

FixtureSession::FixtureSession(const FixtureOptions& options)
    : platform_(fixturePlatform(options.platform)),
      module_(Module::loadFile(options.manifest, platform_.mainSpace, options.behaviours)),
      root_(platform_.mainSpace->getClass(options.rootSymbol)),
      driver_({&platform_.loop, &platform_.stage, root_.get(), &platform_.lifecycle, &platform_.sound, {}}) {
    root_->setName("root");
    platform_.stage.addChild(root_);
    // Whatever the first frame armed that is due at once.
    platform_.loop.runFor(0);
}

}  // namespace qm::driver
