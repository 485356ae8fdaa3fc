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
#include "tests/support/TempFolder.h"

namespace qm::windowtest {

class NextButton : public DisplayObject, public SymbolBehaviour {
public:
    void onSymbolBuilt() override {
        addEventListener(EventType::PointerDown, "next", [this](Event&) {
            if (Clip* scene = parent()->asClip()) scene->nextFrame();
        });
    }
};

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
        driver::FixtureOptions o;
        o.platform.dataDir = folder_.path();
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
    driver::FixtureSession& operator*() { return *session_; }
    driver::FixtureSession* operator->() { return session_.get(); }
    Clip& scene() { return *session_->root().asClip(); }
    const std::filesystem::path& dataDir() const { return folder_.path(); }

private:
    test::TempFolder folder_;  // outlives the session, which writes into it
    std::unique_ptr<driver::FixtureSession> session_;
};

}  // namespace qm::windowtest
