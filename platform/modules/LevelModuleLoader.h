#pragma once
// Loads "the module of level n", wherever it came from. A level built into the program comes
// from BuiltInLevelModules; any other level comes from its bundle's bytes (the stored file, or
// what a download just delivered), which are checked from scratch at every load:
//
//   layout (ModuleBundle.h) -> signature against the key from the settings -> the level number
//   -> the library opened from memory -> its entry point and ABI version -> its classes and
//   its manifest into a fresh class space whose parent is the shared space.
//
// No code of a downloaded level runs before its signature has verified. Any failure leaves
// nothing behind (no class space, no library, no timers) and is reported as a value.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/loop/EventLoop.h"
#include "platform/modules/BuiltInLevelModules.h"
#include "platform/modules/LevelModule.h"
#include "platform/modules/ModuleError.h"
#include "platform/symbols/ClassSpace.h"

namespace qm {

struct LevelModuleHost {
    EventLoop* loop = nullptr;                         // must outlive every level loaded
    std::shared_ptr<ClassSpace> shared;                // the interface and panel libraries' space
    std::function<void()> stopSounds;                  // stops the level's sounds at its unload
    std::function<std::string(int level)> moduleName;  // the game's name of a level's module
};

struct LevelModuleLoad {
    std::unique_ptr<LevelModule> module;  // null on failure
    ModuleFailure failure;

    bool ok() const { return module != nullptr; }
};

class LevelModuleLoader {
public:
    // `builtIns` must outlive the loader. `signingKeyHex` is the settings' moduleSigningKey;
    // when it is empty or not a key, every downloaded level is refused (NoSigningKey).
    LevelModuleLoader(LevelModuleHost host, const BuiltInLevelModules& builtIns, std::string signingKeyHex);

    bool isBuiltIn(int level) const { return builtIns_.contains(level); }

    // A built-in level from the program; any other level from `bundle`. The bytes are only
    // looked at during the call.
    LevelModuleLoad load(int level, std::span<const std::uint8_t> bundle = {}) const;

private:
    LevelModuleLoad loadBuiltIn(int level, const BuiltInLevelModules::Level& builtIn) const;
    LevelModuleLoad loadBundle(int level, std::span<const std::uint8_t> bytes) const;

    LevelModuleHost host_;
    const BuiltInLevelModules& builtIns_;
    std::string signingKeyHex_;
};

}  // namespace qm
