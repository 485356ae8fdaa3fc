/*
 * Resolves names to entries along the parent chain and makes display objects from them. An entry
 * may hold art, a behaviour or both, since addModule and bindBehaviour can reach the same name in
 * either order; removeModule and unbindBehaviour clear their own share and drop the entry once
 * both are gone. instantiate passes what it finds to SymbolBuilder, together with the space that
 * held the entry.
 */
#include "platform/symbols/ClassSpace.h"

#include <vector>

#include "platform/symbols/ManifestError.h"
#include "platform/symbols/SymbolBuilder.h"

namespace qm {

// make_shared needs a public constructor, but outside code can't name PassKey, so this is its way
// in. Shared ownership is required: instantiate calls shared_from_this.
std::shared_ptr<ClassSpace> ClassSpace::create(std::string name, std::shared_ptr<ClassSpace> parent) {
    return std::make_shared<ClassSpace>(PassKey{}, std::move(name), std::move(parent));
}

ClassSpace::ClassSpace(PassKey, std::string name, std::shared_ptr<ClassSpace> parent)
    : name_(std::move(name)), parent_(std::move(parent)) {}

// foundIn is written on a hit alone. The returned pointer is into entries_ and goes stale once
// that entry is erased.
const ClassSpace::Entry* ClassSpace::find(const std::string& name, const ClassSpace** foundIn) const {
    for (const ClassSpace* space = this; space; space = space->parent_.get()) {
        auto it = space->entries_.find(name);
        if (it != space->entries_.end()) {
            if (foundIn) *foundIn = space;
            return &it->second;
        }
    }
    return nullptr;
}

namespace {

// Takes any entry type because Entry is private to ClassSpace and can't be named here. A class
// bound without art is not a sound.
bool isSound(const auto& entry) {
    return entry.art && entry.art->kind(entry.symbol) == SymbolKind::Sound;
}

}  // namespace

// The nearest entry decides even when it is of the wrong kind: a sound 'Hit' in this space makes
// the answer false although the parent has a clip 'Hit'.
bool ClassSpace::hasClass(const std::string& className) const {
    const Entry* e = find(className, nullptr);
    return e && !isSound(*e);
}

bool ClassSpace::hasOwnClass(const std::string& className) const {
    auto it = entries_.find(className);
    return it != entries_.end() && !isSound(it->second);
}

bool ClassSpace::hasSound(const std::string& soundName) const {
    const Entry* e = find(soundName, nullptr);
    return e && isSound(*e);
}

double ClassSpace::soundLengthMs(const std::string& soundName) const {
    const Entry* e = find(soundName, nullptr);
    // unknown never returns, so past this line e is not null and is a sound.
    if (!e || !isSound(*e)) unknown(soundName, "unknown sound", e ? "it is a display class" : "");
    return e->art->symbol(e->symbol).soundLengthMs;
}

std::optional<double> ClassSpace::findSoundLengthMs(const std::string& soundName) const {
    const Entry* e = find(soundName, nullptr);
    if (!e || !isSound(*e)) return std::nullopt;
    return e->art->symbol(e->symbol).soundLengthMs;
}

// Gives, for example, "unknown class 'Door' (it is a sound); class spaces looked in: 'level',
// 'main'". The whole chain is listed, even when the search stopped early at an entry of the wrong
// kind.
void ClassSpace::unknown(const std::string& name, const std::string& what, const std::string& note) const {
    std::string message = what + " '" + name + "'";
    if (!note.empty()) message += " (" + note + ")";
    message += "; class spaces looked in:";
    for (const ClassSpace* space = this; space; space = space->parent_.get())
        message += std::string(space == this ? " '" : ", '") + space->name_ + "'";
    throw UnknownClassError(name, message);
}

std::string ClassSpace::PlacedBy::spelt() const {
    std::string text = "placed";
    if (!instanceName.empty()) text += " as '" + instanceName + "'";
    return text + " by symbol '" + symbol + "' of " + source;
}

std::shared_ptr<DisplayObject> ClassSpace::getClass(const std::string& className) const {
    return instantiate(className, nullptr);
}

std::shared_ptr<DisplayObject> ClassSpace::instantiate(const std::string& className, const PlacedBy* placedBy) const {
    const ClassSpace* space = nullptr;
    const Entry* e = find(className, &space);
    if (!e) unknown(className, "unknown class", placedBy ? placedBy->spelt() : std::string());
    if (isSound(*e))
        unknown(className, "unknown class", placedBy ? placedBy->spelt() + "; it is a sound" : "it is a sound");
    // Copies, so that a factory that loads or unloads modules can't pull the art from under us.
    const std::shared_ptr<const ModuleArt> art = e->art;
    // Both point into the art held by the copy above, and both are null for a class bound without
    // a symbol. From here on e is read once more, for the behaviour, before any factory can run
    // and change the map.
    const SymbolSpec* symbol = art ? &art->symbol(e->symbol) : nullptr;
    const SymbolParts* parts = art ? &art->parts(e->symbol) : nullptr;
    const Factory behaviour = e->behaviour;
    // Children on the timeline are made from the space that defines the symbol placing them,
    // so a library symbol never picks up a level's class of the same name.
    return SymbolBuilder::build(className, art, symbol, parts, space->shared_from_this(),
                                behaviour ? &behaviour : nullptr);
}

void ClassSpace::bindBehaviour(const std::string& className, Factory make) {
    if (className.empty()) throw ClassSpaceError("a class can't be bound to an empty name");
    if (!make) throw ClassSpaceError("no factory given for class '" + className + "'");
    auto it = entries_.find(className);
    if (it != entries_.end() && it->second.behaviour)
        throw ClassSpaceError("class space '" + name_ + "' already has a class bound to '" + className + "'");
    if (it != entries_.end() && isSound(it->second))
        throw ClassSpaceError("'" + className + "' is a sound; no class can be bound to it");
    // Reached after the checks, so a refused binding leaves no empty entry behind. An entry that
    // already has art keeps it and gains the behaviour.
    Entry& e = entries_[className];
    e.behaviour = std::move(make);
    // A null owner matches no module, so removeModule leaves this binding in place.
    e.behaviourOwner = nullptr;
}

// Clears the binding whoever made it, a module included; an unknown name is ignored. With art the
// entry stays and the name becomes a plain symbol again.
void ClassSpace::unbindBehaviour(const std::string& className) {
    auto it = entries_.find(className);
    if (it == entries_.end()) return;
    it->second.behaviour = nullptr;
    it->second.behaviourOwner = nullptr;
    if (!it->second.art) entries_.erase(it);
}

void ClassSpace::addModule(const std::shared_ptr<const ModuleArt>& art, const Behaviours& behaviours) {
    const auto fail = [&](const std::string& symbol, const std::string& field, const std::string& problem) {
        throw ManifestError(art->source(), symbol, field, problem);
    };
    // Each symbol is entered as it is checked, one look-up a name; a module that can't be added
    // takes its entries out again, so that the space is left as it was. Reserved first, so that
    // no entry moves while the module goes in.
    entries_.reserve(entries_.size() + art->size() + behaviours.size());
    // What takeOut needs to undo one symbol. A rehash would invalidate the stored iterators, which
    // is why the map is reserved for the worst case, every name being new.
    struct Entered {
        decltype(entries_)::iterator at;
        bool fresh;  // made for this module, rather than a bound class's entry given the art
    };
    std::vector<Entered> entered;
    // With the room made here, the push_back below can't throw between entering a name and
    // recording it for the undo.
    entered.reserve(art->size());
    const auto takeOut = [&] {
        for (const Entered& e : entered) {
            if (e.fresh) {
                entries_.erase(e.at);
            } else {
                e.at->second.art = nullptr;
                e.at->second.symbol = 0;
            }
        }
    };
    try {
        for (std::size_t i = 0; i < art->size(); ++i) {
            const auto [it, fresh] = entries_.try_emplace(art->className(i));
            Entry& e = it->second;
            if (!fresh && e.art && e.art != art)
                fail(art->className(i), "class",
                     "class space '" + name_ + "' already has a symbol of this name, from module '" +
                         e.art->moduleName() + "' (" + e.art->source() + ")");
            if (!fresh && art->kind(i) == SymbolKind::Sound && e.behaviour)
                fail(art->className(i), "kind",
                     "is a sound, but class space '" + name_ + "' has a class bound to this name");
            // Recorded the first time this module gives the entry its art. A name repeated within
            // the same art passes the check above, is not recorded twice, and ends with the later
            // index.
            if (!e.art) entered.push_back({it, fresh});
            e.art = art;
            e.symbol = i;
        }
        for (const auto& [name, make] : behaviours) {
            if (name.empty() || !make) fail(name, "behaviour", "a bound class needs a name and a factory");
            auto it = entries_.find(name);
            // A bound class without a symbol is allowed; its entry is made in the last loop.
            if (it == entries_.end()) continue;
            if (it->second.behaviour)
                fail(name, "behaviour", "class space '" + name_ + "' already has a class bound to this name");
            if (it->second.art == art && art->kind(it->second.symbol) == SymbolKind::Sound)
                fail(name, "behaviour", "is a sound; no class can be bound to it");
        }
    } catch (...) {
        takeOut();
        throw;
    }
    // Behaviours are stored only after the checks have passed for all of them, so takeOut has
    // nothing but art to undo.
    for (const auto& [name, make] : behaviours) {
        Entry& e = entries_[name];
        e.behaviour = make;
        // The art's address serves as an identity for removeModule to compare; it is not
        // dereferenced.
        e.behaviourOwner = art.get();
    }
}

// Matches by the art's identity, not by name, and treats art and behaviour separately: a symbol of
// this module whose class was bound through bindBehaviour loses its art but keeps its entry.
void ClassSpace::removeModule(const ModuleArt& art) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        if (e.art.get() == &art) {
            e.art = nullptr;
            e.symbol = 0;
        }
        if (e.behaviourOwner == &art) {
            e.behaviour = nullptr;
            e.behaviourOwner = nullptr;
        }
        // Erasing invalidates the iterator, so the next position has to come from erase itself.
        it = (!e.art && !e.behaviour) ? entries_.erase(it) : std::next(it);
    }
}

}  // namespace qm
