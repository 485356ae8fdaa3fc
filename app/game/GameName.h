#pragma once
// The game's own names, which the platform is given and never knows: the application id (also
// the private folder's name under the player's data folder) and the window's title.
namespace qm {

inline constexpr const char* kApplicationId = "quellmere";
inline constexpr const char* kGameTitle = "Quellmere";

}  // namespace qm
