/*
 * Records the end of a level in the root fields and the save record, in a fixed order the
 * congratulation steps rely on. The two charge methods add to the current level's spend entries
 * during play; shared_object copies those entries out, reports them and only then sets them back
 * to zero. Changed fields are mostly stored right where they change, and MainStorage is called
 * once the play clock has stopped and again after the level-end event. The star total is counted
 * separately from the star flags.
 */
#include "catalogue/CompletionBookkeeping.h"

#include <string>

#include "catalogue/LevelModuleStore.h"
#include "core/RootHost.h"
#include "core/analytics/AnalyticsCatalogue.h"
#include "core/state/LevelLists.h"
#include "core/state/RootFields.h"
#include "core/subsystems/OnlineServices.h"
#include "level_runtime/Art.h"
#include "level_runtime/HostedLevel.h"
#include "level_runtime/PlayClock.h"
#include "platform/sound/SoundService.h"

namespace qm {

namespace {

constexpr int kCompletedPercent = 100;
constexpr int kStarsPerLevel = 3;

// Builds the key of a level in the completion map and in the save record: level 7 gives "Game7".
std::string gameKey(int level) {
    return "Game" + std::to_string(level);
}

// Adds to one level's entry and stores the list at once: an entry of 10 charged with 5 becomes 15.
// `key` must name the same field as `list`, or the changed list is not the one stored. A number
// outside the catalogue changes and stores nothing.
void addTo(RootHost& root, Value& list, int n, const Value& amount, const char* key) {
    if (!isLevelNumber(n)) return;
    setLevelEntry(list, n, Value(levelEntry(list, n) + amount.asNumber()));
    root.storeKey(key);
}

}  // namespace

CompletionBookkeeping::CompletionBookkeeping(RootHost& root, LevelModuleStore& store,
                                             std::function<HostedLevel*()> attached)
    : root_(root), store_(store), attached_(std::move(attached)) {}

// Two numbers are in play: `level` comes from the caller and keys the completion map, while `n` is
// the current level in ssst and keys the spend entries and the events. Both must be valid before
// anything is written. The score parameter is unused here.
void CompletionBookkeeping::shared_object(int level, double) {
    RootFields& f = root_.fields();
    const int n = f.ssst;
    if (!isLevelNumber(level) || !isLevelNumber(n)) return;
    // Null when no level is attached or no lookup was given, so every use below tests it first.
    HostedLevel* container = root_.levelAttached() && attached_ ? attached_() : nullptr;
    CongratulationSteps* steps = steps_.get();
    Completion c{level, false, f.levelComplete, container};
    AnalyticsCatalogue& analytics = root_.analytics();

    // 1. Tracking.
    root_.online().DatabaseRequest(n, kCompletedPercent);
    root_.online().DatabaseRequest1(n, "completed");
    // 2. The help spent, captured before the counters go back to 0.
    f.UseCoinCount = static_cast<std::int32_t>(levelEntry(f.SpentCount, n));
    // These copies outlive the zeroing in step 12, so a later step can still read what this level
    // cost.
    f.UseCoinCount1 = static_cast<std::int32_t>(levelEntry(f.SpentCountskip, n));
    // 3. The stored modules of the other completed levels.
    addLevelOnce(f.DeleteCheckArray, n);
    root_.store(f.DeleteCheckArray);
    if (f.completed_levels_delete) store_.DeleteFileCheck(n);
    // 4. First completion.
    Value& completed = f.sharedobj.data;
    // Cleared on every call, so it is true only for the completion that creates the map entry. The
    // test is for the key's presence, not its value.
    f.getkey = false;
    if (!completed.has(gameKey(level))) {
        f.getkey = true;
        f.LevelRewardPromo = true;
        c.firstCompletion = true;
        if (steps) steps->keyanimation(c);
    } else {
        f.LevelRewardPromo = false;
    }
    // 5.
    if (steps) steps->Pause_promo_init1(c);
    // 6. The level's record starts empty, in memory and in the save record alike.
    const Value fresh = Value::object();
    // Replaces what an earlier play left under this level, so a replay starts from an empty
    // record.
    f.games.set(level, fresh);
    if (f.sharedobj3.isObject()) f.sharedobj3.set(gameKey(level), fresh);
    // 7. The level lets go of its record; its own clear right after gives it a new one.
    if (container) container->letGoOfRecord();
    // 8. The completion map.
    completed.set(gameKey(level), Value(true));
    // A second key, "SGame7" for level 7, is set when the map holds "Rew7" as true, or for the
    // last level when it was not skipped.
    if ((level == kCatalogueLevels && !f.levelComplete) || completed.get("Rew" + std::to_string(level)).asBool())
        completed.set("S" + gameKey(level), Value(true));
    // Stored after both keys are in, so one store covers them.
    root_.store(f.sharedobj.data);
    // 9.
    const int spent = static_cast<int>(levelEntry(f.SpentCount, n));
    analytics.log_LEVEL_EVENT("Level " + std::to_string(n) + " Coins Spent " + std::to_string(spent), n);
    // 10. The count of completed levels: price band, leaderboard score.
    std::int32_t count = 0;
    // Counted afresh from the map, not incremented: with levels 1 to 3 complete, replaying level 2
    // still gives 3. The current level is already in the map at this point.
    for (int k = 1; k <= kCatalogueLevels; ++k)
        if (completed.get(gameKey(k)).asBool()) ++count;
    f.LearderValue = count;
    root_.store(f.LearderValue);
    // 11, 12.
    analytics.logSpendCoinsEvent(std::to_string(spent), std::to_string(n));
    // Safe to zero only now: both spend events above have taken their figure. The next play of
    // this level counts from 0.
    setLevelEntry(f.SpentCount, n, Value(0));
    setLevelEntry(f.SpentCountskip, n, Value(0));
    root_.store(f.SpentCount);
    root_.store(f.SpentCountskip);
    f.nextBtnClick = false;
    // 13.
    if (steps) steps->promouter(c);
    // 14. The next level opens; there is none after the last.
    f.LastEntryLevel = level + 1;
    // After the last level LastEntryLevel still moves on by one, but neither list receives that
    // number.
    if (isLevelNumber(level + 1)) {
        addLevelOnce(f.LevelOpenedArr, level + 1);
        addLevelOnce(f.RarrWaitingRemove, level + 1);
    }
    root_.store(f.LastEntryLevel);
    root_.store(f.LevelOpenedArr);
    root_.store(f.RarrWaitingRemove);
    // 15.
    f.starplay = false;
    analytics.log_LEVEL_EVENT("Level " + std::to_string(n) + " Completed", n);
    // 16. At the completion label.
    if (container && container->screenLabel() == "cong") {
        // Set before fillTimeAndBalances, so the panel is filled with the progress already at 100.
        setLevelEntry(f.PROGRESS_COUNT, level, Value(kCompletedPercent));
        root_.store(f.PROGRESS_COUNT);
        if (steps) steps->fillTimeAndBalances(c);
    }
    // 17. The play clock stops.
    if (steps) steps->preparePromo2(c);
    if (container) container->stopClock();
    root_.MainStorage();
    // 18.
    auto reward = container ? art::at(container->congPanel(), "reward") : nullptr;
    if (reward) reward->setVisible(false);
    // Must come before congsound, which it would otherwise silence.
    root_.sound().stopAll();
    if (steps) steps->congsound(c);
    // 19, 20.
    analytics.logLevelEndEvent("Level" + std::to_string(n) + " Completed");
    root_.MainStorage();
    // 21. The leaderboard takes the new count while the player is signed in.
    if (root_.online().gamesSignedIn()) root_.online().submitScore();
    // 22, 23: the congratulation panel takes over.
    if (steps) steps->stopStarsAtFirst(c);
    root_.online().CheckNetBeforeSave();
    if (steps) {
        steps->congpanstop(c);
        steps->starcountfun(c);
    }
    // 24.
    if (f.levelComplete && reward) reward->setVisible(false);
    if (steps) {
        steps->Nxtadd(c);
        steps->promotionStrip(c);
    }
}

// `n` is the number of coins here, not a level; the level charged is the current one in ssst.
void CompletionBookkeeping::CalculateCoinsSpent(int n) {
    RootFields& f = root_.fields();
    addTo(root_, f.SpentCount, f.ssst, Value(n), "SpentCount");
}

// The same charge kept in a list of its own, which shared_object copies to UseCoinCount1.
void CompletionBookkeeping::CalculateCoinsSpentSkip(int n) {
    RootFields& f = root_.fields();
    addTo(root_, f.SpentCountskip, f.ssst, Value(n), "SpentCountskip");
}

// Recounts all flags, levels and stars both indexed from 1, so repeated calls cannot count a star
// twice.
void CompletionBookkeeping::SttarCountFun() {
    RootFields& f = root_.fields();
    std::int32_t count = 0;
    for (int n = 1; n <= kCatalogueLevels; ++n)
        for (int k = 1; k <= kStarsPerLevel; ++k)
            if (f.LevelStar[n][k]) ++count;
    // With no flag set the stored total keeps what it was.
    if (count == 0) return;
    f.totalstarcount = count;
    root_.store(f.totalstarcount);
}

}  // namespace qm
