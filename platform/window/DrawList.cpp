#include "platform/window/DrawList.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace qm {

namespace {

// How long one unit of the object's own x (y) axis is on the stage.
double axisLength(double a, double b) {
    return std::hypot(a, b);
}

Rect grown(const Rect& r, double dx, double dy) {
    return {r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy};
}

}  // namespace

Rect shownBounds(const DisplayObject& o) {
    // As contentBounds, but of what shows: a hidden part (a find that flew away and was hidden
    // where it landed) widens no outline or glow.
    Rect r = o.box() ? *o.box() : Rect{};
    bool any = o.box() && !o.box()->isEmpty();
    for (const auto& c : o.children()) {
        if (!c->visible() || !(c->alpha() > 0)) continue;
        const Rect cb = shownBounds(*c);
        if (cb.isEmpty()) continue;
        const Rect mapped = c->localMatrix().mapRect(cb);
        r = any ? r.united(mapped) : mapped;
        any = true;
    }
    return any ? r : Rect{};
}

namespace {

class Builder {
public:
    Builder(DrawList& out, const std::vector<DisplayObject*>& pressable, const WindowNotes& notes,
            const DisplayObject* dragged)
        : out_(out), pressable_(pressable.begin(), pressable.end()), dragged_(dragged) {
        for (const WindowNotes::Name& n : notes.names) names_[n.object] = n.text;
        replaced_.insert(notes.replaced.begin(), notes.replaced.end());
        columns_.insert(notes.columns.begin(), notes.columns.end());
        for (const WindowNotes::Beneath& b : notes.beneath)
            if (b.object && b.before && b.object->parent() && b.object->parent() == b.before->parent()) {
                lowered_.insert(b.object);
                beneath_.emplace(b.before, b.object);
            }
    }

    void walk(const DisplayObject& o, const Matrix& parent, double parentAlpha) {
        if (!o.visible() || replaced_.count(&o)) return;
        if (&o == dragged_ && !drawingDragged_) return;  // drawn last, over everything
        const double alpha = parentAlpha * std::clamp(o.alpha(), 0.0, 1.0);
        if (!(alpha > 0)) return;
        const Matrix m = parent * o.localMatrix();
        if (!m.invertible()) return;  // squashed flat: nothing of it shows

        const bool knockout =
            std::any_of(o.filters().begin(), o.filters().end(), [](const GlowFilter& f) { return f.knockout; });
        const auto named = names_.find(&o);
        const bool group = opensGroup(o, m);
        if (group) liftTo_ = &o;
        if (!knockout) {
            if (const auto* text = dynamic_cast<const TextField*>(&o))
                addText(*text, m, alpha);
            else if (o.box() && !o.box()->isEmpty() && (!o.placeOnly() || !o.caption().empty()))
                addBox(o, m, alpha);
            // Art a player reads but can't press says what it shows where it lies, so what is
            // drawn over it later (a pop-up) covers its words too.
            if (!pressable_.count(&o) && named == names_.end() && !o.caption().empty() && o.box() &&
                !o.box()->isEmpty())
                addCaption(o, std::string(o.caption()), quadOf(m, *o.box()), alpha, false);
        }
        for (const GlowFilter& f : o.filters()) addGlow(o, f, m, alpha);
        // The object and all it holds are hidden by a knockout; only the glow shows.
        const std::size_t wordsBefore = artWords_;
        if (!knockout)
            for (const auto& child : o.children()) {
                const auto [from, to] = beneath_.equal_range(child.get());
                for (auto it = from; it != to; ++it) walkLowered(*it->second, m, alpha);
                if (!lowered_.count(child.get())) walk(*child, m, alpha);
            }
        // A control's outline and caption go over its own art, in the tree's order: what a
        // later sibling draws over it (a panel) covers them as it covers the control.
        if (!knockout && (pressable_.count(&o) || named != names_.end()))
            addControl(o, m, alpha, named, artWords_ > wordsBefore);
        if (group) {
            for (DrawItem& item : lifted_) out_.items.push_back(std::move(item));
            lifted_.clear();
            liftTo_ = nullptr;
        }
    }

    void walkLowered(const DisplayObject& o, const Matrix& parent, double parentAlpha) {
        lowered_.erase(&o);
        walk(o, parent, parentAlpha);
        lowered_.insert(&o);
    }

    // The dragged object, above everything, where the pointer holds it.
    void walkDragged() {
        if (!dragged_ || !dragged_->stage()) return;
        double alpha = 1;
        for (const DisplayObject* p = dragged_; p; p = p->parent()) {
            if (!p->visible()) return;
            if (p != dragged_) alpha *= std::clamp(p->alpha(), 0.0, 1.0);
        }
        const Matrix parent = dragged_->parent() ? dragged_->parent()->globalMatrix() : Matrix{};
        drawingDragged_ = true;
        walk(*dragged_, parent, alpha);
        drawingDragged_ = false;
    }

    void addHints(const WindowNotes& notes) {
        for (const DisplayObject* o : notes.marks) {
            const Rect b = o ? shownBounds(*o) : Rect{};
            if (b.isEmpty() || !o->stage()) continue;
            DrawItem item;
            item.kind = DrawItem::Kind::HintMark;
            item.object = o;
            item.quad = quadOf(o->globalMatrix(), b);
            const Rect g = grown(b, 12 / std::max(1e-9, axisLength(o->globalMatrix().a, o->globalMatrix().b)),
                                 12 / std::max(1e-9, axisLength(o->globalMatrix().c, o->globalMatrix().d)));
            item.outer = quadOf(o->globalMatrix(), g);
            item.colour = kHintColour;
            out_.items.push_back(item);
        }
        for (const WindowNotes::Path& p : notes.paths) {
            if (!p.from || !p.to || !p.from->stage() || !p.to->stage()) continue;
            const Rect a = shownBounds(*p.from), b = shownBounds(*p.to);
            if (a.isEmpty() || b.isEmpty()) continue;
            DrawItem item;
            item.kind = DrawItem::Kind::HintPath;
            item.object = p.to;
            item.quad = quadOf(p.from->globalMatrix(), a);
            item.outer = quadOf(p.to->globalMatrix(), b);
            item.colour = kHintColour;
            out_.items.push_back(item);
        }
    }

private:
    void addBox(const DisplayObject& o, const Matrix& m, double alpha) {
        DrawItem item;
        item.kind = DrawItem::Kind::Box;
        item.object = &o;
        item.quad = quadOf(m, *o.box());
        item.colour = boxColour(o);
        // Art that a press goes through (a layer over the whole scene that only holds the
        // heads-up display) is drawn see-through: what a player can press under it shows.
        item.alpha = o.mouseEnabled() ? alpha : alpha * kSeeThrough;
        out_.items.push_back(item);
    }

    void addText(const TextField& t, const Matrix& m, double alpha) {
        TextLayout layout = layoutText(t);
        const bool columns = columns_.count(&t) > 0;
        // Columns are laid out by the window: each line as the text runs, in the field's box.
        if (columns) layout.lines = runningLines(t.text(), layout.clip);
        DrawItem box;
        box.kind = DrawItem::Kind::TextBox;
        box.object = &t;
        box.quad = quadOf(m, layout.clip);
        box.colour = classColour(t.className());
        box.alpha = alpha;
        out_.items.push_back(box);
        for (const TextLine& line : layout.lines) {
            if (line.text.empty() && !columns) continue;
            DrawItem item;
            item.kind = DrawItem::Kind::Text;
            item.object = &t;
            item.matrix = m;
            item.line = line;
            item.clip = layout.clip;
            item.textSize = layout.textSize;
            item.fixedWidth = columns;
            item.colour = {245, 245, 240};
            item.alpha = alpha;
            onTop(std::move(item));
        }
    }

    // The text's lines as it runs, each given the whole box (a blank one keeps its place).
    static std::vector<TextLine> runningLines(const std::string& text, const Rect& box) {
        std::vector<TextLine> out;
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
            out.push_back({text.substr(start, end - start), box});
            if (end == text.size()) break;
            start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        }
        while (!out.empty() && out.back().text.empty()) out.pop_back();
        return out;
    }

    void addGlow(const DisplayObject& o, const GlowFilter& f, const Matrix& m, double alpha) {
        const Rect bounds = shownBounds(o);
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

    // holdsWords: art it holds says what it is (a store's tab with its name under it): those
    // words are its face, and its caption would say it a second time, in other words.
    void addControl(const DisplayObject& o, const Matrix& m, double alpha,
                    std::unordered_map<const DisplayObject*, std::string>::const_iterator named, bool holdsWords) {
        const Rect b = shownBounds(o);
        if (b.isEmpty()) return;
        const Quad q = quadOf(m, b);
        if (pressable_.count(&o)) {
            DrawItem item;
            item.kind = DrawItem::Kind::PressOutline;
            item.object = &o;
            item.quad = q;
            item.colour = {255, 255, 255};
            item.alpha = 0.85 * alpha;
            onTop(std::move(item));
        }
        std::string caption = named != names_.end() ? named->second : controlCaption(o);
        const bool faced = named == names_.end() && (holdsWords || facedWith(caption, q));
        if (!caption.empty() && !faced) addCaption(o, std::move(caption), q, alpha, true);
    }

    // A button laid over the words it stands for (a story question's answer, written in the
    // player's language) has them for its face: its caption would write them a second time.
    bool facedWith(const std::string& caption, const Quad& control) const {
        const Rect c = pointBounds(control);
        auto faces = [&](const DrawItem& i) {
            if (i.kind != DrawItem::Kind::Text || i.line.text != caption) return false;
            const Rect r = pointBounds(quadOf(i.matrix, i.line.box));
            return c.contains(r.x + r.width / 2, r.y + r.height / 2);
        };
        return std::any_of(out_.items.begin(), out_.items.end(), faces) ||
               std::any_of(lifted_.begin(), lifted_.end(), faces);
    }

    void addCaption(const DisplayObject& o, std::string text, const Quad& where, double alpha, bool control) {
        DrawItem item;
        item.control = control;
        item.kind = DrawItem::Kind::Caption;
        item.object = &o;
        item.label = std::move(text);
        item.quad = where;
        item.colour = control ? Rgb{255, 255, 255} : Rgb{235, 235, 225};
        item.alpha = alpha;
        if (!control) ++artWords_;
        onTop(std::move(item));
    }

    // Words go over the art of the panel or control they belong to (the highest group that
    // is not the size of the stage): a box placed later in the same panel doesn't hide them,
    // while the next panel over the scene still does.
    void onTop(DrawItem item) { (liftTo_ ? lifted_ : out_.items).push_back(std::move(item)); }
    bool opensGroup(const DisplayObject& o, const Matrix& m) const {
        if (liftTo_ || !o.box() || o.box()->isEmpty()) return false;
        const Quad q = quadOf(m, *o.box());
        const double w = std::hypot(q[1].x - q[0].x, q[1].y - q[0].y), h = std::hypot(q[3].x - q[0].x, q[3].y - q[0].y);
        return w * h < 0.8 * stageArea_;
    }

    static constexpr Rgb kHintColour{255, 196, 40};
    static constexpr double kSeeThrough = 0.15;
    DrawList& out_;
    std::unordered_set<const DisplayObject*> pressable_;
    std::unordered_map<const DisplayObject*, std::string> names_;
    std::unordered_set<const DisplayObject*> replaced_;
    std::unordered_set<const DisplayObject*> columns_;
    std::unordered_set<const DisplayObject*> lowered_;
    std::unordered_multimap<const DisplayObject*, const DisplayObject*> beneath_;  // before -> lowered
    const DisplayObject* dragged_;
    bool drawingDragged_ = false;
    double stageArea_ = 1920.0 * 1080.0;
    const DisplayObject* liftTo_ = nullptr;
    std::size_t artWords_ = 0;  // art captions added so far
    std::vector<DrawItem> lifted_;
};

}  // namespace

bool operator==(const DrawItem& a, const DrawItem& b) {
    const Matrix &m = a.matrix, &n = b.matrix;
    return a.kind == b.kind && a.object == b.object && a.quad == b.quad && a.outer == b.outer && a.colour == b.colour &&
           a.alpha == b.alpha && m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty &&
           a.line == b.line && a.clip == b.clip && a.textSize == b.textSize && a.fixedWidth == b.fixedWidth &&
           a.label == b.label && a.control == b.control;
}

Rgb boxColour(const DisplayObject& o) {
    // A clip stopped on a frame shows a state; one that plays is an animation, drawn steady.
    const auto* clip = dynamic_cast<const Clip*>(&o);
    return clip && !clip->isPlaying() ? frameColour(o.className(), clip->currentFrame()) : classColour(o.className());
}

Quad quadOf(const Matrix& m, const Rect& r) {
    return {m.apply({r.left(), r.top()}), m.apply({r.right(), r.top()}), m.apply({r.right(), r.bottom()}),
            m.apply({r.left(), r.bottom()})};
}

std::string controlCaption(const DisplayObject& o) {
    // A symbol's name ("mc", "mcHintPuzzle") means nothing to a player: a control without a
    // caption shows its outline alone.
    return std::string(o.caption());
}

DrawList buildDrawList(const Stage& stage, const std::vector<DisplayObject*>& pressable, const WindowNotes& notes) {
    DrawList list;
    Builder builder(list, pressable, notes, stage.dragTarget());
    builder.walk(stage, Matrix{}, 1.0);
    builder.addHints(notes);
    builder.walkDragged();
    return list;
}

}  // namespace qm
