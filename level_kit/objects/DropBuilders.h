#pragma once
// The drop rows every level writes most: an object dropped into an inner window's content,
// into a close-up's content clip, or onto a clip of the scene. Levels lay their close-ups out
// in one of two ways (the content is the close-up's clip mc<N>, or a clip mc<N>a inside it)
// and drop either onto the content itself or onto a child of it; a level says which once, in
// its DropLayout, and its rows then name only the place, the step, the object and the
// variable.
//
//   const DropBuilders drops({.innerContent = true});
//   drops.window("iner4", "a1", 12, "ipuzzle4", {.sound = "dressroll"}),
//   drops.closeUp("main3", 24, "a3", 37, "puzzle24", {.hit = "objtext"}),
#include <optional>
#include <string>

#include "level_objects/DropRows.h"

namespace qm {

struct DropLayout {
    // Close-up N's content is panell.n<N>.mc<N>; with innerContent, its child mc<N>a.
    bool innerContent = false;
    // The child of the content a drop must touch unless a row says otherwise; "" the content.
    std::string hit{};
};

// What a row adds to its place, step, object and variable.
struct DropExtras {
    std::string sound{};               // played on success; "" none
    std::optional<std::string> hit{};  // unset: the layout's
    DropGuard guard{};
};

class DropBuilders {
public:
    explicit DropBuilders(DropLayout layout) : layout_(std::move(layout)) {}

    // The inner window `window` (panell.mc), in any scene.
    DropEntry window(const std::string& window, const std::string& step, int object, const std::string& variable,
                     const DropExtras& extras = {}) const;
    // Close-up N of `scene`.
    DropEntry closeUp(const std::string& scene, int n, const std::string& step, int object, const std::string& variable,
                      const DropExtras& extras = {}) const;
    // The clip `clip` of `scene` itself, tried while no close-up shows.
    DropEntry sceneClip(const std::string& scene, const std::string& clip, const std::string& step, int object,
                        const std::string& variable, const DropExtras& extras = {}) const;
    // The path from gameMc of close-up N's content clip, for the level's multi-part rows.
    std::string closeUpContent(int n) const;

private:
    DropEntry row(DropPlace place, std::string target, const std::string& step, int object, const std::string& variable,
                  const DropExtras& extras) const;

    DropLayout layout_;
};

}  // namespace qm
