/*
 * Builds the application's root and gives each of its frames a script, so that moving to a frame
 * is what drives start-up and the screens. The constructor makes the subsystems in a fixed order,
 * each maker receiving the root while it is still under construction. Once the symbol is built,
 * every frame stops the timeline, records the screen and then runs its own step. Timers share one
 * owner, and the destructor cancels them and takes the root's handlers off the services that
 * outlive it. The small helpers look parts up by path and pass over those that aren't there.
 */
#include "core/GameRoot.h"

#include "core/LogoSplash.h"
#include "core/RootFrames.h"
#include "core/exit/ExitPanel.h"
#include "core/level_host/RootLevelHost.h"
#include "core/save/SaveRecord.h"
#include "core/subsystems/CatalogueServices.h"
#include "core/subsystems/EconomyServices.h"
#include "core/subsystems/OnlineServices.h"
#include "core/title/LanguageFramedLabel.h"
#include "platform/device/Settings.h"
#include "platform/display/Stage.h"

#include <stdexcept>

namespace qm {

namespace {

// A subsystem the game cannot run without, made by its maker.
template <class T>
std::unique_ptr<T> made(const std::function<std::unique_ptr<T>(GameRoot&)>& make, GameRoot& root, const char* what) {
    // An unset maker and a maker that returns null end the same way, in an exception, so the
    // accessors can dereference the subsystems without a check. Missing menus read "GameRoot was
    // started without its menus".
    std::unique_ptr<T> subsystem = make ? make(root) : nullptr;
    if (!subsystem) throw std::logic_error(std::string("GameRoot was started without its ") + what);
    return subsystem;
}

}  // namespace

ClassSpace::Behaviours GameRoot::behaviours(Context& context) {
    // The language-framed labels and decorations of the main module's art, then the root's own.
    ClassSpace::Behaviours classes = mainModuleSymbols();
    // The first maker holds a reference to context, so context must outlive these makers and each
    // root they build.
    classes.merge(ClassSpace::Behaviours{
        {"GameRoot", [&context] { return std::make_shared<GameRoot>(context); }},
        {"LogoSplash", [] { return std::make_shared<LogoSplash>(); }},
        {"ExitPanel", [] { return std::make_shared<ExitPanel>(); }},
    });
    return classes;
}

// Members are built in declaration order and the makers get a root that isn't finished. The
// economy maker runs before the online services, the level host and the menus exist, so it may
// keep the reference but must not reach for those yet. The analytics service is dereferenced here
// and must be set beforehand.
GameRoot::GameRoot(Context& context)
    : context_(context),
      owner_(context.loop.newOwner()),
      saves_(context.storage, context.notice),
      analytics_(*context.services.analytics),
      economy_(made(context.subsystems.economy, *this, "economy")),
      online_(made(context.subsystems.online, *this, "online services")),
      levelHost_(std::make_unique<RootLevelHost>(*this)),
      catalogue_(made(context.subsystems.catalogue, *this, "menus")),
      panelLibraries_(
          context.loop, *this,
          [this](const std::string& module, std::function<void()> arrived) {
              auto loader = newLoader(module);
              // A panel library that can't be loaded is a broken package: the failure goes to
              // the loop's error trace and start-up stays on "preloader", since "Maintitle"
              // builds its pop-ups from the panel library.
              loader->load(module, sndlc, [arrived](ModuleLoader&) { arrived(); });
              // The loader has to outlive this call, as its module may arrive later. Moving the
              // pointer leaves the loader itself where it is, so the load already begun isn't
              // disturbed.
              panelLoaders.push_back(std::move(loader));
          },
          [this] {
              // Music comes first because goTo runs the "Maintitle" script before it returns.
              gamesound1();
              goTo("Maintitle");
          },
          owner_),
      levelVersions_(context.loop, context.http, context.storage, *this, offcount) {}

GameRoot::~GameRoot() {
    // Delayed steps capture this, so they are cancelled before anything else is taken down.
    context_.loop.cancelOwner(owner_);
    for (Lifecycle::ListenerId id : lifecycleListeners_) context_.lifecycle.removeListener(id);
    // The monitor is null if start-up ended before the step that makes it. The keys here and below
    // must equal those used when the handlers were added, or the services keep calling a root that
    // is gone.
    if (monitor) monitor->statusChanged.remove("onConnection");
    AppUpdates* updates = context_.services.appUpdates.get();
    if (updates) {
        updates->checked.remove("inAppUpdates_successHandler");
        updates->checkFailed.remove("inAppUpdates_failedHandler");
    }
    if (PushNotifications* push = context_.services.push.get()) {
        push->authorisationChanged.remove("authorisationChangedHandler");
        push->registering.remove("registeringHandler");
        push->registered.remove("registerSuccessHandler");
        push->registrationChanged.remove("registrationChangedHandler");
        push->registerFailed.remove("registerFailedHandler");
        push->error.remove("errorHandler");
        push->notificationReceived.remove("notificationHandler");
        // Received and selected notifications share a key, but they are separate signals, so each
        // needs its own removal.
        push->notificationSelected.remove("notificationHandler");
        push->actionSelected.remove("actionHandler");
        push->groupSelected.remove("groupSelectedHandler");
    }
}

void GameRoot::onSymbolBuilt() {
    bindFrame(root_frame::Startup, &GameRoot::onStartupFrame);
    bindFrame(root_frame::Declaration, &GameRoot::onDeclarationFrame);
    bindFrame(root_frame::Libraries, &GameRoot::onLibrariesFrame);
    bindFrame(root_frame::Ganalytics, &GameRoot::onGanalyticsFrame);
    bindFrame(root_frame::Admob, &GameRoot::onAdmobFrame);
    bindFrame(root_frame::Promote, &GameRoot::onPromoteFrame);
    bindFrame(root_frame::Coremob, &GameRoot::onCoremobFrame);
    bindFrame(root_frame::Preloader, &GameRoot::onPreloaderFrame);
    bindFrame(root_frame::Maintitle, &GameRoot::onMaintitleFrame);
    bindFrame(root_frame::Title1, &GameRoot::onTitle1Frame);
    bindFrame(root_frame::Title, &GameRoot::onTitleFrame);
    // A null script still makes the frame stop and enter the screen history; it only adds no
    // behaviour of its own.
    bindFrame(12, nullptr);
    bindFrame(13, nullptr);
    bindFrame(root_frame::GamePage, &GameRoot::onGamePageFrame);
    bindFrame(15, nullptr);
    bindFrame(16, nullptr);
    bindFrame(17, nullptr);
    bindFrame(root_frame::SelectionLevel, &GameRoot::onSelectionLevelFrame);
    bindFrame(root_frame::LangBg, &GameRoot::onLangBgFrame);
}

// Every frame gets a script, so that no stop of the art is left and the root only ever moves
// when code moves it; frames without behaviour of their own only stop.
void GameRoot::bindFrame(int frame, void (GameRoot::*script)()) {
    addFrameScript(frame, [this, frame, script] {
        // The screen is recorded before its script because a script may itself move the root on.
        // Recorded afterwards, the history would list the later screen first.
        stop();
        enterScreen(frame);
        if (script) (this->*script)();
        // A first-completion refund still owed is offered on the title and the level page.
        if (frame == root_frame::Title || frame == root_frame::SelectionLevel) catalogue_->offerPendingReward();
    });
}

void GameRoot::enterScreen(int frame) {
    // The listener is given this local entry and not the stored one, which could move in memory if
    // the listener caused another screen to be entered.
    ScreenEntry entry{frame, currentFrameLabel(), context_.loop.now()};
    screens_.push_back(entry);
    if (screenListener_) screenListener_(entry);
}

void GameRoot::after(double ms, std::function<void()> fn) {
    // The shared owner is what lets the destructor cancel every delay started here.
    context_.loop.setTimeout(ms, std::move(fn), owner_);
}

void GameRoot::hide(std::string_view path) {
    // A path that leads nowhere is ignored, so scripts can name parts the current frame doesn't
    // hold.
    if (auto o = find(path)) o->setVisible(false);
}

void GameRoot::show(std::string_view path) {
    if (auto o = find(path)) o->setVisible(true);
}

void GameRoot::frameOf(std::string_view path, int frame) {
    // Objects that exist but aren't clips have no frames and are passed over as well.
    if (auto o = find(path))
        if (Clip* c = o->asClip()) c->gotoAndStop(frame);
}

void GameRoot::onPress(std::string_view path, const std::string& key, std::function<void()> fn) {
    // The function is moved into the listener, so whatever it captures must stay valid for as long
    // as the listener is on the object.
    if (auto o = find(path)) o->addEventListener(EventType::PointerDown, key, [fn = std::move(fn)](Event&) { fn(); });
}

std::unique_ptr<ModuleLoader> GameRoot::newLoader(const std::string& module) const {
    // With no arrival function set, the delay is 0. The loader is only made here; starting it and
    // keeping it alive are up to the caller.
    const double arrival = context_.moduleArrivalMs ? context_.moduleArrivalMs(module) : 0;
    return std::make_unique<ModuleLoader>(context_.loop, context_.packageDir, arrival);
}

// ---- symbols

std::shared_ptr<DisplayObject> GameRoot::getClass(const std::string& name) {
    std::shared_ptr<DisplayObject> made;
    // Before step 3 sndAD is null and the main module answers alone. Afterwards the libraries are
    // asked first, so their class wins when both define the name.
    if (sndAD && sndAD->hasClass(name))
        made = sndAD->getClass(name);
    else
        made = context_.mainSpace->getClass(name);  // throws UnknownClassError for a name known nowhere
    if (name == "Scrollbar")
        if (auto* bar = dynamic_cast<StageInstanceField*>(made.get())) bar->stageIns = stage();
    return made;
}

std::shared_ptr<DisplayObject> GameRoot::getClassA(const std::string& name) {
    // The choice of space is made once, without a per-name test as in getClass: when the
    // promotion's space is set, the name is left to it.
    std::shared_ptr<ClassSpace> space = sndAD1 ? sndAD1 : context_.mainSpace;
    std::shared_ptr<DisplayObject> made = space->getClass(name);
    if (name == "Scrollbar")
        if (auto* bar = dynamic_cast<StageInstanceField*>(made.get())) bar->stageIns = stage();
    return made;
}

// ---- save record

void GameRoot::storeKey(std::string_view key) {
    SaveRecord::store(*this, key);
}

void GameRoot::stopLevelSounds() {
    levelHost_->stopLevelSounds();
}

void GameRoot::retriveDatas1() {
    saves_.retriveDatas1(*this, [this] { economy_->updateCoins(); });
}

bool GameRoot::levelAttached() const {
    // A frame without the holder counts as no level attached, the same as an empty holder.
    auto holder = find("MC1");
    return holder && holder->numChildren() > 0;
}

}  // namespace qm
