/*
 * Builds the table that pairs each symbol name of the library with a factory for its C++ object.
 * One shared state is made per call and captured by the factories, so the symbols made from one
 * table reach the same bridge, while a second call gives a table with a bridge of its own. No
 * symbol is constructed until its factory is run. Four small helpers cover the classes that need
 * nothing but the state and those that also take a label rule, an animation kind or a bridge
 * operation.
 */
#include "level_runtime/library/InterfaceLibrary.h"

#include "level_runtime/library/InLevelPanels.h"
#include "level_runtime/library/SmallSymbols.h"

namespace qm {

ClassSpace::Behaviours interfaceLibraryBehaviours() {
    // Each factory keeps its own shared_ptr copy, so the state lives on after this call for as
    // long as a factory, or a symbol made by one, is left.
    auto state = std::make_shared<InterfaceLibraryState>();
    using Input = UiLanguageRule::Input;
    // T appears in no parameter of the lambda, so it cannot be deduced; that is why the rows have
    // to spell out panel.operator()<T>().
    auto panel = [state]<class T>() -> ClassSpace::Factory { return [state] { return std::make_shared<T>(state); }; };
    auto label = [state](UiLanguageRule rule) -> ClassSpace::Factory {
        return [state, rule] { return std::make_shared<UiLanguageLabel>(state, rule); };
    };
    auto animation = [state](UiShortAnimation::Kind kind) -> ClassSpace::Factory {
        return [state, kind] { return std::make_shared<UiShortAnimation>(state, kind); };
    };
    // Only the pointer to the CommonCode member is stored here. The button joins it to the bridge
    // when it is set up.
    auto button = [state](void (CommonCode::*operation)()) -> ClassSpace::Factory {
        return [state, operation] { return std::make_shared<UiBridgeButton>(state, operation); };
    };
    // The CommonCode row hands out the state's one bridge, while the other rows make a new object
    // at each call. Of the label rows only LangTitle asks for the host's language; the rest read
    // the bridge's.
    return {
        {"ZK_UI", panel.operator()<UiLibraryRoot>()},
        {"CommonCode", [state] { return state->bridge(); }},
        // in-level panels
        {"MfGamePlayUI5", panel.operator()<GamePlayPanel>()},
        {"setting_mc5", panel.operator()<SettingsPanel>()},
        {"puzzle_design5", panel.operator()<PuzzleBar>()},
        {"solveUI5", panel.operator()<HelpPanel>()},
        {"hint5", panel.operator()<HintPriceButton>()},
        {"instUI5", panel.operator()<InstructionPage>()},
        {"MtitileMc", panel.operator()<TitleOverlay>()},
        {"Mplaybtn", panel.operator()<StartButton>()},
        {"MbtnContinue", panel.operator()<StartButton>()},
        {"MfgameCong5", panel.operator()<CongratulationPanel>()},
        {"level_comp1", panel.operator()<LevelCompleteClip>()},
        {"invtweenbox5", panel.operator()<ObjectNameBox>()},
        {"voice", panel.operator()<VoiceSwitch>()},
        // small symbols
        {"LangCaption", label({Input::OffAll, false})},
        {"LangHeading", label({Input::OffAll, false})},
        {"LangTaskCaption", label({Input::OffAll, false})},
        {"LangButtonCaption", label({Input::OffSelf, false})},
        {"LangTitle", label({Input::On, true})},
        {"LangPriceTag", label({Input::On, false})},
        {"LangSkipCaption", label({Input::On, false})},
        {"LangLabel", label({Input::On, false})},
        {"FontVariantTextBox3", panel.operator()<UiFontVariantBox>()},
        {"FontVariantTextBox4", panel.operator()<UiFontVariantBox>()},
        {"LevelNumberLabel", panel.operator()<UiLevelNumber>()},
        {"PackLevelNumberLabel", panel.operator()<UiPackLevelNumber>()},
        {"CongratsLevelBadge", panel.operator()<UiCongratsBadge>()},
        {"DifficultyBadge", panel.operator()<UiDifficultyBadge>()},
        {"LevelHomeButton", button(&CommonCode::GotoLevels)},
        {"LevelLanguageButton", button(&CommonCode::langbtnfun)},
        {"ModeInfoPanel", panel.operator()<UiModeInfoPanel>()},
        {"SocialButtonsBar", panel.operator()<UiSocialBar>()},
        {"ClaimAnimation", animation(UiShortAnimation::Kind::Claim)},
        {"CoinSoundAnimation", animation(UiShortAnimation::Kind::CoinSound)},
        {"CoinBurstAnimation", animation(UiShortAnimation::Kind::CoinBurst)},
        {"InertDecoration", [state] { return std::make_shared<UiDecoration>(state, false); }},
        {"InertDecorationStill", [state] { return std::make_shared<UiDecoration>(state, true); }},
    };
}

}  // namespace qm
