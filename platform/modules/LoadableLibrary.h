#pragma once
// Whether a level's library can be handed to the dynamic linker at all. The linker maps the
// segments a library's program headers name straight from the file: a segment that runs past
// the end of a cut-short file is mapped all the same, and the first touch of its missing pages
// kills the process (SIGBUS) inside dlopen. So before a library is opened, its bytes are read
// as the linker will read them: the ELF header for this machine, the program and section
// header tables inside the file, every loaded segment's file part inside the file and in
// ascending order, and the segments the linker reads from memory (the dynamic table, notes,
// thread-local data, the program headers themselves) inside the file part of a loaded
// segment, the dynamic table ending within its segment. Nothing is read outside the bytes.
#include <cstdint>
#include <span>

#include "platform/modules/ModuleError.h"

namespace qm {

// BadLibrary with what was wrong, or no failure.
ModuleFailure checkLoadableLibrary(std::span<const std::uint8_t> bytes);

}  // namespace qm
