#pragma once
// LanguageFramedLabel: a caption of the main module drawn once per interface language, one
// frame per language labelled with its name ("english", "arabic", ...). When it shows its
// first frame it stops and goes to the frame of GameRoot's current Language, so a label
// made while the game speaks German shows "german". It does not follow a later change of
// language by itself: code that changes the language moves the labels on screen.
//
// The six symbols of this kind differ only in how they take the pointer and in the text
// fields their art holds; mainModuleSymbols() binds each name to its input rule.
#include <string>

#include "platform/display/Clip.h"
#include "platform/symbols/ClassSpace.h"
#include "platform/symbols/SymbolBehaviour.h"

namespace qm {

// Which presses an art symbol leaves to what lies beneath it.
enum class PointerInput {
    Unchanged,   // as the art has it
    OffForSelf,  // the symbol itself takes no press; its children may
    OffForAll,   // neither the symbol nor anything in it takes a press
};

class LanguageFramedLabel final : public Clip, public SymbolBehaviour {
public:
    explicit LanguageFramedLabel(PointerInput input) : input_(input) {}
    void onSymbolBuilt() override;

    // The current Language of the GameRoot above `object`; empty while the object is not
    // (yet) inside the game's display tree.
    static std::string languageAbove(const DisplayObject& object);

protected:
    void onFirstFrame() override;

private:
    PointerInput input_;
};

// The art symbols of the main module without behaviour of their own beyond their first frame.
class InertDecoration final : public Clip, public SymbolBehaviour {
public:
    enum class Kind {
        StillNoInput,     // stops on its first frame; takes no press, nor do its children
        StillNoOwnInput,  // stops on its first frame; takes no press itself
        HidesItself,      // hides itself on its first frame
    };
    explicit InertDecoration(Kind kind) : kind_(kind) {}
    void onSymbolBuilt() override;

protected:
    void onFirstFrame() override;

private:
    Kind kind_;
};

// The main module's symbols that carry these behaviours, by class name.
ClassSpace::Behaviours mainModuleSymbols();

void applyPointerInput(DisplayObject& object, PointerInput input);

}  // namespace qm
