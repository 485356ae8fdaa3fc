#pragma once
// The hint engine. The hint button asks the level's hint table (its HintCountFun1) what the
// player should do next where they stand; the table picks the first of that place's rows
// whose test holds and sets a request; the engine charges it through the host unless it is
// free, and shows it: a hotspot glow after going to its scene, a glow on a spot of the view,
// the inventory slot of the object to use (or the bar's arrow towards it, with a hand along
// its drag path), a text box, or the way out of a close-up.
//
// Kinds (ComeId): 1 inventory, 2 scene hotspot, 3 spot, 4 text, 6 scene spot; 0 and 20 are
// variants of 2 (20 never charged), 9 a variant of 4; any other value shows as 1.
//
// The charge. The HintKey is the level number followed by the key number: 1400 + object for
// an inventory hint, the hotspot for a scene hint, 2700 + spot for a spot, 1200 + frame for a
// text, else (or with MultipleDrag) the row's own number. Free: spot 90, kind 20, a key
// already in the paid list of the level's mode, a level in neither mode. Otherwise the host's
// price panel answers later: granted shows the hint; declined, or never answered, shows
// nothing and changes nothing, and the buttons stay armed.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level_runtime/EngineRows.h"

namespace qm {

class DisplayObject;
class LevelContainer;
class PuzzleHelp;

// What a row of a hint table asks for; fields left empty keep their previous values.
struct HintRequest {
    int kind = 1;
    std::optional<int> invDisNo{};
    std::optional<bool> invDrag{};
    std::optional<int> dragId{};
    std::optional<int> HID{};
    std::optional<std::string> backGoLabel{};
    std::optional<int> DummyNo{};
    std::optional<int> hintId{};
    std::optional<int> zoomID{};
    bool multipleDrag = false;  // zoomID is the key number
};

// One row of a level's hint table.
struct HintRow {
    enum class Action { Hint, LeavePanel, Custom };
    std::string place;  // screen label, or the open close-up's / inner window's label
    LevelTest test;     // empty: always
    Action action = Action::Hint;
    HintRequest hint{};
    // Done before the charge, and kept when the player declines.
    bool hidePanelFirst = false;
    std::string sceneFirst{};
    // Re-group the bar after the charge step (inventory hints without the hand).
    bool groupAfter = false;
    LevelAction custom{};
};

// What a hint shows on the screen now, for a reader of it: the glows (each placed on what it
// points at), the pointer hand some levels show towards the bag, the inventory slot whose
// object the hint means, where the hand carries that object, and the hint's text box. All
// empty while no hint shows.
struct HintDisplay {
    std::vector<const DisplayObject*> glows;
    const DisplayObject* pointer = nullptr;
    // The hint's object lies out of view on the bar, and the bar's arrow towards it glows:
    // -1 back towards slot 1, +1 further on.
    int offBar = 0;
    int slot = 0;
    // The hand carries an object that waits outside the bar (in the secret drawer): this one,
    // not the object of slot.
    const DisplayObject* pathFrom = nullptr;
    const DisplayObject* pathTo = nullptr;
    const DisplayObject* textBox = nullptr;
    // A scene hint given on another screen took the level to the screen its glow is on:
    // that screen's label while the glow shows there.
    std::string screen;
};

class HintEngine {
public:
    static constexpr int kFreeSpot = 90;
    static constexpr int kNeverCharged = 20;
    static constexpr int kReshowFromFrame = 26;  // scene hints from here show the examined item again
    static constexpr double kHandMs = 1000;

    explicit HintEngine(LevelContainer& level);
    ~HintEngine();

    // The puzzle help panel, whose text hint is this engine's.
    PuzzleHelp& help() { return *help_; }

    // ---- the button and the table
    // Clears pausevar and runs the level's table.
    void BghintFun();
    // The HUD's hint button answers presses (again); and stops answering while the hand moves.
    void armHudHintButton();
    void disarmHudHintButton();
    // The contract every table follows: preamble, the place, its first row that holds.
    // Answers the row used (null: none held), so a level can tell which step it pointed at.
    const HintRow* runTable(const std::vector<HintRow>& rows);
    std::string location() const;
    void ask(const HintRequest& request);

    // ---- charge
    static int keyNumber(int kind, int invDisNo, int HID, int DummyNo, int hintId, int rowKey);
    // True when the host must be asked: the charge decision of one hint.
    static bool needsCharge(int kind, int DummyNo, bool hard, bool medium, bool paidHard, bool paidMedium);
    std::string hintKey() const;
    bool keyPaid(bool hard) const;
    void ShowHintCheckzoom();
    void funHintCallBackFunction(bool granted);

    // ---- displays
    HintDisplay display() const;
    void showHint();
    void BGHintGlow();
    void DummyHandVis();
    void DownVisible();
    void InventoryDisplay();
    void InvenHintVis();
    void GlowInventory();
    void TYROncompleteFunction();
    void hideHint();
    void GlowVisFalseFun();
    void hintfuncom();
    void hintCountFun();
    void mcHintAdd();
    void tweenanimation(const std::shared_ptr<DisplayObject>& clip, int mode = 1);

    // ---- request fields (set by the table's rows) and working flags, by their game names
    int ComeId = 1;
    int invDisNo = 0;
    bool invDrag = false;
    int dragId = 0;
    std::string backGoLabel;
    int DummyNo = 0;
    int hintId = 0;
    int zoomID = 0;
    bool MultipleDrag = false;
    bool reomvFin1 = false;
    bool GolwDISINV = false;
    bool GetFin = false;
    int GetFinNo = 0;
    int FHitHHno = 0;
    int HitHHno = 0;
    int checkhitNo = 0;
    int kMLL = 0;

private:
    int levelNumber() const;
    void textHint();
    void sceneHint(bool variantZero);
    void glowInto(const std::shared_ptr<DisplayObject>& place);
    void cellsToFirstFrame();
    bool drawerHandHolds() const;
    bool onSceneScreen() const;

    LevelContainer& level_;
    std::unique_ptr<PuzzleHelp> help_;
    std::weak_ptr<DisplayObject> handStart_;
    std::string movedTo_;  // where the last scene hint took the level; empty when it stayed
    double IMX = 0, IMY = 0;
    // The host's answer and the hand's tween may come after this level is gone.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace qm
