#pragma once
// The host's view of an attached level engine (AttachedLevel) over a LevelContainer: what
// pause, resume, the exit panel and leaving a level read and call. It holds the engine
// weakly; once the level is gone every call finds nothing and does nothing.
#include <memory>

#include "core/AttachedLevel.h"

namespace qm {

class LevelContainer;

class LevelContainerView final : public AttachedLevel {
public:
    explicit LevelContainerView(const std::shared_ptr<LevelContainer>& level) : level_(level) {}

    std::shared_ptr<Clip> gameMc() const override;
    std::shared_ptr<Clip> pauseMc() const override;
    std::int32_t inventaryitemcount() const override;
    std::shared_ptr<DisplayObject> inventoryItem(std::int32_t slot) const override;
    bool pausevar() const override;
    void setPausevar(bool paused) override;
    TimerId id() const override;
    void setId(TimerId id) override;
    std::int32_t pcount() const override;
    std::int32_t procount() const override;
    std::string progressBarText() const override;
    Value sharedobjData() const override;
    void removel() override;
    void timerfun() override;
    void zoomFun(Event& event) override;
    void downFun(Event& event) override;
    void upFun(Event& event) override;
    void upFun1(Event& event) override;
    void gamesound() override;
    void soundComplete() override;

private:
    std::weak_ptr<LevelContainer> level_;
};

}  // namespace qm
