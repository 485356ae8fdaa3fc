/*
 * Holds a module's symbols as entries that are either filled at once from a parsed manifest or
 * filled later from the kept text. Instances get their shared data from parts, which calls symbol,
 * which reads the text if the entry is still unread. Both keep their result in the entry, so later
 * calls return the same object.
 */
#include "platform/symbols/ModuleArt.h"

#include <algorithm>

#include "platform/symbols/ManifestOutline.h"
#include "platform/symbols/ManifestReader.h"

namespace qm {

std::shared_ptr<const ModuleArt> ModuleArt::whole(SymbolManifest manifest) {
    auto art = std::make_shared<ModuleArt>(PassKey{});
    art->source_ = std::move(manifest.source);
    art->moduleName_ = std::move(manifest.moduleName);
    art->rootClass_ = std::move(manifest.rootClass);
    art->entries_.reserve(manifest.symbols.size());
    for (SymbolSpec& s : manifest.symbols) {
        Entry& e = art->entries_.emplace_back();
        // Copied, not moved: the whole spec, its name included, moves into read below.
        e.className = s.className;
        e.kind = s.kind;
        e.read = std::make_unique<const SymbolSpec>(std::move(s));
    }
    return art;
}

std::shared_ptr<const ModuleArt> ModuleArt::onDemand(std::string text, const std::string& source) {
    std::optional<ManifestOutline> outline = outlineManifest(text);
    // The text is still intact here, since it moves into the art only once an outline exists.
    if (!outline) return whole(readManifest(text, source));
    auto art = std::make_shared<ModuleArt>(PassKey{});
    art->source_ = source;
    art->moduleName_ = std::move(outline->moduleName);
    art->rootClass_ = std::move(outline->rootClass);
    art->text_ = std::move(text);
    art->entries_.reserve(outline->symbols.size());
    for (ManifestOutline::Symbol& s : outline->symbols) {
        Entry& e = art->entries_.emplace_back();
        e.className = std::move(s.className);
        e.kind = s.kind;
        // Offsets rather than pointers, so they survive the move of the text: an object at [120,
        // 340) is later read from text_ with those same bounds.
        e.from = s.from;
        e.to = s.to;
    }
    return art;
}

const SymbolSpec& ModuleArt::symbol(std::size_t i) const {
    const Entry& e = entries_.at(i);
    // If the reading throws, read stays null and the next call tries again.
    if (!e.read) e.read = std::make_unique<const SymbolSpec>(readManifestSymbol(text_, e.from, e.to, i, source_));
    return *e.read;
}

const SymbolParts& ModuleArt::parts(std::size_t i) const {
    const Entry& e = entries_.at(i);
    if (e.parts) return *e.parts;
    const SymbolSpec& s = symbol(i);
    auto parts = std::make_unique<SymbolParts>();
    std::vector<FrameLabel> labels;
    labels.reserve(s.labels.size());
    for (const auto& [name, frame] : s.labels) labels.push_back(FrameLabel{name, frame});
    // Set even when there are no labels, unlike captions and stops.
    parts->labels = std::make_shared<const std::vector<FrameLabel>>(std::move(labels));
    if (!s.captions.empty()) parts->captions = std::make_shared<const std::vector<std::string>>(s.captions);
    if (!s.stops.empty()) {
        // Sorts a copy, so stops 9, 3 are shared as 3, 9 while the spec keeps its order.
        std::vector<int> stops = s.stops;
        std::sort(stops.begin(), stops.end());
        parts->stops = std::make_shared<const std::vector<int>>(std::move(stops));
    }
    parts->placementCaptions.reserve(s.placements.size());
    // Null entries keep the indexes matching the placements: three with only the second captioned
    // give null, a one-string list, null.
    for (const PlacementSpec& p : s.placements)
        parts->placementCaptions.push_back(p.caption ? std::make_shared<const std::vector<std::string>>(1, *p.caption)
                                                     : nullptr);
    e.parts = std::move(parts);
    return *e.parts;
}

}  // namespace qm
