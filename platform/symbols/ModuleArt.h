#pragma once
// The art of one loaded module as its class space uses it: the names and kinds of its symbols,
// and each symbol's structure (frames, labels, placements...) for the builder.
//
// Art read whole has every symbol read and checked when it is made. Art read on demand has the
// manifest's outline at once (ManifestOutline.h) and reads each symbol the first time it is
// asked for, with the same checks and the same ManifestError a whole reading gives for it:
// a mistake in a panel's art is reported when that panel is first made.
//
// Not for use from several threads: a symbol read on demand is kept on first use.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/symbols/SymbolManifest.h"

namespace qm {

// What every instance of one symbol shares rather than copies: made once, with the first
// instance.
struct SymbolParts {
    FrameLabels labels;
    DisplayObject::Captions captions;                        // null when the art gives none
    std::vector<DisplayObject::Captions> placementCaptions;  // one a placement, null where none
    FrameList stops;                                         // in frame order; null when none
    // The timeline's placements, made by the symbol builder with the first instance. Their
    // makers build children from the one class space the art is in (a module puts its art in
    // one space), which they reach through the instances: the art does not keep its space alive.
    mutable SharedPlacements placements;
};

class ModuleArt {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    // Every symbol read now.
    static std::shared_ptr<const ModuleArt> whole(SymbolManifest manifest);
    // The outline now, each symbol when first asked for. A manifest without an outline (one
    // whose top level is not plainly right) is read whole, so its fault is reported now.
    static std::shared_ptr<const ModuleArt> onDemand(std::string text, const std::string& source);

    explicit ModuleArt(PassKey) {}

    const std::string& source() const { return source_; }
    const std::string& moduleName() const { return moduleName_; }
    const std::string& rootClass() const { return rootClass_; }  // empty when there is no root

    std::size_t size() const { return entries_.size(); }
    const std::string& className(std::size_t i) const { return entries_.at(i).className; }
    SymbolKind kind(std::size_t i) const { return entries_.at(i).kind; }
    // The symbol's structure, read on the first call; throws ManifestError when its art is
    // wrong (on every call, as the first). The reference stays valid as long as the art.
    const SymbolSpec& symbol(std::size_t i) const;
    // The parts its instances share; reads the symbol first if need be (so it throws as symbol()).
    const SymbolParts& parts(std::size_t i) const;

private:
    struct Entry {
        std::string className;
        SymbolKind kind = SymbolKind::Clip;
        std::size_t from = 0, to = 0;                      // its object in text_, when not read yet
        mutable std::unique_ptr<const SymbolSpec> read;    // set once read
        mutable std::unique_ptr<const SymbolParts> parts;  // set with the first instance
    };

    std::string source_;
    std::string moduleName_;
    std::string rootClass_;
    std::string text_;  // the manifest, kept for the symbols not read yet
    std::vector<Entry> entries_;
};

}  // namespace qm
