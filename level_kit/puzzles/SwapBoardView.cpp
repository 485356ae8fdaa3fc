/*
 * Shows a SwapBoard on the display tree: arm() hooks up the pieces and records where each stands,
 * slide() moves a pair by tween, and settle() turns the slide into a board change. The places in
 * home_ stay fixed between calls to arm(). A slide reports through done and does not call settle()
 * itself, so that step is the owner's.
 */
#include "level_kit/puzzles/SwapBoardView.h"

#include "level_runtime/Art.h"
#include "level_runtime/LevelContainer.h"

namespace qm {

GlowFilter chosenPieceGlow(std::uint32_t color) {
    GlowFilter g;
    g.color = color;
    g.alpha = 1;
    g.blurX = 20;
    g.blurY = 20;
    return g;
}

SwapBoardView::SwapBoardView(LevelContainer& level, SwapBoard& board, SwapBoardLook look, BoardClip clip)
    : level_(level),
      board_(board),
      look_(std::move(look)),
      clip_(std::move(clip)),
      home_(static_cast<std::size_t>(board.pieces())) {}

std::shared_ptr<DisplayObject> SwapBoardView::piece(int n) const {
    return art::at(clip_ ? clip_() : nullptr, look_.piecePrefix + std::to_string(n));
}

void SwapBoardView::arm(std::function<void(int)> onPress, const Dress& dress) {
    slidesDone_ = 0;
    for (int n = 1; n <= board_.pieces(); ++n) {
        auto p = piece(n);
        if (!p) continue;
        if (dress) dress(*p, n);
        art::frame(p, board_.face(n));
        p->setFilters({});
        p->addEventListener(EventType::PointerDown, look_.pressKey, [onPress, n](Event&) { onPress(n); });
        // Home is wherever the piece stands now, so arming belongs to a board at rest: done
        // mid-slide, it would record a point on the way as home.
        home_[static_cast<std::size_t>(n - 1)] = {p->x(), p->y()};
    }
}

void SwapBoardView::glow(int n, bool on) {
    if (auto p = piece(n)) p->setFilters(on ? std::vector<GlowFilter>{look_.chosen} : std::vector<GlowFilter>{});
}

void SwapBoardView::glowOff() {
    for (int n = 1; n <= board_.pieces(); ++n) glow(n, false);
}

void SwapBoardView::slide(std::function<bool()> current, std::function<void()> done) {
    if (!board_.swapping()) return;
    const int a = *board_.first(), b = *board_.second();
    auto pa = piece(a), pb = piece(b);
    if (!pa || !pb) {
        done();
        return;
    }
    slidesDone_ = 0;
    // Looks up the home of piece n: with 2 and 5 swapping, piece 2 heads for home_[4] and piece 5
    // for home_[1].
    auto to = [this](int n) {
        const auto& [x, y] = home_[static_cast<std::size_t>(n - 1)];
        TweenTo t;
        t.x = x;
        t.y = y;
        return t;
    };
    TweenOptions options;
    options.ease = look_.ease;
    options.onComplete = [this, current = std::move(current), done = std::move(done)] {
        if (current && !current()) return;
        // Both tweens get this same callback, so the count lives in the view: the first arrival
        // makes it 1, the second makes it 2 and calls done().
        if (++slidesDone_ == 2) done();
    };
    level_.tween(pa, look_.slideMs, to(b), options);
    level_.tween(pb, look_.slideMs, to(a), options);
}

bool SwapBoardView::settle() {
    if (!board_.swapping()) return false;
    slidesDone_ = 0;
    const int a = *board_.first(), b = *board_.second();
    // The pieces stay where they are; their faces change places.
    for (int n : {a, b})
        if (auto p = piece(n)) {
            const auto& [x, y] = home_[static_cast<std::size_t>(n - 1)];
            p->setX(x);
            p->setY(y);
        }
    // Must come before the two frame calls, which read the faces as exchanged. With each piece
    // back home, the picture then matches the end of the slide.
    board_.finishSwap();
    art::frame(piece(a), board_.face(a));
    art::frame(piece(b), board_.face(b));
    glowOff();
    return true;
}

void SwapBoardView::stopSlides() {
    for (int n = 1; n <= board_.pieces(); ++n) level_.stopTweens(piece(n));
}

void SwapBoardView::disarm() {
    for (int n = 1; n <= board_.pieces(); ++n)
        if (auto p = piece(n)) p->removeEventListener(EventType::PointerDown, look_.pressKey);
}

}  // namespace qm
