#include "platform/window/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>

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

double Painter::stretchOf(const Piece& p, const Texture& t) {
    const double rendered = (p.u1 - p.u0) * t.width;
    return rendered > 0 ? std::hypot(p.quad[1].x - p.quad[0].x, p.quad[1].y - p.quad[0].y) / rendered : 1;
}

Painter::Painter(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
    for (auto& [key, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

const Painter::Texture& Painter::textTexture(const std::string& text, int pixels, bool fixedWidth) {
    auto [it, added] = texts_.try_emplace({text, pixels, fixedWidth});
    Texture& t = it->second;
    t.usedAt = frame_;
    if (!added) return t;
    const FontCache::Rendered drawn = fonts_.render(text, pixels, fixedWidth);
    t.complete = drawn.complete;
    t.rightToLeft = drawn.rightToLeft;
    t.fixedWidth = drawn.fixedWidth;
    SDL_Surface* s = drawn.surface;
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
    stageClip_ = area;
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

double Painter::textWidth(const std::string& text, int pixels, bool fixedWidth) {
    const TextKey key{text, pixels, fixedWidth};
    auto [it, added] = widths_.try_emplace(key, 0.0);
    if (!added) return it->second;
    if (widths_.size() > 20000) widths_.clear();  // a long session's old texts
    return widths_[key] = fonts_.width(text, pixels, fixedWidth);
}

double Painter::lineHeight(int pixels, bool fixedWidth) {
    return TTF_FontHeight(fonts_.faceFor("", pixels, fixedWidth).font);
}

bool Painter::covered(std::size_t index, const Rect& r) const {
    for (const auto& [at, box] : covers_)
        if (at > index && box.left() <= r.left() && box.top() <= r.top() && box.right() >= r.right() &&
            box.bottom() >= r.bottom())
            return true;
    return false;
}

void Painter::addLine(std::size_t index, const DrawItem& item, const std::string& text, const Rect& rect,
                      const Rect& clip, const Rect& box, int pixels, bool caption, bool fixedWidth) {
    const Rect shown = intersection(rect, clip);
    if (shown.isEmpty() || rect.isEmpty()) return;
    if (covered(index, shown)) {
        drawn_.push_back({item.object, text, shown, box, caption, true, false, pixels, index, true, 0});
        return;
    }
    Piece piece;
    piece.text = text;
    piece.pixels = pixels;
    piece.fixedWidth = fixedWidth;
    piece.quad = quadOfRect(shown);
    piece.u0 = (shown.left() - rect.left()) / rect.width;
    piece.u1 = (shown.right() - rect.left()) / rect.width;
    piece.v0 = (shown.top() - rect.top()) / rect.height;
    piece.v1 = (shown.bottom() - rect.top()) / rect.height;
    placed_[index].pieces.push_back(piece);
    const Texture& t = textTexture(text, pixels, fixedWidth);
    drawn_.push_back({item.object, text, shown, box, caption, t.complete, t.rightToLeft, pixels, index, false,
                      placed_[index].pieces.size() - 1, stretchOf(piece, t), false, t.fixedWidth});
    // A panel drawn later over part of the line leaves only the part beside it to read; the
    // rest is the panel's room (its own controls' captions go there).
    Rect clear = shown;
    for (const auto& [at, cover] : covers_)
        if (at > index && overlaps(cover, clear)) clear = freeArea(clear, {cover});
    // A line whose letters it would cut through (its top or foot under the panel) is left
    // unwritten: the panel's room, and no half letters.
    if (clear.height < shown.height - 1) clear = {};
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
        if (list.items[i].fixedWidth)
            layOutColumns(list, i, end, fit);
        else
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
    int pixels = FontCache::clampPixels(static_cast<int>(std::lround(head.textSize * pixelsPerUnit)));
    const Rect box = intersection(boundsOf(quadOf(m, head.clip)), fit.stageArea());
    if (box.isEmpty()) return;  // off the stage (a panel slid away)
    // Upright type is drawn pixel for pixel: our font runs wider than the game's metric, and
    // a line squeezed into the metric's box would lose whole columns of its letters. The
    // field is set in the largest size at which each of its lines fits its box instead.
    const bool upright = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
    if (upright && pixels >= kMinPixels)
        for (std::size_t i = first; i < end; ++i) {
            const TextLine& line = list.items[i].line;
            while (pixels >= kMinPixels && textWidth(line.text, pixels) > line.box.width * m.a) --pixels;
        }
    auto placed = [&](const DrawItem& item, const Texture& t) {
        const double unitsPerPixel = item.textSize / pixels;
        return upright ? placeLine(item.line, t.width / m.a, t.height / m.d, item.clip)
                       : placeLine(item.line, t.width * unitsPerPixel, t.height * unitsPerPixel, item.clip);
    };
    // Where the font's lines run taller than the field's metric, its last lines would run off
    // the foot of its box (cut through, or not shown at all): then it is laid out again.
    bool overflows = false;
    for (std::size_t i = first; i < end && pixels >= kMinPixels; ++i) {
        const DrawItem& item = list.items[i];
        const Texture& t = textTexture(item.line.text, pixels);
        if (!t.texture) continue;
        const LinePlacement p = placed(item, t);
        // Nor may a line run out of its side: cut there it would read as another word ("2 s"
        // for "2 skips").
        overflows = overflows || (p.empty && item.line.box.top() >= item.clip.bottom() - 0.5) ||
                    (!p.empty && p.v1 < 0.95 && p.v0 < 0.05) || (!p.empty && p.u1 < 0.99 && p.u0 < 0.01);
    }
    if (pixels >= kMinPixels && !overflows) {
        for (std::size_t i = first; i < end; ++i) {
            const DrawItem& item = list.items[i];
            const Texture& t = textTexture(item.line.text, pixels);
            if (!t.texture) continue;
            LinePlacement p = placed(item, t);
            if (p.empty) continue;
            if (upright) {
                // On whole pixels, so each pixel of the type lands on one of the window's.
                const Point at = m.apply({p.dest.x, p.dest.y});
                p.dest.x += (std::round(at.x) - at.x) / m.a;
                p.dest.y += (std::round(at.y) - at.y) / m.d;
            }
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
                              t.complete, t.rightToLeft, pixels, i, false, placed_[i].pieces.size() - 1,
                              stretchOf(piece, t)});
        }
        return;
    }
    // Drawn smaller than a player can read (or running off its foot): the field's words are
    // laid out again, down to the least readable size, inside the same box.
    std::string text;
    for (std::size_t i = first; i < end; ++i) text += (text.empty() ? "" : " ") + list.items[i].line.text;
    const int from = std::max<int>(pixels, kMinPixels);
    writeField(first, head, placeField(list, first, fit, box, [&](const Rect& r) {
                   return fitText(
                       text, r.width, r.height, from, kMinPixels,
                       [this](const std::string& t, int px) { return textWidth(t, px); },
                       [this](int px) { return lineHeight(px); });
               }));
}

void Painter::layOutColumns(const DrawList& list, std::size_t first, std::size_t end, const StageFit& fit) {
    const DrawItem& head = list.items[first];
    const Matrix m = fit.matrix() * head.matrix;
    const Rect box = intersection(boundsOf(quadOf(m, head.clip)), fit.stageArea());
    if (box.isEmpty()) return;
    std::vector<std::string> lines;
    for (std::size_t i = first; i < end; ++i) lines.push_back(list.items[i].line.text);
    // At the field's own size where its widest row fits, smaller down to the least readable.
    const int pixels = std::max(
        kMinPixels, FontCache::clampPixels(static_cast<int>(std::lround(head.textSize * std::hypot(m.c, m.d)))));
    auto rows = [&](bool fixedWidth, int least) {
        return [&, fixedWidth, least](const Rect& r) {
            return fitColumns(
                lines, r.width, r.height, pixels, least,
                [this, fixedWidth](const std::string& t, int px) { return textWidth(t, px, fixedWidth); },
                [this, fixedWidth](int px) { return lineHeight(px, fixedWidth); });
        };
    };
    // A board is written row by row, never run together, in the fixed-width face: down to the
    // least readable size, then smaller where it must be (a board too wide or too tall for its
    // room). Only a board that not even that holds goes to the narrower proportional face.
    // Where no way holds it whole, its rows are parted at their spaces rather than its foot
    // left off, each row still starting a line of its own.
    auto whole = [](const FieldPlacement& p) { return !p.text.shortened && !p.text.broken; };
    std::vector<FieldPlacement> tried;
    for (const auto& [fixedWidth, least] : {std::pair{true, kMinPixels}, std::pair{true, kLeastBoardPixels},
                                            std::pair{false, kMinPixels}, std::pair{false, kLeastBoardPixels}}) {
        tried.push_back(placeField(list, first, fit, box, rows(fixedWidth, least), fixedWidth));
        if (whole(tried.back())) break;
    }
    auto pick = [&](const std::function<bool(const FieldPlacement&)>& good) -> const FieldPlacement* {
        const auto it = std::find_if(tried.begin(), tried.end(), good);
        return it == tried.end() ? nullptr : &*it;
    };
    const FieldPlacement* placed = pick(whole);
    if (!placed) placed = pick([](const FieldPlacement& p) { return !p.text.shortened && !p.text.lines.empty(); });
    if (!placed) placed = pick([](const FieldPlacement& p) { return !p.text.broken && !p.text.lines.empty(); });
    if (!placed) placed = &tried.front();
    writeField(first, head, *placed);
}

Painter::FieldPlacement Painter::placeField(const DrawList& list, std::size_t first, const StageFit& fit,
                                            const Rect& box, const std::function<FittedText(const Rect&)>& fitIn,
                                            bool fixedWidth) {
    // Where the words don't all fit they run on below the box or to its right, where nothing
    // else is, and only then are shortened at the foot.
    FieldPlacement out;
    out.fixedWidth = fixedWidth;
    out.inner = {std::ceil(box.x + 2), std::ceil(box.y + 1), std::floor(box.right() - 2) - std::ceil(box.x + 2),
                 std::floor(box.bottom() - 1) - std::ceil(box.y + 1)};
    if (out.inner.isEmpty()) return out;
    out.text = fitIn(out.inner);
    out.written = box;
    auto said = [](const FittedText& g) {
        std::size_t n = g.shortened ? 0 : 100000;
        if (!g.broken) n += 50000;
        for (const std::string& l : g.lines) n += l.size();
        return n;
    };
    if (out.text.shortened || out.text.broken) {
        std::size_t best = said(out.text);
        for (const Rect& beside : besideRooms(list, first, fit, box)) {
            const Rect r = intersection(beside, fit.stageArea());  // a field stays on the stage
            if (r.left() > box.left() + 0.5 || r.top() > box.top() + 0.5 || r.width < box.width - 0.5 ||
                r.height < box.height - 0.5)
                continue;  // only the field's own box, grown
            const Rect in{r.x + 2, r.y + 1, r.width - 4, r.height - 2};
            FittedText g = fitIn(in);
            if (said(g) > best) best = said(g), out.text = std::move(g), out.inner = in, out.written = r;
            if (!out.text.shortened && !out.text.broken) break;
        }
    }
    return out;
}

void Painter::writeField(std::size_t first, const DrawItem& head, const FieldPlacement& placed) {
    const FittedText& f = placed.text;
    double y = placed.inner.y;
    for (const std::string& line : f.lines) {
        if (!line.empty()) {  // (a blank line keeps its place)
            const Texture& t = textTexture(line, f.pixels, placed.fixedWidth);
            // Wider than the box (a word too long for it): cut at the box's edge, never squeezed.
            if (t.texture)
                addLine(first, head, line,
                        {placed.inner.x, y, static_cast<double>(t.width), static_cast<double>(t.height)}, placed.inner,
                        placed.written, f.pixels, false, placed.fixedWidth);
        }
        y += lineHeight(f.pixels, placed.fixedWidth);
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
    // Room for a line of the least readable size whole (its letters never cut).
    auto roomy = [&](const Rect& r) { return r.height >= least - 1 && r.width >= least * 2; };
    std::vector<Rect> all = texts;
    all.insert(all.end(), controls.begin(), controls.end());
    // Art's words leave room for what lies in it with words of its own (a lock's reels): the
    // words of the part say more than the whole's.
    std::vector<Rect> parts = all;
    if (!item.control)
        for (std::size_t k = 0; k < list.items.size(); ++k) {
            const DrawItem& other = list.items[k];
            if (k == index || other.kind != DrawItem::Kind::Caption || other.object == item.object) continue;
            const Rect c = intersection(boundsOf(toWindow(other.quad, fit)), inner);
            if (!c.isEmpty() && c.width * c.height < 0.7 * inner.width * inner.height) parts.push_back(c);
        }
    Rect room = freeArea(inner, parts);
    if (!roomy(room)) room = freeArea(inner, all);
    // Over the controls in its box only where no room beside it is free.
    const bool overControls = !roomy(room);
    if (overControls) room = freeArea(inner, texts);

    const int pixels = std::clamp(static_cast<int>(std::lround(kCaptionUnits * fit.scale())), kMinPixels, 40);
    auto fitIn = [&](const Rect& r) {
        return fitCaption(
            item.label, r.width, r.height, pixels, kMinPixels,
            [this](const std::string& s, int px) { return textWidth(s, px); },
            [this](int px) { return lineHeight(px); });
    };
    // How much of the caption a fit says: nothing shortened beats anything shortened, then
    // the more of its clauses the better.
    auto said = [](const FittedText& f) -> std::size_t {
        std::size_t n = 0;
        for (const std::string& l : f.lines) n += l.size();
        // Whole words before broken ones.
        return f.lines.empty() ? 0 : f.shortened ? 1 : f.broken ? 2 + n : 100000 + n;
    };
    auto joined = [](const FittedText& t) {
        std::string s;
        for (const std::string& l : t.lines) s += (s.empty() ? "" : " ") + l;
        return s;
    };
    FittedText f;
    bool haveRoom = roomy(room);
    if (haveRoom) f = fitIn(room);
    int alignX = 0, alignY = 0;
    bool beside = false;
    // Too small for what it says at the least readable size (or for its state after its
    // name): written beside it, where nothing else is; art's words run on below its box.
    const bool onlyName = item.control && f.cut && joined(f) == clauseCuts(item.label).back();
    if (!haveRoom || f.shortened || f.broken || onlyName || overControls || (!item.control && f.cut)) {
        const std::vector<Rect> sides = besideRooms(list, index, fit, box);
        for (std::size_t k = 0; k < sides.size(); ++k) {
            if (sides[k].height < least || sides[k].width < least * 2) continue;
            FittedText g = fitIn(sides[k]);
            if (said(g) < said(f) || (said(g) == said(f) && !overControls)) continue;
            f = std::move(g);
            room = sides[k];
            haveRoom = beside = true;
            // Close to the control: against its edge on the side it is written.
            alignX = k % 4 == 0 ? -1 : k % 4 == 2 ? 1 : 0;
            alignY = k % 4 == 1 ? -1 : k % 4 == 3 ? 1 : 0;
            if (!f.shortened && !f.cut && !f.broken) break;
        }
    }
    if (!haveRoom || f.lines.empty()) return;  // its box is all written on: what is written there says it
    // A panel's words go at its top, as a title, leaving its middle to what it holds; so do
    // words that share their place with other words ("Choose a level" over the chapter's
    // name): each takes the top of the room the others leave.
    const bool shared = std::any_of(list.items.begin(), list.items.end(), [&](const DrawItem& other) {
        if (other.kind != DrawItem::Kind::Caption || other.control || other.object == item.object) return false;
        const Rect c = intersection(boundsOf(toWindow(other.quad, fit)), box);
        return c.width * c.height > 0.5 * box.width * box.height;
    });
    if (!beside && !item.control && (shared || room.height > 6 * lineHeight(f.pixels))) alignY = -1;
    // Art's words beside a value in its box ("Price in skips:" and the price) go next to it;
    // a value a control in the box shows (a close-up's hint button's price) is the control's.
    if (!beside && !item.control) {
        std::vector<Rect> values;
        for (const DrawnText& d : drawn_)
            if (!d.hidden && overlaps(d.rect, inner) && !shownByAControl(list, d.object)) values.push_back(d.rect);
        const bool right =
            std::any_of(values.begin(), values.end(), [&](const Rect& t) { return t.left() >= room.right() - 1; });
        const bool left =
            std::any_of(values.begin(), values.end(), [&](const Rect& t) { return t.right() <= room.left() + 1; });
        alignX = right && !left ? 1 : left && !right ? -1 : 0;
    }

    const double height = lineHeight(f.pixels);
    const double block = height * static_cast<double>(f.lines.size());
    const double free = std::max(0.0, room.height - block);
    double y = std::round(room.y + (alignY < 0 ? 0 : alignY > 0 ? free : free / 2));
    for (const std::string& line : f.lines) {
        const Texture& t = textTexture(line, f.pixels);
        if (t.texture) {
            const double w = std::min<double>(t.width, room.width);
            const double x = std::round(room.x + (alignX < 0 ? 0 : alignX > 0 ? room.width - w : (room.width - w) / 2));
            const std::size_t before = drawn_.size();
            // Wider than its room: cut at the room's edge, never squeezed.
            addLine(index, item, line, {x, y, static_cast<double>(t.width), static_cast<double>(t.height)}, room,
                    beside ? room : box, f.pixels, true);
            for (std::size_t d = before; d < drawn_.size(); ++d) {
                drawn_[d].beside = beside;
                if (!drawn_[d].hidden) placed_[index].pieces[drawn_[d].piece].offStage = beside;
            }
        }
        y += height;
    }
}

bool Painter::shownByAControl(const DrawList& list, const DisplayObject* o) {
    return o && std::any_of(list.items.begin(), list.items.end(), [&](const DrawItem& i) {
               return i.kind == DrawItem::Kind::PressOutline && i.object && i.object->contains(o);
           });
}

std::vector<Rect> Painter::besideRooms(const DrawList& list, std::size_t index, const StageFit& fit, const Rect& box) {
    const DrawItem& item = list.items[index];
    const DisplayObject* own = item.object;
    auto ours = [own](const DisplayObject* o) {
        return o && own && (o == own || own->contains(o) || o->contains(own));
    };
    auto holds = [&](const Rect& c) {
        return c.left() <= box.left() + 0.5 && c.top() <= box.top() + 0.5 && c.right() >= box.right() - 0.5 &&
               c.bottom() >= box.bottom() - 0.5;
    };
    // Inside the panel that holds the control; a control on a layer the size of the stage
    // (the heads-up display, the bag) may be written on the bars beside the stage, where
    // nothing else is drawn.
    const Rect stage = fit.stageArea();
    Rect bound{0, 0, 2 * stage.x + stage.width, 2 * stage.y + stage.height};
    for (const DisplayObject* p = own ? own->parent() : nullptr; p; p = p->parent()) {
        if (!p->box() || p->box()->isEmpty()) continue;
        const Rect b = boundsOf(toWindow(quadOf(p->globalMatrix(), p->contentBounds()), fit));
        // (A bar no taller than a line, as the bag's scroll track, holds no words beside.)
        // (Nor does a box the control lies outside of.)
        const bool around = intersection(b, box).width * intersection(b, box).height >= 0.9 * box.width * box.height;
        if (around && b.width * b.height >= 4 * box.width * box.height && b.height >= 3 * lineHeight(kMinPixels)) {
            const bool layer = b.width * b.height >= 0.8 * stage.width * stage.height || b.left() < stage.left() - 1 ||
                               b.right() > stage.right() + 1;
            if (!layer) {
                bound = intersection(stage, b);
                // A bar across the stage at its top or foot (a puzzle's row of buttons) is the
                // heads-up display's kin: its words may run on onto the window's bar beyond
                // that edge.
                if (b.left() <= stage.left() + 1 && b.right() >= stage.right() - 1) {
                    if (b.bottom() >= stage.bottom() - 1) bound.height = 2 * stage.y + stage.height - bound.y;
                    if (b.top() <= stage.top() + 1) bound = {bound.x, 0, bound.width, bound.bottom()};
                }
            }
            break;
        }
    }
    // What no caption may lie over: written words, other controls and others' captions' boxes
    // (not what holds this one), and the panels drawn over it later.
    std::vector<Rect> obstacles;
    for (const DrawnText& d : drawn_)
        if (!d.hidden) obstacles.push_back(d.rect);
    for (std::size_t k = 0; k < list.items.size(); ++k) {
        const DrawItem& other = list.items[k];
        if (k == index || ours(other.object)) continue;
        if (other.kind != DrawItem::Kind::PressOutline && other.kind != DrawItem::Kind::Caption) continue;
        Rect c = boundsOf(toWindow(other.quad, fit));
        // A panel's words may go anywhere in it: its box is not in the way, a label's is.
        const bool panel = other.kind == DrawItem::Kind::Caption && !other.control &&
                           c.width * c.height > 16 * std::max(1.0, box.width * box.height);
        if (holds(c) || panel) continue;
        // Nor is what a panel drawn since hides (the scene under a pop-up): only what shows.
        for (const auto& [at, cover] : covers_)
            if (at > k && at < index && overlaps(cover, c)) c = freeArea(c, {cover});
        if (!c.isEmpty()) obstacles.push_back(c);
    }
    for (const auto& [at, cover] : covers_)
        if (at > index) obstacles.push_back(cover);

    const double lh = lineHeight(kMinPixels);
    const double gap = 3, wide = 10 * lh;
    // Art runs on from its own box; a control's words start beside it.
    const bool art = !item.control;
    const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    const double tall = std::max(box.height, 2.2 * lh);
    const Rect right{art ? box.x : box.right() + gap, cy - tall / 2, wide + (art ? box.width : 0), tall};
    const Rect left{box.left() - gap - wide, cy - tall / 2, wide, tall};
    std::vector<Rect> out;
    // Above and below, narrow and deep first (so neighbours' words each find room), then wide.
    for (int k = 0; k < 8; ++k) {
        const int side = k % 4;
        const bool narrow = k < 4;
        const double deep = narrow ? 5 * lh : 3.2 * lh;
        const double span = narrow ? std::max(box.width + 2 * gap, 5 * lh) : std::max(box.width, wide);
        const Rect below{cx - span / 2, art ? box.y : box.bottom() + gap, span, deep + (art ? box.height : 0)};
        const Rect above{cx - span / 2, box.top() - gap - deep, span, deep};
        Rect r = intersection(side == 0 ? right : side == 1 ? below : side == 2 ? left : above, bound);
        for (const Rect& o : obstacles) {
            if (r.isEmpty()) break;
            if (!overlaps(r, o)) continue;
            Rect cut = r;
            // Cut off beyond the first thing in the way, seen from the control.
            if (side == 0) cut = {r.x, r.y, o.left() - gap - r.x, r.height};
            if (side == 2) cut = {o.right() + gap, r.y, r.right() - o.right() - gap, r.height};
            if (side == 1) cut = {r.x, r.y, r.width, o.top() - gap - r.y};
            if (side == 3) cut = {r.x, o.bottom() + gap, r.width, r.bottom() - o.bottom() - gap};
            if ((side == 1 || side == 3) && (cut.height < lh || cut.isEmpty())) {
                // Beside the thing in the way rather than short of it.
                if (o.right() <= cx)
                    cut = {o.right() + gap, r.y, r.right() - o.right() - gap, r.height};
                else if (o.left() >= cx)
                    cut = {r.x, r.y, o.left() - gap - r.x, r.height};
            }
            r = cut.width > 0 && cut.height > 0 ? cut : Rect{};
        }
        out.push_back(r);
    }
    return out;
}

void Painter::drawLines(std::size_t index, const DrawItem& item, const StageFit&) {
    for (const Piece& p : placed_[index].pieces) {
        if (p.pixels == 0) continue;  // covered by a later field's line
        const Texture& t = textTexture(p.text, p.pixels, p.fixedWidth);
        if (!t.texture) continue;
        if (p.offStage) SDL_RenderSetClipRect(renderer_, nullptr);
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
        if (p.offStage) {
            const SDL_Rect clip{
                static_cast<int>(std::lround(stageClip_.x)), static_cast<int>(std::lround(stageClip_.y)),
                static_cast<int>(std::lround(stageClip_.width)), static_cast<int>(std::lround(stageClip_.height))};
            SDL_RenderSetClipRect(renderer_, &clip);
        }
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
