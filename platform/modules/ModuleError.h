#pragma once
// Why a level module was not loaded. Every refusal has its own value, so that the game page can
// treat them alike (a failed load) while tests and traces can still tell them apart; the
// detail text says what exactly was wrong.
#include <string>

namespace qm {

enum class ModuleError {
    None,
    // The bundle's bytes.
    TooLarge,    // the bundle, or a size it declares, is above the limit
    Truncated,   // the bytes end before the header, a section or the signature does
    BadMagic,    // not a level module bundle at all
    BadVersion,  // a bundle format this game does not read
    Malformed,   // sizes that don't add up, trailing bytes, level 0, an empty library
    // Trust.
    NoSigningKey,   // the settings hold no usable public key: no downloaded module is trusted
    BadSignature,   // the signature does not verify: tampered, damaged or signed by someone else
    LevelMismatch,  // the bundle or its library is for another level than the one asked for
    // The library.
    BadLibrary,         // the library is not a whole shared object for this machine: cut short,
                        // damaged, or built for another (checked before it is opened)
    LibraryLoadFailed,  // the verified library could not be put in memory or opened
    NoEntryPoint,       // the library exports no level module entry point, or it gives nothing
    AbiMismatch,        // the entry point was built for another version of the platform
    // The module's content.
    ManifestRejected,  // the manifest can't be read or does not fit the class space
    ModuleFailed,      // registering the classes or making the root threw
};

// A short name for traces and test messages ("bad signature").
const char* moduleErrorName(ModuleError error);

// An error and what exactly was wrong, for traces.
struct ModuleFailure {
    ModuleError error = ModuleError::None;
    std::string detail;

    explicit operator bool() const { return error != ModuleError::None; }
};

}  // namespace qm
