#include "platform/modules/LevelModuleLoader.h"

#include <stdexcept>

#include "platform/modules/InstanceTracker.h"
#include "platform/modules/ModuleBundle.h"
#include "platform/modules/ModuleSignature.h"
#include "platform/symbols/ManifestError.h"
#include "platform/symbols/Module.h"

namespace qm {

namespace {

// The game names its levels' modules; a host that gives no names gets plain ones.
std::string levelName(const LevelModuleHost& host, int level) {
    return host.moduleName ? host.moduleName(level) : "level " + std::to_string(level);
}

LevelModuleLoad refused(ModuleError error, std::string detail) {
    return {nullptr, {error, std::move(detail)}};
}

ModuleFailure checkEntry(const LevelModuleEntry* entry, int level) {
    if (!entry)
        return {ModuleError::NoEntryPoint, "the entry point of level " + std::to_string(level) + " gave no entry"};
    if (entry->abiVersion != kLevelModuleAbiVersion)
        return {ModuleError::AbiMismatch, "level " + std::to_string(level) + " was built for module ABI version " +
                                              std::to_string(entry->abiVersion) + ", this game has version " +
                                              std::to_string(kLevelModuleAbiVersion)};
    if (!entry->registerClasses)
        return {ModuleError::NoEntryPoint, "the entry of level " + std::to_string(level) + " registers no classes"};
    if (entry->level != level)
        return {ModuleError::LevelMismatch, "asked for level " + std::to_string(level) + ", the code is level " +
                                                std::to_string(entry->level) + "'s"};
    return {};
}

using ManifestLoad =
    std::function<std::unique_ptr<Module>(std::shared_ptr<ClassSpace> into, ClassSpace::Behaviours classes)>;

// The part both kinds of level share: the level's classes and art into a fresh class space.
LevelModuleLoad start(const LevelModuleHost& host, int level, LevelModule::Origin origin, const LevelModuleEntry& entry,
                      const ManifestLoad& loadManifest, std::unique_ptr<SharedLibrary> library) {
    LevelModule::Parts parts;
    parts.level = level;
    parts.origin = origin;
    parts.loop = host.loop;
    parts.owner = host.loop->newOwner();
    parts.instances = std::make_shared<InstanceTracker>();
    parts.space = ClassSpace::create(levelName(host, level), host.shared);
    parts.library = std::move(library);

    ModuleFailure failure;
    {
        // The factories' code is the library's: they must be gone before it can close, which
        // the scope sees to on every path.
        ClassSpace::Behaviours classes;
        try {
            entry.registerClasses(LevelModuleContext{level, host.loop, parts.owner}, classes);
            parts.module = loadManifest(parts.space, parts.instances->track(classes));
        } catch (const ManifestError& e) {
            failure = {ModuleError::ManifestRejected, e.what()};
        } catch (const std::exception& e) {
            failure = {ModuleError::ModuleFailed, std::string("level ") + std::to_string(level) + ": " + e.what()};
        } catch (...) {
            failure = {ModuleError::ModuleFailed, "level " + std::to_string(level) + " threw something unknown"};
        }
    }
    if (failure) {
        // Tear down like an unload (its timers cancelled, its classes gone, the library closed
        // when nothing of it lives), without touching the host's sounds: no level ran.
        LevelModule::make(std::move(parts)).reset();
        return {nullptr, failure};
    }
    parts.stopSounds = host.stopSounds;
    return {LevelModule::make(std::move(parts)), {}};
}

}  // namespace

LevelModuleLoader::LevelModuleLoader(LevelModuleHost host, const BuiltInLevelModules& builtIns,
                                     std::string signingKeyHex)
    : host_(std::move(host)), builtIns_(builtIns), signingKeyHex_(std::move(signingKeyHex)) {
    if (!host_.loop) throw std::invalid_argument("a level module loader needs the event loop");
}

LevelModuleLoad LevelModuleLoader::load(int level, std::span<const std::uint8_t> bundle) const {
    if (const BuiltInLevelModules::Level* builtIn = builtIns_.find(level)) return loadBuiltIn(level, *builtIn);
    return loadBundle(level, bundle);
}

LevelModuleLoad LevelModuleLoader::loadBuiltIn(int level, const BuiltInLevelModules::Level& builtIn) const {
    // A library of the package stays open for the rest of the run, so the module holds none.
    const BuiltInLevelModules::Code code = builtIns_.code(level);
    if (code.failure) return {nullptr, code.failure};
    if (ModuleFailure f = checkEntry(code.entry, level)) return {nullptr, f};
    const std::filesystem::path& manifest = builtIn.manifest;
    return start(
        host_, level, LevelModule::Origin::BuiltIn, *code.entry,
        [&manifest](std::shared_ptr<ClassSpace> into, ClassSpace::Behaviours classes) {
            return Module::loadFile(manifest, std::move(into), std::move(classes));
        },
        nullptr);
}

LevelModuleLoad LevelModuleLoader::loadBundle(int level, std::span<const std::uint8_t> bytes) const {
    ModuleBundle bundle;
    if (ModuleFailure f = parseModuleBundle(bytes, bundle)) return {nullptr, f};
    // Checked at every load, not once at the download: the stored file is outside input too.
    if (ModuleFailure f = verifyModuleBundle(bundle, signingKeyHex_)) return {nullptr, f};
    if (bundle.level != level)
        return refused(ModuleError::LevelMismatch, "asked for level " + std::to_string(level) +
                                                       ", the bundle is level " + std::to_string(bundle.level) + "'s");

    SharedLibrary::Opened opened = SharedLibrary::fromBytes(bundle.library, levelName(host_, level));
    if (!opened.library) return {nullptr, opened.failure};
    auto entryPoint = reinterpret_cast<LevelModuleEntryFunction>(opened.library->symbol(kLevelModuleEntrySymbol));
    if (!entryPoint)
        return refused(ModuleError::NoEntryPoint,
                       "level " + std::to_string(level) + "'s library exports no " + kLevelModuleEntrySymbol);
    const LevelModuleEntry* entry = entryPoint();
    if (ModuleFailure f = checkEntry(entry, level)) return {nullptr, f};

    const std::string source = levelName(host_, level) + " (downloaded)";
    const std::string_view manifest = bundle.manifest;
    return start(
        host_, level, LevelModule::Origin::Downloaded, *entry,
        [&](std::shared_ptr<ClassSpace> into, ClassSpace::Behaviours classes) {
            return Module::loadString(manifest, source, std::move(into), std::move(classes));
        },
        std::move(opened.library));
}

}  // namespace qm
