#include "platform/window/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/window/CaptionFit.h"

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

void strokeQuad(SDL_Renderer* r, const Quad& q, double pixels, SDL_Color c) {
    fillRing(r, inset(q, pixels), q, c);
}

Rect boundsOf(const Quad& q) {
    return pointBounds(q);
}

Quad quadOfRect(const Rect& r) {
    return {Point{r.left(), r.top()}, Point{r.right(), r.top()}, Point{r.right(), r.bottom()},
            Point{r.left(), r.bottom()}};
}

Point centreOf(const Quad& q) {
    return {(q[0].x + q[2].x) / 2, (q[0].y + q[2].y) / 2};
}

void drawTexture(SDL_Renderer* r, SDL_Texture* t, const Quad& q, double u0, double v0, double u1, double v1,
                 SDL_Color c) {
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
    const FontCache::Choice face = fonts_.faceFor(text, pixels);
    t.complete = face.complete;
    t.rightToLeft = face.script.rightToLeft;
    SDL_Surface* s = TTF_RenderUTF8_Blended(face.font, text.c_str(), SDL_Color{255, 255, 255, 255});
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
    layOut(list, fit);
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        switch (item.kind) {
            case DrawItem::Kind::Box:
                drawBox(item, fit);
                break;
            case DrawItem::Kind::TextBox:
                drawTextBox(item, fit);
                break;
            case DrawItem::Kind::Glow:
                drawGlow(item, fit);
                break;
            case DrawItem::Kind::Text:
            case DrawItem::Kind::Caption:
                drawLines(i, item, fit);
                break;
            case DrawItem::Kind::PressOutline:
                drawOutline(item, fit);
                break;
            case DrawItem::Kind::HintMark:
                drawHintMark(item, fit);
                break;
            case DrawItem::Kind::HintPath:
                drawHintPath(item, fit);
                break;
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

double Painter::textWidth(const std::string& text, int pixels) {
    auto [it, added] = widths_.try_emplace({text, pixels}, 0.0);
    if (!added) return it->second;
    if (widths_.size() > 20000) widths_.clear();  // a long session's old texts
    int w = 0, h = 0;
    if (TTF_SizeUTF8(fonts_.faceFor(text, pixels).font, text.c_str(), &w, &h) != 0) w = 0;
    return widths_[{text, pixels}] = w;
}

double Painter::lineHeight(int pixels) {
    return TTF_FontHeight(fonts_.font(pixels));
}

bool Painter::covered(std::size_t index, const Rect& r) const {
    for (const auto& [at, box] : covers_)
        if (at > index && box.left() <= r.left() && box.top() <= r.top() && box.right() >= r.right() &&
            box.bottom() >= r.bottom())
            return true;
    return false;
}

void Painter::addLine(std::size_t index, const DrawItem& item, const std::string& text, const Rect& rect,
                      const Rect& clip, const Rect& box, int pixels, bool caption) {
    const Rect shown = intersection(rect, clip);
    if (shown.isEmpty() || rect.isEmpty()) return;
    if (covered(index, shown)) {
        drawn_.push_back({item.object, text, shown, box, caption, true, false, pixels, index, true, 0});
        return;
    }
    Piece piece;
    piece.text = text;
    piece.pixels = pixels;
    piece.quad = quadOfRect(shown);
    piece.u0 = (shown.left() - rect.left()) / rect.width;
    piece.u1 = (shown.right() - rect.left()) / rect.width;
    piece.v0 = (shown.top() - rect.top()) / rect.height;
    piece.v1 = (shown.bottom() - rect.top()) / rect.height;
    placed_[index].pieces.push_back(piece);
    const Texture& t = textTexture(text, pixels);
    drawn_.push_back({item.object, text, shown, box, caption, t.complete, t.rightToLeft, pixels, index, false,
                      placed_[index].pieces.size() - 1});
    // A panel drawn later over part of the line leaves only the part beside it to read; the
    // rest is the panel's room (its own controls' captions go there).
    Rect clear = shown;
    for (const auto& [at, cover] : covers_)
        if (at > index && overlaps(cover, clear)) clear = freeArea(clear, {cover});
    if (!(clear == shown)) cutPiece(drawn_.back(), clear);
}

void Painter::layOut(const DrawList& list, const StageFit& fit) {
    placed_.assign(list.items.size(), {});
    drawn_.clear();
    // The opaque boxes in paint order: text that one drawn later covers whole is not written
    // (the panel over a scene hides the scene's words), so what is listed is what shows.
    covers_.clear();
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        const bool square = item.quad[0].y == item.quad[1].y && item.quad[1].x == item.quad[2].x;
        if (item.kind == DrawItem::Kind::Box && item.alpha >= 0.99 && square)
            covers_.push_back({i, boundsOf(toWindow(item.quad, fit))});
    }
    // A field's lines first, where the game laid them out; captions then find room around them.
    for (std::size_t i = 0; i < list.items.size();) {
        if (list.items[i].kind != DrawItem::Kind::Text) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < list.items.size() && list.items[end].kind == DrawItem::Kind::Text &&
               list.items[end].object == list.items[i].object)
            ++end;
        layOutField(list, i, end, fit);
        i = end;
    }
    // Where the game lays two fields over each other, the later one's letters are drawn over
    // the earlier's: the earlier keeps only the part of its line left clear.
    for (std::size_t a = 0; a < drawn_.size(); ++a)
        for (std::size_t b = 0; b < drawn_.size(); ++b) {
            DrawnText &under = drawn_[a], &over = drawn_[b];
            if (under.hidden || over.hidden || over.item <= under.item || !overlaps(under.rect, over.rect)) continue;
            const Rect left = freeArea(under.rect, {over.rect});
            cutPiece(under, left);
        }
    for (std::size_t i = 0; i < list.items.size(); ++i)
        if (list.items[i].kind == DrawItem::Kind::Caption) layOutCaption(list, i, fit);
}

void Painter::cutPiece(DrawnText& text, const Rect& keep) {
    Piece& p = placed_[text.item].pieces[text.piece];
    if (keep.width < 2 || keep.height < 2) {
        text.hidden = true;
        p.pixels = 0;
        return;
    }
    const Rect r = boundsOf(p.quad);
    const double du = (p.u1 - p.u0) / r.width, dv = (p.v1 - p.v0) / r.height;
    const Rect k = intersection(keep, r);
    const double u0 = p.u0 + (k.left() - r.left()) * du, u1 = p.u0 + (k.right() - r.left()) * du;
    const double v0 = p.v0 + (k.top() - r.top()) * dv, v1 = p.v0 + (k.bottom() - r.top()) * dv;
    p.u0 = u0, p.u1 = u1, p.v0 = v0, p.v1 = v1;
    p.quad = quadOfRect(k);
    text.rect = intersection(text.rect, k);
}

void Painter::layOutField(const DrawList& list, std::size_t first, std::size_t end, const StageFit& fit) {
    const DrawItem& head = list.items[first];
    const Matrix m = fit.matrix() * head.matrix;
    const double pixelsPerUnit = std::hypot(m.c, m.d);
    const int pixels = FontCache::clampPixels(static_cast<int>(std::lround(head.textSize * pixelsPerUnit)));
    const Rect box = intersection(boundsOf(quadOf(m, head.clip)), fit.stageArea());
    if (box.isEmpty()) return;  // off the stage (a panel slid away)
    if (pixels >= kMinPixels) {
        for (std::size_t i = first; i < end; ++i) {
            const DrawItem& item = list.items[i];
            const Texture& t = textTexture(item.line.text, pixels);
            if (!t.texture) continue;
            const double unitsPerPixel = item.textSize / pixels;
            const LinePlacement p = placeLine(item.line, t.width * unitsPerPixel, t.height * unitsPerPixel, item.clip);
            if (p.empty) continue;
            if (covered(i, boundsOf(quadOf(m, p.dest)))) {
                drawn_.push_back({item.object, item.line.text, intersection(boundsOf(quadOf(m, p.dest)), box), box,
                                  false, true, false, pixels, i, true, 0});
                continue;
            }
            Piece piece;
            piece.text = item.line.text;
            piece.pixels = pixels;
            piece.quad = quadOf(m, p.dest);
            piece.u0 = p.u0, piece.v0 = p.v0, piece.u1 = p.u1, piece.v1 = p.v1;
            placed_[i].pieces.push_back(piece);
            drawn_.push_back({item.object, item.line.text, intersection(boundsOf(piece.quad), box), box, false,
                              t.complete, t.rightToLeft, pixels, i, false, placed_[i].pieces.size() - 1});
        }
        return;
    }
    // Drawn smaller than a player can read: the field's words are laid out again at the least
    // readable size inside the same box, shortened at its foot if they don't all fit.
    std::string text;
    for (std::size_t i = first; i < end; ++i) text += (text.empty() ? "" : " ") + list.items[i].line.text;
    const Rect inner{box.x + 2, box.y + 1, box.width - 4, box.height - 2};
    if (inner.isEmpty()) return;
    const FittedText f = fitText(
        text, inner.width, inner.height, kMinPixels, kMinPixels,
        [this](const std::string& s, int px) { return textWidth(s, px); }, [this](int px) { return lineHeight(px); });
    double y = inner.y;
    for (const std::string& line : f.lines) {
        const Texture& t = textTexture(line, f.pixels);
        if (!t.texture) continue;
        addLine(first, head, line, {inner.x, y, std::min<double>(t.width, inner.width), static_cast<double>(t.height)},
                inner, box, f.pixels, false);
        y += lineHeight(f.pixels);
    }
}

void Painter::layOutCaption(const DrawList& list, std::size_t index, const StageFit& fit) {
    const DrawItem& item = list.items[index];
    const Rect box = intersection(boundsOf(toWindow(item.quad, fit)), fit.stageArea());
    const Rect inner{box.x + 2, box.y + 1, box.width - 4, box.height - 2};
    if (inner.isEmpty()) return;
    // Under a panel drawn later, whole: not written, however little room the words over it
    // leave.
    if (covered(index, inner)) {
        drawn_.push_back({item.object, item.label, inner, box, true, true, false, 0, index, true, 0});
        return;
    }
    // Said once: where the same words are already written in this box for this control (a
    // button's own text, the same caption on the art inside it or on what holds it), they are
    // not written again. Another thing's words lying in the box (a carried object's name in a
    // slot under a close-up of that object) don't say it for this one.
    const DisplayObject* own = item.object;
    auto ours = [own](const DisplayObject* o) { return o && own && (own->contains(o) || o->contains(own)); };
    for (const DrawnText& d : drawn_) {
        if (d.hidden || !overlaps(d.rect, box) || !ours(d.object)) continue;
        bool same = d.text == item.label;
        if (!same && d.caption)
            for (std::size_t k = 0; k < index && !same; ++k)
                same = list.items[k].kind == DrawItem::Kind::Caption && list.items[k].object == d.object &&
                       list.items[k].label == item.label;
        if (same) return;
    }
    // Room: the box but for what is written there already (a counter's value, another
    // caption) and for the controls in front of or inside it.
    std::vector<Rect> texts, controls;
    for (const DrawnText& d : drawn_)
        if (!d.hidden && overlaps(d.rect, inner)) texts.push_back(d.rect);
    for (const DrawItem& other : list.items) {
        if (other.kind != DrawItem::Kind::PressOutline || other.object == item.object) continue;
        const Rect c = boundsOf(toWindow(other.quad, fit));
        const bool holdsThis = c.left() <= box.left() + 0.5 && c.top() <= box.top() + 0.5 &&
                               c.right() >= box.right() - 0.5 && c.bottom() >= box.bottom() - 0.5;
        if (!holdsThis && overlaps(c, inner)) controls.push_back(c);
    }
    // And for what is drawn over it later (the inventory's scroll bar over a slot's foot).
    for (const auto& [at, cover] : covers_)
        if (at > index && overlaps(cover, inner)) controls.push_back(cover);
    const double least = lineHeight(kMinPixels);
    auto roomy = [&](const Rect& r) { return r.height >= least * 0.8 && r.width >= least * 2; };
    std::vector<Rect> all = texts;
    all.insert(all.end(), controls.begin(), controls.end());
    Rect room = freeArea(inner, all);
    if (!roomy(room)) room = freeArea(inner, texts);
    if (!roomy(room)) return;  // its box is all written on: what is written there says it

    const int pixels = std::clamp(static_cast<int>(std::lround(kCaptionUnits * fit.scale())), kMinPixels, 40);
    const FittedText f = fitText(
        item.label, room.width, room.height, pixels, kMinPixels,
        [this](const std::string& s, int px) { return textWidth(s, px); }, [this](int px) { return lineHeight(px); });
    const double height = lineHeight(f.pixels);
    double y = std::round(room.y + std::max(0.0, (room.height - height * static_cast<double>(f.lines.size())) / 2));
    for (const std::string& line : f.lines) {
        const Texture& t = textTexture(line, f.pixels);
        if (t.texture) {
            const double w = std::min<double>(t.width, room.width);
            const double x = std::round(room.x + (room.width - w) / 2);
            addLine(index, item, line, {x, y, w, static_cast<double>(t.height)}, room, box, f.pixels, true);
        }
        y += height;
    }
}

void Painter::drawLines(std::size_t index, const DrawItem& item, const StageFit&) {
    for (const Piece& p : placed_[index].pieces) {
        if (p.pixels == 0) continue;  // covered by a later field's line
        const Texture& t = textTexture(p.text, p.pixels);
        if (!t.texture) continue;
        if (item.kind == DrawItem::Kind::Caption) {
            // On a dark band, so it reads on any colour.
            const Rect r = boundsOf(p.quad);
            fillQuad(renderer_, quadOfRect({r.x - 2, r.y, r.width + 4, r.height}),
                     colourOf({0, 0, 0}, item.alpha * 0.55));
        } else {
            // A one-pixel shadow keeps light type readable on light boxes.
            Quad shadow = p.quad;
            for (Point& c : shadow) c = {c.x + 1, c.y + 1};
            drawTexture(renderer_, t.texture, shadow, p.u0, p.v0, p.u1, p.v1, colourOf({0, 0, 0}, item.alpha * 0.6));
        }
        drawTexture(renderer_, t.texture, p.quad, p.u0, p.v0, p.u1, p.v1, colourOf(item.colour, item.alpha));
    }
}

void Painter::drawHintMark(const DrawItem& item, const StageFit& fit) {
    const Quad q = toWindow(item.quad, fit);
    fillRing(renderer_, q, toWindow(item.outer, fit), colourOf(item.colour, 0.35));
    strokeQuad(renderer_, q, 3, colourOf(item.colour, 1));
}

void Painter::drawHintPath(const DrawItem& item, const StageFit& fit) {
    // An arrow from the slot's centre to the target's, its head on the target.
    const Point a = centreOf(toWindow(item.quad, fit)), b = centreOf(toWindow(item.outer, fit));
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len < 1) return;
    const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
    const double half = 3, head = 18;
    const SDL_Color c = colourOf(item.colour, 0.95);
    const Point tail{b.x - ux * head, b.y - uy * head};
    fillQuad(renderer_,
             {Point{a.x + nx * half, a.y + ny * half}, Point{tail.x + nx * half, tail.y + ny * half},
              Point{tail.x - nx * half, tail.y - ny * half}, Point{a.x - nx * half, a.y - ny * half}},
             c);
    const SDL_Vertex v[3] = {vertex(b, c), vertex({tail.x + nx * head / 2, tail.y + ny * head / 2}, c),
                             vertex({tail.x - nx * head / 2, tail.y - ny * head / 2}, c)};
    SDL_RenderGeometry(renderer_, nullptr, v, 3, nullptr, 0);
    strokeQuad(renderer_, toWindow(item.outer, fit), 3, c);
}

void Painter::drawOutline(const DrawItem& item, const StageFit& fit) {
    strokeQuad(renderer_, toWindow(item.quad, fit), 1.5, colourOf(item.colour, item.alpha));
}

}  // namespace qm
