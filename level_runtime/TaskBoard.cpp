/*
 * Shows the current task on a banner that slides in and out, and ticks off tasks that have been
 * achieved. taskappearfun picks the text; without an achieved task the banner's slide ends in
 * taskStop, which times its way out and the follow-up. With one, a timer leads to
 * funActionTaskCompleted, directly or through TaskAdShow and the host's break. Each task's saved
 * variable drives this: 1 means achieved, and acknowledging it sets 2. awaitingBreak_ tells
 * whether an answer from the host is still due.
 */
#include "level_runtime/TaskBoard.h"

#include "level_runtime/Art.h"
#include "level_runtime/HintEngine.h"
#include "level_runtime/LanguageRules.h"
#include "level_runtime/LevelContainer.h"
#include "level_runtime/LevelSoundChannels.h"
#include "level_runtime/LevelTexts.h"
#include "level_runtime/PlayClock.h"

namespace qm {

namespace {
std::string taskVar(int k) {
    return "tasvar" + std::to_string(k);
}
}  // namespace

TaskBoard::TaskBoard(LevelContainer& level) : level_(level) {}

std::shared_ptr<DisplayObject> TaskBoard::banner() const {
    return art::at(level_.gameMc, "taskcompl");
}

int TaskBoard::state(int task) const {
    return level_.var(taskVar(task));
}

// A task at 2 has been acknowledged and no longer counts, so it is not ticked off a second time.
bool TaskBoard::anyAchieved() const {
    for (int k = 1; k <= 3; ++k)
        if (state(k) == 1) return true;
    return false;
}

void TaskBoard::initStopMcs() {
    auto& gameMc = level_.gameMc;
    for (const char* name : {"_tween12", "InvenHintpath_mc", "BGHintpath_mc", "FreeZoomHintpath_mc"})
        art::frame(art::at(gameMc, name), 1);
    auto txt = art::at(banner(), "txt");
    art::frame(txt, 1);
    art::frame(art::at(txt, "lang_box"), 1);
    art::frame(level_.panels().taskpan, 1);
    art::frame(art::at(level_.panels().taskpan, "tpan"), 1);
    level_.texts().showLanguageFrame(art::at(level_.panels().taskpan, "txt"));
    level_.texts().showLanguageFrame(art::at(level_.panels().taskpan, "tpan.txt"));
}

// A heading of 0 keeps the frame the banner text already shows; the task text is filled in either
// way.
void TaskBoard::fillBanner(int heading, int task) {
    auto txt = art::at(banner(), "txt");
    if (heading > 0) art::frame(txt, heading);
    LevelTexts& texts = level_.texts();
    texts.fillLangBox(art::at(txt, "lang_box"), texts.key("task", task));
    texts.showLanguageFrame(art::at(txt, "txt"));
}

void TaskBoard::resetTickPanel() {
    auto& pan = level_.panels().taskpan;
    art::visible(art::at(pan, "a1"), false);
    art::visible(art::at(pan, "txt"), false);
    art::frame(art::at(pan, "tpan"), 1);
    level_.texts().showLanguageFrame(art::at(pan, "tpan.txt"));
}

// Takes no input lock itself, so callers that need input off must arrange it. done may be null
// when nothing follows the slide.
void TaskBoard::slide(double x, double ms, std::function<void()> done) {
    TweenOptions options;
    options.onComplete = std::move(done);
    level_.tween(banner(), ms, TweenTo{.x = x}, std::move(options));
}

// ---------------------------------------------------------------- showing

void TaskBoard::taskappearfun() {
    if (level_.detached()) return;
    level_.hints().GlowVisFalseFun();
    level_.sounds().playsound("taskopen");
    level_.clock().NProgresscheck1();
    auto board = banner();
    art::visible(board, true);
    art::frame(board, 1);
    art::visible(art::at(level_.gameMc, "Mtxt"), false);

    // Each group may overwrite what an earlier one chose.
    int heading = 0, task = 0;
    // The break leaves the inner loop alone, so the last group with a match decides. If group 1
    // picks task 1 and group 2 picks task 2, the banner shows 2; if group 2 has no match, task 1
    // stands.
    for (const auto& group : level_.rows().tasks.bannerGroups)
        for (const TaskTextRow& row : group)
            if (row.test.holds(level_)) {
                heading = row.heading;
                task = row.task;
                break;
            }
    if (task > 0) fillBanner(heading, task);

    // task1 stays 0 until taskStop records the first showing, so this slide belongs to that first
    // time.
    if (level_.var("task1") == 0) {
        level_.enablefalse("the task panel slides in", kFirstSlideMs);
        slide(kShownX, kFirstSlideMs, [this] { taskStop(); });
    }
    resetTickPanel();
    if (!anyAchieved()) return;

    level_.sounds().playsound("tasktick");
    auto txt = art::at(board, "txt");
    // Replaces whatever heading frame fillBanner set above, so it must come after it.
    art::frame(txt, 4);
    auto& pan = level_.panels().taskpan;
    art::visible(art::at(pan, "txt"), true);
    level_.texts().showLanguageFrame(art::at(pan, "txt"));
    art::frame(art::at(pan, "tpan"), 2);
    level_.texts().showLanguageFrame(art::at(pan, "tpan.txt"));
    art::visible(art::at(pan, "a1"), true);
    // Input stays off through the tick's slide until the break after it.
    level_.enablefalse("the task is ticked off", kBreakAfterMs);
    slide(kShownX, kTickSlideMs, nullptr);
    level_.after(kBreakAfterMs, [this] {
        // Without "isVersionNumber" the task is acknowledged before TaskAdShow looks, so that task
        // no longer makes it wait for a break. With the property the state is still 1 there, and
        // the acknowledgement comes from the break's end.
        if (!level_.hasHost() || !level_.host().session().hasProperty("isVersionNumber")) funActionTaskCompleted();
        TaskAdShow();
    });
}

void TaskBoard::tasknewfun() {
    if (level_.detached() || !level_.rows().tasks.buttonTest.holds(level_)) return;
    taskappearfun();
    // Started after taskappearfun, which may have begun a slower slide of the same banner.
    slide(kShownX, kButtonSlideMs, [this] { taskStop(); });
    level_.hints().GlowVisFalseFun();
}

void TaskBoard::taskStop() {
    const TaskRows& rows = level_.rows().tasks;
    // If firstShowTest fails, task1 stays 0 and the next taskappearfun treats its showing as the
    // first again.
    if (level_.var("task1") == 0 && rows.firstShowTest.holds(level_)) {
        level_.setVar("task1", 1);
        if (rows.firstShowRefreshesScene) level_.script().updatecheckFun();
    }
    auto langBox = art::at(banner(), "txt.lang_box");
    LevelTexts& texts = level_.texts();
    if (state(3) == 0) art::frame(langBox, LevelTexts::variantFrame(texts.language()));
    for (const TaskTextRow& row : rows.stopRows)
        if (row.test.holds(level_)) {
            if (auto* field = dynamic_cast<TextField*>(art::at(langBox, "Txtbox1").get()))
                texts.layOut(*field, texts.text(texts.key("task", row.task)), AutoSize::Center);
            break;
        }

    // The first showing keeps input off while the banner shows and until it has slid away.
    level_.explainLock("the task panel shows your task", kOutAfterMs + kOutSlideMs);
    level_.after(kOutAfterMs, [this] {
        const auto& hold = level_.rows().tasks.holdTest;
        // Tested when the timer fires, not when it is set, so a change during the wait still
        // counts. Returning here leaves the banner where it is.
        if ((hold && hold->holds(level_)) || level_.gameMc->currentLabel() == "cong") return;
        // The banner's way out holds the lock however it ends (another slide may replace it).
        level_.tweenLocked(banner(), kOutSlideMs, TweenTo{.x = kParkedX}, {}, "the task panel slides away");
    });
    level_.after(kFollowUpAfterMs, [this] {
        for (const TaskFollowUpRow& row : level_.rows().tasks.followUps) {
            if (!row.test.holds(level_)) continue;
            // The variables are set before the jump and the hook, so both run with the new values.
            // The first row whose test holds ends the search.
            applySets(level_, row.sets);
            if (!row.gotoLabel.empty() && level_.gameMc->hasLabel(row.gotoLabel))
                level_.gameMc->gotoAndStop(row.gotoLabel);
            if (row.hook > 0) level_.script().taskFollowUp(row.hook);
            return;
        }
    });
}

// ---------------------------------------------------------------- acknowledging

void TaskBoard::TaskAdShow() {
    if (level_.detached()) return;
    if (level_.hasHost() && level_.host().session().hasProperty("isTaskCompletedshow")) {
        // Must be set before the host is called: an answer given inside that call clears the flag
        // through funActionTaskCompleted, and setting it afterwards would start a wait for an
        // answer already received.
        awaitingBreak_ = anyAchieved();
        level_.host().reports().TaskcompletedFun();  // may answer at once
        if (awaitingBreak_) watchBreak();
        return;
    }
    // A host that runs no break: the break is over at once (nothing happens when the task
    // was acknowledged already).
    funActionTaskCompleted();
}

void TaskBoard::watchBreak() {
    // The tick's lock holds through the break, at most this long unless an advert shows.
    level_.explainLock("the task is ticked off", kBreakWaitMs);
    level_.after(kBreakWaitMs, [this] {
        // The host has answered in the meantime, so the task is already acknowledged and this
        // timer has nothing left to do.
        if (!awaitingBreak_) return;
        // An advert on the screen pauses the level; its close answers the break.
        if (level_.progress().pausevar) {
            // Starts another full wait, repeated for as long as the level is found paused when the
            // timer fires.
            watchBreak();
            return;
        }
        funActionTaskCompleted();
    });
}

void TaskBoard::funActionTaskCompleted() {
    if (level_.detached()) return;
    awaitingBreak_ = false;
    for (const TaskAckRow& row : level_.rows().tasks.ackRows) {
        // Handles one achieved task per call, the first in row order. Since its state moves to 2,
        // a repeated call passes over it, and with no task at 1 the call changes nothing but the
        // flag.
        if (state(row.task) != 1) continue;
        level_.setVar(taskVar(row.task), 2);
        if (row.showNext && row.showNextWhen.holds(level_)) {
            resetTickPanel();
            fillBanner(row.nextHeading, row.nextTask);
        }
        if (!row.gotoLabel.empty()) {
            // A row with a jump releases input before leaving, and returns even if the label does
            // not exist. Rows without one keep input off for the next task.
            level_.enabletrue();
            if (level_.gameMc->hasLabel(row.gotoLabel)) level_.gameMc->gotoAndStop(row.gotoLabel);
            return;
        }
        level_.enablefalse("the next task shows");
        // Starts the timers that later slide the banner away and run the follow-up rows.
        if (row.thenTaskStop) taskStop();
        return;
    }
}

}  // namespace qm
