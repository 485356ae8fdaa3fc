#pragma once
// The interface library's small symbols, drawn inside its panels: language-framed labels,
// font-variant text boxes, level-number labels, the difficulty badge, single buttons, the
// social buttons bar and short animations; and the library's root clip, which holds the
// bridge. Each sets itself up on its first frame and does not follow later changes.
#include <memory>
#include <string>

#include "level_runtime/library/LibrarySymbol.h"

namespace qm {

// One member of the language-framed labels: how it takes input, and whose language it shows.
struct UiLanguageRule {
    enum class Input { On, OffSelf, OffAll };
    Input input = Input::On;
    bool hostLanguage = false;  // the host's Language instead of the bridge's
};

class UiLanguageLabel final : public LibrarySymbol {
public:
    UiLanguageLabel(std::shared_ptr<InterfaceLibraryState> library, UiLanguageRule rule)
        : LibrarySymbol(std::move(library)), rule_(rule) {}

protected:
    void onFirstFrame() override;

private:
    UiLanguageRule rule_;
};

class UiFontVariantBox final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;
    void onSymbolBuilt() override;

protected:
    void onFirstFrame() override;
};

class UiLevelNumber final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;

protected:
    void onFirstFrame() override;
};

class UiPackLevelNumber final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;

protected:
    void onFirstFrame() override;
};

class UiCongratsBadge final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;
    void onSymbolBuilt() override;

protected:
    void onFirstFrame() override { play(); }
};

class UiDifficultyBadge final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;

protected:
    void onFirstFrame() override;
};

// LevelHomeButton and LevelLanguageButton: one bridge operation on a press.
class UiBridgeButton final : public LibrarySymbol {
public:
    UiBridgeButton(std::shared_ptr<InterfaceLibraryState> library, void (CommonCode::*operation)())
        : LibrarySymbol(std::move(library)), operation_(operation) {}

protected:
    void onFirstFrame() override;

private:
    void (CommonCode::*operation_)();
};

class UiModeInfoPanel final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;

protected:
    void onFirstFrame() override;
};

class UiSocialBar final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;

protected:
    void onFirstFrame() override;
};

// ClaimAnimation, CoinSoundAnimation and CoinBurstAnimation.
class UiShortAnimation final : public LibrarySymbol {
public:
    enum class Kind { Claim, CoinSound, CoinBurst };
    UiShortAnimation(std::shared_ptr<InterfaceLibraryState> library, Kind kind)
        : LibrarySymbol(std::move(library)), kind_(kind) {}
    void onSymbolBuilt() override;

protected:
    void onFirstFrame() override { stop(); }

private:
    Kind kind_;
};

class UiDecoration final : public LibrarySymbol {
public:
    UiDecoration(std::shared_ptr<InterfaceLibraryState> library, bool stops)
        : LibrarySymbol(std::move(library)), stops_(stops) {}

protected:
    void onFirstFrame() override;

private:
    bool stops_;
};

// The library module's root clip: its child commonObj is the bridge.
class UiLibraryRoot final : public LibrarySymbol {
public:
    using LibrarySymbol::LibrarySymbol;
    std::shared_ptr<CommonCode> commonObj;

protected:
    void onFirstFrame() override { commonObj = library()->bridge(); }
};

}  // namespace qm
