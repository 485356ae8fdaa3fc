#pragma once
// Push notifications on this machine. The description given to setup() is recorded, the
// player's answer to the authorisation question (a setting: grant or refuse) and the
// registration id are kept in a file of the services folder, so a refusal stays a refusal
// in later runs, as on the device. Registration needs a set-up and an authorised player.
//
// Tests decide outcomes: a failing next registration, the player changing the answer in
// the system settings, and notifications, their selection and their actions arriving.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/OutcomeScript.h"
#include "platform/services/PushNotifications.h"
#include "platform/services/ServiceFolder.h"

namespace qm {

struct LocalPushSettings {
    bool grantWhenAsked = true;  // what the player answers when asked
};

class LocalPushNotifications final : public PushNotifications {
public:
    static constexpr const char* kFile = "push.json";

    LocalPushNotifications(EventLoop& loop, const std::filesystem::path& folder, LocalPushSettings settings = {});

    bool isSupported() const override { return true; }
    bool isCloudMessagingSupported() const override { return true; }
    bool setup(const PushSetup& description) override;
    PushAuthorisation authorisationStatus() const override { return authorisation_; }
    void requestAuthorisation() override;
    void registerDevice() override;

    // Test controls.
    const std::optional<PushSetup>& currentSetup() const { return setup_; }
    int authorisationRequests() const { return authorisationRequests_; }
    void failNextRegistration(std::string message = "scripted failure");
    // The player changes the answer outside the game.
    void changeAuthorisation(PushAuthorisation status);
    void receive(const PushNotification& notification);
    void select(const PushNotification& notification);
    // False when the notification's category has no such action.
    bool chooseAction(const std::string& actionIdentifier, const PushNotification& notification);
    void selectGroup(const std::vector<PushNotification>& notifications);

private:
    bool writeState();

    ServiceFolder folder_;
    LocalPushSettings settings_;
    std::optional<PushSetup> setup_;
    PushAuthorisation authorisation_ = PushAuthorisation::NotDetermined;
    std::string registrationId_;
    int authorisationRequests_ = 0;
    OutcomeScript<int, bool> script_;  // registration failures
};

}  // namespace qm
