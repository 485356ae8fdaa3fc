#pragma once
// The levels that come inside the application package (1 and 26): their code is part of the
// installed application (linked into the program, or a level library file of the package) and
// their art a manifest file of the package, so they need no signature. The program registers
// them once at start-up; the loader then serves them like any other level.
//
// A level library of the package is opened from the path the program registered (a fixed name
// in the package folder, never a path from outside input) at the level's first load, and stays
// loaded for the rest of the run: it is part of the program, and closing it would leave stale
// code behind any function object of the level the game still holds. Each load still gets a
// fresh class space, and the level's owner is cancelled at its unload.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "platform/modules/LevelModuleEntry.h"
#include "platform/modules/ModuleError.h"
#include "platform/modules/SharedLibrary.h"

namespace qm {

class BuiltInLevelModules {
public:
    struct Level {
        const LevelModuleEntry* entry = nullptr;  // code linked in; null for a library file
        std::filesystem::path manifest;           // the level's art in the application package
        std::filesystem::path library;            // the level's library file in the package
    };

    // The level's entry, or why there is none: a library file that can't be opened or exports
    // no entry point.
    struct Code {
        const LevelModuleEntry* entry = nullptr;
        ModuleFailure failure;
    };

    // Keyed by the entry's level number; the entry must live as long as the registry (a static
    // of the level's code). Throws std::invalid_argument for a level below 1 or one registered
    // twice.
    void add(const LevelModuleEntry& entry, std::filesystem::path manifest);
    // A level whose code is the library file `library` of the package (see above). Throws like
    // add().
    void addLibrary(int level, std::filesystem::path library, std::filesystem::path manifest);

    // Null when the level is not built in.
    const Level* find(int level) const;
    bool contains(int level) const { return find(level) != nullptr; }

    // The code of a built-in level: its linked-in entry, or its library's, opening the library
    // at the first call that finds it. A failed open is tried again at the next call.
    Code code(int level) const;

private:
    void insert(int level, Level entry);

    std::map<int, Level> levels_;
    // The package's level libraries opened so far; never closed.
    mutable std::map<int, std::unique_ptr<SharedLibrary>> opened_;
};

// How the program says which levels it comes with: called once with the registry and the
// application package's folder.
using BuiltInLevelRegistration = std::function<void(BuiltInLevelModules&, const std::filesystem::path& packageDir)>;

}  // namespace qm
