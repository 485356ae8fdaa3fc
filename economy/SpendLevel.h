#pragma once
// The attached level as the economy sees it: its screen label, its heads-up display and
// congratulation panel, and the few operations the spends call on it. The core hands one out
// while a level is attached (RootHost::spendLevel) and none otherwise; the economy never
// keeps it past the call that asked for it.
#include <functional>
#include <memory>
#include <string>

namespace qm {

class DisplayObject;

class SpendLevel {
public:
    virtual ~SpendLevel() = default;

    // The level's current ScreenLabel ("main1", "zoom51", "cong", ...).
    virtual std::string screenLabel() const = 0;
    // mcGamePlayUI (counters hcount, scount, vcount, store1, the glitter button Glow_btn and
    // the spent-amount label num_text), mcGameCong, and the settings panel's check box.
    virtual std::shared_ptr<DisplayObject> hud() const = 0;
    virtual std::shared_ptr<DisplayObject> congPanel() const = 0;
    virtual std::shared_ptr<DisplayObject> settingsCheckBox() const = 0;
    // The puzzle bar of the puzzle screens (its video button videobtn).
    virtual std::shared_ptr<DisplayObject> puzzleBar() const = 0;

    virtual void setPausevar(bool paused) = 0;
    // The level's resume hook after a spend.
    virtual void SupFun() = 0;
    // The level's own counters (the legacy balance).
    virtual void updateCoins() = 0;
    // The heads-up hint button answers presses again, and the hint text box's close button
    // hides the box (arming what is armed already changes nothing).
    virtual void rearmHintButtons() = 0;
    // The level's input on again after ms; a delay of the level's, gone with the level.
    virtual void enabletrueAfter(double ms) = 0;
    // The puzzle number of the puzzle screen showing.
    virtual int videoID1() const = 0;
    // The level's glitter flag, and the sparkles of the scene showing redrawn after it.
    virtual void setGlitter(bool on) = 0;
    // The scene music of the current label from its beginning.
    virtual void gamesound() = 0;
    // A tween of the level's (gone with the level): y and alpha of target over ms.
    virtual void tween(const std::shared_ptr<DisplayObject>& target, double ms, double y, double alpha,
                       std::function<void()> done) = 0;
};

// The screens without the heads-up display, where a charge leaves the level's counters alone.
inline bool isHudLessLabel(const std::string& label) {
    return label == "add" || label == "start" || label == "cong" || label == "empty" || label == "inst";
}

}  // namespace qm
