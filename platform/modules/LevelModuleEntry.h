#pragma once
// What a level module's code gives the game: one entry, the same for a level built into the
// program (levels 1 and 26) and for a downloaded one. A downloaded level is a shared library
// that exports one C function, `qm_level_module_entry`, returning a pointer to its entry;
// QM_EXPORT_LEVEL_MODULE(entry) writes that function. A level of the application package is
// such a library too, opened from the package's folder without a signature
// (BuiltInLevelModules::addLibrary); code linked into a test hands the same entry to
// BuiltInLevelModules instead.
//
// A level library is built against the platform's headers and linked without the platform's
// libraries: it uses the game's one copy of the platform (class spaces, clips, the loop), whose
// symbols the executable exports. Two copies would each have their own static state and type
// identities, and the level's classes would no longer fit the game's class spaces. The level's
// own code goes in an anonymous namespace: a name it shared with the game would bind to the
// game's definition.
//
// Lifetime: everything the level's code starts must end when the level is unloaded, because
// the library's code goes with it. Timers, posts and redraw hooks go under context.owner, which
// the unload cancels; the level's classes are taken out of its class space; the host detaches
// the level from the display tree and drops every instance of its classes before unloading.
//
// The level makes its display objects with makeLevelObject, not std::make_shared. A shared
// pointer's bookkeeping block has code of its own, made where the pointer was first made; the
// game keeps weak references to objects it met (the stage's last pointer targets, tweens),
// and letting go of one runs that code even after the object is gone. Made here, the block's
// code is the game's, and such a reference stays harmless after the level's library closed.
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/loop/EventLoop.h"
#include "platform/symbols/ClassSpace.h"

namespace qm {

// Raised whenever this header or a platform header a level includes changes shape, so that a
// level built for another version is refused instead of run.
inline constexpr std::uint32_t kLevelModuleAbiVersion = 1;

inline constexpr const char* kLevelModuleEntrySymbol = "qm_level_module_entry";

// Handed to the level's code while its classes are registered. Factories may keep a copy.
struct LevelModuleContext {
    int level = 0;
    EventLoop* loop = nullptr;
    OwnerId owner = 0;  // the owner of every timer, post and redraw hook of the level
};

struct LevelModuleEntry {
    std::uint32_t abiVersion;  // first, so that an entry of any version can be read this far
    int level;
    // Fills `classes` with the C++ classes the level binds to its symbol names. The game loads
    // the level's manifest into a class space of its own with them.
    void (*registerClasses)(const LevelModuleContext& context, ClassSpace::Behaviours& classes);
};

using LevelModuleEntryFunction = const LevelModuleEntry* (*)();

// Takes ownership of a display object made with new, under a shared pointer made by the game.
std::shared_ptr<DisplayObject> adoptLevelObject(DisplayObject* object);

template <class T, class... Args>
std::shared_ptr<T> makeLevelObject(Args&&... args) {
    return std::static_pointer_cast<T>(adoptLevelObject(new T(std::forward<Args>(args)...)));
}

}  // namespace qm

// In a level library's source, once: exports the entry point.
#define QM_EXPORT_LEVEL_MODULE(entry)                                                                         \
    extern "C" __attribute__((visibility("default"))) const ::qm::LevelModuleEntry* qm_level_module_entry() { \
        return &(entry);                                                                                      \
    }
