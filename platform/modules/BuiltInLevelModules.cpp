/*
 * Keeps a registry of levels by number and resolves a level to its entry on request. Registration
 * only records pointers and paths; code() opens a library when first asked and caches it in
 * opened_, so later calls skip the open and just look up the symbol again.
 */
#include "platform/modules/BuiltInLevelModules.h"

#include <stdexcept>
#include <string>

namespace qm {

void BuiltInLevelModules::insert(int level, Level entry) {
    if (level < 1)
        throw std::invalid_argument("a built-in level module needs a level number from 1, not " +
                                    std::to_string(level));
    // emplace leaves an existing level untouched, so a refused duplicate does not replace the
    // first registration.
    if (!levels_.emplace(level, std::move(entry)).second)
        throw std::invalid_argument("level " + std::to_string(level) + " is built in twice");
}

void BuiltInLevelModules::add(const LevelModuleEntry& entry, std::filesystem::path manifest) {
    insert(entry.level, Level{&entry, std::move(manifest), {}});
}

void BuiltInLevelModules::addLibrary(int level, std::filesystem::path library, std::filesystem::path manifest) {
    insert(level, Level{nullptr, std::move(manifest), std::move(library)});
}

const BuiltInLevelModules::Level* BuiltInLevelModules::find(int level) const {
    auto it = levels_.find(level);
    return it == levels_.end() ? nullptr : &it->second;
}

BuiltInLevelModules::Code BuiltInLevelModules::code(int level) const {
    const Level* builtIn = find(level);
    if (!builtIn) return {nullptr, {ModuleError::NoEntryPoint, "level " + std::to_string(level) + " is not built in"}};
    if (builtIn->entry) return {builtIn->entry, {}};

    auto it = opened_.find(level);
    // Only a successful open reaches the cache; a failure returns before the emplace, which is
    // what lets the next call try again.
    if (it == opened_.end()) {
        SharedLibrary::Opened opened = SharedLibrary::fromFile(builtIn->library);
        if (!opened.library) return {nullptr, opened.failure};
        opened.library->keepLoaded();
        it = opened_.emplace(level, std::move(opened.library)).first;
    }
    auto entryPoint = reinterpret_cast<LevelModuleEntryFunction>(it->second->symbol(kLevelModuleEntrySymbol));
    if (!entryPoint)
        return {nullptr,
                {ModuleError::NoEntryPoint, builtIn->library.string() + " exports no " + kLevelModuleEntrySymbol}};
    // A null returned by the entry point passes through with no failure set, so the caller has to
    // check the entry too.
    return {entryPoint(), {}};
}

}  // namespace qm
