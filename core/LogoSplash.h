#pragma once
// The maker's logo splash (instance VEK of the root art): a clip of 120 frames that the
// first start-up step plays from frame 2. On its last frame it stops, stops all sound and
// moves the root to "declaration"; until then the root waits on frame 1.
#include "platform/display/Clip.h"
#include "platform/symbols/SymbolBehaviour.h"

namespace qm {

class GameRoot;

class LogoSplash final : public Clip, public SymbolBehaviour {
public:
    static constexpr int kFrames = 120;

    void onSymbolBuilt() override;

private:
    GameRoot* root() const;
};

}  // namespace qm
