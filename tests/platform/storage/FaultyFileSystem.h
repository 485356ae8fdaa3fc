#pragma once
// The real file system with one planned failure: call number N (counted from arm()) fails with
// EIO. How it fails is the mode:
//  - FailOne: call N does nothing and answers EIO; the calls after it work (a disk hiccup).
//  - FailFromThenOn: call N and every call after it do nothing (the game stops there, as in a
//    crash or power cut; descriptors are still released so the test does not leak them).
//  - FailAfterDoing: call N takes effect and still answers EIO (the answer is lost); opens
//    simply fail, since an open that worked always hands over its descriptor.
// It can also cut writes and reads short and interrupt every other one, as signals do.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <functional>
#include <limits>

#include "platform/storage/PosixFileSystem.h"

namespace qm::test {

class FaultyFileSystem final : public FileSystem {
public:
    enum class Mode { FailOne, FailFromThenOn, FailAfterDoing };

    void arm(int failAt, Mode mode) {
        failAt_ = failAt;
        mode_ = mode;
        calls_ = 0;
        injected_ = false;
        renamesDone_ = 0;
        renamesAtFault_ = 0;
    }
    void disarm() { failAt_ = 0; }
    // How many calls were made since arm(), and whether the planned failure happened.
    int calls() const { return calls_; }
    bool injected() const { return injected_; }
    // Whether a rename took effect before the failure (or as the failing call itself): only
    // then may a failed write have replaced its file.
    bool renameDoneByFault() const { return renamesAtFault_ > 0; }

    std::size_t maxTransfer = std::numeric_limits<std::size_t>::max();
    bool interruptEveryOther = false;
    bool stallWrites = false;  // writes move nothing and report no error

    int openNew(const std::filesystem::path& p, int& fd) override {
        return step([&] { return real_.openNew(p, fd); }, kAnswerCannotBeLost);
    }
    int openRead(const std::filesystem::path& p, int& fd) override {
        return step([&] { return real_.openRead(p, fd); }, kAnswerCannotBeLost);
    }
    int write(int fd, std::span<const std::uint8_t> data, std::size_t& done) override {
        done = 0;
        if (interrupted()) return EINTR;
        if (stallWrites) return 0;
        return step([&] { return real_.write(fd, data.first(std::min(data.size(), maxTransfer)), done); });
    }
    int read(int fd, std::span<std::uint8_t> buffer, std::size_t& done) override {
        done = 0;
        if (interrupted()) return EINTR;
        return step([&] { return real_.read(fd, buffer.first(std::min(buffer.size(), maxTransfer)), done); });
    }
    int fsync(int fd) override {
        return step([&] { return real_.fsync(fd); });
    }
    int close(int fd) override {
        int err = step([&] { return real_.close(fd); });
        // Whatever was answered, the descriptor is released, as the interface promises.
        if (skipped_) real_.close(fd);
        return err;
    }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return step([&] {
            int err = real_.rename(from, to);
            if (err == 0) ++renamesDone_;
            return err;
        });
    }
    int fsyncDir(const std::filesystem::path& dir) override {
        return step([&] { return real_.fsyncDir(dir); });
    }
    int unlink(const std::filesystem::path& p) override {
        return step([&] { return real_.unlink(p); });
    }
    int makeDir(const std::filesystem::path& p) override {
        return step([&] { return real_.makeDir(p); });
    }
    int exists(const std::filesystem::path& p, bool& present) override {
        present = false;
        return step([&] { return real_.exists(p, present); });
    }
    int list(const std::filesystem::path& dir, std::vector<std::string>& names) override {
        names.clear();
        return step([&] { return real_.list(dir, names); });
    }

private:
    bool interrupted() {
        if (!interruptEveryOther) return false;
        interruptNext_ = !interruptNext_;
        return interruptNext_;
    }

    // An open that succeeded always hands over its descriptor, so for opens "fail after doing"
    // is the same as failing.
    static constexpr bool kAnswerCannotBeLost = false;

    int step(const std::function<int()>& call, bool answerCanBeLost = true) {
        ++calls_;
        skipped_ = false;
        bool fail = failAt_ > 0 && (calls_ == failAt_ || (mode_ == Mode::FailFromThenOn && calls_ > failAt_));
        if (!fail) return call();
        if (mode_ == Mode::FailAfterDoing && answerCanBeLost) {
            call();
        } else {
            skipped_ = true;
        }
        if (!injected_) renamesAtFault_ = renamesDone_;
        injected_ = true;
        return EIO;
    }

    PosixFileSystem real_;
    int failAt_ = 0;
    Mode mode_ = Mode::FailOne;
    int calls_ = 0;
    bool injected_ = false;
    int renamesDone_ = 0;
    int renamesAtFault_ = 0;
    bool skipped_ = false;
    bool interruptNext_ = false;
};

}  // namespace qm::test
