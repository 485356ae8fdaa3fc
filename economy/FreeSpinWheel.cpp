#include "economy/FreeSpinWheel.h"

#include <cmath>
#include <vector>

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "economy/Economy.h"
#include "economy/Wallet.h"
#include "level_runtime/Art.h"
#include "platform/display/Stage.h"

namespace qm {

namespace {

constexpr const char* kIconHolder = "spinpackfree";
constexpr const char* kWheelHolder = "spinmcfree";
constexpr int kSpinFace = 1;
constexpr int kAdvertFace = 2;

}  // namespace

const std::array<FreeSpinWheel::Segment, 8>& FreeSpinWheel::segments() {
    static const std::array<Segment, 8> rows = {{
        {2, Currency::Skips, "rrpop", 1, "gemanimationspin"},
        {2, Currency::Hints, "rrpop", 1, "coinanimationspin"},
        {3, Currency::Hints, "rrpop", 1, "gemanimationspin"},
        {1, Currency::Skips, "rrpop", 1, "coinanimationspin"},
        {3, Currency::Videos, "spingift", 1, "coinanimationspin"},
        {1, Currency::Hints, "rrpop", 2, "coinanimationspin"},
        {3, Currency::Videos, "rrpop", 1, "gemanimationspin"},
        {2, Currency::Skips, "", 2, "gemanimationspin"},
    }};
    return rows;
}

FreeSpinWheel::FreeSpinWheel(Economy& economy) : e_(economy) {
    // In virtual time (scripts and tests) the wheel stops the same way at every replay.
    if (economy.host().loop().timeMode() == EventLoop::TimeMode::Real) random_.seed(std::random_device{}());
}

// The wheel goes with the game; the game's input goes with it.
FreeSpinWheel::~FreeSpinWheel() = default;

// The art lays segment 1 under the pointer at the drawn position; turning the wheel clockwise
// by another eighth brings the segment before it (8, 7, ...) under the pointer.
int FreeSpinWheel::segmentAt(double angle) {
    const long position = std::lround(std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0) / 45.0) % 8;
    return static_cast<int>((8 - position) % 8) + 1;
}

// ---- the draw

std::function<double()> FreeSpinWheel::createRandomNumberGeneratorfreeh() {
    // The draw list is the function's own; the bag lives in the root field, so it survives a
    // new draw function as the game keeps it.
    RootHost* host = &e_.host();
    auto list = std::make_shared<std::vector<double>>();
    auto* random = &random_;
    return [host, list, random]() -> double {
        RootFields& f = host->fields();
        if (list->empty()) {
            if (!f.shuffledArrayfreeh.isArray()) f.shuffledArrayfreeh = Value::array();
            Value& bag = f.shuffledArrayfreeh;
            if (bag.size() == 0)
                for (std::size_t i = 0; i < f.originalArrayfreeh.size(); ++i) bag.push(f.originalArrayfreeh.at(i));
            if (bag.size() == 0) return 0;
            // Fisher-Yates from the end, on the bag in place.
            auto& dense = bag.asArray()->dense;
            std::uniform_real_distribution<double> unit(0.0, 1.0);
            for (std::size_t i = dense.size(); i != 0;) {
                const auto j = static_cast<std::size_t>(std::floor(unit(*random) * static_cast<double>(i)));
                --i;
                std::swap(dense[i], dense[std::min(j, i)]);
            }
            for (const Value& v : dense) list->push_back(v.asNumber());
        }
        const double angle = list->back();
        list->pop_back();
        return angle;
    };
}

double FreeSpinWheel::getRandomNumberfree() {
    RootFields& f = e_.fields();
    if (!f.rngfreeh) f.rngfreeh = createRandomNumberGeneratorfreeh();
    return f.rngfreeh();
}

// ---- the faces

// A face says what it wins, in the names the balances use.
std::string FreeSpinWheel::faceText(const Segment& row) {
    const char* unit = "";
    switch (row.currency) {
        case Currency::Hints:
            unit = row.value == 1 ? "hint coin" : "hint coins";
            break;
        case Currency::Skips:
            unit = row.value == 1 ? "skip" : "skips";
            break;
        case Currency::Videos:
            unit = row.value == 1 ? "video" : "videos";
            break;
        case Currency::Keys:
            unit = row.value == 1 ? "key" : "keys";
            break;
    }
    return std::to_string(row.value) + " " + unit;
}

void FreeSpinWheel::faceValues() {
    for (int k = 1; k <= 8; ++k)
        art::counterText(art::at(wheel(), "spinner1.ss" + std::to_string(k)), faceText(segments()[k - 1]));
    showBalances();
}

void FreeSpinWheel::showBalances() {
    const RootFields& f = e_.fields();
    art::counterText(art::at(wheel(), "coins_mc"), art::number(f.NewTotalHintCount));
    art::counterText(art::at(wheel(), "coins_mc1"), art::number(f.NewTotalSkipCount));
    art::counterText(art::at(wheel(), "coins_mc2"), art::number(f.TotalGemCount));
}

void FreeSpinWheel::spinFace(bool counter) {
    auto spinner = art::at(wheel(), "spinner");
    const bool wasSpinFace = art::currentFrame(spinner) == kSpinFace;
    art::frame(spinner, kSpinFace);
    art::label(art::at(spinner, "spinsstxt"), e_.fields().Language);
    if (counter || wasSpinFace)
        art::counterText(art::at(spinner, "ssr.sptxt"), std::to_string(e_.fields().spincountfree));
}

void FreeSpinWheel::armSpinner() {
    auto spinner = art::at(wheel(), "spinner");
    if (!spinner) return;
    if (e_.fields().spincountfree > 0)
        art::onClick(spinner, "freespinstart", [this] { freespinstart(); });
    else
        spinner->removeEventListener(EventType::Click, "freespinstart");
}

void FreeSpinWheel::prizeClipsIdle() {
    for (int k = 1; k <= 8; ++k) art::frame(art::at(wheel(), "s" + std::to_string(k)), 1);
}

bool FreeSpinWheel::shown() const {
    auto holder = e_.host().instance(kWheelHolder);
    return panel_ && art::shown(holder) && panel_->parent() == holder.get();
}

void FreeSpinWheel::placeWheel() {
    auto holder = e_.host().instance(kWheelHolder);
    if (holder && panel_ && panel_->parent() != holder.get()) holder->addChild(panel_);
}

// ---- the title

void FreeSpinWheel::spinvisiblefree(const std::shared_ptr<DisplayObject>& icon,
                                    const std::shared_ptr<DisplayObject>& panel) {
    if (icon) icon_ = icon;
    if (panel) panel_ = panel;
    if (!icon_ || !panel_) return;
    const RootFields& f = e_.fields();
    // The title's holders are art of the title frames: a return brings fresh ones.
    auto pack = e_.host().instance(kIconHolder);
    if (pack && icon_->parent() != pack.get()) pack->addChild(icon_);
    // In its container (hidden while the wheel is closed) the panel's children exist, so its
    // buttons can be armed.
    placeWheel();
    art::visible(art::at(wheel(), "spinner.ssr"), true);
    faceValues();
    const bool spinsLeft = f.spincountfree > 0;
    art::visible(pack, spinsLeft);
    auto label = e_.host().instance("spinpacktxtfree");
    art::visible(label, spinsLeft);
    if (spinsLeft) art::label(label, f.Language);
    prizeClipsIdle();
    art::onPress(pack, "spin_funfree", [this] { spin_funfree(); });
    art::onPress(art::at(wheel(), "sbtnClose"), "closspinfree", [this] {
        e_.host().ClickSound();
        closespinpanelfree();
    });
    spinFace(false);
    armSpinner();
}

void FreeSpinWheel::spin_funfree() {
    e_.host().ClickSound();
    placeWheel();
    spinFace(true);
    faceValues();
    art::visible(e_.host().instance(kWheelHolder), true);
    armSpinner();
}

void FreeSpinWheel::closespinpanelfree() {
    const RootFields& f = e_.fields();
    art::visible(e_.host().instance(kWheelHolder), false);
    art::visible(art::at(wheel(), "spinner.ssr"), true);
    const bool spinsLeft = f.spincountfree > 0;
    art::visible(e_.host().instance(kIconHolder), spinsLeft);
    auto label = e_.host().instance("spinpacktxtfree");
    art::visible(label, spinsLeft);
    if (spinsLeft) art::label(label, f.Language);
    prizeClipsIdle();
}

// ---- the spin

void FreeSpinWheel::rootInput(bool on) {
    if (auto root = e_.host().instance("")) {
        root->setMouseEnabled(on);
        root->setMouseChildren(on);
    }
}

void FreeSpinWheel::freespinstart() {
    e_.host().ClickSound();
    auto spinner = art::at(wheel(), "spinner");
    RootFields& f = e_.fields();
    if (spinning_) return;
    if (art::currentFrame(spinner) != kAdvertFace) {
        if (f.spincountfree <= 0) return;
        spinFace(true);
        auto turning = art::at(wheel(), "spinner1");
        auto root = e_.host().instance("");
        Stage* stage = root ? root->stage() : nullptr;
        if (!turning || !stage) return;
        spinning_ = true;
        rootInput(false);
        e_.host().Playsound("spinwheelrotate");
        const double angle = getRandomNumberfree();
        if (!tweener_) tweener_ = std::make_unique<Tweener>(*stage);
        TweenOptions options;
        options.ease = Ease::QuadOut;
        options.owner = e_.owner();
        options.onComplete = [this, angle] { stopspinnerfree(angle); };
        tweener_->to(turning, kSpinMs, TweenTo{.rotation = angle}, options);
        // Whatever becomes of the chain (the wheel taken off the screen mid-spin), the game
        // takes touches again.
        const unsigned serial = ++spinSerial_;
        e_.host().loop().setTimeout(
            kSpinMs + kInputGuardMs,
            [this, serial] {
                if (!spinning_ || serial != spinSerial_) return;
                spinning_ = false;
                rootInput(true);
            },
            e_.owner());
        return;
    }
    if (f.freespinwatchadcount < 1) {
        art::label(art::at(spinner, "spinsstxt"), f.Language);
        art::spinner(art::at(spinner, "pros1"), true);
        e_.displayIncentivizedAd();
    }
}

void FreeSpinWheel::stopspinnerfree(double angle) {
    auto pointer = art::at(wheel(), "sp");
    int k = 0;
    if (pointer) {
        const Rect p = pointer->getBounds();
        for (int i = 1; i <= 8 && !k; ++i)
            if (auto zone = art::at(wheel(), "spinner1.h" + std::to_string(i)); zone && zone->getBounds().intersects(p))
                k = i;
    }
    // A pointer that meets no zone takes the segment the drawn angle stands for.
    if (!k) k = segmentAt(angle);
    const Segment& row = segments()[k - 1];
    if (*row.sound) e_.host().Playsound(row.sound);
    auto prize = art::at(wheel(), "s" + std::to_string(k));
    art::playToEnd(
        prize, [this, k] { spinendfun(k); }, row.playFrom);
}

void FreeSpinWheel::spinendfun(int k) {
    auto prize = art::at(wheel(), "s" + std::to_string(k));
    art::frame(prize, kPrizeFrame);
    art::counterText(art::at(prize, "ss" + std::to_string(k) + ".ssb" + std::to_string(k)),
                     std::to_string(segments()[k - 1].value));
    art::frame(art::at(prize, segments()[k - 1].fly), 1);
    coinanimationspin(k);
}

void FreeSpinWheel::coinanimationspin(int k) {
    RootFields& f = e_.fields();
    const Segment& row = segments()[k - 1];
    f.spincountfree = std::max(0, f.spincountfree - 1);
    e_.host().store(f.spincountfree);
    art::counterText(art::at(wheel(), "spinner.ssr.sptxt"), std::to_string(f.spincountfree));
    e_.host().Playsound("coinsmovement");
    e_.wallet().add(row.currency, row.value);
    auto fly = art::at(art::at(wheel(), "s" + std::to_string(k)), row.fly);
    art::playToEnd(fly, [this, k] { coincollect1free(k); });
}

void FreeSpinWheel::coincollect1free(int) {
    RootFields& f = e_.fields();
    spinning_ = false;
    rootInput(true);
    prizeClipsIdle();
    e_.host().MainStorage();
    e_.wallet().updateCoins();
    if (f.spincountfree > 0) {
        armSpinner();
        return;
    }
    f.spincountfree = 0;
    auto spinner = art::at(wheel(), "spinner");
    art::frame(spinner, kAdvertFace);
    art::label(art::at(spinner, "spinsstxt"), f.Language);
    art::counterText(art::at(spinner, "ssr.sptxt"), "0");
    art::spinner(art::at(spinner, "pros1"), false);
    art::visible(art::at(spinner, "pros1"), true);
    // The advert face takes a press for the advert.
    art::onClick(spinner, "freespinstart", [this] { freespinstart(); });
    if (f.freespinwatchadcount >= 1) {
        // The advert spin was the grant's last.
        f.freespinwatchadcount = 0;
        e_.host().store(f.freespinwatchadcount);
        art::visible(e_.host().instance(kWheelHolder), false);
        closespinpanelfree();
    }
}

void FreeSpinWheel::advertSpin() {
    RootFields& f = e_.fields();
    f.spincountfree = 1;
    f.freespinwatchadcount = 1;
    e_.host().store(f.spincountfree);
    e_.host().store(f.freespinwatchadcount);
    e_.host().MainStorage();
    art::frame(art::at(wheel(), "spinner"), kSpinFace);
    rootInput(true);
    spinvisiblefree(nullptr, nullptr);
}

void FreeSpinWheel::showGranted() {
    if (!panel_) return;
    placeWheel();
    art::label(art::at(wheel(), "spinner.spinsstxt"), e_.fields().Language);
    spinvisiblefree(nullptr, nullptr);
    art::visible(e_.host().instance(kWheelHolder), true);
}

}  // namespace qm
