#pragma once
// A level with objects on the shell's test host, in virtual time: the shell's small level art
// grown by the places the objects tests' drop table names (scenes main1..main5, close-ups n<N> with
// their content clips mc<N>.mc<N>a, inner windows with `mc`, the scene clip mc25 of main5),
// a level script that records what the level's handlers ran, and the object layer with the
// rows a test gives (the objects tests' own by default, ObjectsRows.h).
//
// Every step-clip target has the labels a1..a6, a need-object area `objtext`, a drop area
// `hit`, part clips l1..l3 and i1..i4 (hidden) and a child `h6`; it stands at 300,200 of its
// panel, 400 x 300.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "level_objects/LevelObjectLayer.h"
#include "tests/level_objects/ObjectsRows.h"
#include "tests/level_runtime/shell/ShellFixture.h"

namespace qm::objects_test {

using shell_test::ShellFixture;

// The objects tests' level: a script that records screens, inner windows and closes.
class ObjectsScript final : public LevelScript {
public:
    explicit ObjectsScript(std::vector<std::string>& ran) : ran_(ran) {
        rows_.level = 1;
        rows_.textPrefix = "L1_";
        rows_.record = objectsTestRecordKeys();
        rows_.walkthrough = {"on", "off", "medium"};
        rows_.LastFNo = 45;
        rows_.messages = {{1, 14, 1}, {15, 23, 19}};
    }
    const LevelRows& rows() const override { return rows_; }
    LabelHandlers handlers() override {
        auto& level = container();
        auto screen = [this, &level](std::string label) {
            return [this, &level, label] {
                ran_.push_back(label);
                level.setCurrentlabel(label);
            };
        };
        // "empty" and "reset" are the engine's own.
        LabelHandlers h;
        for (int k = 1; k <= 5; ++k)
            h.push_back({"main" + std::to_string(k) + "Handler", screen("main" + std::to_string(k))});
        for (int k = 1; k <= 9; ++k) {
            const std::string w = "iner" + std::to_string(k);
            h.push_back({w + "Handler", [this, w] { ran_.push_back(w + "Handler"); }});
        }
        return h;
    }
    void closezoom() override {
        ran_.push_back("closezoom");
        auto panel = container().gameMc->find("panell");
        if (panel) panel->setVisible(false);
    }

private:
    LevelRows rows_;
    std::vector<std::string>& ran_;
};

// The shell's level art with the places the objects tests' rows name.
inline std::string objectsLevelManifest() {
    std::ifstream in(std::string(QM_TEST_DATA_DIR) + "/level_runtime/ShellLevel.json");
    nlohmann::json m = nlohmann::json::parse(in);
    auto& symbols = m["symbols"];
    const int main3 = 12, main4 = 13, main5 = 14, last = 14;
    for (auto& s : symbols) {
        if (s["class"] == "ShellContainer") s["placements"][0]["class"] = "ObjectsTimeline";
        if (s["class"] == "ShellTimeline") {
            s["class"] = "ObjectsTimeline";
            s["frames"] = last;
            s["labels"]["main3"] = main3;
            s["labels"]["main4"] = main4;
            s["labels"]["main5"] = main5;
            s["stops"] = nlohmann::json::array();
            for (int f = 1; f <= last; ++f) s["stops"].push_back(f);
            for (auto& p : s["placements"])
                if (p.contains("frames") && p["frames"][1] == 11 && p["frames"][0] <= 10) p["frames"][1] = last;
            s["placements"].push_back(
                {{"name", "mc25"}, {"class", "StepClip"}, {"frames", {main5, main5}}, {"x", 600}, {"y", 300}});
        }
        if (s["class"] == "CloseUps") {
            s["frames"] = 37;
            s["labels"] = nlohmann::json::object();
            s["stops"] = nlohmann::json::array();
            for (int f = 1; f <= 37; ++f) s["stops"].push_back(f);
            for (int n = 1; n <= 28; ++n) {
                s["labels"]["a" + std::to_string(n)] = n;
                s["placements"].push_back(
                    {{"name", "n" + std::to_string(n)}, {"class", "Panel" + std::to_string(n)}, {"frames", {n, n}}});
            }
            for (int k = 1; k <= 9; ++k) {
                s["labels"]["iner" + std::to_string(k)] = 28 + k;
                s["placements"].push_back(
                    {{"name", "mc"}, {"class", "StepClip"}, {"frames", {28 + k, 28 + k}}, {"x", 300}, {"y", 200}});
            }
        }
    }
    for (int n = 1; n <= 28; ++n) {
        const std::string k = std::to_string(n);
        symbols.push_back(
            {{"class", "Panel" + k}, {"placements", {{{"name", "mc" + k}, {"class", "PanelInner" + k}}}}});
        symbols.push_back(
            {{"class", "PanelInner" + k},
             {"placements", {{{"name", "mc" + k + "a"}, {"class", "StepClip"}, {"x", 300}, {"y", 200}}}}});
    }
    nlohmann::json step = {{"class", "StepClip"}, {"frames", 6}, {"box", {400, 300}}};
    step["labels"] = {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}, {"a5", 5}, {"a6", 6}};
    step["stops"] = {1, 2, 3, 4, 5, 6};
    step["placements"] = nlohmann::json::array();
    step["placements"].push_back({{"name", "objtext"}, {"class", "Area"}, {"x", 300}, {"y", 0}});
    step["placements"].push_back({{"name", "hit"}, {"class", "Area"}, {"x", 0}, {"y", 200}});
    step["placements"].push_back({{"name", "h6"}, {"class", "StepFace"}, {"x", 150}, {"y", 100}});
    for (const char* part : {"l1", "l2", "l3", "i1", "i2", "i3", "i4"})
        step["placements"].push_back({{"name", part}, {"class", "Marker"}, {"visible", false}});
    for (int k = 1; k <= 10; ++k)  // dial buttons (= faces) and the lock button
        step["placements"].push_back({{"name", "a" + std::to_string(k)}, {"class", "Dial"}, {"x", 30 * k}, {"y", 250}});
    step["placements"].push_back({{"name", "lock1"}, {"class", "LockButton"}, {"x", 350}, {"y", 250}});
    symbols.push_back(step);
    symbols.push_back({{"class", "Area"}, {"kind", "shape"}, {"box", {100, 100}}});
    symbols.push_back({{"class", "StepFace"},
                       {"frames", 2},
                       {"labels", {{"a1", 1}, {"a2", 2}}},
                       {"stops", {1, 2}},
                       {"box", {60, 60}}});
    symbols.push_back({{"class", "Dial"}, {"frames", 7}, {"stops", {1, 2, 3, 4, 5, 6, 7}}, {"box", {25, 25}}});
    symbols.push_back({{"class", "LockButton"}, {"frames", 2}, {"stops", {1, 2}}, {"box", {40, 40}}});
    // The sounds the object layer plays, so that the sound log shows them.
    for (const char* name :
         {"Minventory", "Mobjnappear", "Mitemcollect", "Marrowsnd", "taskopen", "locks_1", "cupboard_1", "drawer_1",
          "fire_1", "fixing_1", "attach_1", "candleheat_1", "leafcup_1", "fix_1"})
        symbols.push_back({{"class", name}, {"kind", "sound"}, {"lengthMs", 300}});
    return m.dump();
}

class ObjectsFixture : public ShellFixture {
protected:
    ObjectRows rows = objectsTestRows();
    std::vector<std::string> ran1;
    LevelObjectLayer* objects = nullptr;

    // A level whose record is `record` (fresh when empty), in play on `screen`.
    void start(Value record = Value::object(), const std::string& screen = "main1") {
        host.level = 1;
        host.games[1] = record;
        auto space = ClassSpace::create("level1", shared);
        ClassSpace::Behaviours classes = {
            {"LevelMovieRoot", [] { return std::make_shared<LevelMovieRoot>(); }},
            {"ShellContainer",
             [this] {
                 auto c = std::make_shared<LevelContainer>(loop, 0, std::make_unique<ObjectsScript>(ran1));
                 c->setObjects(std::make_unique<LevelObjectLayer>(*c, rows));
                 return c;
             }},
        };
        module = Module::loadString(objectsLevelManifest(), "ObjectsLevel", space, classes);
        host.levelSpace = space;
        soundSpace = space;
        holder->addChild(module->root());
        level = std::dynamic_pointer_cast<LevelContainer>(module->root()->find("gamecontainer"));
        ASSERT_TRUE(level);
        host.attached = level.get();
        level->attach(host, bridge, 1);
        level->enterPlay();
        objects = &LevelObjectLayer::of(*level);
        level->gameMc->gotoAndStop(screen);
        loop.runFor(0);
    }

    InventoryBar& bar() { return objects->bar(); }
    std::vector<int> held() { return bar().held(); }
    std::vector<int> savedOrder() const {
        std::vector<int> ids;
        const Value order = level->stateRecord().get("invFrameHint");
        for (std::size_t i = 0; i < order.size(); ++i) ids.push_back(order.at(i).asInt());
        return ids;
    }
    void give(std::initializer_list<int> ids) {
        for (int id : ids) bar().visibletrue(id);
    }
    int plays(const std::string& name) const {
        int n = 0;
        for (const SoundPlay& p : sound.history())
            if (p.name == name) ++n;
        return n;
    }
    bool inputOn() const { return level->gameMc->mouseChildren() && level->gameMc->mouseEnabled(); }
    // A clip of the scene the size of an object, at (x, y) of gameMc.
    std::shared_ptr<Clip> sceneObject(double x = 900, double y = 400) {
        auto clip = std::make_shared<Clip>();
        clip->setName("sceneObject");
        clip->setBox(80, 80);
        clip->setX(x);
        clip->setY(y);
        level->gameMc->addChild(clip);
        return clip;
    }
    void tap(const std::shared_ptr<DisplayObject>& o) {
        const Point p = centre(o);
        stage.pointerMove(p.x, p.y);
        stage.pointerDown(p.x, p.y);
        stage.pointerUp(p.x, p.y);
    }

    // ---- places
    std::shared_ptr<DisplayObject> panel() { return level->gameMc->find("panell"); }
    void openPanel(const std::string& label) {
        panel()->setVisible(true);
        panel()->asClip()->gotoAndStop(label);
    }
    void closePanel() { panel()->setVisible(false); }
    static Point centre(const std::shared_ptr<DisplayObject>& o) {
        Rect b = o->getBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }

    // ---- the finger, one redraw between moves
    void pressItem(int slot) {
        Point p = centre(bar().item(slot));
        stage.pointerMove(p.x, p.y);
        stage.pointerDown(p.x, p.y);
    }
    void moveTo(Point to, int steps = 6) {
        Point from = stage.pointerPosition();
        for (int i = 1; i <= steps; ++i) {
            loop.runFor(1000.0 / 24);
            const double t = static_cast<double>(i) / steps;
            stage.pointerMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        }
        loop.runFor(1000.0 / 24);
    }
    void release() {
        Point p = stage.pointerPosition();
        stage.pointerUp(p.x, p.y);
    }
    // Drags slot's item so that its contact area `mj` lies over the centre of `onto`.
    void dragOnto(int slot, const std::shared_ptr<DisplayObject>& onto) {
        auto item = bar().item(slot);
        ASSERT_TRUE(item && onto);
        const Point grab = centre(item);
        const Point mj = centre(item->find("mj"));
        pressItem(slot);
        const Point goal = centre(onto);
        moveTo({goal.x + grab.x - mj.x, goal.y + grab.y - mj.y});
        release();
    }
};

}  // namespace qm::objects_test
