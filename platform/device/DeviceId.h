#pragma once
// The device identifier: made once per install and kept in private storage, so that the
// tracking requests and the referral id name the same player from one run to the next.
#include <string>
#include <string_view>

namespace qm {

class PrivateStorage;

// 32 lower-case hex digits: 16 bytes from the system's random source.
std::string makeDeviceId();

// True for exactly what makeDeviceId makes; anything else in the file is garbage.
bool isDeviceId(std::string_view text);

// The identifier kept under fileName, or a new one written there when the file is missing
// or garbled. A file that can't be read gets a new identifier for this run and is left as it
// is. A failed write is not an error: the new identifier serves this run.
std::string loadOrMakeDeviceId(PrivateStorage& storage, const std::string& fileName);

}  // namespace qm
