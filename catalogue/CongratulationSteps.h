#pragma once
// Where the completion bookkeeping hands over to the congratulation screen.
//
// A level that reaches its completion screen calls shared_object(level, score) on its host;
// the catalogue's CompletionBookkeeping records the completion (tracking, spend counters,
// stored modules of other completed levels, the completion map, the level's emptied record,
// the leaderboard count, the opened next level, the save record) and calls the steps below
// at their places in its order. The congratulation screen (catalogue/congratulation/)
// implements them and installs itself with CatalogueServices::setCongratulation; until one is
// installed the bookkeeping runs alone and no panel is filled.
//
// The order in which shared_object calls them, with the bookkeeping between:
//
//   first completion        -> keyanimation()         (scheduled by the implementation)
//   panel's promotion slot  -> Pause_promo_init1()
//   ... record, completion map, spend events, counters zeroed ...
//                            -> promouter()            (the rating into StarArray1, the score)
//   ... next level opened, "Level <n> Completed" ...
//   level at "cong"          -> fillTimeAndBalances()  (after PROGRESS_COUNT[n] = 100)
//                            -> preparePromo2()        (then the play clock stops, MainStorage)
//   reward box hidden, all sound stopped
//                            -> congsound()
//   ... LEVEL_END, MainStorage, the leaderboard ...
//                            -> stopStarsAtFirst()     (then the cloud check starts)
//                            -> congpanstop(), starcountfun()
//   skipped level           -> the reward box hidden again
//                            -> Nxtadd(), promotionStrip()
//
// Every step gets the same Completion; `container` is the attached level's engine (null when
// the report came without a level in MC1) and its mcGameCong is the level-complete panel.
// starCount and timeValue on the root fields are what the level set before calling.
namespace qm {

class HostedLevel;

struct Completion {
    int level = 0;                 // the completed level, equal to ssst
    bool firstCompletion = false;  // getkey: CompletedLevels had no entry for it before
    bool skipped = false;          // levelComplete: ended by the paid level skip
    HostedLevel* container = nullptr;
};

class CongratulationSteps {
public:
    virtual ~CongratulationSteps() = default;

    // First completion only: schedules the key reward animation of the level reward panel.
    virtual void keyanimation(const Completion& c) = 0;
    // The level-complete panel fills its promotion slot.
    virtual void Pause_promo_init1(const Completion& c) = 0;
    // Stores the level's rating into StarArray1 (an entry of 5 is kept) and shows the score.
    virtual void promouter(const Completion& c) = 0;
    // Only while gameMc is at "cong": the panel's time and balance texts.
    virtual void fillTimeAndBalances(const Completion& c) = 0;
    // The panel's promo2 button.
    virtual void preparePromo2(const Completion& c) = 0;
    // The congratulation sound, after all sound was stopped.
    virtual void congsound(const Completion& c) = 0;
    // The panel's star clip stops at its label "s1".
    virtual void stopStarsAtFirst(const Completion& c) = 0;
    // The panel set-up, then the stars earned and LevelStarFlags.
    virtual void congpanstop(const Completion& c) = 0;
    virtual void starcountfun(const Completion& c) = 0;
    // The panel's buttons, then its promotion strip.
    virtual void Nxtadd(const Completion& c) = 0;
    virtual void promotionStrip(const Completion& c) = 0;
};

}  // namespace qm
