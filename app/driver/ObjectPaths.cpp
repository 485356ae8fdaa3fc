#include "app/driver/ObjectPaths.h"

#include <algorithm>
#include <cctype>

#include "app/driver/Command.h"

namespace qm::driver {

namespace {

void collect(DisplayObject& o, std::vector<DisplayObject*>& out) {
    out.push_back(&o);
    for (const auto& child : o.children()) collect(*child, out);
}

std::vector<std::string> components(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = path.find('.', start);
        parts.push_back(path.substr(start, dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

// "a.b.c" -> "c", "b.c", "a.b.c"
std::vector<std::string> tails(const std::string& path) {
    std::vector<std::string> parts = components(path);
    std::vector<std::string> out;
    std::string tail;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        tail = tail.empty() ? *it : *it + "." + tail;
        out.push_back(tail);
    }
    return out;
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

PathIndex::PathIndex(Stage& stage) {
    for (DisplayObject* o : objectsOnStage(stage))
        for (const std::string& t : tails(wholePath(*o))) ++tailCounts_[t];
}

namespace {

// The name an object's path gives it: its instance name, else its class in brackets.
std::string_view label(const DisplayObject& o, std::string& scratch) {
    if (!o.name().empty()) return o.name();
    scratch = o.className().empty() ? "?" : "[" + o.className() + "]";
    return scratch;
}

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

namespace {

// "i7" -> "i", "a10" -> "a": a letter and a number name one of a set (slots, dials, rings,
// places); "" for any other name ("mc8", "txt7" and the like are each a thing of their own).
std::string_view numberedStem(std::string_view name) {
    if (name.size() < 2 || !std::isalpha(static_cast<unsigned char>(name[0]))) return {};
    for (std::size_t k = 1; k < name.size(); ++k)
        if (name[k] < '0' || name[k] > '9') return {};
    return name.substr(0, 1);
}

}  // namespace

std::size_t PathIndex::uniqueLength(const DisplayObject& object) const {
    std::vector<std::string> all = tails(wholePath(object));
    for (std::size_t k = 0; k < all.size(); ++k) {
        auto it = tailCounts_.find(all[k]);
        if (it != tailCounts_.end() && it->second == 1) return k + 1;
    }
    return all.size();
}

std::string PathIndex::shortName(const DisplayObject& object) const {
    std::vector<std::string> all = tails(wholePath(object));
    std::size_t length = uniqueLength(object);
    // A numbered set (slots i1..i7, dials a1..a10, rings n1..n8) is named alike: as long as
    // the one of them that needs the most of its path, so one set reads as one.
    const std::string_view stem = numberedStem(object.name());
    if (!stem.empty() && object.parent())
        for (const auto& sibling : object.parent()->children())
            if (sibling.get() != &object && numberedStem(sibling->name()) == stem)
                length = std::max(length, uniqueLength(*sibling));
    return all[std::min(length, all.size()) - 1];
}

}  // namespace qm::driver
