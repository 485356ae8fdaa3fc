#include "app/driver/ObjectPaths.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string_view>

#include "app/driver/Command.h"
#include "app/driver/OldChildren.h"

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

namespace {

void collectShown(DisplayObject& o, std::vector<DisplayObject*>& out) {
    if (!o.visible()) return;
    out.push_back(&o);
    for (const auto& child : o.children()) collectShown(*child, out);
}

}  // namespace

std::vector<DisplayObject*> shownObjects(Stage& stage) {
    std::vector<DisplayObject*> out;
    if (!stage.visible()) return out;
    for (const auto& child : stage.children()) collectShown(*child, out);
    return out;
}

namespace {

// DisplayObject::path() without "stage." in front, written straight into `out`: the screen
// names hundreds of objects after every command.
void wholePathInto(const DisplayObject& object, std::string& out) {
    const DisplayObject* chain[64];
    std::size_t depth = 0;
    std::vector<const DisplayObject*> deeper;
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (depth < std::size(chain))
            chain[depth++] = o;
        else
            deeper.push_back(o);
    }
    out.clear();
    auto label = [&out](const DisplayObject& o) {
        if (!out.empty()) out += '.';
        if (!o.name().empty()) {
            out += o.name();
        } else if (!o.parent() && dynamic_cast<const Stage*>(&o)) {
            out += "stage";
        } else if (!o.className().empty()) {
            out += '[';
            out += o.className();
            out += ']';
        } else {
            out += '?';
        }
    };
    for (std::size_t i = deeper.size(); i-- > 0;) label(*deeper[i]);
    for (std::size_t i = depth; i-- > 0;) label(*chain[i]);
    constexpr std::string_view prefix = "stage.";
    if (std::string_view(out).substr(0, prefix.size()) == prefix) out.erase(0, prefix.size());
}

}  // namespace

std::string wholePath(const DisplayObject& object) {
    std::string p;
    wholePathInto(object, p);
    return p;
}

bool effectivelyVisible(const DisplayObject& object) {
    for (const DisplayObject* o = &object; o; o = o->parent())
        if (!o->visible()) return false;
    return true;
}

namespace {

// Each tail of a path (the part after each dot, and the whole), shortest first.
std::vector<std::string_view> tailsOf(std::string_view path) {
    std::vector<std::string_view> out;
    for (std::size_t i = path.size(); i-- > 0;)
        if (path[i] == '.') out.push_back(path.substr(i + 1));
    out.push_back(path);
    return out;
}

bool endsWithTail(std::string_view path, std::string_view tail) {
    if (path.size() < tail.size() || path.compare(path.size() - tail.size(), tail.size(), tail) != 0) return false;
    return path.size() == tail.size() || path[path.size() - tail.size() - 1] == '.';
}

struct TextHash {
    std::uint64_t h = 0xcbf29ce484222325ull;
    void add(std::string_view text) {
        for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
    }
};

}  // namespace

namespace {

// The hashes of an object's label as DisplayObject::path() writes it below the stage (its name,
// else its class in brackets, else "?"): of the whole label, and of its part after its last
// dot, which is the last part of the object's path. One pass over the label makes both.
struct LabelHash {
    std::uint64_t whole;
    std::uint64_t last;
};

LabelHash labelHash(const DisplayObject& o) {
    constexpr std::uint64_t kPrime = 0x100000001b3ull;
    const std::uint64_t basis = TextHash{}.h;
    std::uint64_t whole = basis, last = basis;
    auto add = [&](std::string_view text) {
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            whole = (whole ^ byte) * kPrime;
            last = c == '.' ? basis : (last ^ byte) * kPrime;
        }
    };
    if (!o.name().empty()) {
        add(o.name());
    } else if (!o.className().empty()) {
        add("[");
        add(o.className());
        add("]");
    } else {
        add("?");
    }
    return {whole, last};
}

// Spreads a hash over all 64 bits, so that a sum of them stands for the set of paths hashed.
std::uint64_t spread(std::uint64_t h) {
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    return h ^ (h >> 31);
}

}  // namespace

std::uint64_t PathIndex::lastPartHash(const DisplayObject& o) {
    return labelHash(o).last;
}

PathIndex::PathIndex(Stage& stage) : stage_(&stage) {
    build();
}

void PathIndex::refresh() {
    build();
    // A stage that keeps changing leaves names behind for paths no longer there.
    if (lengths_.size() > 4 * entries_.size() + 1024) lengths_.clear();
    if (names_.size() > 4 * entries_.size() + 1024) names_.clear();
    if (setLengths_.size() > entries_.size() + 1024) setLengths_.clear();
    if (touched_.size() > 4 * entries_.size() + 1024) {
        // Forgetting the notes counts everything as touched now.
        touched_.clear();
        touchedFloor_ = serial_;
    }
}

void PathIndex::touch(std::uint64_t key) {
    if (!noting_) return;
    touched_.insert_or_assign(key, serial_);
    anyTouched_ = serial_;
}

std::uint64_t PathIndex::lastTouched(std::uint64_t key) const {
    const auto it = touched_.find(key);
    return it == touched_.end() ? touchedFloor_ : std::max(touchedFloor_, it->second);
}

std::uint64_t PathIndex::childrenKey(const DisplayObject* parent) {
    return spread(reinterpret_cast<std::uintptr_t>(parent) ^ 0x5bd1e995u);
}

void PathIndex::build() {
    madeAt_ = stage_->treeChangeCount();
    const std::uint32_t closing = stage_->closeMarkRound();
    ++serial_;
    old_.swap(entries_);
    entries_.clear();
    paths_.clear();
    alike_.clear();
    // A path is hashed as the chain of its labels: the same chain, the same path.
    const bool first = round_ == 0;
    // The first index names everything afresh: nothing from before to note against.
    noting_ = !first;
    if (first) touchedFloor_ = serial_;
    indexChildren(*stage_, 0, static_cast<std::uint32_t>(old_.size()), 0, first,
                  first || stage_->treeChangedInRound() > round_);
    round_ = closing;
    std::size_t size = 16;
    while (size < entries_.size() * 2) size *= 2;
    slots_.assign(size, kNone);
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        std::uint32_t& head = slots_[entries_[i].hash & (size - 1)];
        entries_[i].next = head;
        head = i;
    }
}

void PathIndex::index(DisplayObject& o, std::uint32_t old, std::uint64_t parentHash, bool rehash) {
    if (old != kNone && !rehash && o.treeChangedBelowInRound() <= round_) {
        // No name and no child changed in the branch (what moved or shows does not count here)
        // and its parent's path stands: so do its entries.
        entries_.insert(entries_.end(), old_.begin() + old, old_.begin() + old + old_[old].size);
        return;
    }
    const LabelHash label = labelHash(o);
    const std::uint64_t pathHash = spread(parentHash ^ label.whole);
    const auto at = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back({&o, label.last, pathHash, kNone, 1});
    if (old == kNone || old_[old].pathHash != pathHash) {
        // A path joined or changed: the names of its look-alikes, old and new, and of its
        // numbered set may change with it.
        touch(label.last);
        if (old != kNone) touch(old_[old].hash);
        touch(childrenKey(o.parent()));
    }
    if (old == kNone) {
        indexChildren(o, 0, 0, pathHash, true, false);
    } else {
        indexChildren(o, old + 1, old + old_[old].size, pathHash, rehash || old_[old].pathHash != pathHash,
                      o.treeChangedInRound() > round_);
    }
    entries_[at].size = static_cast<std::uint32_t>(entries_.size() - at);
}

void PathIndex::indexChildren(const DisplayObject& parent, std::uint32_t begin, std::uint32_t end,
                              std::uint64_t pathHash, bool rehash, bool treeChanged) {
    // A branch that went takes its paths from among their look-alikes.
    auto gone = [&](std::size_t from, std::size_t to) {
        touch(childrenKey(&parent));
        for (std::size_t j = from; j < to; ++j) touch(old_[j].hash);
    };
    walkAgainstOld(
        parent, begin, end, treeChanged, oldChildren_, [this](std::size_t j) { return old_[j].object; },
        [this](std::size_t j) { return old_[j].size; },
        [&](DisplayObject& child, std::size_t match) {
            index(child, match == kNoEntry ? kNone : static_cast<std::uint32_t>(match), pathHash, rehash);
        },
        [&](std::size_t entry) { gone(entry, entry + old_[entry].size); });
}

std::uint64_t PathIndex::alikeOf(const Entry& entry) const {
    if (auto known = alike_.find(entry.hash); known != alike_.end()) return known->second;
    std::uint64_t sum = 0;
    for (std::uint32_t i = slots_[entry.hash & (slots_.size() - 1)]; i != kNone; i = entries_[i].next)
        if (entries_[i].hash == entry.hash) sum += spread(entries_[i].pathHash + 1);
    alike_.emplace(entry.hash, sum);
    return sum;
}

const PathIndex::Entry* PathIndex::entryOf(const DisplayObject& object) const {
    const std::uint64_t hash = lastPartHash(object);
    for (std::uint32_t i = slots_[hash & (slots_.size() - 1)]; i != kNone; i = entries_[i].next)
        if (entries_[i].object == &object) return &entries_[i];
    return nullptr;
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

// An object's path below the stage read from its end, one character at a time, without the
// path being made: its label, a dot, its parent's label, and so on up to the stage's child.
class PathFromEnd {
public:
    explicit PathFromEnd(const DisplayObject& o) : object_(o.parent() ? &o : nullptr) {
        if (object_) take();
    }
    // The label read may lie in the reader's own scratch: it stays where it was made.
    PathFromEnd(const PathFromEnd&) = delete;
    PathFromEnd& operator=(const PathFromEnd&) = delete;
    bool ended() const { return !object_; }
    // The character read next; with the label read whole, the dot before it.
    char at() const { return left_ > 0 ? label_[left_ - 1] : '.'; }
    void next() {
        if (left_ > 0) {
            // A label of the stage's child is the first of the path: nothing comes before it.
            if (--left_ == 0 && !object_->parent()->parent()) object_ = nullptr;
        } else {
            object_ = object_->parent();
            take();
        }
    }
    // Whether a name of the path begins right after what was read.
    bool atNameStart() const { return ended() || at() == '.'; }

private:
    void take() {
        label_ = label(*object_, scratch_);
        left_ = label_.size();
    }
    const DisplayObject* object_;
    std::string scratch_;
    std::string_view label_;
    std::size_t left_ = 0;
};

// How many whole names the paths of two objects on the stage end with alike, as sharedNames
// counts them for the paths written out.
std::size_t sharedNames(const DisplayObject& a, const DisplayObject& b) {
    PathFromEnd x(a), y(b);
    std::size_t names = 0;
    while (!x.ended() && !y.ended() && x.at() == y.at()) {
        if (x.at() == '.') ++names;
        x.next();
        y.next();
    }
    if (x.atNameStart() && y.atNameStart()) ++names;
    return names;
}

// The names of an object's path below the stage (its labels, each dot in one counting too).
std::size_t namesInPath(const DisplayObject& object) {
    std::size_t names = 0;
    std::string scratch;
    for (const DisplayObject* o = &object; o && o->parent(); o = o->parent()) {
        const std::string_view l = label(*o, scratch);
        names += 1 + static_cast<std::size_t>(std::count(l.begin(), l.end(), '.'));
    }
    return names;
}

void collectFitting(DisplayObject& o, std::string_view tail, bool whole, std::string& scratch,
                    std::vector<DisplayObject*>& out) {
    for (const auto& child : o.children()) {
        if (pathFits(*child, tail, whole, scratch)) out.push_back(child.get());
        collectFitting(*child, tail, whole, scratch, out);
    }
}

}  // namespace

namespace {

// A path as a script writes it: the tail it names, and whether it is written whole.
struct Query {
    std::string_view tail;
    bool whole;
};

Query queryOf(const std::string& path) {
    std::string_view tail = path;
    const std::string_view prefix = "stage.";
    const bool whole = tail.substr(0, prefix.size()) == prefix;
    if (whole) tail.remove_prefix(prefix.size());
    return {tail, whole};
}

// The one object of those that fit the path (in display-list order), as findObject says.
DisplayObject& chosenMatch(const std::string& path, const std::vector<DisplayObject*>& matches) {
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

}  // namespace

DisplayObject& findObject(Stage& stage, const std::string& path) {
    const Query query = queryOf(path);
    std::vector<DisplayObject*> matches;
    std::string scratch;
    if (!query.tail.empty()) collectFitting(stage, query.tail, query.whole, scratch, matches);
    return chosenMatch(path, matches);
}

DisplayObject& PathIndex::find(const std::string& path) const {
    const Query query = queryOf(path);
    std::vector<std::uint32_t> fitting;
    if (!query.tail.empty()) {
        // The path's last part is the last part of every object it can name (a name with a dot
        // in it is hashed from its last dot on, as the path would split it).
        const std::size_t dot = query.tail.rfind('.');
        TextHash h;
        h.add(dot == std::string_view::npos ? query.tail : query.tail.substr(dot + 1));
        std::string scratch;
        for (std::uint32_t i = slots_[h.h & (slots_.size() - 1)]; i != kNone; i = entries_[i].next)
            if (entries_[i].hash == h.h && pathFits(*entries_[i].object, query.tail, query.whole, scratch))
                fitting.push_back(i);
    }
    std::sort(fitting.begin(), fitting.end());  // display-list order, as the index was made
    std::vector<DisplayObject*> matches;
    for (const std::uint32_t i : fitting) matches.push_back(entries_[i].object);
    return chosenMatch(path, matches);
}

std::size_t PathIndex::uniqueLength(const Entry& entry) const {
    // A numbered set asks this of every sibling for each of them, and most of the stage keeps
    // its paths from one index to the next: each answer is kept.
    const std::uint64_t key = entry.pathHash ^ alikeOf(entry);
    if (auto known = lengths_.find(key); known != lengths_.end()) return known->second;
    const std::size_t length = countUniqueLength(*entry.object);
    lengths_.emplace(key, length);
    return length;
}

// Objects that share their last name are compared with each other's paths for every object
// of theirs the screen names: each path is made once a screen.
const std::string& PathIndex::pathOf(std::uint32_t entry) const {
    if (paths_.empty()) paths_.resize(entries_.size());
    std::string& path = paths_[entry];
    if (path.empty()) wholePathInto(*entries_[entry].object, path);
    return path;
}

std::size_t PathIndex::countUniqueLength(const DisplayObject& object) const {
    // The other objects whose last part is the same: only they can share a tail.
    std::vector<std::uint32_t> alike;
    bool indexed = false;  // an object off the stage counts for none of its tails
    const std::uint64_t hash = lastPartHash(object);
    for (std::uint32_t i = slots_[hash & (slots_.size() - 1)]; i != kNone; i = entries_[i].next) {
        const Entry& e = entries_[i];
        if (e.object == &object)
            indexed = true;
        else if (e.hash == hash)
            alike.push_back(i);
    }
    // (A stage with a name of its own begins every path with it: the paths are written out.)
    if (indexed && stage_->name().empty()) {
        // A tail of k names is the object's alone when no look-alike's path ends with the same
        // k names: the name is one longer than the most that any of them shares.
        std::size_t shared = 0;
        for (const std::uint32_t other : alike) shared = std::max(shared, sharedNames(object, *entries_[other].object));
        return std::min(shared + 1, namesInPath(object));
    }
    const std::string path = wholePath(object);
    const std::vector<std::string_view> tails = tailsOf(path);
    for (std::size_t k = 0; k < tails.size(); ++k) {
        int count = indexed ? 1 : 0;
        for (const std::uint32_t other : alike) count += endsWithTail(pathOf(other), tails[k]) ? 1 : 0;
        if (count == 1) return k + 1;
    }
    return tails.size();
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

const PathIndex::SetLength& PathIndex::setLength(const DisplayObject& object, std::string_view stem) const {
    const DisplayObject& parent = *object.parent();
    const std::uint64_t key = reinterpret_cast<std::uintptr_t>(&parent) * 256 + std::uint8_t(stem[0]);
    SetLength& set = setLengths_[key];
    if (set.serial == serial_) return set;
    // The set's length stands while no member joined, went or was renamed (each of which is
    // noted on the parent), and no member's look-alikes changed.
    bool stands = set.serial != 0 && lastTouched(childrenKey(&parent)) <= set.serial;
    for (std::size_t i = 0; stands && i < set.members.size(); ++i) stands = lastTouched(set.members[i]) <= set.serial;
    if (!stands) {
        std::size_t length = 0;
        set.members.clear();
        for (const auto& sibling : parent.children())
            if (numberedStem(sibling->name()) == stem)
                if (const Entry* member = entryOf(*sibling)) {
                    length = std::max(length, uniqueLength(*member));
                    set.members.push_back(member->hash);
                }
        if (set.serial == 0 || length != set.length) set.changedAt = serial_;
        set.length = length;
    }
    set.serial = serial_;
    return set;
}

std::string PathIndex::shortName(const DisplayObject& object) const {
    // An object off the stage may change its path without the stage knowing: it is named
    // afresh each time.
    if (object.stage() != stage_) return makeShortName(object);
    auto known = names_.find(&object);
    if (known != names_.end()) {
        Named& named = known->second;
        if (named.serial == serial_) return named.name;
        // Nothing at all touched since (a refresh that only put objects in another order, or
        // renamed what is off the stage): every name stands.
        if (anyTouched_ <= named.serial && touchedFloor_ <= named.serial) {
            named.serial = serial_;
            return named.name;
        }
        // Nothing that names it was touched since it was named: its path, its look-alikes
        // and its numbered set stand, and so does its name.
        const std::string_view stem = numberedStem(object.name());
        if (lastTouched(lastPartHash(object)) <= named.serial &&
            (stem.empty() || !object.parent() || setLength(object, stem).changedAt <= named.serial)) {
            named.serial = serial_;
            return named.name;
        }
    }
    const Entry* entry = entryOf(object);
    if (!entry) return makeShortName(object);
    std::size_t length = uniqueLength(*entry);
    // A numbered set (slots i1..i7, dials a1..a10, rings n1..n8) is named alike: as long as
    // the one of them that needs the most of its path, so one set reads as one. The set's
    // length is worked out once an index, for all of its members.
    const std::string_view stem = numberedStem(object.name());
    if (!stem.empty() && object.parent()) length = std::max(length, setLength(object, stem).length);
    if (known == names_.end() || known->second.pathHash != entry->pathHash || known->second.length != length) {
        const std::string path = wholePath(object);
        const std::vector<std::string_view> tails = tailsOf(path);
        known = names_
                    .insert_or_assign(&object, Named{0, entry->pathHash, length,
                                                     std::string(tails[std::min(length, tails.size()) - 1])})
                    .first;
    }
    known->second.serial = serial_;
    return known->second.name;
}

std::string PathIndex::makeShortName(const DisplayObject& object) const {
    const std::string path = wholePath(object);
    const std::vector<std::string_view> tails = tailsOf(path);
    std::size_t length = countUniqueLength(object);
    const std::string_view stem = numberedStem(object.name());
    if (!stem.empty() && object.parent())
        for (const auto& sibling : object.parent()->children())
            if (sibling.get() != &object && numberedStem(sibling->name()) == stem)
                length = std::max(length, countUniqueLength(*sibling));
    return std::string(tails[std::min(length, tails.size()) - 1]);
}

}  // namespace qm::driver
