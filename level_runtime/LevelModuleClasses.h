#pragma once
// Classes every level module carries in its art besides its container: its root clip and,
// where its art has page turners, the slide pager; and the module's entry that binds them with
// the level's container, "Rgamecontainer<n>", made on the level's loop under its owner:
//
//   const LevelModuleEntry& level1ModuleEntry() {
//       static constexpr LevelModuleEntry entry = levelModuleEntry<Rgamecontainer1, 1, LevelPagers::Slide>();
//       return entry;
//   }
#include <memory>
#include <string>

#include "platform/display/Clip.h"
#include "platform/modules/LevelModuleEntry.h"

namespace qm {

// The module's root: its child gamecontainer is the level's engine. Screen readers skip the
// whole level (the art is pictures; the level is played by touch).
class LevelMovieRoot final : public Clip {
public:
    bool silentToAccessibility() const { return true; }
};

// Two buttons that step their parent clip one frame back or on; at the parent's first frame
// only the right button shows, at its last only the left one.
class SlidePager final : public Clip {
protected:
    void onFirstFrame() override;

private:
    void pressed(Event& event);
    void showButtons();
    Clip* pages() const;
};

// Whether a level's art binds the slide pager.
enum class LevelPagers { None, Slide };

// The symbol name of level n's container.
inline std::string levelContainerClass(int level) {
    return "Rgamecontainer" + std::to_string(level);
}

template <class Container, int Level, LevelPagers Pagers>
void registerLevelClasses(const LevelModuleContext& context, ClassSpace::Behaviours& classes) {
    EventLoop* loop = context.loop;
    const OwnerId owner = context.owner;
    classes["LevelMovieRoot"] = [] { return std::make_shared<LevelMovieRoot>(); };
    if constexpr (Pagers == LevelPagers::Slide) classes["SlidePager"] = [] { return std::make_shared<SlidePager>(); };
    classes[levelContainerClass(Level)] = [loop, owner] { return std::make_shared<Container>(*loop, owner); };
}

// The entry a level's Level<n>Module.cpp hands out.
template <class Container, int Level, LevelPagers Pagers = LevelPagers::None>
constexpr LevelModuleEntry levelModuleEntry() {
    return {kLevelModuleAbiVersion, Level, &registerLevelClasses<Container, Level, Pagers>};
}

}  // namespace qm
