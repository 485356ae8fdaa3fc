#pragma once
// The level's play counters and progress, kept under the names the record and the host give
// them. The record restores the saved ones (timeCount, procount, pcount) and a reset clears
// them; the play clock counts the seconds and adds the progress steps, the puzzle screens
// set the puzzle number, the level's end sets the score, and the host and the level's own
// panels pause it. Everyone reads them through LevelContainer::progress() and writes them
// through the shell's setters.

namespace qm {

struct LevelProgress {
    int timeCount = 0;      // seconds played, saved at every tick
    int procount = 0;       // progress points, saved at every step
    int pcount = 0;         // the progress counter the host copies into PROGRESS_COUNT
    bool pausevar = false;  // while set, the play clock does not count
    int scoreValue = 0;     // the score of the level's end
    int videoID1 = 0;       // the puzzle screen showing: its skip's and solution video's number
};

}  // namespace qm
