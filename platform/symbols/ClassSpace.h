#pragma once
// A class space maps class names to ways of making instances: symbols of the modules loaded
// into it (their art) and C++ classes bound to symbol names (their behaviour). Lookups walk a
// chain: a level's own space first, then the shared space of the interface and panel
// libraries, then the main module. The first space of the chain that knows a name decides
// what it is, so a level may shadow a library symbol of the same name.
//
// Spaces are always held by shared_ptr: every instance made from a symbol keeps the space it
// came from alive, because the children on its timeline are made from that space whenever the
// clip comes back into their frame span.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/symbols/ClassSpaceError.h"
#include "platform/symbols/ModuleArt.h"

namespace qm {

class DisplayObject;

class ClassSpace : public std::enable_shared_from_this<ClassSpace> {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;
    // C++ classes a module binds to its symbol names, by class name.
    using Behaviours = std::map<std::string, Factory>;

    static std::shared_ptr<ClassSpace> create(std::string name, std::shared_ptr<ClassSpace> parent = nullptr);
    ClassSpace(PassKey, std::string name, std::shared_ptr<ClassSpace> parent);
    ClassSpace(const ClassSpace&) = delete;
    ClassSpace& operator=(const ClassSpace&) = delete;

    const std::string& name() const { return name_; }
    const std::shared_ptr<ClassSpace>& parent() const { return parent_; }

    // Display classes (clips, texts, shapes, and bound classes without art).
    bool hasClass(const std::string& className) const;     // along the chain
    bool hasOwnClass(const std::string& className) const;  // this space alone
    // A fresh instance on every call; nothing is cached or shared. Throws UnknownClassError
    // naming the class when no space of the chain knows it (or the name is a sound).
    std::shared_ptr<DisplayObject> getClass(const std::string& className) const;

    // Sounds are symbols too; the sound service plays them by name.
    bool hasSound(const std::string& soundName) const;
    // The sound's length from its manifest. Throws UnknownClassError for an unknown name.
    double soundLengthMs(const std::string& soundName) const;
    // The same length, or none where no space of the chain has a sound of that name (the
    // level asks this of every effect, and most have none).
    std::optional<double> findSoundLengthMs(const std::string& soundName) const;

    // Binds a C++ class to a symbol name of this space. When a module of this space defines a
    // symbol of that name, getClass makes the instance with `make` and then gives it the
    // symbol's structure (frames, labels, box, placements); without a symbol `make` alone
    // makes it. Binding a name that already has a class bound throws ClassSpaceError.
    void bindBehaviour(const std::string& className, Factory make);
    void unbindBehaviour(const std::string& className);

private:
    friend class Module;
    friend class SymbolBuilder;

    struct Entry {
        std::shared_ptr<const ModuleArt> art;  // set when a module defines the symbol
        std::size_t symbol = 0;                // its index in *art
        Factory behaviour;
        const void* behaviourOwner = nullptr;  // the art of the module that bound it
    };

    // Adds every symbol of the art and the module's behaviours, or nothing: a name already
    // defined or bound in this space is a ManifestError naming the module that has it.
    void addModule(const std::shared_ptr<const ModuleArt>& art, const Behaviours& behaviours);
    void removeModule(const ModuleArt& art);

    // The first entry of the chain with that name, or null.
    const Entry* find(const std::string& name, const ClassSpace** foundIn) const;
    // The timeline placement asking for an instance, named in errors only ("placed as 'x' by
    // symbol 'Y' of FILE"): spelt when something is wrong, so making a child builds no text.
    struct PlacedBy {
        const std::string& instanceName;
        const std::string& symbol;
        const std::string& source;
        std::string spelt() const;
    };
    // `placedBy` is null for an instance the game asks for by name.
    std::shared_ptr<DisplayObject> instantiate(const std::string& className, const PlacedBy* placedBy) const;
    [[noreturn]] void unknown(const std::string& name, const std::string& what, const std::string& note) const;

    std::string name_;
    std::shared_ptr<ClassSpace> parent_;
    // By name; the order means nothing (a lookup is by name, and a module comes and goes whole).
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace qm
