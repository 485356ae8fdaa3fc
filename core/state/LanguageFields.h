#pragma once
// The interface language: its name is the frame label every language clip shows, its index
// (1 to 26) the column of the level text tables. The language panel itself is a clip on
// GameRoot.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "level_runtime/LanguageRules.h"
#include "platform/values/Value.h"

namespace qm {

// The 26 languages, index 1 to 26 in this order; the level engine's list is the one list.
inline constexpr const auto& kLanguageNames = kLanguages;

struct LanguageFields {
    std::string Language = "english";
    std::int32_t strlanguageno = 1;
    std::string Langstr;        // the index as text; empty (standing for 1) until one is chosen
    bool LangPanelSaw = false;  // the language screen was confirmed once
    // The 26 names by index ("" at 0), from the title set-up on.
    Value LanguageArray = Value::array();
};

}  // namespace qm
