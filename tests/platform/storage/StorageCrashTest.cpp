// A writer process saves two large contents in turn, without pause, and is killed outright at
// many different moments. After every kill the save must be one of the two, whole.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/PrivateStorage.h"
#include "tests/platform/storage/StorageTestSupport.h"

namespace qm {
namespace {

using test::TempFolder;

// Runs in the forked child: no test framework here, only _exit.
[[noreturn]] void runWriter(const std::filesystem::path& root, const Bytes& a, const Bytes& b, int readyFd) {
    try {
        PrivateStorage storage(root);
        const char ready = 'r';
        if (::write(readyFd, &ready, 1) != 1) ::_exit(2);
        ::close(readyFd);
        for (unsigned long i = 0;; ++i) {
            if (!storage.writeBytes(test::kSaveName, i % 2 == 0 ? b : a)) ::_exit(3);
        }
    } catch (...) {
        ::_exit(4);
    }
}

// Waits for the child's byte; false when it died or said nothing within the time.
bool waitReady(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) != 1) return false;
    char c = 0;
    return ::read(fd, &c, 1) == 1;
}

TEST(StorageCrash, KilledWriterAlwaysLeavesOneWholeContent) {
    TempFolder dir;
    // Different lengths and different bytes: a cut or a mix of the two matches neither.
    const Bytes a = test::pattern((3u << 20) + 17, 11);
    const Bytes b = test::pattern((1u << 20) + 5, 12);
    ASSERT_TRUE(PrivateStorage(dir.path()).writeBytes(test::kSaveName, a));

    constexpr int kKills = 30;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int kills = 0;
    int sawA = 0;
    int sawB = 0;
    int midWrite = 0;
    for (int i = 0; i < kKills && std::chrono::steady_clock::now() < deadline; ++i) {
        int pipeFds[2];
        ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipeFds[0]);
            runWriter(dir.path(), a, b, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        const bool ready = waitReady(pipeFds[0], 10000);
        ::close(pipeFds[0]);
        if (ready) {
            // Spread over 0..~40 ms so that kills fall at every stage of a write, not in step
            // with one of them.
            ::usleep(static_cast<useconds_t>((i * 7919) % 40000));
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(ready) << "writer did not start";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "writer stopped by itself, exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        ++kills;

        const std::optional<Bytes> onDisk = test::rawRead(dir.path() / test::kSaveName);
        ASSERT_TRUE(onDisk.has_value()) << "the save vanished after kill " << i;
        const bool isA = *onDisk == a;
        const bool isB = *onDisk == b;
        ASSERT_TRUE(isA || isB) << "after kill " << i << " the save holds " << onDisk->size()
                                << " bytes that are neither content";
        sawA += isA;
        sawB += isB;
        // A temporary beside the save means this kill fell inside a write.
        midWrite += test::folderNames(dir.path()).size() > 1;
    }
    EXPECT_GE(kills, 10) << "too few kills within the time bound";
    // Whatever the writer left behind is cleared by the next start, and the save reads whole.
    PrivateStorage restarted(dir.path());
    EXPECT_EQ(test::folderNames(dir.path()), std::vector<std::string>{test::kSaveName});
    const auto last = restarted.readBytes(test::kSaveName);
    EXPECT_TRUE(last == a || last == b);
    RecordProperty("kills", kills);
    RecordProperty("first_content_seen", sawA);
    RecordProperty("second_content_seen", sawB);
    RecordProperty("kills_inside_a_write", midWrite);
}

}  // namespace
}  // namespace qm
