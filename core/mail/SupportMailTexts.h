#pragma once
// The texts of the support mail in the 26 interface languages: the labels of the body, the
// subject, the device labels and the game's name. A label carries its own separator (" : ",
// ": ", ":" or the full-width colon), so the value follows it directly.
#include <array>
#include <string_view>

namespace qm {

struct SupportMailRow {
    std::string_view language;  // the Language value the row belongs to
    std::string_view greeting;  // ends with a comma
    std::string_view gameLabel;
    std::string_view versionLabel;
    std::string_view issueLabel;
    std::string_view levelLabel;
    std::string_view commentLabel;
    std::string_view subject;
    std::string_view osLabel;
    std::string_view manufacturerLabel;
    std::string_view modelLabel;
    std::string_view gameName;
};

// One row per language, in the order of the language index 1..26.
extern const std::array<SupportMailRow, 26> kSupportMailRows;

// The row of that Language value; nullptr for any other text.
const SupportMailRow* supportMailRow(std::string_view language);

}  // namespace qm
