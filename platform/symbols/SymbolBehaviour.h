#pragma once
// For C++ classes bound to a symbol that set themselves up from its art: the factory makes the
// bare object, the class space then gives it the symbol's frames, labels, box and placements,
// and only then calls onSymbolBuilt(). Binding scripts to the symbol's labels belongs there,
// not in the constructor, where the labels don't exist yet. A script bound there to a frame
// on which the art stops replaces the art's stop, so such a script stops the clip itself.
namespace qm {

class SymbolBehaviour {
public:
    virtual ~SymbolBehaviour() = default;
    virtual void onSymbolBuilt() = 0;
};

}  // namespace qm
