#pragma once
// Versions as the update badge compares them: dotted whole numbers, part by part as numbers,
// so "1.10" is newer than "1.9"; a missing part counts as 0 ("2" is "2.0").
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qm::version_number {

// The parts of "3.4.1" as {3, 4, 1}, blanks around the whole ignored. nullopt for anything
// else: empty, a part that is not all digits (signs and fractions included), an empty part,
// or a part too long to be a version.
std::optional<std::vector<std::uint64_t>> parse(std::string_view text);

// Whether `latest` names a later version than `installed`. A text that is not a version
// is never later, and nothing is later than it: a feed that hasn't answered, or answers
// nonsense, shows no badge.
bool isNewer(std::string_view installed, std::string_view latest);

}  // namespace qm::version_number
