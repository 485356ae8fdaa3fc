#include "app/driver/ObjectPaths.h"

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

bool endsWithTail(const std::string& path, const std::string& tail) {
    if (path == tail) return true;
    return path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
           path[path.size() - tail.size() - 1] == '.';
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

PathIndex::PathIndex(Stage& stage) : objects_(objectsOnStage(stage)) {
    for (DisplayObject* o : objects_)
        for (const std::string& t : tails(wholePath(*o))) ++tailCounts_[t];
}

DisplayObject& PathIndex::resolve(const std::string& path) const {
    std::string query = path;
    const std::string prefix = "stage.";
    bool whole = query.compare(0, prefix.size(), prefix) == 0;
    if (whole) query = query.substr(prefix.size());

    std::vector<DisplayObject*> matches;
    for (DisplayObject* o : objects_) {
        std::string p = wholePath(*o);
        if (whole ? p == query : endsWithTail(p, query)) matches.push_back(o);
    }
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
    std::vector<std::string> all = tails(wholePath(object));
    for (const std::string& t : all) {
        auto it = tailCounts_.find(t);
        if (it != tailCounts_.end() && it->second == 1) return t;
    }
    return all.back();
}

}  // namespace qm::driver
