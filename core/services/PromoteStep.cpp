// Step 6, "promote": the start counter, push notifications and the rating service.
#include "core/GameRoot.h"
#include "core/subsystems/OnlineServices.h"

namespace qm {

// The two counters change in memory first, and store() copies each into the save record, so the
// single MainStorage() call must follow both. With SessionNumber at 4, this start makes it 5 in
// the field and in the record. Every path through setUpPush() returns here, so the step to
// "coremob" is scheduled whether or not push is available.
void GameRoot::onPromoteFrame() {
    notifycD("promote");
    SessionNumber += 1;
    store(SessionNumber);
    SignInSessionNumber += 1;
    store(SignInSessionNumber);
    MainStorage();
    setUpPush();
    online_->Application_Rater_init();
    after(kStepDelayMs, [this] { goTo("coremob"); });
}

// The push handlers have no effect of their own; a registration only reaches the trace.
void GameRoot::setUpPush() {
    PushNotifications* push = context_.services.push.get();
    if (!push || !push->isSupported() || !push->isCloudMessagingSupported()) return;

    // Starting from a fresh PushSetup drops whatever an earlier pass left, so only the values set
    // below differ from the defaults.
    FCMservice = PushSetup{};
    FCMservice.sandboxMode = false;
    FCMservice.showInForeground = true;
    FCMservice.categories = {
        {"INVITE_CATEGORY", {{"ACCEPT_IDENTIFIER", "Accept", false}, {"DELETE_IDENTIFIER", "Delete", true}}}};
    FCMservice.channels = {{"test_channel", "Test Channel"}};
    push->setup(FCMservice);
    // Attached before the status is read and before permission is requested below, so an answer
    // can't arrive unheard. It only traces the change: registerDevice() is reached when this step
    // runs with the status already Authorised.
    push->authorisationChanged.listen("authorisationChangedHandler",
                                      [this](const PushAuthorisation&) { notifyFCM("authorisation changed"); });

    switch (push->authorisationStatus()) {
        case PushAuthorisation::Authorised:
            // The listeners of this case go on before registerDevice(), so even an immediate
            // success or failure reaches the trace.
            push->registering.listen("registeringHandler", [this] { notifyFCM("registering"); });
            push->registered.listen("registerSuccessHandler",
                                    [this](const PushRegistration& r) { notifyFCM(r.registrationId); });
            push->registrationChanged.listen("registrationChangedHandler",
                                             [this](const std::string& id) { notifyFCM(id); });
            push->registerFailed.listen("registerFailedHandler", [this](const std::string& m) { notifyFCM(m); });
            push->error.listen("errorHandler", [this](const std::string& m) { notifyFCM(m); });
            push->notificationReceived.listen("notificationHandler",
                                              [this](const PushNotification& n) { notifyFCM(n.id); });
            push->notificationSelected.listen("notificationHandler",
                                              [this](const PushNotification& n) { notifyFCM(n.id); });
            push->actionSelected.listen(
                "actionHandler", [this](const std::string& action, const PushNotification&) { notifyFCM(action); });
            push->groupSelected.listen("groupSelectedHandler",
                                       [this](const std::vector<PushNotification>&) { notifyFCM("group"); });
            push->registerDevice();
            break;
        case PushAuthorisation::NotDetermined:
            // A player who said no once is not asked again.
            if (!isNotificationDenied) push->requestAuthorisation();
            break;
        // The refusal goes into the record as well as the field, because the NotDetermined case of
        // a later start reads this flag to decide whether to ask.
        case PushAuthorisation::Denied:
            isNotificationDenied = true;
            store(isNotificationDenied);
            MainStorage();
            break;
        case PushAuthorisation::Unavailable:
            break;
    }
}

}  // namespace qm
