#include "platform/symbols/ClassSpace.h"

#include "platform/symbols/ManifestError.h"
#include "platform/symbols/SymbolBuilder.h"

namespace qm {

std::shared_ptr<ClassSpace> ClassSpace::create(std::string name, std::shared_ptr<ClassSpace> parent) {
    return std::make_shared<ClassSpace>(PassKey{}, std::move(name), std::move(parent));
}

ClassSpace::ClassSpace(PassKey, std::string name, std::shared_ptr<ClassSpace> parent)
    : name_(std::move(name)), parent_(std::move(parent)) {}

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

bool isSound(const auto& entry) {
    return entry.symbol && entry.symbol->kind == SymbolKind::Sound;
}

}  // namespace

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
    if (!e || !isSound(*e)) unknown(soundName, "unknown sound", e ? "it is a display class" : "");
    return e->symbol->soundLengthMs;
}

void ClassSpace::unknown(const std::string& name, const std::string& what, const std::string& note) const {
    std::string message = what + " '" + name + "'";
    if (!note.empty()) message += " (" + note + ")";
    message += "; class spaces looked in:";
    for (const ClassSpace* space = this; space; space = space->parent_.get())
        message += std::string(space == this ? " '" : ", '") + space->name_ + "'";
    throw UnknownClassError(name, message);
}

std::shared_ptr<DisplayObject> ClassSpace::getClass(const std::string& className) const {
    return instantiate(className, "");
}

std::shared_ptr<DisplayObject> ClassSpace::instantiate(const std::string& className,
                                                       const std::string& placedBy) const {
    const ClassSpace* space = nullptr;
    const Entry* e = find(className, &space);
    if (!e) unknown(className, "unknown class", placedBy);
    if (isSound(*e))
        unknown(className, "unknown class", placedBy.empty() ? "it is a sound" : placedBy + "; it is a sound");
    // Copies, so that a factory that loads or unloads modules can't pull the art from under us.
    const std::shared_ptr<const SymbolManifest> manifest = e->manifest;
    const SymbolSpec* symbol = e->symbol;
    const Factory behaviour = e->behaviour;
    // Children on the timeline are made from the space that defines the symbol placing them,
    // so a library symbol never picks up a level's class of the same name.
    return SymbolBuilder::build(className, symbol, manifest ? manifest->source : std::string(),
                                space->shared_from_this(), behaviour ? &behaviour : nullptr);
}

void ClassSpace::bindBehaviour(const std::string& className, Factory make) {
    if (className.empty()) throw ClassSpaceError("a class can't be bound to an empty name");
    if (!make) throw ClassSpaceError("no factory given for class '" + className + "'");
    auto it = entries_.find(className);
    if (it != entries_.end() && it->second.behaviour)
        throw ClassSpaceError("class space '" + name_ + "' already has a class bound to '" + className + "'");
    if (it != entries_.end() && isSound(it->second))
        throw ClassSpaceError("'" + className + "' is a sound; no class can be bound to it");
    Entry& e = entries_[className];
    e.behaviour = std::move(make);
    e.behaviourOwner = nullptr;
}

void ClassSpace::unbindBehaviour(const std::string& className) {
    auto it = entries_.find(className);
    if (it == entries_.end()) return;
    it->second.behaviour = nullptr;
    it->second.behaviourOwner = nullptr;
    if (!it->second.symbol) entries_.erase(it);
}

void ClassSpace::addModule(const std::shared_ptr<const SymbolManifest>& manifest, const Behaviours& behaviours) {
    // Check everything first, so that a module that can't be added leaves the space as it was.
    const auto fail = [&](const std::string& symbol, const std::string& field, const std::string& problem) {
        throw ManifestError(manifest->source, symbol, field, problem);
    };
    for (const SymbolSpec& s : manifest->symbols) {
        auto it = entries_.find(s.className);
        if (it == entries_.end()) continue;
        const Entry& e = it->second;
        if (e.symbol)
            fail(s.className, "class",
                 "class space '" + name_ + "' already has a symbol of this name, from module '" +
                     e.manifest->moduleName + "' (" + e.manifest->source + ")");
        if (s.kind == SymbolKind::Sound && e.behaviour)
            fail(s.className, "kind", "is a sound, but class space '" + name_ + "' has a class bound to this name");
    }
    for (const auto& [name, make] : behaviours) {
        if (name.empty() || !make) fail(name, "behaviour", "a bound class needs a name and a factory");
        auto it = entries_.find(name);
        if (it != entries_.end() && it->second.behaviour)
            fail(name, "behaviour", "class space '" + name_ + "' already has a class bound to this name");
        for (const SymbolSpec& s : manifest->symbols)
            if (s.className == name && s.kind == SymbolKind::Sound)
                fail(name, "behaviour", "is a sound; no class can be bound to it");
    }

    for (const SymbolSpec& s : manifest->symbols) {
        Entry& e = entries_[s.className];
        e.manifest = manifest;
        e.symbol = &s;
    }
    for (const auto& [name, make] : behaviours) {
        Entry& e = entries_[name];
        e.behaviour = make;
        e.behaviourOwner = manifest.get();
    }
}

void ClassSpace::removeModule(const SymbolManifest& manifest) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        if (e.manifest.get() == &manifest) {
            e.manifest = nullptr;
            e.symbol = nullptr;
        }
        if (e.behaviourOwner == &manifest) {
            e.behaviour = nullptr;
            e.behaviourOwner = nullptr;
        }
        it = (!e.symbol && !e.behaviour) ? entries_.erase(it) : std::next(it);
    }
}

}  // namespace qm
