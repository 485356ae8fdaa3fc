#pragma once
// The game-services account: the set-up of the connection (at "ganalytics" and again at
// "Title1"), the silent sign-in of a returning player and the sign-in the player asks for,
// the account switch, the once-per-run score after a sign-in, the leaderboard screen, the
// sign-in prompt (loginpopup) and the slide-in notice RS_POP that confirms a sign-in, a
// sign-out and a cloud restore.
//
// The flags live on GameRoot: isSignInFailed (not signed in now), isConnectedToGames (signed
// in at some time in this run, the gate of the cloud copy), logcheck, CloudCheck1 and
// isAutoCheck. The first sign-in of a run starts the automatic cloud check it is given.
//
// Without game services nothing of this shows but the prompt, whose button then only closes it.
#include <functional>
#include <memory>

#include "platform/loop/EventLoop.h"

namespace qm {

class DisplayObject;
class GameServices;
class RootHost;
class Tweener;

class GameSignIn {
public:
    static constexpr double kNoticeRestY = -120;
    static constexpr double kNoticeShownY = 80;
    static constexpr double kSlideMs = 500;
    static constexpr double kNoticeHoldMs = 1800;
    static constexpr double kSignInAfterSignOutMs = 250;

    GameSignIn(RootHost& host, std::function<void()> firstCloudCheck);
    ~GameSignIn();
    GameSignIn(const GameSignIn&) = delete;
    GameSignIn& operator=(const GameSignIn&) = delete;

    void CheckPlayGamesServices();
    void login() { signIn(); }
    void signIn();
    void signout();
    void submitScore();
    void showLeaderBoard();
    void loginpopup();
    void signInTexts();
    void ShowNotiPop();
    // Supported and signed in now.
    bool signedIn() const;
    // The tweens of the online services' notices and badge; null before the root is on stage.
    Tweener* tweener();

private:
    GameServices* games() const;
    // The device's services usable; a failure the player can fix shows the platform's dialog.
    bool playServicesReady(GameServices& games);
    void initialisedHandler();
    // The steps after a sign-in; the silent one (after the set-up) skips hiding the prompt
    // and loading the player.
    void signedInSteps(bool askedFor);
    void settingsButtons(bool signedIn);
    std::shared_ptr<DisplayObject> prompt();

    RootHost& host_;
    std::function<void()> firstCloudCheck_;
    OwnerId owner_;
    std::unique_ptr<Tweener> tweener_;
};

}  // namespace qm
