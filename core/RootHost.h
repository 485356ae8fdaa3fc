#pragma once
// What GameRoot offers the subsystems around it (the menus, the economy, the online services):
// its fields, the device and outside services it was started with, its art, its symbol
// factory, the save record, the sounds of the menus and the attached level. GameRoot
// implements it; the subsystems see only this and the core's interfaces of one another
// (core/subsystems/), and the core calls them only through those interfaces.
#include <memory>
#include <string>
#include <string_view>

#include "core/save/SaveRecord.h"

namespace qm {

class AnalyticsCatalogue;
class CatalogueServices;
class Clip;
class DisplayObject;
class EconomyServices;
class EventLoop;
class Http;
class Lifecycle;
class Links;
class OnlineServices;
class PrivateStorage;
class ReachabilityMonitor;
class Settings;
class SoundService;
class HostedLevel;
struct RootFields;
struct Services;

class RootHost {
public:
    virtual ~RootHost() = default;

    virtual RootFields& fields() = 0;
    virtual EventLoop& loop() = 0;
    virtual const Settings& settings() const = 0;
    virtual Services& services() = 0;
    virtual Http& http() = 0;
    virtual Links& links() = 0;
    virtual PrivateStorage& storage() = 0;
    virtual AnalyticsCatalogue& analytics() = 0;

    // The neighbours, so that one of them can call another without knowing it.
    virtual EconomyServices& economy() = 0;
    virtual OnlineServices& online() = 0;

    // How far the root timeline has come: its frame (3 or more: pause acts; 9 or more: the
    // pop-ups exist; 10 or more: the title was reached; 14: the game page).
    virtual int rootFrame() const = 0;
    // An instance placed in the root art, by dotted path ("exit_panel.mv2.mc"); null when the
    // root's current frame doesn't have it.
    virtual std::shared_ptr<DisplayObject> instance(std::string_view path) const = 0;
    // A fresh instance of a library symbol; an unknown name throws UnknownClassError.
    virtual std::shared_ptr<DisplayObject> getClass(const std::string& name) = 0;

    // Copies a saved field into the save record under its key (the record reaches the file
    // with the next MainStorage). Pass the field itself, `store(fields().levelComplete)`, so a
    // misspelt name does not compile; storeKey is for a key composed at run time.
    template <class T>
    void store(const T& field) {
        SaveRecord::store(fields(), field);
    }
    virtual void storeKey(std::string_view key) = 0;
    // Writes the whole save record.
    virtual void MainStorage() = 0;
    // Copies the save record's keys into the fields (the start's restore), refreshes the
    // balances and writes the record.
    virtual void retriveDatas1() = 0;
    // The two probes of the cloud copy's network check, made at "admob": the automatic save's
    // and the first check's. Null before then.
    virtual ReachabilityMonitor* cloudMonitor(bool firstCheck) = 0;

    // The menus' effect sounds (silent while effects are off).
    virtual void ClickSound() = 0;
    virtual void panelSoundFun() = 0;
    // An effect of the menus by its library name (silent while effects are off).
    virtual void Playsound(const std::string& name) = 0;

    // ---- what the menus reach through the host
    virtual CatalogueServices& catalogue() = 0;
    virtual SoundService& sound() = 0;
    // Stops the sounds the attached level played (its module is going); the menus' play on.
    virtual void stopLevelSounds() = 0;
    // Moves the root to a screen label; its entry script runs before this returns.
    virtual void gotoScreen(std::string_view label) = 0;
    // A level is attached exactly while the level holder MC1 has a child.
    virtual bool levelAttached() const = 0;
    // The attached level's timeline gameMc; null without a level.
    virtual std::shared_ptr<Clip> levelTimeline() const = 0;
    // The attached level; null without one.
    virtual std::shared_ptr<HostedLevel> hostedLevel() const = 0;
    // The pause of the background (an advert opening uses it too) and the resume after an
    // advert closes.
    virtual void deActivate() = 0;
    virtual void continueFun() = 0;
    // The menu music from its beginning (everything else stops), or silence while music is off.
    virtual void gamesound1() = 0;
    // The link confirmation for the request the caller has put into UrlGet.
    virtual void askFun() = 0;
    // The support mail's subject and body for the current language.
    virtual void ContactDetails() = 0;
    // Hands the prepared support mail to the mail composer.
    virtual void composeSupportMail() = 0;
    // The switches of the settings panels: music, effects, voices, and the confirmation
    // before spending hints. Each flips its saved flag, shows it and writes the record.
    virtual void bgsoundcheck() = 0;
    virtual void effectsoundcheck() = 0;
    virtual void voicesoundcheck() = 0;
    virtual void panelsoundcheck() = 0;
};

}  // namespace qm
