#pragma once
// Push notifications through the platform's push service with cloud messaging:
// notification categories with actions, channels, the player's authorisation and the
// device's registration. Every answer and every notification is posted to the loop.
#include <string>
#include <vector>

#include "platform/services/ServiceBase.h"

namespace qm {

struct PushAction {
    std::string identifier;
    std::string title;
    bool destructive = false;
    bool operator==(const PushAction&) const = default;
};

struct PushCategory {
    std::string identifier;
    std::vector<PushAction> actions;
    bool operator==(const PushCategory&) const = default;
};

struct PushChannel {
    std::string id;
    std::string name;
    bool operator==(const PushChannel&) const = default;
};

struct PushSetup {
    bool sandboxMode = false;
    bool showInForeground = false;  // show notifications while the game is in front
    std::vector<PushCategory> categories;
    std::vector<PushChannel> channels;
    bool operator==(const PushSetup&) const = default;
};

enum class PushAuthorisation { Unavailable, NotDetermined, Authorised, Denied };

struct PushRegistration {
    std::string registrationId;
    std::string deviceToken;  // private to the device: never printed
};

struct PushNotification {
    std::string id;
    std::string title;
    std::string body;
    std::string category;  // a category identifier, or empty
    std::string payload;
};

class PushNotifications : public ServiceBase {
public:
    virtual ~PushNotifications() = default;

    virtual bool isSupported() const = 0;
    virtual bool isCloudMessagingSupported() const = 0;
    // False (and nothing set up) when the description is not usable: a category or action
    // without an identifier, an action identifier twice in a category, a channel without id.
    virtual bool setup(const PushSetup& description) = 0;
    virtual PushAuthorisation authorisationStatus() const = 0;
    // Asks the player; the answer comes as authorisationChanged. Asking again after an
    // answer shows nothing and changes nothing.
    virtual void requestAuthorisation() = 0;
    // registering, then registered or registerFailed.
    virtual void registerDevice() = 0;

    ServiceEvent<PushAuthorisation> authorisationChanged;
    ServiceEvent<> registering;
    ServiceEvent<PushRegistration> registered;
    ServiceEvent<std::string> registrationChanged;  // the new registration id
    ServiceEvent<std::string> registerFailed;
    ServiceEvent<std::string> error;
    ServiceEvent<PushNotification> notificationReceived;
    ServiceEvent<PushNotification> notificationSelected;
    ServiceEvent<std::string, PushNotification> actionSelected;  // action identifier, notification
    ServiceEvent<std::vector<PushNotification>> groupSelected;

protected:
    using ServiceBase::ServiceBase;
};

// Whether a description can be set up (see setup()).
bool isValidPushSetup(const PushSetup& description);

// No push service on this device: nothing is set up; a registration fails with "not supported".
class OfflinePushNotifications final : public PushNotifications {
public:
    explicit OfflinePushNotifications(EventLoop& loop) : PushNotifications(loop) {}
    bool isSupported() const override { return false; }
    bool isCloudMessagingSupported() const override { return false; }
    bool setup(const PushSetup&) override { return false; }
    PushAuthorisation authorisationStatus() const override { return PushAuthorisation::Unavailable; }
    void requestAuthorisation() override {}
    void registerDevice() override { deliver(registerFailed, std::string("not supported")); }
};

}  // namespace qm
