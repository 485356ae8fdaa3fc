#pragma once
// Application identity and level counts. The version comes from the build; the processor
// word stays "armv7", which is what the update notice keys its feed element on.
#include <cstdint>
#include <string>

namespace qm {

struct IdentityFields {
    std::string CurrentVer;  // installed version, from the build (step 1)
    std::string version;     // the same, read again at "declaration"
    std::string ver_bit;     // "Kv" + CurrentVer, shown on the title
    std::string DeviceId;    // empty until the device gives one (step 1)
    std::string Platform = "android";
    std::string architecture = "armv7";
    double isVersionNumber = 2.6;  // capability marker: levels use the panel cache
    std::int32_t totalLevels = 50;
    std::int32_t swftotal = 50;  // released levels; the app version feed replaces it (saved)
    std::int32_t offcount = 1;   // levels 1..offcount ship with the game (and level 26)
};

}  // namespace qm
