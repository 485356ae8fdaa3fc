#pragma once
// The checkout's play scripts (examples/*.qms), which the walk tests read step by step.
#include <filesystem>

namespace qm::test {

inline const std::filesystem::path kExamples = std::filesystem::path(QM_SOURCE_DIR) / "examples";

}  // namespace qm::test
