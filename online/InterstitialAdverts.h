#pragma once
// Full-screen interstitial adverts at two moments: when the level loading page opens (once a
// first level has ever been played) and after a task inside a level, at most once per
// numInterstitialAdsInterval (8 minutes) counted from the last interstitial asked for or the
// last rewarded video closed. An advert on screen pauses the game as the background does
// (deActivate) and its close resumes it (continueFun).
//
// Every stage ends. The level waits for its task to be acknowledged with its input off, so a
// task stage acknowledges it exactly once: when the advert closes, when the load or the show
// fails, or when the service has not opened the advert kStageAnswerMs after the stage asked
// for it. A level-start stage holds nothing up (the level starts by itself); its time limit
// only keeps a late "ready" from bringing an advert into the middle of play.
#include <string>

#include "platform/loop/EventLoop.h"

namespace qm {

class Adverts;
class RootHost;

class InterstitialAdverts {
public:
    // The wait between a task stage's spinner and its advert.
    static constexpr double kTaskShowDelayMs = 2000;
    // How long a stage waits for the service to open the advert it asked for (from the stage's
    // request, the spinner's 2000 ms included). Shorter than the level's own 5000 ms watch on
    // an unanswered break, so the host is the one that acknowledges.
    static constexpr double kStageAnswerMs = 4000;

    explicit InterstitialAdverts(RootHost& host);
    ~InterstitialAdverts();
    InterstitialAdverts(const InterstitialAdverts&) = delete;
    InterstitialAdverts& operator=(const InterstitialAdverts&) = delete;

    // Start-up step 5: the service with the application key, its handlers and a first load
    // (which, unlike every later one, sends no analytics event).
    void InitAdIronSource();
    void LoadIronsourceInterstitials();

    // The level-start stage, at each entry to the loading page.
    void TaskcompletedFun2();
    // The task stage: the attached level's funActionTaskCompleted runs exactly once after it.
    void TaskcompletedFun();
    void funCheckToShowInterstitialAds2();
    void funCheckToShowInterstitialAds();

    // Show if ready (at once, or kTaskShowDelayMs later in a task stage), else load.
    void ShowIronsourceInterstitials();
    void Ironsource_InterstitialShow();

    // The overlay AdLoadMc: frame 1 the spinner, 2 a close button, 3 hidden.
    void showAdPopUp(bool show = true, int frame = 1);
    void adloadCloseFun();

    // The network came back after a reported loss.
    void networkReturned();

    void onInterstitialAdReady();
    void onInterstitialAdLoadFailed();
    void onInterstitialAdClosed();
    void onInterstitialAdShowSucceeded();
    void onInterstitialAdShowFailed();

private:
    // The service when it is there and supported, else null.
    Adverts* service() const;
    bool ready() const;
    void armAnswerLimit();
    void stopAnswerLimit();
    void answerLimitPassed();
    void endStageUnshown();

    RootHost& host_;
    OwnerId owner_;
    Adverts* listened_ = nullptr;
    TimerId answerLimit_ = 0;
    TimerId pendingShow_ = 0;
};

}  // namespace qm
