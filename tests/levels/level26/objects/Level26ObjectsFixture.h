#pragma once
// Level 26 attached on its shipped art with its object layer, for playing its objects as the
// player does: places whose content the art does not carry yet get bare clips at the paths
// the object table names, objects are tapped and fly into the bar in virtual time, bar items
// are dragged with the finger and let go, and the level is left and entered again from the
// record it saved. Every object's name and every message reads as its own key.
#include <gtest/gtest.h>

#include <string>

#include "level_runtime/LevelTexts.h"
#include "tests/levels/level26/Level26Fixture.h"

namespace qm::shell_test {

class Level26ObjectsFixture : public Level26Fixture {
protected:
    void SetUp() override {
        Level26Fixture::SetUp();
        addTexts();
        attach26();
        loop.runFor(100);
    }
    void addTexts() {
        for (int k = 1; k <= 35; ++k) addText("L26_object_" + std::to_string(k), "L26_object_" + std::to_string(k));
        for (int k = 1; k <= 34; ++k)
            addText("L26_interacttext_" + std::to_string(k), "L26_interacttext_" + std::to_string(k));
    }

    int saved(const std::string& key) const { return level->stateRecord().get(key).asInt(); }
    std::string message() const {
        auto box = gameAt("Mtxt");
        return box && box->visible() ? art::textOf(box->find("lang_box.Txtbox1")) : std::string();
    }
    std::string nameBox() const {
        return art::textOf(level->panels().tweenbox ? level->panels().tweenbox->find("txtObject1") : nullptr);
    }

    Clip* panell() const { return art::clip(gameAt("panell")); }
    // The close-up holder shown at a label ("a14", "iner3"), as an opening leaves it.
    void showPanel(const std::string& label) {
        panell()->setVisible(true);
        panell()->gotoAndStop(label);
    }
    // A bare clip at the dotted path below root, parents made where missing; it has a box so
    // that the finger can reach it.
    static std::shared_ptr<Clip> placeClip(const std::shared_ptr<DisplayObject>& root, const std::string& path) {
        std::shared_ptr<DisplayObject> at = root;
        std::size_t from = 0;
        while (true) {
            const std::size_t dot = path.find('.', from);
            const std::string name = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
            auto child = at->getChildByName(name);
            if (!child) {
                auto made = std::make_shared<Clip>();
                made->setName(name);
                made->setBox(120, 120);
                at->addChild(made);
                child = made;
            }
            at = child;
            if (dot == std::string::npos) break;
            from = dot + 1;
        }
        return std::dynamic_pointer_cast<Clip>(at);
    }
    // A step clip with labels "a1".."a<steps>", one a frame, and a drop area `hit`; the
    // level's own step clip where its art has one.
    static std::shared_ptr<Clip> placeTarget(const std::shared_ptr<DisplayObject>& root, const std::string& path,
                                             int steps) {
        if (auto art = std::dynamic_pointer_cast<Clip>(root->find(path)); art && art->hasLabel("a1")) return art;
        auto target = placeClip(root, path);
        if (!target->hasLabel("a1")) {
            target->setTotalFrames(steps);
            for (int k = 1; k <= steps; ++k) target->addLabel("a" + std::to_string(k), k);
        }
        target->gotoAndStop(1);
        placeClip(target, "hit");
        return target;
    }

    // The object dragged from its slot with the finger and let go over `onto`.
    void drag(int id, const std::shared_ptr<DisplayObject>& onto) {
        ASSERT_TRUE(onto);
        dragItem(id, centre(onto));
        loop.runFor(kFrameMs);
    }
};

}  // namespace qm::shell_test
