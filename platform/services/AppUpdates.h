#pragma once
// The store's in-app update check. A check is answered through the loop by `checked` with
// what the store knows, or by `checkFailed`; startUpdate() hands over to the store's own
// update flow and answers at once whether there was one to start.
#include <string>

#include "platform/services/OutcomeScript.h"
#include "platform/services/ServiceBase.h"

namespace qm {

enum class UpdateAvailability { Unknown, NotAvailable, Available, InProgress };

class AppUpdates : public ServiceBase {
public:
    virtual ~AppUpdates() = default;
    virtual bool isSupported() const = 0;
    virtual void checkForUpdate() = 0;
    // False when there is no update to start.
    virtual bool startUpdate() = 0;

    ServiceEvent<UpdateAvailability> checked;
    ServiceEvent<std::string> checkFailed;

protected:
    using ServiceBase::ServiceBase;
};

// No store on this device: a check fails with "not supported"; there is never an update.
class OfflineAppUpdates final : public AppUpdates {
public:
    explicit OfflineAppUpdates(EventLoop& loop) : AppUpdates(loop) {}
    bool isSupported() const override { return false; }
    void checkForUpdate() override { deliver(checkFailed, std::string("not supported")); }
    bool startUpdate() override { return false; }
};

// What the store answers is a setting (no update by default); tests may change it or make
// the next check fail. Started update flows are counted.
class LocalAppUpdates final : public AppUpdates {
public:
    LocalAppUpdates(EventLoop& loop, UpdateAvailability availability) : AppUpdates(loop), availability_(availability) {}
    bool isSupported() const override { return true; }
    void checkForUpdate() override;
    bool startUpdate() override;

    void setAvailability(UpdateAvailability availability) { availability_ = availability; }
    void failNextCheck(std::string message = "scripted failure") { script_.push(0, true, std::move(message)); }
    int updatesStarted() const { return updatesStarted_; }

private:
    UpdateAvailability availability_;
    int updatesStarted_ = 0;
    OutcomeScript<int, bool> script_;
};

}  // namespace qm
