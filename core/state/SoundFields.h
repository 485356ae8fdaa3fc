#pragma once
// The three sound switches (saved). The music and effect channels are runtime objects on
// GameRoot.
namespace qm {

struct SoundFields {
    bool effctsound = true;
    bool bgsoundon = true;
    bool voicesound = true;
};

}  // namespace qm
