#pragma once
// Draws a frame's draw list with one SDL renderer: a window's, or a software renderer on a
// picture in memory for screenshots. Keeps the textures of the text it drew last frame, so
// text that stays on screen is not rendered by the font again each frame.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/window/DrawList.h"
#include "platform/window/FontCache.h"
#include "platform/window/StageFit.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace qm {

class Painter {
public:
    // Captions: big enough to read when the stage is drawn at 1280 x 720.
    static constexpr int kCaptionPixels = 15;
    static constexpr Rgb kBackdrop{28, 31, 36};
    static constexpr Rgb kBars{0, 0, 0};  // the window outside the stage

    Painter(SDL_Renderer* renderer, FontCache& fonts);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears to the backdrop and draws the list, the stage filling the renderer's output as
    // fit says. Does not present.
    void paint(const DrawList& list, const StageFit& fit);

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t usedAt = 0;
    };
    // The text drawn white at this pixel size (null texture when the font can't draw it).
    const Texture& textTexture(const std::string& text, int pixels);
    void dropUnused();

    void drawBox(const DrawItem& item, const StageFit& fit);
    void drawTextBox(const DrawItem& item, const StageFit& fit);
    void drawGlow(const DrawItem& item, const StageFit& fit);
    void drawText(const DrawItem& item, const StageFit& fit);
    void drawCaption(const DrawItem& item, const StageFit& fit);
    void drawOutline(const DrawItem& item, const StageFit& fit);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::map<std::pair<std::string, int>, Texture> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace qm
