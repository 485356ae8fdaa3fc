// A parent's children walked against the entries a listing made of them before: every child
// meets its own old entry, and every old entry no child met is reported gone, also when the
// parent carries no mark of its children changing (a new parent made where a gone one lived).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/driver/OldChildren.h"

namespace qm::driver {
namespace {

struct Walked {
    std::vector<std::size_t> matches;  // per child, in order
    std::vector<std::size_t> gone;
    bool reordered = false;
};

// The old list holds one entry of one line per name in `before`; the parent's children now
// are `after`. Names stand for objects: one name is one object.
Walked walk(const std::vector<std::string>& before, const std::vector<std::string>& after, bool treeChanged) {
    std::vector<std::shared_ptr<DisplayObject>> objects;
    auto object = [&](const std::string& name) -> const std::shared_ptr<DisplayObject>& {
        for (auto& o : objects)
            if (o->name() == name) return o;
        objects.push_back(std::make_shared<DisplayObject>());
        objects.back()->setName(name);
        return objects.back();
    };
    std::vector<const DisplayObject*> old;
    for (const auto& name : before) old.push_back(object(name).get());
    auto parent = std::make_shared<DisplayObject>();
    for (const auto& name : after) parent->addChild(object(name));

    Walked w;
    std::vector<OldChild> scratch;
    w.reordered = walkAgainstOld(
        *parent, 0, old.size(), treeChanged, scratch, [&](std::size_t j) { return old[j]; },
        [](std::size_t) { return std::size_t{1}; },
        [&](DisplayObject&, std::size_t match) { w.matches.push_back(match); },
        [&](std::size_t entry) { w.gone.push_back(entry); });
    std::sort(w.gone.begin(), w.gone.end());
    return w;
}

constexpr std::size_t kNew = kNoEntry;

TEST(OldChildren, EachChildMeetsItsEntryAndTheRestAreGone) {
    struct Case {
        const char* what;
        std::vector<std::string> before, after;
        bool treeChanged;
        std::vector<std::size_t> matches, gone;
        bool reordered;
    };
    const Case cases[] = {
        {"unchanged", {"a", "b"}, {"a", "b"}, false, {0, 1}, {}, false},
        {"unmarked parent with fewer children", {"a", "b", "c"}, {"a"}, false, {0}, {1, 2}, false},
        {"unmarked parent with other children", {"a", "b"}, {"x"}, false, {kNew}, {0, 1}, false},
        {"unmarked parent with none", {"a"}, {}, false, {}, {0}, false},
        {"one taken away", {"a", "b", "c"}, {"a", "c"}, true, {0, 2}, {1}, false},
        {"one added", {"a", "c"}, {"a", "b", "c"}, true, {0, kNew, 1}, {}, false},
        {"replaced", {"a", "b"}, {"x", "b"}, true, {kNew, 1}, {0}, false},
        {"reordered", {"a", "b", "c"}, {"c", "a", "b"}, true, {2, 0, 1}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Walked w = walk(c.before, c.after, c.treeChanged);
        EXPECT_EQ(w.matches, c.matches);
        EXPECT_EQ(w.gone, c.gone);
        EXPECT_EQ(w.reordered, c.reordered);
    }
}

}  // namespace
}  // namespace qm::driver
