// The built-in layer of the settings: every setting the game knows, so that a missing or
// broken settings file still leaves each one with a value of the right type. The build makes
// it from the shipped settings file with every key cleared (BuiltInSettings.inc), so the two
// never drift apart and the program itself carries no key, only the settings files do.
#include <nlohmann/json.hpp>

#include "platform/device/Settings.h"

namespace qm {

const nlohmann::json& builtInSettings() {
    static const nlohmann::json defaults = nlohmann::json::parse(
#include "BuiltInSettings.inc"
    );
    return defaults;
}

}  // namespace qm
