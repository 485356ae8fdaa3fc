#pragma once
// What the example scripts' loopback servers (time, level and tracking) share: the command
// after "--" run as a child while the server serves, and its exit code passed on.
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace qm::test {

// The command's exit code; 1 when it could not be started or did not exit by itself.
inline int runChildCommand(char** first, char** last) {
    std::vector<char*> args(first, last);
    args.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// Binds the server to a free port on loopback, serves on its own thread, lets `prepare` point
// the data folder at the port, runs the command and stops the server after it. 2 when no port
// is free.
inline int serveWhileRunning(httplib::Server& server, const std::function<void(int port)>& prepare, char** first,
                             char** last) {
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        std::fprintf(stderr, "no free port on loopback\n");
        return 2;
    }
    std::thread serving([&server] { server.listen_after_bind(); });
    prepare(port);
    const int status = runChildCommand(first, last);
    server.stop();
    serving.join();
    return status;
}

}  // namespace qm::test
