#pragma once
// All outside services of the game in one bundle, so start-up can choose the offline set
// (the default: the game runs as on a device without any of them) or the local set that
// works on this machine (`--services local`). The bundle must go before the loop it was
// made with; on the way out the database applies its disconnect values.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/Adverts.h"
#include "platform/services/Analytics.h"
#include "platform/services/AppUpdates.h"
#include "platform/services/GameServices.h"
#include "platform/services/Geolocation.h"
#include "platform/services/InstallReferrer.h"
#include "platform/services/LocalAdverts.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/LocalPushNotifications.h"
#include "platform/services/LocalRealtimeDatabase.h"
#include "platform/services/PushNotifications.h"
#include "platform/services/Reachability.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/ReviewPrompt.h"
#include "platform/services/ShareSheet.h"

namespace qm {

struct LocalServiceSettings {
    LocalGameServicesSettings gameServices;
    LocalAdvertSettings adverts;
    LocalPushSettings push;
    std::optional<std::string> installReferrer;  // nothing: an install without a referrer
    UpdateAvailability update = UpdateAvailability::NotAvailable;
    std::string country = "GB";
    bool online = true;
};

// The local services by their own types, for tests and the terminal view to script and
// read; all null in the offline bundle. They point into the bundle that holds them.
struct LocalServiceControls {
    LocalGameServices* gameServices = nullptr;
    LocalAnalytics* analytics = nullptr;
    LocalRealtimeDatabase* database = nullptr;
    LocalPushNotifications* push = nullptr;
    LocalAdverts* adverts = nullptr;
    LocalInstallReferrer* installReferrer = nullptr;
    LocalAppUpdates* appUpdates = nullptr;
    LocalReviewPrompt* review = nullptr;
    LocalShareSheet* share = nullptr;
    LocalReachability* reachability = nullptr;
    LocalGeolocation* geolocation = nullptr;
};

struct Services {
    std::unique_ptr<GameServices> gameServices;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<RealtimeDatabase> database;
    std::unique_ptr<PushNotifications> push;
    std::unique_ptr<Adverts> adverts;
    std::unique_ptr<InstallReferrer> installReferrer;
    std::unique_ptr<AppUpdates> appUpdates;
    std::unique_ptr<ReviewPrompt> review;
    std::unique_ptr<ShareSheet> share;
    std::unique_ptr<Reachability> reachability;
    std::unique_ptr<Geolocation> geolocation;
    LocalServiceControls local;
};

Services makeOfflineServices(EventLoop& loop);
// The local services keep their files in `folder` (made when missing).
Services makeLocalServices(EventLoop& loop, const std::filesystem::path& folder, LocalServiceSettings settings = {});

}  // namespace qm
