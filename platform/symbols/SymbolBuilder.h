#pragma once
// Makes one instance of a class found in a class space: the bound C++ class (or a plain clip,
// text field or shape when none is bound), then the symbol's structure applied to it.
#include <memory>
#include <string>

#include "platform/symbols/ClassSpace.h"

namespace qm {

class Clip;

class SymbolBuilder {
public:
    // Symbols contain symbols; a display tree deeper than this comes from a symbol that
    // (through others) places itself on its own first frame.
    static constexpr int kMaxDepth = 200;

    // `symbol` is a symbol of `art` and `parts` its shared parts, all null for a bound class
    // without art; `behaviour` null for art without a class. `space` is the space that defines
    // the symbol: its placements are resolved from there.
    static std::shared_ptr<DisplayObject> build(const std::string& className,
                                                const std::shared_ptr<const ModuleArt>& art, const SymbolSpec* symbol,
                                                const SymbolParts* parts, std::shared_ptr<const ClassSpace> space,
                                                const ClassSpace::Factory* behaviour);

private:
    static SharedPlacements placements(const std::shared_ptr<const ModuleArt>& art, const SymbolSpec& symbol,
                                       const SymbolParts& parts, const std::shared_ptr<const ClassSpace>& space);
    static Placement placement(const ModuleArt& art, const SymbolSpec& symbol, std::size_t index,
                               const SymbolParts& parts, const ClassSpace& space);
};

}  // namespace qm
