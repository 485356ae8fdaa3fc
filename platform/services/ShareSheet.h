#pragma once
// The system share sheet: a text and a link (never an image in this game). The player
// finishing or dismissing the sheet comes back through the loop as `completed` or
// `cancelled`.
#include <string>
#include <vector>

#include "platform/services/ServiceBase.h"

namespace qm {

struct ShareRequest {
    std::string text;
    std::string link;
    bool operator==(const ShareRequest&) const = default;
};

class ShareSheet : public ServiceBase {
public:
    virtual ~ShareSheet() = default;
    virtual bool isSupported() const = 0;
    virtual void share(const ShareRequest& request) = 0;

    ServiceEvent<> completed;
    ServiceEvent<> cancelled;

protected:
    using ServiceBase::ServiceBase;
};

// No share sheet on this device: sharing opens nothing and answers nothing.
class OfflineShareSheet final : public ShareSheet {
public:
    explicit OfflineShareSheet(EventLoop& loop) : ShareSheet(loop) {}
    bool isSupported() const override { return false; }
    void share(const ShareRequest&) override {}
};

// Records every sheet opened and completes it; a test may have the player cancel the next.
class LocalShareSheet final : public ShareSheet {
public:
    explicit LocalShareSheet(EventLoop& loop) : ShareSheet(loop) {}
    bool isSupported() const override { return true; }
    void share(const ShareRequest& request) override {
        shared_.push_back(request);
        if (cancelNext_ > 0) {
            --cancelNext_;
            return deliver(cancelled);
        }
        deliver(completed);
    }

    void cancelNext() { ++cancelNext_; }
    const std::vector<ShareRequest>& shared() const { return shared_; }

private:
    std::vector<ShareRequest> shared_;
    int cancelNext_ = 0;
};

}  // namespace qm
