#include "platform/window/DrawList.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace qm {

namespace {

// How long one unit of the object's own x (y) axis is on the stage.
double axisLength(double a, double b) { return std::hypot(a, b); }

Rect grown(const Rect& r, double dx, double dy) { return {r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy}; }

class Builder {
public:
    Builder(DrawList& out, const std::vector<DisplayObject*>& pressable)
        : out_(out), pressable_(pressable.begin(), pressable.end()) {}

    void walk(const DisplayObject& o, const Matrix& parent, double parentAlpha) {
        if (!o.visible()) return;
        const double alpha = parentAlpha * std::clamp(o.alpha(), 0.0, 1.0);
        if (!(alpha > 0)) return;
        const Matrix m = parent * o.localMatrix();
        if (!m.invertible()) return;  // squashed flat: nothing of it shows

        const bool knockout = std::any_of(o.filters().begin(), o.filters().end(),
                                          [](const GlowFilter& f) { return f.knockout; });
        if (!knockout) {
            if (const auto* text = dynamic_cast<const TextField*>(&o)) addText(*text, m, alpha);
            else if (o.box() && !o.box()->isEmpty()) addBox(o, m, alpha);
            // Art a player reads but can't press says what it shows where it lies, so what is
            // drawn over it later (a pop-up) covers its words too.
            if (!pressable_.count(&o) && !o.caption().empty() && o.box() && !o.box()->isEmpty())
                addCaption(o, std::string(o.caption()), quadOf(m, *o.box()), alpha, false);
        }
        for (const GlowFilter& f : o.filters()) addGlow(o, f, m, alpha);
        if (knockout) return;  // the object and all it holds are hidden; only the glow shows
        for (const auto& child : o.children()) walk(*child, m, alpha);
    }

    // What a press reaches is in front (a press at its centre reaches it), so its outline
    // and caption go on top of everything.
    void addOutlinesAndCaptions(const std::vector<DisplayObject*>& pressable) {
        for (const DisplayObject* o : pressable) {
            Rect b = o->contentBounds();
            if (b.isEmpty()) continue;
            DrawItem item;
            item.kind = DrawItem::Kind::PressOutline;
            item.object = o;
            item.quad = quadOf(o->globalMatrix(), b);
            item.colour = {255, 255, 255};
            item.alpha = 0.85;
            out_.items.push_back(item);
            if (std::string caption = controlCaption(*o); !caption.empty())
                addCaption(*o, std::move(caption), item.quad, 1, true);
        }
    }

private:
    void addBox(const DisplayObject& o, const Matrix& m, double alpha) {
        DrawItem item;
        item.kind = DrawItem::Kind::Box;
        item.object = &o;
        item.quad = quadOf(m, *o.box());
        item.colour = classColour(o.className());
        item.alpha = alpha;
        out_.items.push_back(item);
    }

    void addText(const TextField& t, const Matrix& m, double alpha) {
        const TextLayout layout = layoutText(t);
        DrawItem box;
        box.kind = DrawItem::Kind::TextBox;
        box.object = &t;
        box.quad = quadOf(m, layout.clip);
        box.colour = classColour(t.className());
        box.alpha = alpha;
        out_.items.push_back(box);
        for (const TextLine& line : layout.lines) {
            if (line.text.empty()) continue;
            DrawItem item;
            item.kind = DrawItem::Kind::Text;
            item.object = &t;
            item.matrix = m;
            item.line = line;
            item.clip = layout.clip;
            item.textSize = layout.textSize;
            item.colour = {245, 245, 240};
            item.alpha = alpha;
            out_.items.push_back(item);
        }
    }

    void addGlow(const DisplayObject& o, const GlowFilter& f, const Matrix& m, double alpha) {
        const Rect bounds = o.contentBounds();
        if (bounds.isEmpty()) return;
        // The glow reaches half its blur beyond the edge (inside it, for an inner glow),
        // measured on the stage whatever the object's own scale.
        const double dx = f.blurX / 2 / std::max(1e-9, axisLength(m.a, m.b));
        const double dy = f.blurY / 2 / std::max(1e-9, axisLength(m.c, m.d));
        DrawItem item;
        item.kind = DrawItem::Kind::Glow;
        item.object = &o;
        if (f.inner) {
            const Rect inner = grown(bounds, -std::min(dx, bounds.width / 2), -std::min(dy, bounds.height / 2));
            item.outer = quadOf(m, bounds);
            item.quad = quadOf(m, inner);
        } else {
            item.quad = quadOf(m, bounds);
            item.outer = quadOf(m, grown(bounds, dx, dy));
        }
        item.colour = {static_cast<std::uint8_t>(f.color >> 16), static_cast<std::uint8_t>(f.color >> 8),
                       static_cast<std::uint8_t>(f.color)};
        item.alpha = alpha * std::clamp(f.alpha, 0.0, 1.0);
        if (item.alpha > 0) out_.items.push_back(item);
    }

    void addCaption(const DisplayObject& o, std::string text, const Quad& where, double alpha, bool control) {
        DrawItem item;
        item.kind = DrawItem::Kind::Caption;
        item.object = &o;
        item.label = std::move(text);
        item.quad = where;
        item.colour = control ? Rgb{255, 255, 255} : Rgb{235, 235, 225};
        item.alpha = alpha;
        out_.items.push_back(std::move(item));
    }

    DrawList& out_;
    std::unordered_set<const DisplayObject*> pressable_;
};

}  // namespace

bool operator==(const DrawItem& a, const DrawItem& b) {
    const Matrix &m = a.matrix, &n = b.matrix;
    return a.kind == b.kind && a.object == b.object && a.quad == b.quad && a.outer == b.outer &&
           a.colour == b.colour && a.alpha == b.alpha && m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d &&
           m.tx == n.tx && m.ty == n.ty && a.line == b.line && a.clip == b.clip && a.textSize == b.textSize &&
           a.label == b.label;
}

Quad quadOf(const Matrix& m, const Rect& r) {
    return {m.apply({r.left(), r.top()}), m.apply({r.right(), r.top()}), m.apply({r.right(), r.bottom()}),
            m.apply({r.left(), r.bottom()})};
}

std::string controlCaption(const DisplayObject& o) {
    if (!o.caption().empty()) return std::string(o.caption());
    if (const auto* text = dynamic_cast<const TextField*>(&o); text && !text->text().empty()) return "";  // it shows
    return o.name().empty() ? o.className() : o.name();
}

DrawList buildDrawList(const Stage& stage, const std::vector<DisplayObject*>& pressable) {
    DrawList list;
    Builder builder(list, pressable);
    builder.walk(stage, Matrix{}, 1.0);
    builder.addOutlinesAndCaptions(pressable);
    return list;
}

}  // namespace qm
