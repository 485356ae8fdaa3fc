#pragma once
// The base of the interface library's symbols with behaviour: a clip that sets itself up
// each time it enters its first frame, reading the bridge and, through it, the host at that
// moment only. A set-up made before any host was given to the bridge leaves the host's part
// out (no control of the library can be reached then).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "level_runtime/LevelHost.h"
#include "level_runtime/library/CommonCode.h"
#include "platform/display/Clip.h"
#include "platform/symbols/SymbolBehaviour.h"

namespace qm {

class LevelContainer;

// What every symbol of one loaded library shares: its one bridge (the library's
// getInstance, made on first use).
class InterfaceLibraryState {
public:
    std::shared_ptr<CommonCode> bridge() {
        if (!bridge_) bridge_ = std::make_shared<CommonCode>();
        return bridge_;
    }

private:
    std::shared_ptr<CommonCode> bridge_;
};

class LibrarySymbol : public Clip, public SymbolBehaviour {
public:
    explicit LibrarySymbol(std::shared_ptr<InterfaceLibraryState> library) : library_(std::move(library)) {}

    void onSymbolBuilt() override {}

    CommonCode& bridge() const { return *library_->bridge(); }
    LevelHost* host() const { return bridge().rootAccess; }
    LevelContainer* level() const;

protected:
    // A press (pointer down) on the child at path runs fn; the same key again changes nothing.
    void onPress(std::string_view path, std::string key, std::function<void()> fn);
    // A click (down and up on the same child).
    void onClick(std::string_view path, std::string key, std::function<void()> fn);
    // Runs fn each time this symbol is added to the stage.
    void onAddedToStage(std::string key, std::function<void()> fn);
    // Stops on the frame labelled with the language (no such label: stays).
    void showLanguage(const std::string& language);
    const std::shared_ptr<InterfaceLibraryState>& library() const { return library_; }

private:
    std::shared_ptr<InterfaceLibraryState> library_;
};

}  // namespace qm
