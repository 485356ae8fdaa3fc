/*
 * Builds cut-scene cues and attaches them to a clip's labels as frame scripts. Binding only
 * registers the scripts; the cue's kind is looked at when the clip reaches the label, where it
 * stops and runs a script, plays a sound, or runs a script without stopping.
 */
#include "level_kit/cutscenes/CutSceneCues.h"

#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"

namespace qm {

CutSceneCue CutSceneCue::stopAt(std::string label, std::function<void()> script) {
    return {At::Stop, std::move(label), std::move(script), {}};
}

CutSceneCue CutSceneCue::soundAt(std::string label, std::string sound) {
    return {At::Sound, std::move(label), {}, std::move(sound)};
}

CutSceneCue CutSceneCue::during(std::string label, std::function<void()> script) {
    return {At::During, std::move(label), std::move(script), {}};
}

void bindCutScene(LevelContainer& level, const std::string& path, const std::vector<CutSceneCue>& cues) {
    auto clip = level.gameMc ? level.gameMc->findAs<Clip>(path) : nullptr;
    if (!clip) return;
    for (const CutSceneCue& cue : cues) {
        if (!clip->hasLabel(cue.label)) continue;
        // Path and cue are copied into the script, so the caller's list may be a temporary. The
        // level is held by reference.
        clip->addFrameScript(cue.label, [&level, path, cue] {
            if (level.detached()) return;
            switch (cue.at) {
                case CutSceneCue::At::Stop:
                    // Looked up again: the scene's clip may have been made afresh since binding.
                    if (auto now = level.gameMc ? level.gameMc->findAs<Clip>(path) : nullptr) now->stop();
                    // Runs after the stop, so a script that plays on or jumps ahead is not halted
                    // again.
                    if (cue.script) cue.script();
                    break;
                case CutSceneCue::At::Sound:
                    level.sounds().playsoundk(cue.sound);
                    break;
                case CutSceneCue::At::During:
                    if (cue.script) cue.script();
                    break;
            }
        });
    }
}

}  // namespace qm
