/*
 * Gives the process a usable X display for the lifetime of one object. The constructor keeps a
 * DISPLAY that is already set; otherwise it forks Xvfb, waits on a pipe for the display number and
 * exports it. The destructor undoes only what the constructor did, so X clients must be finished
 * before it runs.
 */
#include "XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace qm::windowtest {

namespace {

std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        // An empty PATH entry means the current directory, so "/usr/bin::/bin" also tries
        // "./Xvfb".
        const std::filesystem::path p = std::filesystem::path(dir.empty() ? "." : dir) / name;
        if (access(p.c_str(), X_OK) == 0) return p.string();
    }
    return {};
}

}  // namespace

XvfbServer::XvfbServer() {
    if (const char* d = std::getenv("DISPLAY"); d && *d) {
        ready_ = true;
        return;
    }
    const std::string xvfb = findProgram("Xvfb");
    if (xvfb.empty()) {
        whyNot_ = "Xvfb is not installed (Debian package xvfb) and DISPLAY is unset: no display for the window test";
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        failed_ = true;
        whyNot_ = "can't make a pipe for Xvfb";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        // The child: Xvfb writes the display number it chose to the pipe once it accepts clients.
        close(fds[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        const std::string fd = std::to_string(fds[1]);
        execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
              "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must drop its write end, or read would never report end of file when the child
    // exits early.
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        failed_ = true;
        whyNot_ = "can't start Xvfb";
        return;
    }
    std::string number;
    // At most 150 polls of 100 ms, so 15 s. The number may arrive in pieces; only the newline
    // marks it complete.
    for (int waited = 0; waited < 150 && number.find('\n') == std::string::npos; ++waited) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[32];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;  // Xvfb ended without telling
        number.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    const std::size_t nl = number.find('\n');
    if (nl == std::string::npos || nl == 0) {
        failed_ = true;
        whyNot_ = "Xvfb did not come up within 15 s";
        return;
    }
    // "99\n" becomes DISPLAY=":99".
    setenv("DISPLAY", (":" + number.substr(0, nl)).c_str(), 1);
    setDisplay_ = true;
    ready_ = true;
}

XvfbServer::~XvfbServer() {
    if (setDisplay_) unsetenv("DISPLAY");
    // Also true after a timed-out start, so a late Xvfb is still stopped; waitpid then reaps it.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

}  // namespace qm::windowtest
