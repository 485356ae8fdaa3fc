#pragma once
// The store's in-app review dialog. It is told the application's store id once, then asked
// to show the dialog; the store reports nothing back (whether the player rated is never
// known), so there are no events.
#include <string>
#include <vector>

#include "platform/services/ServiceBase.h"

namespace qm {

class ReviewPrompt : public ServiceBase {
public:
    virtual ~ReviewPrompt() = default;
    virtual bool isSupported() const = 0;
    virtual void setApplicationId(const std::string& storeId) = 0;
    // False when the dialog could not be asked for (no store, no application id).
    virtual bool requestReview() = 0;

protected:
    using ServiceBase::ServiceBase;
};

class OfflineReviewPrompt final : public ReviewPrompt {
public:
    explicit OfflineReviewPrompt(EventLoop& loop) : ReviewPrompt(loop) {}
    bool isSupported() const override { return false; }
    void setApplicationId(const std::string&) override {}
    bool requestReview() override { return false; }
};

// Records the application id and each dialog asked for, under the id it was asked with.
class LocalReviewPrompt final : public ReviewPrompt {
public:
    explicit LocalReviewPrompt(EventLoop& loop) : ReviewPrompt(loop) {}
    bool isSupported() const override { return true; }
    void setApplicationId(const std::string& storeId) override { applicationId_ = storeId; }
    bool requestReview() override {
        if (applicationId_.empty()) return false;
        requests_.push_back(applicationId_);
        return true;
    }

    const std::string& applicationId() const { return applicationId_; }
    const std::vector<std::string>& requests() const { return requests_; }

private:
    std::string applicationId_;
    std::vector<std::string> requests_;
};

}  // namespace qm
