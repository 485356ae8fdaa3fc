#pragma once
// An X server for the test that needs a real display: when DISPLAY is unset, starts Xvfb on
// a display number it picks itself (-displayfd tells which, once it is ready) and stops it
// afterwards. Only the Xvfb this object started is ever stopped.
#include <sys/types.h>

#include <string>

namespace qm::windowtest {

class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // A display is there to use (ours or the one DISPLAY already named).
    bool ready() const { return ready_; }
    // Why not, when it isn't: the message for GTEST_SKIP or a failure.
    const std::string& whyNot() const { return whyNot_; }
    // Xvfb is installed but did not come up: a fault of the machine, not a reason to skip.
    bool failedToStart() const { return failed_; }

private:
    pid_t pid_ = -1;
    bool ready_ = false;
    bool failed_ = false;
    bool setDisplay_ = false;
    std::string whyNot_;
};

}  // namespace qm::windowtest
