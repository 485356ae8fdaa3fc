#pragma once
// Level 26's close-ups played through the stage: a scene's hotspot tapped open, the panel's
// clips tapped by path below panell.n<N>, drawer items dragged by the finger, the close button.
#include <gtest/gtest.h>

#include <string>

#include "level_runtime/LevelTexts.h"
#include "level_runtime/SecretDrawer.h"
#include "tests/levels/level26/Level26PlayFixture.h"

namespace qm::shell_test {

class Level26CloseUpsFixture : public Level26PlayFixture {
protected:
    // Long enough for a step's animation and the waits of a panel.
    static constexpr double kSettleMs = 1000;

    // The scene shows, its hotspot mov<N> is tapped and the panel's steps run to where they wait.
    void open(const std::string& scene, int n) {
        if (level->gameMc->currentLabel() != scene) visit(scene);
        tap("mov" + std::to_string(n));
        loop.runFor(kSettleMs);
    }
    // The message box gone first: it may lie over the close button.
    void close() {
        loop.runFor(LevelTexts::kMessageMs + 100);
        tap("panell.but");
        // The drawer, when it stood in, slides away with input off.
        loop.runFor(SecretDrawer::kCloseMs + 200);
    }
    static std::string in(int n, const std::string& path) { return "panell.n" + std::to_string(n) + "." + path; }
    void tapIn(int n, const std::string& path) { tap(in(n, path)); }
    std::string stepLabel(int n) { return labelOf(in(n, "mc" + std::to_string(n))); }
    int frameAt(const std::string& path) const { return art::currentFrame(gameAt(path)); }

    // A drawer item pressed, dragged by the finger to `to` and let go there.
    void dragItemTo(int k, Point to) {
        auto item = gameAt("hiddenbox.i" + std::to_string(k));
        ASSERT_TRUE(item);
        fingerDrag(centre(item), to);
    }
    void dragItem(int k, const std::string& onto) {
        auto target = gameAt(onto);
        ASSERT_TRUE(target) << onto;
        dragItemTo(k, centre(target));
    }
    // The bag pressed and the drawer's slide played out.
    void pressBag() {
        tapAt(level->panels().mcGamePlayUI->find("bag"));
        loop.runFor(SecretDrawer::kCloseMs + 200);
    }
};

}  // namespace qm::shell_test
