#include "platform/window/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

SDL_Color colourOf(Rgb c, double alpha) {
    return {c.r, c.g, c.b, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

SDL_Vertex vertex(Point p, SDL_Color c, float u = 0, float v = 0) {
    return {{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {u, v}};
}

Quad toWindow(const Quad& q, const StageFit& fit) {
    return {fit.toWindow(q[0]), fit.toWindow(q[1]), fit.toWindow(q[2]), fit.toWindow(q[3])};
}

void fillQuad(SDL_Renderer* r, const Quad& q, SDL_Color c) {
    const SDL_Vertex v[4] = {vertex(q[0], c), vertex(q[1], c), vertex(q[2], c), vertex(q[3], c)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, nullptr, v, 4, idx, 6);
}

// The band between two quads whose corners correspond (an outline, a glow).
void fillRing(SDL_Renderer* r, const Quad& inner, const Quad& outer, SDL_Color c) {
    SDL_Vertex v[8];
    for (int i = 0; i < 4; ++i) {
        v[i] = vertex(inner[static_cast<std::size_t>(i)], c);
        v[i + 4] = vertex(outer[static_cast<std::size_t>(i)], c);
    }
    int idx[24];
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const int t[6] = {i, j, j + 4, i, j + 4, i + 4};
        std::copy(t, t + 6, idx + i * 6);
    }
    SDL_RenderGeometry(r, nullptr, v, 8, idx, 24);
}

// Each corner moved towards the centre by `pixels` along both edges that meet there, so the
// band between q and the result is `pixels` wide on every side, whatever the rotation.
Quad inset(const Quad& q, double pixels) {
    Quad out = q;
    for (std::size_t i = 0; i < 4; ++i) {
        const Point& prev = q[(i + 3) % 4];
        const Point& next = q[(i + 1) % 4];
        auto towards = [&](const Point& to, double len) {
            const double dx = to.x - q[i].x, dy = to.y - q[i].y;
            const double d = std::hypot(dx, dy);
            const double k = d > 0 ? std::min(len, d / 2) / d : 0;
            return Point{dx * k, dy * k};
        };
        const Point a = towards(next, pixels), b = towards(prev, pixels);
        out[i] = {q[i].x + a.x + b.x, q[i].y + a.y + b.y};
    }
    return out;
}

void strokeQuad(SDL_Renderer* r, const Quad& q, double pixels, SDL_Color c) { fillRing(r, inset(q, pixels), q, c); }

void drawTexture(SDL_Renderer* r, SDL_Texture* t, const Quad& q, double u0, double v0, double u1, double v1, SDL_Color c) {
    const auto fu0 = static_cast<float>(u0), fv0 = static_cast<float>(v0);
    const auto fu1 = static_cast<float>(u1), fv1 = static_cast<float>(v1);
    const SDL_Vertex v[4] = {vertex(q[0], c, fu0, fv0), vertex(q[1], c, fu1, fv0), vertex(q[2], c, fu1, fv1),
                             vertex(q[3], c, fu0, fv1)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, t, v, 4, idx, 6);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
    for (auto& [key, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

const Painter::Texture& Painter::textTexture(const std::string& text, int pixels) {
    auto [it, added] = texts_.try_emplace({text, pixels});
    Texture& t = it->second;
    t.usedAt = frame_;
    if (!added) return t;
    SDL_Surface* s = TTF_RenderUTF8_Blended(fonts_.font(pixels), text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return t;  // a text the font can't draw shows as its box alone
    t.texture = SDL_CreateTextureFromSurface(renderer_, s);
    t.width = s->w;
    t.height = s->h;
    SDL_FreeSurface(s);
    if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    return t;
}

void Painter::dropUnused() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.usedAt == frame_) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = texts_.erase(it);
    }
}

void Painter::paint(const DrawList& list, const StageFit& fit) {
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, 255);
    SDL_RenderClear(renderer_);
    // Whatever lies off the stage is cut at its edge, as on the device: the bars stay bars.
    const Rect area = fit.stageArea();
    const SDL_Rect stageRect{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                             static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height))};
    SDL_RenderSetClipRect(renderer_, &stageRect);
    SDL_SetRenderDrawColor(renderer_, kBackdrop.r, kBackdrop.g, kBackdrop.b, 255);
    SDL_RenderFillRect(renderer_, &stageRect);
    for (const DrawItem& item : list.items) {
        switch (item.kind) {
            case DrawItem::Kind::Box: drawBox(item, fit); break;
            case DrawItem::Kind::TextBox: drawTextBox(item, fit); break;
            case DrawItem::Kind::Glow: drawGlow(item, fit); break;
            case DrawItem::Kind::Text: drawText(item, fit); break;
            case DrawItem::Kind::Caption: drawCaption(item, fit); break;
            case DrawItem::Kind::PressOutline: drawOutline(item, fit); break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    dropUnused();
}

void Painter::drawBox(const DrawItem& item, const StageFit& fit) {
    const Quad q = toWindow(item.quad, fit);
    fillQuad(renderer_, q, colourOf(item.colour, item.alpha));
    strokeQuad(renderer_, q, 1, colourOf(darker(item.colour, 0.55), item.alpha));
}

void Painter::drawTextBox(const DrawItem& item, const StageFit& fit) {
    const Quad q = toWindow(item.quad, fit);
    fillQuad(renderer_, q, colourOf(item.colour, item.alpha * 0.25));
    strokeQuad(renderer_, q, 1, colourOf(item.colour, item.alpha * 0.8));
}

void Painter::drawGlow(const DrawItem& item, const StageFit& fit) {
    fillRing(renderer_, toWindow(item.quad, fit), toWindow(item.outer, fit), colourOf(item.colour, item.alpha));
}

void Painter::drawText(const DrawItem& item, const StageFit& fit) {
    // Field space to window space; the font is drawn at the pixel size the line ends up at.
    const Matrix m = fit.matrix() * item.matrix;
    const double pixelsPerUnit = std::hypot(m.c, m.d);
    const int pixels = FontCache::clampPixels(static_cast<int>(std::lround(item.textSize * pixelsPerUnit)));
    const Texture& t = textTexture(item.line.text, pixels);
    if (!t.texture) return;
    const double unitsPerPixel = item.textSize / pixels;
    const LinePlacement p = placeLine(item.line, t.width * unitsPerPixel, t.height * unitsPerPixel, item.clip);
    if (p.empty) return;
    const Quad q = quadOf(m, p.dest);
    // A one-pixel shadow keeps light type readable on light boxes.
    Quad shadow = q;
    for (Point& c : shadow) c = {c.x + 1, c.y + 1};
    drawTexture(renderer_, t.texture, shadow, p.u0, p.v0, p.u1, p.v1, colourOf({0, 0, 0}, item.alpha * 0.6));
    drawTexture(renderer_, t.texture, q, p.u0, p.v0, p.u1, p.v1, colourOf(item.colour, item.alpha));
}

void Painter::drawCaption(const DrawItem& item, const StageFit& fit) {
    const Texture& t = textTexture(item.label, kCaptionPixels);
    if (!t.texture) return;
    // Centred on the art, on a dark band so it reads on any colour.
    Point centre{0, 0};
    for (const Point& p : toWindow(item.quad, fit)) centre = {centre.x + p.x / 4, centre.y + p.y / 4};
    const double x = std::round(centre.x - t.width / 2.0);
    const double y = std::round(centre.y - t.height / 2.0);
    const Quad back = {Point{x - 2, y}, Point{x + t.width + 2, y}, Point{x + t.width + 2, y + t.height},
                       Point{x - 2, y + t.height}};
    fillQuad(renderer_, back, colourOf({0, 0, 0}, item.alpha * 0.55));
    const Quad q = {Point{x, y}, Point{x + t.width, y}, Point{x + t.width, y + t.height}, Point{x, y + t.height}};
    drawTexture(renderer_, t.texture, q, 0, 0, 1, 1, colourOf(item.colour, item.alpha));
}

void Painter::drawOutline(const DrawItem& item, const StageFit& fit) {
    strokeQuad(renderer_, toWindow(item.quad, fit), 1.5, colourOf(item.colour, item.alpha));
}

}  // namespace qm
