#include "app/driver/FixtureSession.h"

#include <iostream>

namespace qm::driver {

FixtureSession::FixtureSession(const FixtureOptions& options)
    : loop_(options.timeMode),
      stage_(loop_),
      storage_(options.dataDir),
      space_(ClassSpace::create("main")),
      sound_(loop_, [space = space_](const std::string& name) { return space->soundLengthMs(name); }),
      lifecycle_(loop_, storage_),
      module_(Module::loadFile(options.manifest, space_, options.behaviours)),
      root_(space_->getClass(options.rootSymbol)),
      driver_({&loop_, &stage_, root_.get(), &lifecycle_, &sound_, {}}) {
    loop_.setTrace(options.trace);
    root_->setName("root");
    stage_.addChild(root_);
    // Whatever the first frame armed that is due at once.
    loop_.runFor(0);
}

}  // namespace qm::driver
