#pragma once
// Naming objects of the display tree in scripts and on the printed screen. A path is the
// chain of instance names from the stage down ("title.btnPlay"); a script may write it whole
// (optionally starting with "stage.") or as any tail of it that names one object only
// ("btnPlay"). The screen prints the shortest such tail, so what a reader sees can be typed
// back as it stands.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/driver/OldChildren.h"
#include "platform/display/Stage.h"

namespace qm::driver {

// Every object on the stage below it, in display-list order (parent before its children,
// bottom child before top).
std::vector<DisplayObject*> objectsOnStage(Stage& stage);
// Those of them that are shown (effectivelyVisible), in the same order: a hidden branch is
// passed over whole, so a screen with its closed panels costs only what shows.
std::vector<DisplayObject*> shownObjects(Stage& stage);

// The path from the stage down, without "stage." (the stage itself is "stage").
std::string wholePath(const DisplayObject& object);

// True when the object and all its ancestors are visible.
bool effectivelyVisible(const DisplayObject& object);

// The object a script names, found by walking the stage and comparing each object's chain of
// names with the path, with no index built. Throws CommandError when no object or more than
// one fits; of several that fit, a single visible one is taken (a finger only reaches those).
DisplayObject& findObject(Stage& stage, const std::string& path);

// The short names the printed screen uses. A tail of a path always ends with the object's own
// label, so only objects whose path ends the same way can share one: the index keeps every
// object on the stage under a hash of that last part, and a short name compares the object's
// path with those few. The names hold while the objects on the stage keep their paths (the
// stage's treeChangeCount() stands still), so one index serves every screen until then, and
// each object's name is worked out once. When the stage changes, refresh() indexes it again
// but keeps every name whose object has the same path among the same look-alikes as before:
// timelines put objects on the stage and take them off all the time, and each such change
// touches the names of only a few.
class PathIndex {
public:
    explicit PathIndex(Stage& stage);

    // The shortest tail of the object's path that names it alone, and that names each of its
    // numbered siblings (i1, i2, ...) alone as well.
    std::string shortName(const DisplayObject& object) const;
    // Whether the index still names the stage's objects as they stand.
    bool current() const { return stage_->treeChangeCount() == madeAt_; }
    // Indexes the stage as it stands now, keeping what still holds of the names worked out.
    void refresh();
    // The object a script names, as findObject finds it, but compared only with the objects
    // whose last name is the path's: the driver finds what every command names this way.
    DisplayObject& find(const std::string& path) const;

private:
    struct Entry {
        DisplayObject* object;
        std::uint64_t hash;      // of the path's last part
        std::uint64_t pathHash;  // of the whole path
        std::uint32_t next;      // the next entry in the same slot, or kNone
        std::uint32_t size;      // the entries of its subtree, itself included
    };
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};
    static std::uint64_t lastPartHash(const DisplayObject& object);

    void build();
    // Indexes one object and its subtree: old is its entry in the index made before (kNone
    // when it had none), rehash says its parent's path changed. A subtree in which nothing
    // changed since (by the stage's change marks) keeps its entries as they were.
    void index(DisplayObject& object, std::uint32_t old, std::uint64_t parentHash, bool rehash);
    // [begin, end): the parent's subtree below it in the index made before.
    void indexChildren(const DisplayObject& parent, std::uint32_t begin, std::uint32_t end, std::uint64_t pathHash,
                       bool rehash, bool treeChanged);
    const Entry* entryOf(const DisplayObject& object) const;
    // A hash of the paths of every entry whose last part is the entry's, itself included.
    std::uint64_t alikeOf(const Entry& entry) const;
    // How many names from the end of its path name the object alone: the same for the same
    // path among the same look-alikes, so it is kept by the two hashes, from index to index.
    std::size_t uniqueLength(const Entry& entry) const;
    std::size_t countUniqueLength(const DisplayObject& object) const;
    std::string makeShortName(const DisplayObject& object) const;
    const std::string& pathOf(std::uint32_t entry) const;
    // What may have changed the names since an index: each build notes the last parts of the
    // paths that joined, went or changed, and the parents whose children did. A name worked
    // out by an index after a key's last note still holds for that key.
    void touch(std::uint64_t key);
    std::uint64_t lastTouched(std::uint64_t key) const;
    static std::uint64_t childrenKey(const DisplayObject* parent);
    // The length of the names of o's numbered set (stem: its letter), worked out again only
    // when the set or the look-alikes of one of its members changed.
    struct SetLength;
    const SetLength& setLength(const DisplayObject& o, std::string_view stem) const;

    Stage* stage_;
    std::uint64_t madeAt_ = 0;
    std::uint64_t serial_ = 0;  // of the index made last
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;                                // a power of two; the first entry of each slot
    mutable std::vector<std::string> paths_;                          // by entry, made when first compared
    mutable std::unordered_map<std::uint64_t, std::uint64_t> alike_;  // by last part, once asked
    std::uint32_t round_ = 0;                                         // the stage's mark round closed by the last build
    std::vector<Entry> old_;  // the entries of the index made before, during a build
    // The old children of the parents being indexed whose children changed.
    std::vector<OldChild> oldChildren_;
    mutable std::unordered_map<std::uint64_t, std::size_t> lengths_;
    // An object's name with what it was made from: its path and its length in names.
    struct Named {
        std::uint64_t serial;  // the index that last found it good
        std::uint64_t pathHash;
        std::size_t length;
        std::string name;
    };
    mutable std::unordered_map<const DisplayObject*, Named> names_;
    // The length of each numbered set's names (by parent and stem) in the index made last.
    struct SetLength {
        std::uint64_t serial = 0;     // the index that last found it good
        std::uint64_t changedAt = 0;  // the index that found it other than before
        std::size_t length = 0;
        std::vector<std::uint64_t> members;  // the last parts of its members' paths, as of serial
    };
    mutable std::unordered_map<std::uint64_t, SetLength> setLengths_;
    // By last part of a path, or by parent: the build that last touched it (touch()).
    std::unordered_map<std::uint64_t, std::uint64_t> touched_;
    std::uint64_t touchedFloor_ = 0;  // what is not in touched_ counts as touched by this build
    std::uint64_t anyTouched_ = 0;    // the last build that touched anything
    bool noting_ = false;             // the build running notes what it touches
};

}  // namespace qm::driver
