/*
 * Turns a module error into a fixed string literal, which callers can keep without copying or
 * freeing.
 */
#include "platform/modules/ModuleError.h"

namespace qm {

const char* moduleErrorName(ModuleError error) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when ModuleError gains a value.
    switch (error) {
        case ModuleError::None:
            return "none";
        case ModuleError::TooLarge:
            return "too large";
        case ModuleError::Truncated:
            return "truncated";
        case ModuleError::BadMagic:
            return "not a level module bundle";
        case ModuleError::BadVersion:
            return "unsupported bundle version";
        case ModuleError::Malformed:
            return "malformed bundle";
        case ModuleError::NoSigningKey:
            return "no module signing key";
        case ModuleError::BadSignature:
            return "bad signature";
        case ModuleError::LevelMismatch:
            return "level mismatch";
        case ModuleError::BadLibrary:
            return "bad library";
        case ModuleError::LibraryLoadFailed:
            return "library load failed";
        case ModuleError::NoEntryPoint:
            return "no entry point";
        case ModuleError::AbiMismatch:
            return "ABI mismatch";
        case ModuleError::ManifestRejected:
            return "manifest rejected";
        case ModuleError::ModuleFailed:
            return "module failed";
    }
    // Reached only by a value that is none of the enumerators, such as a cast from an arbitrary
    // integer; without it the function would end without returning.
    return "unknown";
}

}  // namespace qm
