#pragma once
// Shared by the service tests: a fresh folder per test, removed afterwards, and a log that
// records which service events arrived, in order, with the loop time they arrived at.
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "tests/support/TempFolder.h"

namespace qm::testing {

using TempFolder = qm::test::TempFolder;

class EventLog {
public:
    explicit EventLog(EventLoop& loop) : loop_(loop) {}

    // A handler that records `label` (and the first argument's text form if it has one).
    auto note(std::string label) {
        return [this, label](const auto&... args) { add(label, args...); };
    }

    void add(const std::string& label) {
        entries_.push_back(label);
        times_.push_back(loop_.now());
    }
    void add(const std::string& label, const std::string& text) { add(label + ":" + text); }
    void add(const std::string& label, const char* text) { add(label, std::string(text)); }
    void add(const std::string& label, bool value) { add(label + ":" + (value ? "true" : "false")); }
    template <class First, class... Rest>
    void add(const std::string& label, const First&, const Rest&...) {
        add(label);
    }

    const std::vector<std::string>& entries() const { return entries_; }
    const std::vector<double>& times() const { return times_; }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        times_.clear();
    }

private:
    EventLoop& loop_;
    std::vector<std::string> entries_;
    std::vector<double> times_;
};

// Every test runs its loop for a bounded stretch of virtual time.
inline constexpr double kLimitMs = 60'000;

}  // namespace qm::testing
