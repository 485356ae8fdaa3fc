#pragma once
// A level's verified code, opened as a shared library straight from memory. The bytes go into
// an anonymous in-memory file that is sealed before it is opened, so what the dynamic linker
// maps is exactly what was verified: nothing on disk can be swapped in between. A level
// library of the application package is opened from its file, as the rest of the installed
// program is.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/modules/ModuleError.h"

namespace qm {

class SharedLibrary {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    struct Opened {
        std::unique_ptr<SharedLibrary> library;  // null on failure
        ModuleFailure failure;                   // BadLibrary or LibraryLoadFailed, with the reason
    };

    // Opens with every symbol bound at once (a missing one fails here, not mid-level) and
    // local to the library, so two levels' symbols never meet. `name` shows in traces. Bytes
    // the dynamic linker could not map whole are refused first (LoadableLibrary.h).
    static Opened fromBytes(std::span<const std::uint8_t> bytes, const std::string& name);
    // The same from a library file of the application package (the caller's fixed path).
    static Opened fromFile(const std::filesystem::path& file);

    SharedLibrary(PassKey, void* handle, int fd);  // fd -1: opened from a file
    ~SharedLibrary();                              // closes the library, unless keepLoaded() was called
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // The address the library exports under that name, or null.
    void* symbol(const char* name) const;

    // For when something made by the library's code may still be alive: its code stays mapped
    // for the rest of the run rather than vanish under that object.
    void keepLoaded() { keep_ = true; }

private:
    void* handle_;
    int fd_;
    bool keep_ = false;
};

}  // namespace qm
