// Step 7, "coremob": the support-mail texts for the current language.
#include "core/GameRoot.h"
#include "core/subsystems/OnlineServices.h"

namespace qm {

void GameRoot::onCoremobFrame() {
    notifycD("coremob");
    online_->NoAdArea();
    // The seven texts emptied (the device lines stay empty), then built for the language.
    SupportMail::startupTexts(*this, Language, version);
    after(kStepDelayMs, [this] { goTo("preloader"); });
}

}  // namespace qm
