#include "platform/window/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/window/DisplayGuard.h"
#include "platform/window/DrawList.h"
#include "platform/window/Screenshot.h"
#include "platform/window/SdlSession.h"

namespace qm {

GameWindow::GameWindow(EventLoop& loop, Stage& stage, Lifecycle& lifecycle, WindowConfig config)
    : loop_(loop), stage_(stage), lifecycle_(lifecycle), config_(std::move(config)), fonts_(config_.font) {
    window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, config_.width), std::max(1, config_.height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw WindowError("can't open the window: " + sdlError());
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        const std::string why = sdlError();
        SDL_DestroyWindow(window_);
        throw WindowError("can't draw in the window: " + why);
    }
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    painter_ = std::make_unique<Painter>(renderer_, fonts_);
    const std::uint32_t wakeType = SDL_RegisterEvents(1);
    if (wakeType != static_cast<std::uint32_t>(-1)) {
        loop_.setWakeListener([wakeType] {
            SDL_Event wake{};
            wake.type = wakeType;
            SDL_PushEvent(&wake);
        });
    }
}

GameWindow::~GameWindow() {
    loop_.setWakeListener({});
    painter_.reset();  // textures before their renderer
    if (handCursor_) SDL_FreeCursor(handCursor_);
    if (arrow_) SDL_FreeCursor(arrow_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

std::uint32_t GameWindow::windowId() const {
    return SDL_GetWindowID(window_);
}

StageFit GameWindow::fit() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return StageFit(w, h, stage_.stageWidth(), stage_.stageHeight());
}

bool GameWindow::step(double maxWaitMs) {
    // Asleep until input comes, the loop has something due (a timer, the next frame) or
    // something is posted to it (the wake listener turns a post into an event of ours).
    // In virtual time (tests) the loop's clock moves by the turn instead.
    SDL_Event e;
    // Destroyed from outside: closed as a close is, so the game saves before it ends.
    if (takeWindowLost()) close();
    if (loop_.timeMode() == EventLoop::TimeMode::Virtual) {
        while (SDL_PollEvent(&e)) handle(e);
        loop_.runOnce(maxWaitMs);
    } else {
        const double sleepMs = std::clamp(std::min(maxWaitMs, loop_.msUntilDue()), 0.0, 1e6);
        if (SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(sleepMs)))) {
            handle(e);
            while (SDL_PollEvent(&e)) handle(e);
        }
        loop_.runOnce(0);
    }
    // A still screen is not drawn again: the frame's draw list is read from the tree only
    // when the tree changed since the last picture, and painted only when it differs from
    // the one on screen, or when the window was uncovered or resized. What decides is the
    // tree, not the loop's redraws: a paused game redraws once in a hundred seconds, yet a
    // click there opens its dialog at once.
    if (!needsPicture_ && stage_.changeCount() == drawnChanges_) return !lifecycle_.quitRequested();
    DrawList list = drawList();
    if (needsPicture_ || list != shown_) paint(std::move(list));
    drawnChanges_ = stage_.changeCount();
    return !lifecycle_.quitRequested();
}

DrawList GameWindow::drawList() {
    const std::vector<DisplayObject*> pressable =
        config_.pressable ? config_.pressable(stage_) : std::vector<DisplayObject*>{};
    pressable_.clear();
    for (DisplayObject* o : pressable) pressable_.push_back(o->weak_from_this());
    return buildDrawList(stage_, pressable, config_.notes ? config_.notes(stage_) : WindowNotes{});
}

void GameWindow::present() {
    drawnChanges_ = stage_.changeCount();
    paint(drawList());
}

void GameWindow::paint(DrawList list) {
    needsPicture_ = false;
    ++pictures_;
    shown_ = std::move(list);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    painter_->paint(shown_, StageFit(w, h, stage_.stageWidth(), stage_.stageHeight()));
    SDL_RenderPresent(renderer_);
    updateCursor();
}

Image GameWindow::screenshot() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return drawToImage(drawList(), std::max(1, w), std::max(1, h), fonts_);
}

void GameWindow::close() {
    if (closing_) return;
    closing_ = true;
    // Two posts: a deactivate listener that throws must not keep the game from quitting.
    Lifecycle& lifecycle = lifecycle_;
    loop_.post([&lifecycle] { lifecycle.deactivate(); });
    loop_.post([&lifecycle] { lifecycle.requestQuit(); });
}

void GameWindow::pointer(void (Stage::*what)(double, double), Point p) {
    Stage& stage = stage_;
    loop_.post([&stage, what, p] { (stage.*what)(p.x, p.y); });
}

void GameWindow::handle(const SDL_Event& e) {
    Lifecycle& lifecycle = lifecycle_;
    const StageFit f = fit();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            pointer_ = f.toStage({static_cast<double>(e.button.x), static_cast<double>(e.button.y)});
            pointer(e.type == SDL_MOUSEBUTTONDOWN ? &Stage::pointerDown : &Stage::pointerUp, *pointer_);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pointer_ = f.toStage({static_cast<double>(e.motion.x), static_cast<double>(e.motion.y)});
            pointer(&Stage::pointerMove, *pointer_);
            updateCursor();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // One finger plays the pointer, as on the device the game was made for; the
            // others are ignored until it lifts.
            if (e.type == SDL_FINGERDOWN && !finger_) finger_ = e.tfinger.fingerId;
            if (!finger_ || *finger_ != e.tfinger.fingerId) break;
            // Touch comes normalised to the window; the stage lies inside it between bars.
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            const Point p = f.toStage({e.tfinger.x * w, e.tfinger.y * h});
            pointer(e.type == SDL_FINGERDOWN ? &Stage::pointerDown
                    : e.type == SDL_FINGERUP ? &Stage::pointerUp
                                             : &Stage::pointerMove,
                    p);
            if (e.type == SDL_FINGERUP) finger_.reset();
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                loop_.post([&lifecycle] { lifecycle.backKey(); });
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    loop_.post([&lifecycle] { lifecycle.deactivate(); });
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    loop_.post([&lifecycle] { lifecycle.activate(); });
                    break;
                case SDL_WINDOWEVENT_LEAVE: {
                    pointer_.reset();
                    Stage& stage = stage_;
                    loop_.post([&stage] { stage.pointerLeave(); });
                    updateCursor();
                    break;
                }
                case SDL_WINDOWEVENT_CLOSE:
                    close();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    needsPicture_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            loop_.post([&lifecycle] { lifecycle.deactivate(); });
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            loop_.post([&lifecycle] { lifecycle.activate(); });
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            close();
            break;
        default:
            break;
    }
}

void GameWindow::updateCursor() {
    bool hand = false;
    if (pointer_) {
        // The hit test only answers which object a press would reach; it changes nothing.
        const DisplayObject* hit = stage_.objectUnderPoint(pointer_->x, pointer_->y);
        for (const auto& weak : pressable_) {
            auto o = weak.lock();
            if (o && o->stage() == &stage_ && o->contains(hit)) {
                hand = true;
                break;
            }
        }
    }
    if (hand == hand_) return;
    hand_ = hand;
    if (SDL_Cursor* c = hand ? handCursor_ : arrow_) SDL_SetCursor(c);
}

}  // namespace qm
