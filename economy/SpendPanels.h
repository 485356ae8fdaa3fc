#pragma once
// The seven spend pop-ups that start-up makes from the panel library into their holders on
// the root stage ("Maintitle"): each holder's one child is the container, and the panel clip
// that carries the buttons is either inside it (on the container's own frame) or the
// container itself.
//
// A panel's buttons are read through one press listener on the panel clip: the pressed object
// is followed up to the panel's child it belongs to, whose name says what was pressed.
#include <functional>
#include <memory>
#include <string>

namespace qm {

class DisplayObject;
class RootHost;

enum class SpendKind { Hint, SpecialHint, PuzzleSkip, LevelSkip, Walkthrough, PuzzleVideo, Glitter };

class SpendPanels {
public:
    explicit SpendPanels(RootHost& host) : host_(host) {}

    // The container of a spend (null before "Maintitle").
    std::shared_ptr<DisplayObject> container(SpendKind kind) const;
    // The clip with the buttons, as the container's current frame shows it.
    std::shared_ptr<DisplayObject> panel(SpendKind kind) const;
    bool shown(SpendKind kind) const;
    void show(SpendKind kind);
    void hide(SpendKind kind);
    // The container on a frame of its own.
    void containerFrame(SpendKind kind, int frame);
    // The six containers of the spends a level asks for (all but glitter).
    void hideSix();
    // The level-skip, special-hint, hint and puzzle-skip containers.
    void hideFour();
    void hideAll();

    // The one press listener of a panel clip: action gets the name of the panel's child that
    // was pressed. Arming it again on the same clip changes nothing.
    void arm(SpendKind kind, const std::string& handlerKey, std::function<void(const std::string& pressed)> action);

    // Every language text (txt1, txt2, ...) of the panel on the frame of the language.
    void languageTexts(SpendKind kind, std::initializer_list<const char*> names);

private:
    RootHost& host_;
};

}  // namespace qm
