#pragma once
// Names composed at run time from a stem and numbers, as the game builds them ("L" + 23,
// "Level" + 4 + "star" + 2): plain decimal numbers, no sign, no leading zero.
#include <optional>
#include <string_view>
#include <utility>

namespace qm::numbered_name {

// "L23" with stem "L" -> 23; "p3success" with stem "p" and suffix "success" -> 3.
std::optional<int> parse(std::string_view name, std::string_view stem, std::string_view suffix = {});

// "Level4star2" with stems "Level" and "star" -> {4, 2}.
std::optional<std::pair<int, int>> parse2(std::string_view name, std::string_view stem, std::string_view middle);

}  // namespace qm::numbered_name
