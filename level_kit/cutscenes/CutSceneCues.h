#pragma once
// A cut-scene (or a character walking through a scene) is one clip of the level's timeline
// whose labels carry what happens on the way: the clip stops there and a script decides from
// the story variables whether it plays on, jumps ahead on a replay or waits for a dialogue; a
// sound plays while the clip goes on; or a script runs while it goes on. The level lists its
// cues per clip and binds them when the clip's screen is entered:
//
//   bindCutScene(level, "zm3", {CutSceneCue::stopAt("a1", [this] { zm3fun1(); }),
//                               CutSceneCue::soundAt("s1", "eyeopen")});
//
// A cue runs nothing once the level has gone; a label the clip does not have is skipped.
#include <functional>
#include <string>
#include <vector>

namespace qm {

class LevelContainer;

struct CutSceneCue {
    enum class At { Stop, Sound, During };
    At at = At::Stop;
    std::string label{};
    std::function<void()> script{};  // Stop: runs after the clip stopped; During: runs as it plays on
    std::string sound{};             // Sound: the level effect played as the clip plays on

    static CutSceneCue stopAt(std::string label, std::function<void()> script);
    static CutSceneCue soundAt(std::string label, std::string sound);
    static CutSceneCue during(std::string label, std::function<void()> script);
};

// Binds the cues to the labels of the clip at `path` inside the level's timeline clip.
void bindCutScene(LevelContainer& level, const std::string& path, const std::vector<CutSceneCue>& cues);

}  // namespace qm
