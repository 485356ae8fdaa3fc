#pragma once
// The interface library's in-level panels with behaviour. Each sets itself up whenever it
// enters its first frame: it wires some of its controls to the bridge and sets its counters,
// price labels and switch frames from the host. The level wires the rest. A panel reused from
// the host's cache is made to enter frame 1 again, so every level start reads the host afresh.
//
// Price labels read the host's prices (the ones its charges take); the puzzle bar's hint and
// skip labels are those of a puzzle screen.
#include <memory>
#include <string>

#include "level_runtime/library/LibrarySymbol.h"

namespace qm {

// Price label texts ("-2") by the host's completed levels.
struct PriceLabels {
    static std::string walkthrough(const LevelHost& host);
    static std::string hint(const LevelHost& host);         // HUD and hint5
    static std::string puzzleHint(const LevelHost& host);   // the puzzle bar
    static std::string puzzleVideo(const LevelHost& host);  // the puzzle bar
    static std::string puzzleSkip(const LevelHost& host);   // the puzzle bar
    static std::string helpSkip(const LevelHost& host);     // the help panel
};

// MfGamePlayUI5: the heads-up display.
class GamePlayPanel final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;
    void onSymbolBuilt() override;
    // The glitter button's price: "0" once the running level's glitter is paid, else the price.
    void setGlitterPrice();
    void setHintPrice();

protected:
    void onFirstFrame() override;
};

// setting_mc5: the in-level settings panel.
class SettingsPanel final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;
    // The panel's own close (no control wires it).
    void outMenuClose() { setVisible(false); }

protected:
    void onFirstFrame() override;
};

// puzzle_design5: the puzzle bar.
class PuzzleBar final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;
    void onSymbolBuilt() override;
    void setPrices();

protected:
    void onFirstFrame() override;
};

// solveUI5: the puzzle help panel; its skip price at every add to the stage.
class HelpPanel final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;
    void onSymbolBuilt() override;
};

// hint5: the in-close-up hint button; "-1" at every add to the stage.
class HintPriceButton final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;
    void onSymbolBuilt() override;
};

// instUI5: the instructions page with the mode choice.
class InstructionPage final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;

protected:
    void onFirstFrame() override;
};

// MtitileMc: the level's title overlay; the host arms its buttons.
class TitleOverlay final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;

protected:
    void onFirstFrame() override;
};

// Mplaybtn and MbtnContinue: language-framed buttons of the level's start screen.
class StartButton final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;

protected:
    void onFirstFrame() override;
};

// MfgameCong5: the level-complete panel; the congratulation screen fills its promotion slot.
class CongratulationPanel final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;
};

// level_comp1: the level-complete transition; at its frame 3 the level tears down and "cong".
class LevelCompleteClip final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;
    void onSymbolBuilt() override;

protected:
    void onFirstFrame() override;
};

// invtweenbox5: the object-name box, on the font-variant frame of the language.
class ObjectNameBox final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;
    void onSymbolBuilt() override;

protected:
    void onFirstFrame() override;
};

// voice: a level's own voice switch.
class VoiceSwitch final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;

protected:
    void onFirstFrame() override;
};

}  // namespace qm
