#include "levels/level26/hints/Level26HintClips.h"

#include <array>

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"

namespace qm {

namespace {

// The first clip named `name` below `root`, breadth first: the close-up's lock is wherever
// its art puts it.
std::shared_ptr<DisplayObject> below(const std::shared_ptr<DisplayObject>& root, const std::string& name) {
    if (!root) return nullptr;
    std::vector<std::shared_ptr<DisplayObject>> level = root->children();
    while (!level.empty()) {
        std::vector<std::shared_ptr<DisplayObject>> next;
        for (const auto& child : level) {
            if (child->name() == name) return child;
            next.insert(next.end(), child->children().begin(), child->children().end());
        }
        level = std::move(next);
    }
    return nullptr;
}

// The handles of close-up N: its step clip and its lock ("" none).
struct PanelClips {
    int panel = 0;
    const char* steps = "";
    const char* lock = "";
};
constexpr std::array<PanelClips, 4> kPanelClips = {{
    {9, "n9.mc9", "solvingn9f"},
    {19, "n19.mc19", "solvingn19f"},
    {28, "n28.mc28", ""},
    {37, "n37.mc37", "solvingn37f"},
}};

}  // namespace

void Level26HintClips::bindPanel(int number) {
    auto panel = art::at(level_.gameMc, "panell");
    for (const PanelClips& clips : kPanelClips) {
        if (clips.panel != number) continue;
        handles_[clips.steps] = art::at(panel, clips.steps);
        if (*clips.lock) {
            auto holder = art::at(panel, "n" + std::to_string(number));
            // A lock the close-up's code bound itself and that still shows stays bound.
            if (auto lock = below(holder, clips.lock))
                handles_[clips.lock] = lock;
            else if (!live(clips.lock))
                handles_.erase(clips.lock);
        }
    }
}

void Level26HintClips::bindScreen(const std::string& label) {
    if (label == "zoom3") handles_["zm3.cutting"] = art::at(level_.gameMc, "zm3.cutting");
}

void Level26HintClips::bind(const std::string& name, const std::shared_ptr<DisplayObject>& clip) {
    handles_[name] = clip;
}

std::shared_ptr<DisplayObject> Level26HintClips::live(const std::string& name) const {
    auto it = handles_.find(name);
    if (it == handles_.end()) return nullptr;
    auto clip = it->second.lock();
    // Still on the level's tree: a clip kept alive elsewhere but taken off the screen is gone.
    for (const DisplayObject* p = clip.get(); p; p = p->parent())
        if (p == level_.gameMc.get()) return clip;
    return nullptr;
}

bool Level26HintClips::at(const std::string& name, const std::string& label) const {
    Clip* clip = art::clip(live(name));
    return clip && clip->currentLabel() == label;
}

bool Level26HintClips::playing(const std::string& name) const {
    Clip* clip = art::clip(live(name));
    return clip && clip->isPlaying();
}

bool Level26HintClips::shows(const std::string& name, const std::string& prefix, const std::vector<int>& frames) const {
    auto clip = live(name);
    if (!clip) return false;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        auto dial = art::at(clip, prefix + std::to_string(i + 1));
        if (!dial || art::currentFrame(dial) != frames[i]) return false;
    }
    return true;
}

}  // namespace qm
