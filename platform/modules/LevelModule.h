#pragma once
// A loaded level: its class space (its own, in front of the shared space of the libraries),
// its module with the root clip to attach, the loop owner of everything its code started and,
// for a downloaded level, its library. Built-in and downloaded levels look the same from here.
//
// Unloading, in this order: the level's timers, posts and redraw hooks are cancelled (its
// loop owner), its sounds stopped (the host's callback), its classes taken out of its class
// space, the module and its root dropped, and the library closed.
//
// The host detaches the level before it unloads it: the root clip out of the display tree,
// and every owning reference to the root or to any instance of the level's classes dropped,
// along with any listener the level's code registered on the game's objects. The library's
// code goes with the unload, so an instance that outlived it would crash at its next virtual
// call. Weak references may stay (the stage's last pointer targets) when the level made its
// objects with makeLevelObject (LevelModuleEntry.h). As a last guard, when an instance made by
// one of the level's factories is still alive at the unload, the library is left mapped for
// the rest of the run instead (and unload() answers false); nothing else of the level survives.
#include <functional>
#include <memory>

#include "platform/loop/EventLoop.h"
#include "platform/modules/InstanceTracker.h"
#include "platform/modules/LevelModuleEntry.h"
#include "platform/modules/SharedLibrary.h"
#include "platform/symbols/ClassSpace.h"
#include "platform/symbols/Module.h"

namespace qm {

class LevelModule {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    enum class Origin { BuiltIn, Downloaded };

    struct Parts {
        int level = 0;
        Origin origin = Origin::BuiltIn;
        EventLoop* loop = nullptr;
        OwnerId owner = 0;
        std::function<void()> stopSounds;
        std::shared_ptr<ClassSpace> space;
        std::shared_ptr<InstanceTracker> instances;
        std::unique_ptr<Module> module;
        std::unique_ptr<SharedLibrary> library;  // null for a built-in level
    };

    // Made by LevelModuleLoader.
    LevelModule(PassKey, Parts parts);
    static std::unique_ptr<LevelModule> make(Parts parts);
    ~LevelModule();  // unloads
    LevelModule(const LevelModule&) = delete;
    LevelModule& operator=(const LevelModule&) = delete;

    int level() const { return parts_.level; }
    Origin origin() const { return parts_.origin; }
    bool loaded() const { return loaded_; }
    OwnerId owner() const { return parts_.owner; }

    // The level's class space (null once unloaded). getClass on it finds the level's classes
    // first, then the shared space's.
    const std::shared_ptr<ClassSpace>& space() const { return parts_.space; }
    // The module's root clip, to attach (null once unloaded, or when the manifest names none).
    std::shared_ptr<DisplayObject> root() const;

    // See above. True when everything is gone, the library included; false when the library
    // had to stay mapped because an instance of the level's classes is still alive. A second
    // call does nothing and answers as the first.
    bool unload();

private:
    Parts parts_;
    bool loaded_ = true;
    bool released_ = true;
};

}  // namespace qm
