/*
 * Draws a list off screen and returns the pixels as an opaque RGBA image. A Painter draws through
 * a software renderer into an SDL surface, whose rows are then copied out. The surface outlives
 * the renderer, and the renderer outlives the painter.
 */
#include "platform/window/Screenshot.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/window/Painter.h"
#include "platform/window/SdlSession.h"

namespace qm {

Image drawToImage(const DrawList& list, int width, int height, FontCache& fonts) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("screenshot size must be positive, not " + std::to_string(width) + " x " +
                                    std::to_string(height));
    // RGBA32 is red, green, blue, alpha in memory order on every machine: the picture's layout.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    if (!surface)
        throw WindowError("can't make a " + std::to_string(width) + " x " + std::to_string(height) +
                          " picture: " + sdlError());
    {
        // This inner scope ends painter and renderer before the pixels are read, while the surface
        // they draw on still exists.
        std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
            SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer);
        if (!renderer) throw WindowError("can't draw into a picture: " + sdlError());
        Painter painter(renderer.get(), fonts);  // its textures go before the renderer
        painter.paint(list, StageFit(width, height));
        // SDL may queue draw commands; flushing makes them reach the surface.
        SDL_RenderFlush(renderer.get());
    }

    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (SDL_MUSTLOCK(surface.get())) SDL_LockSurface(surface.get());
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Copied row by row because the surface's pitch may exceed width * 4, while the image's rows
    // are packed without padding.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.rgba.data() + row * static_cast<std::size_t>(y),
                    pixels + static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(y), row);
    if (SDL_MUSTLOCK(surface.get())) SDL_UnlockSurface(surface.get());
    // The software renderer leaves alpha as it blends; a screenshot is opaque.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace qm
