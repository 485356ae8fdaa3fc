#pragma once
// The names files may have in private storage, and the names of the temporary files that every
// write goes through. A temporary name is never a valid file name, so a temporary left behind
// by a crash can never be read as a save, and clearing them away can never touch one.
#include <cstdint>
#include <string>
#include <string_view>

namespace qm::storage_name {

// A plain file name inside the folder: not empty, not "." or "..", no '/', no NUL, and not
// shaped like one of our temporaries.
bool isValid(std::string_view name);

// Throws std::invalid_argument naming the refused name (control bytes shown escaped). A refused
// name is a mistake in the calling code: storage never writes it anywhere else instead.
void require(std::string_view name);

// ".<name>.tmp-<pid>-<counter>": hidden, unique per process and write.
std::string temporaryFor(std::string_view name, long pid, std::uint64_t counter);

// Whether a name in the folder is one of those temporaries.
bool isTemporary(std::string_view name);

}  // namespace qm::storage_name
