#include "platform/symbols/SymbolBuilder.h"

#include <typeinfo>

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/symbols/SymbolBehaviour.h"

namespace qm {

namespace {

AutoSize autoSizeOf(TextAutoSizeSpec spec) {
    switch (spec) {
        case TextAutoSizeSpec::Left:
            return AutoSize::Left;
        case TextAutoSizeSpec::Center:
            return AutoSize::Center;
        case TextAutoSizeSpec::None:
            break;
    }
    return AutoSize::None;
}

// Size rules first, then the box, then the text, so that auto-size measures the final text
// under the final rules.
void applyText(TextField& field, const TextSpec& spec, const std::optional<BoxSpec>& box) {
    field.setMultiline(spec.multiline);
    field.setWordWrap(spec.wordWrap);
    if (spec.size) field.setTextSize(*spec.size);
    if (box) {
        field.setWidth(box->width);
        field.setHeight(box->height);
    }
    field.setAutoSize(autoSizeOf(spec.autoSize));
    field.setText(spec.text);
}

std::string describe(const DisplayObject& object) {
    if (dynamic_cast<const TextField*>(&object)) return "a text field";
    if (dynamic_cast<const Clip*>(&object)) return "a clip";
    return "a plain display object";
}

[[noreturn]] void mismatch(const std::string& className, const std::string& source, const DisplayObject& made,
                           SymbolKind kind) {
    throw ClassSpaceError("the class bound to '" + className + "' makes " + describe(made) + ", but symbol '" +
                          className + "' of " + source + " is a " + symbolKindName(kind));
}

// The source of a class bound without art (never named: such a class places nothing).
const std::string kNoSource;

int depthOf(const DisplayObject& object) {
    int depth = 0;
    for (const DisplayObject* p = object.parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

std::shared_ptr<DisplayObject> SymbolBuilder::build(const std::string& className,
                                                    const std::shared_ptr<const ModuleArt>& art,
                                                    const SymbolSpec* symbol, const SymbolParts* parts,
                                                    std::shared_ptr<const ClassSpace> space,
                                                    const ClassSpace::Factory* behaviour) {
    const std::string& source = art ? art->source() : kNoSource;
    std::shared_ptr<DisplayObject> object;
    if (behaviour) {
        object = (*behaviour)();
        if (!object)
            throw ClassSpaceError("the class bound to '" + className + "' in class space '" + space->name() +
                                  "' made nothing");
    } else if (symbol && symbol->kind == SymbolKind::Text) {
        object = std::make_shared<TextField>();
    } else if (symbol && symbol->kind == SymbolKind::Shape) {
        object = std::make_shared<DisplayObject>();
    } else {
        object = std::make_shared<Clip>();
    }
    object->setClassName(className);

    if (symbol && symbol->kind == SymbolKind::Text) {
        auto* field = dynamic_cast<TextField*>(object.get());
        if (!field) mismatch(className, source, *object, symbol->kind);
        applyText(*field, symbol->text.value_or(TextSpec{}), symbol->box);
    } else if (symbol && symbol->kind == SymbolKind::Shape) {
        if (symbol->box) object->setBox(symbol->box->width, symbol->box->height);
    } else if (symbol) {
        Clip* clip = object->asClip();
        if (!clip) mismatch(className, source, *object, symbol->kind);
        clip->setTotalFrames(symbol->frames);
        clip->setLabels(parts->labels);
        if (symbol->box) clip->setBox(symbol->box->width, symbol->box->height);
        if (!symbol->placements.empty()) clip->setPlacements(placements(art, *symbol, *parts, space));
        if (parts->stops) clip->setStops(parts->stops);
    }

    if (parts && parts->captions) object->setCaptions(parts->captions);
    if (symbol && symbol->buttonMode) object->setButtonMode(true);
    if (symbol && symbol->placeOnly) object->setPlaceOnly(true);

    // Only a bound class can have a set-up of its own: the builder's plain clips, texts and
    // shapes are asked nothing (a cast across the class tree for each would cost more than
    // building most of them).
    if (behaviour)
        if (auto* own = dynamic_cast<SymbolBehaviour*>(object.get())) own->onSymbolBuilt();
    return object;
}

namespace {

// What an instance holds for its shared placements: the art, which keeps the table (in the
// symbol's parts), and the space the table's makers build from, both reached by plain pointers.
struct PlacementHold {
    std::shared_ptr<const ClassSpace> space;
    std::shared_ptr<const ModuleArt> art;
};

}  // namespace

SharedPlacements SymbolBuilder::placements(const std::shared_ptr<const ModuleArt>& art, const SymbolSpec& symbol,
                                           const SymbolParts& parts, const std::shared_ptr<const ClassSpace>& space) {
    if (!parts.placements) {
        std::vector<Placement> list;
        list.reserve(symbol.placements.size());
        for (std::size_t i = 0; i < symbol.placements.size(); ++i)
            list.push_back(placement(*art, symbol, i, parts, *space));
        parts.placements = std::make_shared<const PlacementTable>(std::move(list));
    }
    auto hold = std::make_shared<const PlacementHold>(PlacementHold{space, art});
    return SharedPlacements(hold, parts.placements.get());
}

Placement SymbolBuilder::placement(const ModuleArt& art, const SymbolSpec& symbol, std::size_t index,
                                   const SymbolParts& parts, const ClassSpace& space) {
    const PlacementSpec& spec = symbol.placements[index];
    Placement p;
    p.instanceName = spec.instanceName;
    p.className = spec.className;
    p.firstFrame = spec.firstFrame;
    p.lastFrame = spec.lastFrame;
    p.props = PlacementProps{spec.x, spec.y, spec.scaleX, spec.scaleY, spec.rotation, spec.alpha, spec.visible};

    // Only an instance calls this, and it holds the space and the art (PlacementHold), so the
    // plain pointers stay valid while it can run; the art keeps the symbol, the placement it
    // reads and the captions (its read symbols and parts stay as long as the art does).
    const ClassSpace* from = &space;
    const ModuleArt* in = &art;
    const SymbolSpec* by = &symbol;
    const PlacementSpec* placed = &spec;
    const DisplayObject::Captions* captions = &parts.placementCaptions[index];
    p.make = [from, in, by, placed, captions](const Clip& owner) -> std::shared_ptr<DisplayObject> {
        const PlacementSpec& spec = *placed;
        const ClassSpace::PlacedBy placedBy{spec.instanceName, by->className, in->source()};
        // A symbol that (through others) places itself on its first frame would otherwise
        // grow the tree until the stack runs out.
        if (depthOf(owner) >= kMaxDepth)
            throw ClassSpaceError("display tree deeper than " + std::to_string(kMaxDepth) + " levels making '" +
                                  (spec.text ? std::string("text field") : spec.className) + "' (" + placedBy.spelt() +
                                  "); does a symbol contain itself?");
        std::shared_ptr<DisplayObject> made;
        if (spec.text) {
            auto field = std::make_shared<TextField>();
            applyText(*field, *spec.text, spec.box);
            made = field;
        } else {
            made = from->instantiate(spec.className, &placedBy);
        }
        if (*captions) made->setCaptions(*captions);
        if (spec.buttonMode) made->setButtonMode(*spec.buttonMode);
        if (spec.text) return made;
        if (spec.box) {
            if (auto* field = dynamic_cast<TextField*>(made.get())) {
                field->setWidth(spec.box->width);
                field->setHeight(spec.box->height);
            } else {
                made->setBox(spec.box->width, spec.box->height);
            }
        }
        return made;
    };
    return p;
}

}  // namespace qm
