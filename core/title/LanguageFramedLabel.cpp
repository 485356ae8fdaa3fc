/*
 * Gives art symbols their starting behaviour: one hook applies a pointer rule, the other settles
 * whether the clip stops, changes frame or hides. The table at the end maps each symbol name to a
 * factory, and the rule or kind held by that factory decides what the new object does in both
 * hooks.
 */
#include "core/title/LanguageFramedLabel.h"

#include <memory>

#include "core/GameRoot.h"

namespace qm {

// Input is only switched off here: Unchanged does not turn back on what an earlier call turned
// off.
void applyPointerInput(DisplayObject& object, PointerInput input) {
    switch (input) {
        case PointerInput::Unchanged:
            break;
        case PointerInput::OffForSelf:
            object.setMouseEnabled(false);
            break;
        case PointerInput::OffForAll:
            object.setMouseEnabled(false);
            object.setMouseChildren(false);
            break;
    }
}

// The search starts at the parent, so the object itself is not tested. The nearest GameRoot above
// it wins.
std::string LanguageFramedLabel::languageAbove(const DisplayObject& object) {
    for (const DisplayObject* p = object.parent(); p; p = p->parent())
        if (const auto* root = dynamic_cast<const GameRoot*>(p)) return root->Language;
    return {};
}

void LanguageFramedLabel::onSymbolBuilt() {
    applyPointerInput(*this, input_);
}

void LanguageFramedLabel::onFirstFrame() {
    stop();
    // A label made outside the game's tree (a panel not placed yet) keeps its first frame
    // until it is placed and shown again.
    const std::string language = languageAbove(*this);
    // A language without a frame of that name leaves the clip where stop() held it.
    if (!language.empty() && hasLabel(language)) gotoAndStop(language);
}

void InertDecoration::onSymbolBuilt() {
    // HidesItself matches neither test, so its input stays as the art has it.
    if (kind_ == Kind::StillNoInput) applyPointerInput(*this, PointerInput::OffForAll);
    if (kind_ == Kind::StillNoOwnInput) applyPointerInput(*this, PointerInput::OffForSelf);
}

void InertDecoration::onFirstFrame() {
    if (kind_ == Kind::HidesItself)
        setVisible(false);
    else
        stop();
}

ClassSpace::Behaviours mainModuleSymbols() {
    // The outer lambda returns a factory that holds its own copy of the rule, so it can run after
    // this function has returned.
    auto label = [](PointerInput input) { return [input] { return std::make_shared<LanguageFramedLabel>(input); }; };
    auto decoration = [](InertDecoration::Kind kind) {
        return [kind] { return std::make_shared<InertDecoration>(kind); };
    };
    return {
        {"MainCaption", label(PointerInput::OffForAll)},
        {"MainPicture", label(PointerInput::OffForAll)},
        {"MainButtonFace", label(PointerInput::OffForSelf)},
        {"DialogText", label(PointerInput::Unchanged)},
        {"MainCaptionText", label(PointerInput::Unchanged)},
        {"MainPriceFrames", label(PointerInput::Unchanged)},
        {"DecorStill", decoration(InertDecoration::Kind::StillNoInput)},
        {"DecorStillFrame", decoration(InertDecoration::Kind::StillNoOwnInput)},
        {"DecorHidden", decoration(InertDecoration::Kind::HidesItself)},
    };
}

}  // namespace qm
