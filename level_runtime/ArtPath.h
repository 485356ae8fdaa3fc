#pragma once
// A path into the art that is looked up once and then kept: the engine reaches the same
// parts of gameMc (the inventory strip, its items, their highlights) many times on every
// press, drop and pick-up, and walking the names again each time is most of what those
// handlers cost.
//
// What it answers is what root->find(path) answers. While the root is on the stage and
// nothing on the way changed its children or its name since the last answer (the stage's
// change marks say so; changes elsewhere on the stage, and what objects show, leave the
// answer alone), the answer stands as it was. Else the objects found on the way, kept by
// weak handle, are checked from the root down: each one
// still alive, still a child of the one above it and still under its name. From the first
// that fails (a placement the timeline replaced, an object taken out or renamed, another
// root) the rest of the path is looked up again, and so is the missing rest of a path that
// found nothing. Two siblings of one name at once are not looked for: no art has them.
//
//   ArtPath strip("mcContent.mcContainer");
//   auto items = strip.from(level.gameMc);
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace qm {

class ArtPath {
public:
    ArtPath() = default;
    // Dot-separated names, one per level; "" is the root itself.
    explicit ArtPath(std::string path);

    const std::string& path() const { return path_; }
    std::shared_ptr<DisplayObject> from(const std::shared_ptr<DisplayObject>& root) const;
    // The same without taking a handle, for a walk over many slots: good until the tree
    // under root next changes.
    DisplayObject* in(const DisplayObject* root) const;

private:
    struct Step {
        std::uint32_t at = 0, length = 0;  // the name's place in path_
        std::weak_ptr<DisplayObject> kept;
        const DisplayObject* object = nullptr;  // kept's object, read only while kept lives
    };
    bool named(const DisplayObject& o, const Step& s) const;
    // Checks the kept objects and looks the path up from the last that holds.
    void refresh(const DisplayObject& root) const;
    // The last answer still stands for root on the stage it was given on.
    bool holds(const DisplayObject& root, const Stage& stage) const;
    // in() past its quick test: the answer checked and, where it has to be, looked up again.
    DisplayObject* lookIn(const DisplayObject* root) const;

    std::string path_;
    mutable std::vector<Step> steps_;
    // The root of the last answer, its stage then, the stage's tree count when the answer was
    // last known good and the round of change marks closed when it was looked up (without a
    // stage the answer is checked every time), and how many steps found their object.
    mutable const DisplayObject* root_ = nullptr;
    mutable const Stage* stage_ = nullptr;
    mutable std::uint64_t treeSeen_ = 0;
    mutable std::uint32_t roundSeen_ = 0;
    mutable std::size_t known_ = 0;
};

}  // namespace qm
