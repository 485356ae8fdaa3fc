#include "platform/services/LocalPushNotifications.h"

#include <random>
#include <set>

namespace qm {

namespace {

const char* statusName(PushAuthorisation status) {
    switch (status) {
        case PushAuthorisation::Authorised:
            return "authorised";
        case PushAuthorisation::Denied:
            return "denied";
        case PushAuthorisation::NotDetermined:
        case PushAuthorisation::Unavailable:
            break;
    }
    return "notDetermined";
}

PushAuthorisation statusFromName(const std::string& name) {
    if (name == "authorised") return PushAuthorisation::Authorised;
    if (name == "denied") return PushAuthorisation::Denied;
    return PushAuthorisation::NotDetermined;
}

std::string randomHex(std::size_t bytes) {
    static const char* hex = "0123456789abcdef";
    std::random_device device;
    std::string out;
    for (std::size_t i = 0; i < bytes; ++i) {
        const auto byte = static_cast<unsigned>(device()) & 0xFFu;
        out += hex[byte >> 4];
        out += hex[byte & 0x0Fu];
    }
    return out;
}

}  // namespace

bool isValidPushSetup(const PushSetup& description) {
    std::set<std::string> categories;
    for (const auto& category : description.categories) {
        if (category.identifier.empty() || !categories.insert(category.identifier).second) return false;
        std::set<std::string> actions;
        for (const auto& action : category.actions) {
            if (action.identifier.empty() || !actions.insert(action.identifier).second) return false;
        }
    }
    for (const auto& channel : description.channels) {
        if (channel.id.empty()) return false;
    }
    return true;
}

LocalPushNotifications::LocalPushNotifications(EventLoop& loop, const std::filesystem::path& folder,
                                               LocalPushSettings settings)
    : PushNotifications(loop), folder_(folder), settings_(settings) {
    const auto state = folder_.readJson(kFile);
    if (!state || !state->is_object()) return;
    authorisation_ = statusFromName(state->value("authorisation", std::string()));
    registrationId_ = state->value("registrationId", std::string());
}

bool LocalPushNotifications::writeState() {
    return folder_.writeJson(kFile,
                             {{"authorisation", statusName(authorisation_)}, {"registrationId", registrationId_}});
}

bool LocalPushNotifications::setup(const PushSetup& description) {
    if (!isValidPushSetup(description)) return false;
    setup_ = description;
    return true;
}

void LocalPushNotifications::requestAuthorisation() {
    ++authorisationRequests_;
    if (authorisation_ != PushAuthorisation::NotDetermined) return;
    authorisation_ = settings_.grantWhenAsked ? PushAuthorisation::Authorised : PushAuthorisation::Denied;
    writeState();  // if it can't be kept, the player is simply asked again next run
    deliver(authorisationChanged, authorisation_);
}

void LocalPushNotifications::changeAuthorisation(PushAuthorisation status) {
    if (status == authorisation_ || status == PushAuthorisation::Unavailable) return;
    authorisation_ = status;
    writeState();
    deliver(authorisationChanged, authorisation_);
}

void LocalPushNotifications::failNextRegistration(std::string message) {
    script_.push(0, false, std::move(message));
}

void LocalPushNotifications::registerDevice() {
    deliver(registering);
    if (!setup_) return deliver(registerFailed, std::string("not set up"));
    if (authorisation_ != PushAuthorisation::Authorised) return deliver(registerFailed, std::string("not authorised"));
    if (auto scripted = script_.take(0)) return deliver(registerFailed, scripted->message);
    if (registrationId_.empty()) {
        registrationId_ = "local-" + randomHex(16);
        if (!writeState()) {
            registrationId_.clear();
            return deliver(registerFailed, std::string("registration could not be kept"));
        }
    }
    deliver(registered, PushRegistration{registrationId_, registrationId_});
}

void LocalPushNotifications::receive(const PushNotification& notification) {
    deliver(notificationReceived, notification);
}

void LocalPushNotifications::select(const PushNotification& notification) {
    deliver(notificationSelected, notification);
}

bool LocalPushNotifications::chooseAction(const std::string& actionIdentifier, const PushNotification& notification) {
    if (!setup_) return false;
    for (const auto& category : setup_->categories) {
        if (category.identifier != notification.category) continue;
        for (const auto& action : category.actions) {
            if (action.identifier == actionIdentifier) {
                deliver(actionSelected, actionIdentifier, notification);
                return true;
            }
        }
    }
    return false;
}

void LocalPushNotifications::selectGroup(const std::vector<PushNotification>& notifications) {
    deliver(groupSelected, notifications);
}

}  // namespace qm
