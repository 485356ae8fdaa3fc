/*
 * Runs the fixture scene in a driver::FixtureSession with a data folder of its own, binding
 * behaviours to symbols by name. A test holds a SceneSession for as long as it uses the stage,
 * loop or driver reached through it, since its destructor ends the session and deletes the folder.
 */
#pragma once
// The runtime's scene fixture (tests/fixtures/driver/scene.json) with behaviour bound to its
// button: a press moves the scene to its next frame, as in the driver's tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/driver/FixtureSession.h"
#include "platform/display/Clip.h"
#include "platform/symbols/SymbolBehaviour.h"

namespace qm::windowtest {

class NextButton : public DisplayObject, public SymbolBehaviour {
public:
    void onSymbolBuilt() override {
        addEventListener(EventType::PointerDown, "next", [this](Event&) {
            if (Clip* scene = parent()->asClip()) scene->nextFrame();
        });
    }
};

// The empty handler is the point: the object has a Click listener, yet a click changes nothing.
class PressableShape : public DisplayObject, public SymbolBehaviour {
public:
    void onSymbolBuilt() override {
        addEventListener(EventType::Click, "tap", [](Event&) {});
    }
};

// A fresh data folder per test, removed afterwards.
class SceneSession {
public:
    SceneSession() {
        // Null outside a running test, so a SceneSession can't be a global. The names keep
        // different tests apart, but two sessions alive in one test would share a folder.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("qm-window-" + std::string(info->test_suite_name()) + "-" + info->name());
        // Clears what a run that died before its destructor may have left.
        std::filesystem::remove_all(dataDir_);
        driver::FixtureOptions o;
        o.platform.dataDir = dataDir_;
        o.manifest = std::filesystem::path(QM_TEST_DATA_DIR) / "driver" / "scene.json";
        o.rootSymbol = "Scene";
        o.behaviours = {
            {"Button", [] { return std::make_shared<NextButton>(); }},
            {"Cover", [] { return std::make_shared<PressableShape>(); }},
            {"Key", [] { return std::make_shared<PressableShape>(); }},
            {"Door", [] { return std::make_shared<PressableShape>(); }},
        };
        session_ = std::make_unique<driver::FixtureSession>(o);
    }
    ~SceneSession() {
        // Members outlive the destructor's body, so the session is ended by hand before its folder
        // goes.
        session_.reset();
        std::filesystem::remove_all(dataDir_);
    }
    driver::FixtureSession& operator*() { return *session_; }
    driver::FixtureSession* operator->() { return session_.get(); }
    Clip& scene() { return *session_->root().asClip(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<driver::FixtureSession> session_;
};

}  // namespace qm::windowtest
