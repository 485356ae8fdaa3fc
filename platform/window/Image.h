#pragma once
// A picture in memory: width x height pixels, four bytes each (red, green, blue, alpha),
// rows top to bottom. Screenshots come back as one.
#include <cstdint>
#include <vector>

#include "platform/window/ClassColour.h"

namespace qm {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The colour at (x, y); a point outside the picture reads as black.
    Rgb at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

}  // namespace qm
