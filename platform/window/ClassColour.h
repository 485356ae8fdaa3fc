#pragma once
// The colour a placeholder box gets: taken from the object's class name, so one class looks
// the same on every screen and in every run, and neighbouring classes rarely look alike.
#include <cstdint>
#include <string_view>

namespace qm {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A mid-tone colour (white type stays readable on it) whose hue, saturation and lightness
// come from a hash of the name. Objects without a class ("") are a neutral grey.
Rgb classColour(std::string_view className);

// Every channel times f (0..1), for the darker edge drawn round a box.
Rgb darker(Rgb c, double f);
// Every channel moved the share f (0..1) of the way to white.
Rgb lighter(Rgb c, double f);

// The colour of a clip's box on one of its frames: its class colour on the first frame, and
// lighter on the others, so a state a frame shows (the chosen language, a lit lamp, an open
// lid) can be told from the rest; neighbouring frames differ too.
Rgb frameColour(std::string_view className, int frame);

}  // namespace qm
