/*
 * Lets the economy work with a level through the SpendLevel interface, without knowing
 * LevelContainer.
 */
#pragma once
// The attached level's engine as the economy's spends see it (economy/SpendLevel.h).
#include <memory>

#include "economy/SpendLevel.h"

namespace qm {

class LevelContainer;

class SpendLevelView final : public SpendLevel {
public:
    // The level must not be null: the methods use it without a test.
    explicit SpendLevelView(std::shared_ptr<LevelContainer> level) : level_(std::move(level)) {}

    std::string screenLabel() const override;
    std::shared_ptr<DisplayObject> hud() const override;
    std::shared_ptr<DisplayObject> congPanel() const override;
    std::shared_ptr<DisplayObject> settingsCheckBox() const override;
    std::shared_ptr<DisplayObject> puzzleBar() const override;
    void setPausevar(bool paused) override;
    void SupFun() override;
    void updateCoins() override;
    void rearmHintButtons() override;
    void enabletrueAfter(double ms) override;
    int videoID1() const override;
    void setGlitter(bool on) override;
    void gamesound() override;
    void tween(const std::shared_ptr<DisplayObject>& target, double ms, double y, double alpha,
               std::function<void()> done) override;

private:
    // A strong reference: the engine lives at least as long as this view, whereas
    // LevelContainerView holds it weakly and may find it gone.
    std::shared_ptr<LevelContainer> level_;
};

}  // namespace qm
