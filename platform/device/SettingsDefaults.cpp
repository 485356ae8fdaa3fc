// The built-in layer of the settings: every setting the game knows, so that a missing or
// broken settings file still leaves each one with a value of the right type. The build makes
// it from the shipped settings file with every key cleared (BuiltInSettings.inc), so the two
// never drift apart and the program itself carries no key, only the settings files do.
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

#include "platform/device/PlainJson.h"
#include "platform/device/Settings.h"

namespace qm {

const nlohmann::json& builtInSettings() {
    static const nlohmann::json defaults = [] {
        constexpr std::string_view text =
#include "BuiltInSettings.inc"
            ;
        std::optional<nlohmann::json> plain = readPlainJson(text);
        return plain ? std::move(*plain) : nlohmann::json::parse(text);
    }();
    return defaults;
}

}  // namespace qm
