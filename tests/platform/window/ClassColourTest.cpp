// Placeholder colours: one class always looks the same, classes of one screen can be told
// apart, and white type stays readable on all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/window/ClassColour.h"

using namespace qm;

namespace {

double distance(Rgb a, Rgb b) {
    return std::sqrt(std::pow(a.r - b.r, 2) + std::pow(a.g - b.g, 2) + std::pow(a.b - b.b, 2));
}

// Relative luminance, 0 (black) to 1 (white).
double luminance(Rgb c) {
    auto lin = [](double v) {
        v /= 255;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// Class names of the scene fixture and of a typical screen of the game.
const std::vector<std::string> kNames = {
    "Scene",   "Spinner",     "Button",  "Cover",       "Door",      "Key",       "LanguageScreen", "BtnContinue",
    "BtnFlag", "TitleScreen", "BtnPlay", "BtnSettings", "LevelPage", "LevelIcon", "Inventory",      "HintButton",
};

}  // namespace

TEST(ClassColour, IsFixedForAClassAcrossBuilds) {
    // Pinned: a change of hash or palette would recolour every screenshot in the README.
    EXPECT_EQ(classColour("Button"), (Rgb{167, 68, 159}));
    EXPECT_EQ(classColour("Door"), (Rgb{49, 165, 100}));
    EXPECT_NE(classColour("Button"), classColour("button")) << "class names are case-sensitive";
}

TEST(ClassColour, ClassesOfOneScreenAreDistinct) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        for (std::size_t j = i + 1; j < kNames.size(); ++j)
            EXPECT_GT(distance(classColour(kNames[i]), classColour(kNames[j])), 20)
                << kNames[i] << " and " << kNames[j] << " look alike";
}

TEST(ClassColour, MidTonesThatCarryWhiteType) {
    for (const std::string& n : kNames) {
        const Rgb c = classColour(n);
        // WCAG contrast of white on the colour at least 3:1 (large text), and not near black.
        const double contrast = 1.05 / (luminance(c) + 0.05);
        EXPECT_GE(contrast, 3.0) << n;
        EXPECT_GT(luminance(c), 0.03) << n;
    }
    // Plain objects without a class are grey.
    const Rgb plain = classColour("");
    EXPECT_LE(std::max({plain.r, plain.g, plain.b}) - std::min({plain.r, plain.g, plain.b}), 12);
}
