#pragma once
// The outline of an art manifest: its module, its root and, for each symbol, its class, its
// kind and where its object lies in the text, found without reading the symbols' fields. A
// module of the application package is loaded from its outline, and each symbol is read (and
// checked) when it is first asked for: start-up reads only the art the title shows.
//
// The outline is only taken from a manifest whose top level is plainly right: the three known
// fields once each, a module name and a root in plain text, a list of objects each with one
// plain, non-empty class and at most one known kind, no class twice, and a root that is a
// clip of the list. Anything else has no outline; the caller reads the manifest whole, which
// names the fault as it always has.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/symbols/SymbolManifest.h"

namespace qm {

struct ManifestOutline {
    struct Symbol {
        std::string className;
        SymbolKind kind = SymbolKind::Clip;
        std::size_t from = 0;  // the symbol's object is text[from, to)
        std::size_t to = 0;
    };
    std::string moduleName;
    std::string rootClass;  // empty when the manifest names no root
    std::vector<Symbol> symbols;
};

std::optional<ManifestOutline> outlineManifest(std::string_view text);

}  // namespace qm
