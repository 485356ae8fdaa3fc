#pragma once
// The pop-ups that follow a completed level (congpanelvisible), in their order and on their
// conditions: the star-track teaser at star milestones, the rating request, a free spin of the
// wheel on level 1 and every fifth level, and the game-services sign-in prompt on some early
// levels. Which pop-up shows when is decided here; the pop-ups themselves belong to the
// economy (teaser, rating, wheel) and the online services (sign-in), reached through
// PopupServices, so each of them can be filled in without touching the order.
//
//   PostLevelPopups popups(host, std::make_unique<GamePopups>(host));
//   popups.congpanelvisible();   // after the stars, or after both refunds were claimed
#include <memory>

#include "platform/loop/EventLoop.h"

namespace qm {

class RootHost;

// The pop-ups as the chain asks for them.
class PopupServices {
public:
    virtual ~PopupServices() = default;
    // The star-track teaser (piggypop), made on first use, with its way to the star track.
    virtual void piggypopfun() = 0;
    virtual bool teaserShowing() const = 0;
    // The rate-me pop-up.
    virtual void ratemepopfun() = 0;
    // The root screen's rating panel (rateuspanel) is up.
    virtual bool ratingPanelShowing() const = 0;
    // The free wheel's panel in its holder, refreshed and shown.
    virtual void showFreeWheel() = 0;
    virtual bool gameServicesSupported() const = 0;
    virtual bool signedIn() const = 0;
    // The sign-in prompt, its texts in the language.
    virtual void loginpopup() = 0;
    // The sign-in prompt's texts in the language (also while it stays hidden).
    virtual void signInTexts() = 0;
};

class PostLevelPopups {
public:
    // The star totals at which the teaser shows, with the star track's strip position.
    struct Milestone {
        int stars;
        double stripX;
    };
    static constexpr Milestone kMilestones[7] = {{9, 0},      {21, -836},   {45, -1428}, {60, -2125},
                                                 {75, -2719}, {105, -3303}, {135, -3303}};
    static constexpr double kFreeWheelDelayMs = 1000;

    PostLevelPopups(RootHost& host, std::unique_ptr<PopupServices> services);
    ~PostLevelPopups();
    PostLevelPopups(const PostLevelPopups&) = delete;
    PostLevelPopups& operator=(const PostLevelPopups&) = delete;

    void congpanelvisible();
    // The pop-ups' own parts replace the stand-ins.
    void setServices(std::unique_ptr<PopupServices> services) { services_ = std::move(services); }
    PopupServices& services() { return *services_; }

    // Levels whose completion offers game-services sign-in.
    static bool offersSignIn(int level);
    static bool grantsFreeSpin(int level) { return level == 1 || level % 5 == 0; }

private:
    RootHost& host_;
    std::unique_ptr<PopupServices> services_;
    OwnerId owner_;
};

// The pop-ups of the game: the teaser, the rating prompt and the wheel are the economy's,
// the sign-in prompt the online services'.
class GamePopups final : public PopupServices {
public:
    explicit GamePopups(RootHost& host) : host_(host) {}

    void piggypopfun() override;
    bool teaserShowing() const override;
    void ratemepopfun() override;
    bool ratingPanelShowing() const override;
    void showFreeWheel() override;
    bool gameServicesSupported() const override;
    bool signedIn() const override;
    void loginpopup() override;
    void signInTexts() override;

private:
    RootHost& host_;
};

}  // namespace qm
