#pragma once
// What the window tests do as a player would: a left click or a drag at window points, queued
// as SDL's own mouse events so the window's input path handles it; and how many colours a
// picture shows (a blank screen shows one or two).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <set>

#include "platform/window/GameWindow.h"
#include "platform/window/Image.h"
#include "platform/window/StageFit.h"

namespace qm::windowtest {

// One mouse event with the left button held: a press, a release, or a move while it is down
// (a drag).
inline void pushMouse(const GameWindow& window, Uint32 type, Point at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = window.windowId();
        e.motion.x = static_cast<Sint32>(at.x);
        e.motion.y = static_cast<Sint32>(at.y);
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.windowID = window.windowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(at.x);
        e.button.y = static_cast<Sint32>(at.y);
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

inline void pushLeftClick(const GameWindow& window, Point at) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) pushMouse(window, type, at);
}

// The share of the window pixels of a stage box that show the colour: a control's caption
// and outline cover the rest of it.
inline double shareOfColour(const Image& shot, const StageFit& fit, const Rect& stageBox, Rgb colour) {
    const Point a = fit.toWindow({stageBox.x, stageBox.y});
    const Point z = fit.toWindow({stageBox.x + stageBox.width, stageBox.y + stageBox.height});
    int hits = 0, all = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(z.y); ++y)
        for (int x = static_cast<int>(a.x); x < static_cast<int>(z.x); ++x) {
            if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
            ++all;
            hits += shot.at(x, y) == colour;
        }
    return all ? static_cast<double>(hits) / all : 0;
}

inline std::size_t colourCount(const Image& shot) {
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 2 < shot.rgba.size(); i += 4)
        colours.insert(std::uint32_t{shot.rgba[i]} << 16 | std::uint32_t{shot.rgba[i + 1]} << 8 | shot.rgba[i + 2]);
    return colours.size();
}

}  // namespace qm::windowtest
