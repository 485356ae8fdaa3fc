#include "platform/window/ClassColour.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

// FNV-1a: stable across runs, platforms and compilers, unlike std::hash.
std::uint32_t hashName(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    // Mix the high bits down: short names that differ in their last letter only would
    // otherwise land on neighbouring hues.
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

// Relative luminance above which white type no longer stands out 3 to 1.
constexpr double kMaxLuminance = 0.30;

std::uint8_t channel(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

Rgb fromHsl(double hueDeg, double s, double l) {
    const double c = (1 - std::fabs(2 * l - 1)) * s;
    const double hp = hueDeg / 60;
    const double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (hp < 1)
        r = c, g = x;
    else if (hp < 2)
        r = x, g = c;
    else if (hp < 3)
        g = c, b = x;
    else if (hp < 4)
        g = x, b = c;
    else if (hp < 5)
        r = x, b = c;
    else
        r = c, b = x;
    const double m = l - c / 2;
    return {channel(r + m), channel(g + m), channel(b + m)};
}

double luminance(Rgb c) {
    auto lin = [](double v) {
        v /= 255;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

}  // namespace

Rgb classColour(std::string_view className) {
    if (className.empty()) return {118, 122, 128};
    const std::uint32_t h = hashName(className);
    const double hue = (h % 3600) / 10.0;
    const double saturation = 0.40 + ((h >> 12) % 41) / 100.0;  // 0.40 .. 0.80
    double lightness = 0.30 + ((h >> 20) % 26) / 100.0;         // 0.30 .. 0.55
    // Yellows and greens look far lighter than blues at the same lightness: darken them
    // until white type on them keeps a contrast of 3 to 1.
    Rgb c = fromHsl(hue, saturation, lightness);
    while (luminance(c) > kMaxLuminance && lightness > 0.2) {
        lightness -= 0.01;
        c = fromHsl(hue, saturation, lightness);
    }
    return c;
}

Rgb darker(Rgb c, double f) {
    f = std::clamp(f, 0.0, 1.0);
    return {static_cast<std::uint8_t>(c.r * f), static_cast<std::uint8_t>(c.g * f), static_cast<std::uint8_t>(c.b * f)};
}

Rgb lighter(Rgb c, double f) {
    f = std::clamp(f, 0.0, 1.0);
    auto up = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v + (255 - v) * f)); };
    return {up(c.r), up(c.g), up(c.b)};
}

Rgb frameColour(std::string_view className, int frame) {
    const Rgb base = classColour(className);
    if (frame <= 1) return base;
    return lighter(base, frame % 2 == 0 ? 0.4 : 0.25);
}

}  // namespace qm
