/*
 * Builds the bundle of outside services, either all offline or all local, on the one loop passed
 * in. The local build fills each slot through install(), which leaves ownership with the slot and
 * returns the concrete pointer kept in services.local.
 */
#include "platform/services/Services.h"

#include "platform/services/OfflineGameServices.h"

namespace qm {

namespace {

// Keeps the typed pointer for the controls and hands the object over to the bundle.
template <class Concrete, class Interface, class... Args>
Concrete* install(std::unique_ptr<Interface>& slot, Args&&... args) {
    auto object = std::make_unique<Concrete>(std::forward<Args>(args)...);
    // Taken before the move empties `object`. The move hands over ownership without relocating the
    // service, so the pointer stays good as long as the slot keeps it.
    Concrete* typed = object.get();
    // The slot later deletes the service through Interface, which therefore needs a virtual
    // destructor.
    slot = std::move(object);
    return typed;
}

}  // namespace

// Fills every service slot, so callers can use them without null checks; only the pointers in
// services.local stay null.
Services makeOfflineServices(EventLoop& loop) {
    Services services;
    services.gameServices = std::make_unique<OfflineGameServices>(loop);
    services.analytics = std::make_unique<OfflineAnalytics>(loop);
    services.database = std::make_unique<OfflineRealtimeDatabase>(loop);
    services.push = std::make_unique<OfflinePushNotifications>(loop);
    services.adverts = std::make_unique<OfflineAdverts>(loop);
    services.installReferrer = std::make_unique<OfflineInstallReferrer>(loop);
    services.appUpdates = std::make_unique<OfflineAppUpdates>(loop);
    services.review = std::make_unique<OfflineReviewPrompt>(loop);
    services.share = std::make_unique<OfflineShareSheet>(loop);
    services.reachability = std::make_unique<OfflineReachability>(loop);
    services.geolocation = std::make_unique<OfflineGeolocation>(loop);
    return services;
}

Services makeLocalServices(EventLoop& loop, const std::filesystem::path& folder, LocalServiceSettings settings) {
    Services services;
    // The controls point at heap objects, not at the slots, so they remain valid when the bundle
    // is moved to the caller. They dangle once the bundle is destroyed or a slot is replaced.
    auto& local = services.local;
    // Game services, analytics, database and push are the ones given the folder; the rest get only
    // the loop and their settings.
    local.gameServices =
        install<LocalGameServices>(services.gameServices, loop, folder, std::move(settings.gameServices));
    local.analytics = install<LocalAnalytics>(services.analytics, loop, folder);
    local.database = install<LocalRealtimeDatabase>(services.database, loop, folder);
    local.push = install<LocalPushNotifications>(services.push, loop, folder, settings.push);
    local.adverts = install<LocalAdverts>(services.adverts, loop, std::move(settings.adverts));
    local.installReferrer =
        install<LocalInstallReferrer>(services.installReferrer, loop, std::move(settings.installReferrer));
    local.appUpdates = install<LocalAppUpdates>(services.appUpdates, loop, settings.update);
    local.review = install<LocalReviewPrompt>(services.review, loop);
    local.share = install<LocalShareSheet>(services.share, loop);
    // Only the starting state; setOnline() on the returned control changes it later.
    local.reachability = install<LocalReachability>(services.reachability, loop, settings.online);
    local.geolocation = install<LocalGeolocation>(services.geolocation, loop, std::move(settings.country));
    return services;
}

}  // namespace qm
