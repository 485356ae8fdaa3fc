// Loading levels: real level libraries signed, verified, opened from memory and run on the
// game's loop through the game's class spaces; built-in levels served the same way; every
// refusal with its own error and nothing left behind; and unloading that stops what the
// level started before its code goes.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/modules/BuiltInLevelModules.h"
#include "platform/modules/LevelModuleLoader.h"
#include "platform/modules/LoadableLibrary.h"
#include "platform/modules/ModuleSignature.h"
#include "platform/symbols/Module.h"
#include "platform/symbols/SymbolBehaviour.h"
#include "tests/platform/modules/LevelModuleFixtures.h"

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing test file " + path);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string fileText(const std::string& path) {
    const Bytes b = fileBytes(path);
    return std::string(b.begin(), b.end());
}

// The game's side: its loop and stage, the libraries' shared space, the studio's key pair
// (the public half in the settings) and a count of the host's sound stops.
struct Host {
    EventLoop loop;
    Stage stage{loop};
    std::shared_ptr<ClassSpace> shared = ClassSpace::create("shared");
    std::unique_ptr<Module> ui = Module::loadFile(std::string(QM_TEST_DATA_DIR) + "/symbols/ui.json", shared);
    BuiltInLevelModules builtIns;
    ModuleKeyPair keys = generateModuleKeyPair();
    int soundStops = 0;

    LevelModuleLoader loader(const std::string& key) {
        return LevelModuleLoader(LevelModuleHost{&loop, shared, [this] { ++soundStops; }, &moduleName}, builtIns, key);
    }
    LevelModuleLoader loader() { return loader(moduleKeyHex(keys.publicKey)); }

    Bytes bundle(int level, const char* library, const std::string& manifest = fileText(kLevelManifest)) const {
        return signModuleBundle(level, manifest, fileBytes(library), keys.secretKey);
    }
};

TEST(LevelModuleLoader, ADownloadedLevelRunsOnTheGamesLoopThroughTheGamesClassSpaces) {
    Host host;
    const LevelModuleLoader loader = host.loader();
    const Bytes bundle = host.bundle(7, QM_TEST_LEVEL7);
    LevelModuleLoad load = loader.load(7, bundle);
    ASSERT_TRUE(load.ok()) << moduleErrorName(load.failure.error) << ": " << load.failure.detail;
    LevelModule& level = *load.module;
    EXPECT_EQ(level.level(), 7);
    EXPECT_EQ(level.origin(), LevelModule::Origin::Downloaded);
    EXPECT_EQ(level.space()->parent(), host.shared);
    EXPECT_TRUE(level.space()->hasOwnClass("LevelContainer"));
    EXPECT_FALSE(host.shared->hasClass("LevelContainer"));
    EXPECT_TRUE(level.space()->hasSound("LevelTheme"));

    // The level's own class, made by the game's class space: a clip with behaviour that the
    // game's code can see as such.
    auto made = level.space()->getClass("LevelContainer");
    ASSERT_TRUE(made->asClip());
    EXPECT_TRUE(dynamic_cast<SymbolBehaviour*>(made.get()));
    EXPECT_EQ(made->asClip()->frameOfLabel("game"), 3);
    made.reset();

    // Attached, its timeline plays on the game's loop: into "start", whose script (the level's
    // code) stops there and marks the container, then its timer moves it on to "game", where
    // the art places a symbol of the shared space.
    ASSERT_TRUE(level.root());
    host.stage.addChild(level.root());
    auto box = container(level);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->currentLabel(), "empty");
    host.loop.runFor(100);  // the first redraw, at 1000/24 ms, enters "start"
    EXPECT_EQ(box->currentLabel(), "start");
    EXPECT_EQ(box->x(), 7);
    host.loop.runFor(400);
    EXPECT_EQ(box->currentLabel(), "start");
    host.loop.runFor(100);
    EXPECT_EQ(box->currentLabel(), "game");
    auto spark = box->getChildByName("spark");
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->className(), "hitspark");
    ASSERT_TRUE(spark->box());
    EXPECT_EQ(spark->box()->width, 20);

    // Back to "start": the script arms its timer again. The player presses the level (the
    // stage remembers what it pressed). The host detaches the level, then unloads it: the timer
    // goes with the level, the host's sounds are stopped, the classes leave the space and the
    // library closes.
    box->gotoAndStop("start");
    EXPECT_EQ(box->x(), 14);
    EXPECT_FALSE(host.loop.runUntilIdle(0));
    host.stage.pointerDown(600, 500);
    EXPECT_EQ(host.stage.objectUnderPoint(600, 500), box.get());
    host.stage.removeChild(level.root().get());
    box.reset();
    spark.reset();
    std::shared_ptr<ClassSpace> space = level.space();
    EXPECT_TRUE(level.unload());
    EXPECT_FALSE(level.loaded());
    EXPECT_EQ(host.soundStops, 1);
    EXPECT_TRUE(host.loop.runUntilIdle(0));
    EXPECT_FALSE(level.space());
    EXPECT_FALSE(level.root());
    EXPECT_FALSE(space->hasClass("LevelContainer"));
    EXPECT_FALSE(space->hasSound("LevelTheme"));
    EXPECT_TRUE(space->hasClass("hitspark"));
    EXPECT_TRUE(level.unload());
    EXPECT_EQ(host.soundStops, 1);
    // The stage lets go of what it pressed, after the library has gone.
    host.stage.pointerUp(600, 500);
    host.stage.pointerDown(10, 10);
    host.stage.pointerUp(10, 10);
}

// A downloaded level's library is linked without the platform, so the platform it runs on is
// the game's one copy.
TEST(LevelModuleLoader, ALevelLibraryCarriesNoCopyOfThePlatform) {
    void* library = dlopen(QM_TEST_LEVEL7, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(library) << dlerror();
    EXPECT_TRUE(dlsym(library, kLevelModuleEntrySymbol));
    for (const char* symbol : {"_ZTVN2qm4ClipE", "_ZTIN2qm4ClipE", "_ZN2qm4ClipC2Ev", "_ZN2qm4Clip11gotoAndStopEi"}) {
        SCOPED_TRACE(symbol);
        EXPECT_TRUE(dlsym(RTLD_DEFAULT, symbol)) << "the game exports it";
        EXPECT_FALSE(dlsym(library, symbol)) << "the level has its own";
    }
    dlclose(library);
}

const std::string kBuiltInManifest = R"({"module": "QM_26", "root": "LevelMovieRoot", "symbols": [
    {"class": "LevelMovieRoot", "placements": [{"name": "gamecontainer", "class": "LevelContainer"}]},
    {"class": "LevelContainer", "frames": 2, "labels": {"empty": 1, "start": 2}}]})";

// A level whose code is part of the program.
class BuiltInContainer : public Clip, public SymbolBehaviour {
public:
    void onSymbolBuilt() override {
        addFrameScript("start", [this] {
            stop();
            setX(26);
        });
    }
};

const LevelModuleEntry kBuiltIn26{kLevelModuleAbiVersion, 26,
                                  [](const LevelModuleContext&, ClassSpace::Behaviours& classes) {
                                      classes["LevelContainer"] = [] { return std::make_shared<BuiltInContainer>(); };
                                  }};

TEST(LevelModuleLoader, ABuiltInLevelNeedsNoSignatureAndLoadsTheSameWay) {
    Host host;
    const std::string manifest = testing::TempDir() + "/QM_26.json";
    std::ofstream(manifest) << kBuiltInManifest;
    host.builtIns.add(kBuiltIn26, manifest);
    EXPECT_THROW(host.builtIns.add(kBuiltIn26, manifest), std::invalid_argument);

    // No key in the settings: downloaded levels are refused, the packaged one still loads.
    const LevelModuleLoader loader = host.loader("");
    EXPECT_TRUE(loader.isBuiltIn(26));
    EXPECT_FALSE(loader.isBuiltIn(7));
    EXPECT_EQ(loader.load(7, host.bundle(7, QM_TEST_LEVEL7)).failure.error, ModuleError::NoSigningKey);
    LevelModuleLoad load = loader.load(26);
    ASSERT_TRUE(load.ok()) << load.failure.detail;
    EXPECT_EQ(load.module->origin(), LevelModule::Origin::BuiltIn);
    EXPECT_EQ(load.module->space()->parent(), host.shared);
    host.stage.addChild(load.module->root());
    host.loop.runFor(100);
    EXPECT_EQ(container(*load.module)->x(), 26);
    host.stage.removeChild(load.module->root().get());
    EXPECT_TRUE(load.module->unload());
    EXPECT_EQ(host.soundStops, 1);
}

TEST(LevelModuleLoader, BrokenBuiltInLevelsAreRefusedAndLeaveNothingRunning) {
    Host host;
    const std::string manifest = testing::TempDir() + "/QM_builtin.json";
    std::ofstream(manifest) << kBuiltInManifest;
    static const auto noClasses = [](const LevelModuleContext&, ClassSpace::Behaviours&) {};
    static const LevelModuleEntry oldAbi{kLevelModuleAbiVersion + 1, 1, noClasses};
    static const LevelModuleEntry noRegistration{kLevelModuleAbiVersion, 2, nullptr};
    static const LevelModuleEntry noArt{kLevelModuleAbiVersion, 3, noClasses};
    // Starts a timer and a redraw hook, then fails: the failed load must cancel both.
    static const LevelModuleEntry throws{kLevelModuleAbiVersion, 4,
                                         [](const LevelModuleContext& c, ClassSpace::Behaviours&) {
                                             c.loop->setTimeout(
                                                 1000, [] {}, c.owner);
                                             c.loop->addRedrawHook([] {}, c.owner);
                                             throw std::runtime_error("level 4 is broken");
                                         }};
    host.builtIns.add(oldAbi, manifest);
    host.builtIns.add(noRegistration, manifest);
    host.builtIns.add(noArt, testing::TempDir() + "/no_such_manifest.json");
    host.builtIns.add(throws, manifest);
    const LevelModuleLoader loader = host.loader();
    const struct {
        int level;
        ModuleError error;
    } cases[] = {{1, ModuleError::AbiMismatch},
                 {2, ModuleError::NoEntryPoint},
                 {3, ModuleError::ManifestRejected},
                 {4, ModuleError::ModuleFailed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const LevelModuleLoad load = loader.load(c.level);
        EXPECT_FALSE(load.ok());
        EXPECT_EQ(load.failure.error, c.error) << load.failure.detail;
        EXPECT_TRUE(host.loop.runUntilIdle(0));
    }
    EXPECT_EQ(host.soundStops, 0);
}

Bytes flipped(Bytes bytes, std::size_t at) {
    bytes.at(at) ^= 0x20;
    return bytes;
}

TEST(LevelModuleLoader, EveryBadDownloadIsRefusedWithItsOwnError) {
    Host host;
    const Bytes good = host.bundle(7, QM_TEST_LEVEL7);
    const std::size_t manifestAt = kModuleBundleHeaderBytes;
    const std::size_t libraryAt = manifestAt + fileText(kLevelManifest).size();
    const ModuleKeyPair stranger = generateModuleKeyPair();
    Bytes otherVersion(good.begin(), good.end() - kModuleSignatureBytes);
    otherVersion[8] = 2;
    const ModuleSignature resigned = signModuleBytes(otherVersion, host.keys.secretKey);
    otherVersion.insert(otherVersion.end(), resigned.begin(), resigned.end());
    const std::string key = moduleKeyHex(host.keys.publicKey);

    struct Case {
        const char* name;
        int level;
        Bytes bundle;
        ModuleError error;
        std::string key;
    };
    const std::vector<Case> cases = {
        {"tampered manifest", 7, flipped(good, manifestAt + 5), ModuleError::BadSignature, key},
        {"tampered library", 7, flipped(good, libraryAt + 100), ModuleError::BadSignature, key},
        {"signed with another key", 7,
         signModuleBundle(7, fileText(kLevelManifest), fileBytes(QM_TEST_LEVEL7), stranger.secretKey),
         ModuleError::BadSignature, key},
        {"no key in the settings", 7, good, ModuleError::NoSigningKey, ""},
        {"a key that is not hex", 7, good, ModuleError::NoSigningKey, "not a key"},
        {"truncated", 7, Bytes(good.begin(), good.begin() + good.size() / 2), ModuleError::Truncated, key},
        {"nothing stored", 7, {}, ModuleError::Truncated, key},
        {"oversized", 7, Bytes(kModuleBundleMaxBytes + 1, 0), ModuleError::TooLarge, key},
        {"wrong magic", 7, flipped(good, 0), ModuleError::BadMagic, key},
        {"another format version", 7, otherVersion, ModuleError::BadVersion, key},
        {"another level's bundle", 9, good, ModuleError::LevelMismatch, key},
        {"another level's library", 9, host.bundle(9, QM_TEST_LEVEL7), ModuleError::LevelMismatch, key},
        {"no entry point", 7, host.bundle(7, QM_TEST_LEVEL_NOENTRY), ModuleError::NoEntryPoint, key},
        {"built for another ABI", 7, host.bundle(7, QM_TEST_LEVEL_OLDABI), ModuleError::AbiMismatch, key},
        {"not a library", 7, signModuleBundle(7, fileText(kLevelManifest), Bytes(4096, 0x90), host.keys.secretKey),
         ModuleError::BadLibrary, key},
        {"not art", 7, host.bundle(7, QM_TEST_LEVEL7, "{\"module\": 5"), ModuleError::ManifestRejected, key},
        // The level's code throws (the label it binds a script to is missing) while the root
        // is made.
        {"art without the label the level's code needs", 7,
         host.bundle(
             7, QM_TEST_LEVEL7,
             R"({"module": "QM_7", "root": "LevelContainer", "symbols": [{"class": "LevelContainer", "frames": 2}]})"),
         ModuleError::ModuleFailed, key},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelModuleLoader loader = host.loader(c.key);
        const LevelModuleLoad load = loader.load(c.level, c.bundle);
        EXPECT_FALSE(load.ok());
        EXPECT_EQ(load.failure.error, c.error) << moduleErrorName(load.failure.error) << ": " << load.failure.detail;
        EXPECT_FALSE(load.failure.detail.empty());
        EXPECT_TRUE(host.loop.runUntilIdle(0));
    }
    // The good bundle still loads after all that.
    EXPECT_TRUE(host.loader().load(7, good).ok());
    EXPECT_EQ(host.soundStops, 1);
}

// A library cut short (a broken upload, a full disk at the build) and signed all the same is
// refused before the dynamic linker maps it, which would die on the missing pages. Every
// length is checked; the whole loader is run over a spread of them.
TEST(LevelModuleLoader, ACutShortSignedLibraryIsRefusedAtEveryLength) {
    Host host;
    const Bytes library = fileBytes(QM_TEST_LEVEL7);
    ASSERT_FALSE(checkLoadableLibrary(library)) << checkLoadableLibrary(library).detail;
    for (std::size_t length = 64; length < library.size(); ++length) {
        const ModuleFailure f = checkLoadableLibrary(std::span(library).first(length));
        ASSERT_EQ(f.error, ModuleError::BadLibrary) << "accepted at " << length << " of " << library.size();
    }
    const LevelModuleLoader loader = host.loader();
    const std::string manifest = fileText(kLevelManifest);
    for (std::size_t length = 64; length < library.size(); length += 509) {
        const Bytes cut(library.begin(), library.begin() + static_cast<std::ptrdiff_t>(length));
        const LevelModuleLoad load = loader.load(7, signModuleBundle(7, manifest, cut, host.keys.secretKey));
        ASSERT_FALSE(load.ok()) << length;
        EXPECT_EQ(load.failure.error, ModuleError::BadLibrary) << length << ": " << load.failure.detail;
    }
    EXPECT_TRUE(loader.load(7, host.bundle(7, QM_TEST_LEVEL7)).ok());
}

// Headers edited in a signed library: each is refused for what it is, none reaches the linker.
TEST(LoadableLibrary, DamagedHeadersAreRefused) {
    const Bytes whole = fileBytes(QM_TEST_LEVEL7);
    Elf64_Ehdr header;
    std::memcpy(&header, whole.data(), sizeof header);
    auto edited = [&](std::size_t at, const void* value, std::size_t size) {
        Bytes b = whole;
        const auto* from = static_cast<const std::uint8_t*>(value);
        for (std::size_t i = 0; i < size; ++i) b.at(at + i) = from[i];
        return b;
    };
    auto segment = [&](std::uint32_t type) {
        for (std::size_t i = 0; i < header.e_phnum; ++i) {
            Elf64_Phdr ph;
            std::memcpy(&ph, whole.data() + header.e_phoff + i * sizeof ph, sizeof ph);
            if (ph.p_type == type) return header.e_phoff + i * sizeof ph;
        }
        throw std::runtime_error("no such segment");
    };
    const std::uint64_t huge = ~std::uint64_t{0} - 8;
    const std::uint16_t manyHeaders = 0xfff0;
    const std::uint16_t executable = ET_EXEC;
    const std::uint64_t elsewhere = 0x7fff0000;
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"a 32-bit class", edited(EI_CLASS, "\x01", 1)},
        {"not a shared object", edited(offsetof(Elf64_Ehdr, e_type), &executable, 2)},
        {"program headers past the end", edited(offsetof(Elf64_Ehdr, e_phnum), &manyHeaders, 2)},
        {"section headers far away", edited(offsetof(Elf64_Ehdr, e_shoff), &huge, 8)},
        {"a loaded segment whose size wraps", edited(segment(PT_LOAD) + offsetof(Elf64_Phdr, p_filesz), &huge, 8)},
        {"the dynamic table outside what is mapped",
         edited(segment(PT_DYNAMIC) + offsetof(Elf64_Phdr, p_vaddr), &elsewhere, 8)},
        {"no dynamic table", edited(segment(PT_DYNAMIC) + offsetof(Elf64_Phdr, p_type), "\0\0\0\0", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ModuleFailure f = checkLoadableLibrary(c.bytes);
        EXPECT_EQ(f.error, ModuleError::BadLibrary);
        EXPECT_FALSE(f.detail.empty());
    }
}

// A library the dynamic linker keeps after its unload must not stand in for the next level
// opened from memory under the same descriptor number.
TEST(LevelModuleLoader, ALibraryThatStaysLoadedIsNeverMistakenForTheNextLevel) {
    Host host;
    const LevelModuleLoader loader = host.loader();
    const Bytes eight = host.bundle(8, QM_TEST_LEVEL8_NODELETE);
    const Bytes seven = host.bundle(7, QM_TEST_LEVEL7);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        for (const auto& [level, bundle] : {std::pair{8, &eight}, std::pair{7, &seven}}) {
            LevelModuleLoad load = loader.load(level, *bundle);
            ASSERT_TRUE(load.ok()) << level << ": " << load.failure.detail;
            host.stage.addChild(load.module->root());
            host.loop.runFor(100);
            EXPECT_EQ(container(*load.module)->x(), level) << "the level's own code ran";
            host.stage.removeChild(load.module->root().get());
            EXPECT_TRUE(load.module->unload());
        }
    }
}

TEST(LevelModuleLoader, AnInstanceThatOutlivesTheUnloadKeepsTheLevelsCodeMapped) {
    Host host;
    LevelModuleLoad load = host.loader().load(7, host.bundle(7, QM_TEST_LEVEL7));
    ASSERT_TRUE(load.ok()) << load.failure.detail;
    std::shared_ptr<DisplayObject> kept = load.module->space()->getClass("LevelContainer");
    EXPECT_FALSE(load.module->unload());
    EXPECT_TRUE(host.loop.runUntilIdle(0));
    // Its code is still there: the level's script runs.
    kept->asClip()->gotoAndStop("start");
    EXPECT_EQ(kept->x(), 7);
    kept.reset();
}

}  // namespace
}  // namespace qm
