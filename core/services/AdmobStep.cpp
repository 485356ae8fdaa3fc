// Step 5, "admob": tracking endpoints, the version event, the country, the network monitor
// and the advert service.
#include "core/GameRoot.h"
#include "core/state/Configuration.h"
#include "core/subsystems/CatalogueServices.h"
#include "core/subsystems/OnlineServices.h"
#include "platform/device/Settings.h"

namespace qm {

void GameRoot::onAdmobFrame() {
    notifycD("admob");
    // The four tracking scripts, the game's name and the advert key, from the settings.
    Configuration::assignAdmob(*this, context_.settings);
    variables.clear();
    databaseloader = HttpRequest();
    databaseloader1 = HttpRequest();
    databaseprogress = false;
    geoLoader = HttpRequest();
    country_Name = "Null";

    analytics_.logGameversion(analytics_text::gameVersion(version));
    online_->findCountry();

    const std::string probe = context_.settings.endpoint("reachabilityProbe");
    if (Reachability* network = context_.services.reachability.get()) {
        monitor = network->createMonitor(probe);
        monitor->statusChanged.listen("onConnection", [this](const bool& available) {
            online_->onConnection(available);
            catalogue_->onConnection(available);
        });
        monitor->start();
    }

    online_->InitAdIronSource();

    rewardbtnclk = false;
    isNetworkFailed = false;
    if (Reachability* network = context_.services.reachability.get()) {
        CloudMonitor = network->createMonitor(probe);
        CloudMonitor2 = network->createMonitor(probe);
    }
    after(kStepDelayMs, [this] { goTo("promote"); });
}

}  // namespace qm
