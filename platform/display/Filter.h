#pragma once
// The glow filter, the one filter the game puts on objects (highlights of hints and
// selected items). Filters are plain values: an object keeps its own copy, so changing a
// filter after assigning it changes nothing on screen until it is assigned again.
#include <cstdint>

namespace qm {

struct GlowFilter {
    std::uint32_t color = 0xFF0000;  // 0xRRGGBB
    double alpha = 1.0;              // 0..1
    double blurX = 6.0;
    double blurY = 6.0;
    double strength = 2.0;
    int quality = 1;
    bool inner = false;     // inner glow instead of outer
    bool knockout = false;  // the object itself is hidden, only the glow shows
    friend bool operator==(const GlowFilter&, const GlowFilter&) = default;
};

}  // namespace qm
