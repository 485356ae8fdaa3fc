#include "app/driver/ObjectPaths.h"

#include "app/driver/Command.h"

namespace qm::driver {

namespace {

void collect(DisplayObject& o, std::vector<DisplayObject*>& out) {
    out.push_back(&o);
    for (const auto& child : o.children()) collect(*child, out);
}

}  // namespace

std::vector<DisplayObject*> objectsOnStage(Stage& stage) {
    std::vector<DisplayObject*> out;
    for (const auto& child : stage.children()) collect(*child, out);
    return out;
}

std::string wholePath(const DisplayObject& object) {
    std::string p = object.path();
    const std::string prefix = "stage.";
    if (p.compare(0, prefix.size(), prefix) == 0) return p.substr(prefix.size());
    return p;
}

bool effectivelyVisible(const DisplayObject& object) {
    for (const DisplayObject* o = &object; o; o = o->parent())
        if (!o->visible()) return false;
    return true;
}

namespace {

// The name an object's path gives it: its instance name, else its class in brackets.
std::string_view label(const DisplayObject& o, std::string& scratch) {
    if (!o.name().empty()) return o.name();
    scratch = o.className().empty() ? "?" : "[" + o.className() + "]";
    return scratch;
}

}  // namespace

PathIndex::PathIndex(Stage& stage) : stage_(&stage) {
    std::string scratch;
    for (DisplayObject* o : objectsOnStage(stage)) {
        std::string_view name = label(*o, scratch);
        // An unnamed object's label is made here; keep it for as long as the index.
        if (o->name().empty()) name = madeLabels_.emplace_back(name);
        byLabel_[name].push_back(o);
    }
}

namespace {

// Whether the object's path (below the stage) ends with `tail` at a dot, or, when `whole`,
// is exactly `tail`. Walks up from the object comparing names, so no path is built.
bool pathFits(const DisplayObject& object, std::string_view tail, bool whole, std::string& scratch) {
    for (const DisplayObject* o = &object; o && o->parent(); o = o->parent()) {
        std::string_view name = label(*o, scratch);
        if (tail.size() < name.size() || tail.compare(tail.size() - name.size(), name.size(), name) != 0) return false;
        if (tail.size() == name.size()) return !whole || !o->parent()->parent();
        tail.remove_suffix(name.size());
        if (tail.back() != '.') return false;
        tail.remove_suffix(1);
    }
    return false;
}

void collectFitting(DisplayObject& o, std::string_view tail, bool whole, std::string& scratch,
                    std::vector<DisplayObject*>& out) {
    for (const auto& child : o.children()) {
        if (pathFits(*child, tail, whole, scratch)) out.push_back(child.get());
        collectFitting(*child, tail, whole, scratch, out);
    }
}

}  // namespace

DisplayObject& findObject(Stage& stage, const std::string& path) {
    std::string_view query = path;
    const std::string_view prefix = "stage.";
    const bool whole = query.substr(0, prefix.size()) == prefix;
    if (whole) query.remove_prefix(prefix.size());

    std::vector<DisplayObject*> matches;
    std::string scratch;
    if (!query.empty()) collectFitting(stage, query, whole, scratch, matches);
    if (matches.size() > 1) {
        std::vector<DisplayObject*> shown;
        for (DisplayObject* o : matches)
            if (effectivelyVisible(*o)) shown.push_back(o);
        if (shown.size() == 1) return *shown.front();
        std::string list;
        for (std::size_t i = 0; i < matches.size() && i < 6; ++i) list += "\n  " + wholePath(*matches[i]);
        throw CommandError("\"" + path + "\" names " + std::to_string(matches.size()) +
                           " objects; write more of the path:" + list);
    }
    if (matches.empty()) throw CommandError("no object \"" + path + "\" on the stage");
    return *matches.front();
}

std::string PathIndex::shortName(const DisplayObject& object) const {
    // The objects whose path ends as this one's does, one more name up each round: a tail
    // that leaves only this object names it alone.
    std::string scratch;
    const auto found = byLabel_.find(label(object, scratch));
    std::vector<const DisplayObject*> same;
    if (found != byLabel_.end()) same.assign(found->second.begin(), found->second.end());
    std::vector<const DisplayObject*> ups(same);  // each one's ancestor at the tail's top
    std::string tail(label(object, scratch));
    const DisplayObject* up = &object;
    while (true) {
        if (same.size() == 1 && same.front() == &object) return tail;
        up = up->parent();
        if (!up || up == stage_) return tail;
        const std::string name(label(*up, scratch));
        std::size_t kept = 0;
        for (std::size_t i = 0; i < same.size(); ++i) {
            const DisplayObject* next = ups[i]->parent();
            if (!next || next == stage_) continue;
            std::string other;
            if (label(*next, other) != name) continue;
            same[kept] = same[i];
            ups[kept++] = next;
        }
        same.resize(kept);
        ups.resize(kept);
        tail = name + "." + tail;
    }
}

}  // namespace qm::driver
