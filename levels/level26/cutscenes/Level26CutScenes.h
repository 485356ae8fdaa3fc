#pragma once
// Level 26's two cut-scenes. The intro of "zoom1" (clip cutscene1) plays to its first stop and
// waits there with the dialogue's page 1, plays on to its second stop and waits with pages 2
// to 12, then ends in scene 1 with the first task; the dialogue's close and skip endings
// (Level26PlayRows) play it on. The throw scene of "zoom2" (clip zm2) plays once and ends in
// scene 4. Every stop decides from the saved variables, so a resumed intro jumps straight to
// the stop it had reached; a replayed throw runs straight through to its end.
//
// The stretch after page 1 that a resumed intro replays runs with input locked: the lock is an
// InputLock handle, given back at the next stop, by the skip, or when any screen is entered.
//
// Nothing is saved that takes the way on away without its replacement: the throw's end marks
// close-up 39's object 33 as taken (puzzle39), so it hands object 33 over in the same step
// unless it was taken already, and leaves it to close-up 39 when the bar cannot take it.
#include <memory>
#include <string>

#include "level_kit/LevelFwd.h"
#include "level_runtime/InputLock.h"

namespace qm {

class Level26CutScenes {
public:
    static constexpr int kThrowObject = 33;

    explicit Level26CutScenes(LevelContainer& level);

    // The set-ups of zoom1Handler and zoom2Handler, after the screen's common entry.
    void enterIntro();
    void enterThrow();
    // Any screen entered: a locked stretch of the screen left gives input back.
    void screenEntered();

    // ---- the intro's steps and its skip button
    void cutscene1fun1();
    void cutscene1fun2();
    void cutscene1fun3();
    void cutscene1fun4();
    void skipppp();
    // ---- the throw scene's steps and its skip button
    void zm2fun1();
    void zm2fun2();
    void zm2Skip();

private:
    std::shared_ptr<Clip> clip(const std::string& path) const;
    // Each step of either clip starts so: the clip stopped (its cue did) and input back.
    void release();
    // A stop of the intro: it records `reached`, waits with the dialogue's page until the
    // dialogue flag `closed` is set, and jumps on to `next` when the intro got further.
    void stopAt(int reached, const std::string& closed, int page, const std::string& next);
    void armSkip(const std::string& clipPath, const std::string& key, void (Level26CutScenes::*press)());
    void endIntro();

    LevelContainer& level_;
    InputLockHandle playing_;
};

}  // namespace qm
