#pragma once
// A path into the art that is looked up once and then kept: the engine reaches the same
// parts of gameMc (the inventory strip, its items, their highlights) many times on every
// press, drop and pick-up, and walking the names again each time is most of what those
// handlers cost.
//
// What it answers is what root->find(path) answers. While the root is on the stage and the
// stage's tree has not changed since the last answer, the answer stands as it was. Else the
// objects found, kept by weak handle, are checked from the root down: each one still alive,
// still a child of the one above it and still under its name. A placement the timeline
// replaced, an object taken out or renamed, or another root fails the check, and the path is
// looked up again. A path that finds nothing keeps nothing and is looked up at every call.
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

private:
    struct Step {
        std::uint32_t at = 0, length = 0;  // the name's place in path_
        std::weak_ptr<DisplayObject> kept;
        const DisplayObject* object = nullptr;  // kept's object, read only while kept lives
    };
    bool named(const DisplayObject& o, const Step& s) const;
    bool stillThere(const DisplayObject& root) const;
    void lookUp(const DisplayObject& root) const;

    std::string path_;
    mutable std::vector<Step> steps_;
    mutable const DisplayObject* root_ = nullptr;  // what the kept objects were found under
    // The stage's tree count when they were last found there (no stage: checked every time).
    mutable const Stage* stage_ = nullptr;
    mutable std::uint64_t treeSeen_ = 0;
};

}  // namespace qm
