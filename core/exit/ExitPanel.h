#pragma once
// The exit panel (instance exit_panel of the root art): asks whether to leave the level, or
// the game. Its first frame stops and wires the exit button mv2.exit_btn to GameRoot's quitFun
// and the stay button mv2.enter_inside to Enter_in; its second frame goes straight back to
// the first, so sending the panel to frame 2 wires it afresh (the language screen does that
// after a change of language). Wiring twice still runs each handler once per press.
#include "platform/display/Clip.h"
#include "platform/symbols/SymbolBehaviour.h"

namespace qm {

class GameRoot;

class ExitPanel final : public Clip, public SymbolBehaviour {
public:
    void onSymbolBuilt() override;

protected:
    void onFirstFrame() override;

private:
    GameRoot* root() const;
};

}  // namespace qm
