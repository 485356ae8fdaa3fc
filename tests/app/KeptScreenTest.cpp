// The driver keeps what it worked out for one screen (the stage's names, its listing, the lines
// told of its objects) and brings it up to date for the next. After any change the screen it
// makes must read exactly as one made afresh: a line kept past a change of its object's text,
// caption, label or name is a stale screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/driver/ObjectPaths.h"
#include "app/driver/ScreenChanges.h"
#include "app/driver/ScreenLines.h"
#include "app/driver/ScreenPrinter.h"
#include "app/driver/StageListing.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"

namespace qm::driver {
namespace {

std::shared_ptr<const std::vector<std::string>> captions(std::vector<std::string> texts) {
    return std::make_shared<const std::vector<std::string>>(std::move(texts));
}

template <class T = DisplayObject>
std::shared_ptr<T> placed(const std::string& name, double x, double y) {
    auto o = std::make_shared<T>();
    o->setName(name);
    o->setBox(80, 40);
    o->setX(x);
    o->setY(y);
    return o;
}

std::shared_ptr<TextField> field(const std::string& name, double x, double y, const std::string& text) {
    auto t = placed<TextField>(name, x, y);
    t->setText(text);
    return t;
}

void pressable(DisplayObject& o) {
    o.addEventListener(EventType::PointerDown, "press", [](Event&) {});
}

// A room with every kind of line the screen tells of an object: a state seen, a caption read,
// a text, a captioned button, a clip button by its label, a text field taking presses, two
// look-alikes told apart by their parents and a numbered set.
// Puts a child under a parent and hands it back as it was made.
template <class T>
std::shared_ptr<T> under(DisplayObject& parent, std::shared_ptr<T> child) {
    parent.addChild(child);
    return child;
}

struct Room {
    EventLoop loop{EventLoop::TimeMode::Virtual};
    Stage stage{loop};
    std::shared_ptr<DisplayObject> room = stage.addChild(placed("room", 0, 0));
    std::shared_ptr<DisplayObject> shelf = room->addChild(placed("shelf", 0, 0));
    std::shared_ptr<DisplayObject> desk = room->addChild(placed("desk", 0, 300));
    std::shared_ptr<Clip> door = under(*room, placed<Clip>("door", 20, 20));
    std::shared_ptr<DisplayObject> sign = room->addChild(placed("sign", 120, 20));
    std::shared_ptr<TextField> score = under(*room, field("score", 220, 20, "12"));
    std::shared_ptr<DisplayObject> go = room->addChild(placed("go", 320, 20));
    std::shared_ptr<Clip> toggle = under(*room, placed<Clip>("toggle", 420, 20));
    std::shared_ptr<TextField> answer = under(*room, field("answer", 520, 20, "yes"));
    std::shared_ptr<TextField> shelfLid = under(*shelf, field("lid", 20, 120, "A lid"));
    std::shared_ptr<TextField> deskLid = under(*desk, field("lid", 20, 120, "Another lid"));
    std::shared_ptr<DisplayObject> bar = room->addChild(placed("bar", 0, 500));

    Room() {
        door->setTotalFrames(3);
        door->setCaptions(captions({"The door, shut", "The door, ajar", "The door, open"}));
        door->gotoAndStop(1);
        sign->setCaptions(captions({"Keep out"}));
        go->setCaptions(captions({"Go"}));
        pressable(*go);
        toggle->setTotalFrames(2);
        toggle->addLabel("off", 1);
        toggle->addLabel("on", 2);
        toggle->gotoAndStop(1);
        pressable(*toggle);
        pressable(*answer);
        for (const char* slot : {"i1", "i2"}) bar->addChild(field(slot, slot[1] == '1' ? 20 : 120, 0, slot));
    }
};

TEST(KeptScreen, ReadsAsAFreshScreenThroughARunOfChanges) {
    Room r;
    PathIndex names(r.stage);
    StageListing listing(r.stage);
    ScreenLines lines;
    // The screen before the last, whose strings and lists the next one is written into.
    ScreenView spare;
    auto kept = [&] {
        if (!names.current()) names.refresh();
        return viewScreen({&r.stage, nullptr, nullptr, {}, &names, &listing, &lines, &spare});
    };
    auto fresh = [&] { return viewScreen({&r.stage, nullptr, nullptr, {}}); };
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"as built", [] {}},
        {"a text changes", [&] { r.score->setText("13"); }},
        {"a text with quotes and a line break", [&] { r.score->setText("say \"hi\"\nthen go"); }},
        {"a state changes", [&] { r.door->gotoAndStop(3); }},
        {"a caption changes", [&] { r.sign->setCaptions(captions({"Come in"})); }},
        {"a button's caption changes", [&] { r.go->setCaptions(captions({"Go on"})); }},
        {"a clip button shows another label", [&] { r.toggle->gotoAndStop(2); }},
        {"a text field button's text changes", [&] { r.answer->setText("no"); }},
        {"a look-alike goes, so the other's name shortens", [&] { r.desk->removeChild(r.deskLid.get()); }},
        {"it comes back", [&] { r.desk->addChild(r.deskLid); }},
        {"a parent renamed", [&] { r.shelf->setName("cupboard"); }},
        {"a look-alike of one slot", [&] { r.desk->addChild(field("i2", 300, 100, "loose")); }},
        {"an object replaced by another of its name",
         [&] {
             r.room->removeChild(r.score.get());
             r.score = under(*r.room, field("score", 220, 20, "0"));
         }},
        {"a button stops listening, so its caption is read",
         [&] { r.go->removeEventListener(EventType::PointerDown, "press"); }},
        {"a text is emptied", [&] { r.answer->setText(""); }},
        {"an object hidden", [&] { r.sign->setVisible(false); }},
        {"and shown with another caption",
         [&] {
             r.sign->setCaptions(captions({"Closed"}));
             r.sign->setVisible(true);
         }},
        {"nothing changes", [] {}},
    };
    ScreenView keptBefore = kept(), freshBefore = fresh();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const ScreenView keptNow = kept(), freshNow = fresh();
        EXPECT_EQ(printView(keptNow), printView(freshNow));
        EXPECT_EQ(screenChanges(keptBefore, keptNow), screenChanges(freshBefore, freshNow));
        spare = std::move(keptBefore);
        keptBefore = keptNow;
        freshBefore = freshNow;
    }
    // The run went through every form of line.
    const std::string last = printView(keptBefore);
    for (const char* part : {"cupboard.lid: \"A lid\"", "door: \"The door, open\"", "toggle [on]", "bar.i2: \"i2\""})
        EXPECT_NE(last.find(part), std::string::npos) << part << " in\n" << last;
}

// The lines kept for one object are the lines made for it, whichever object asked before.
TEST(KeptScreen, ALineIsMadeOfWhatItTellsNotOfWhoseItWas) {
    ScreenLines lines;
    DisplayObject first, second;
    using Form = ScreenLines::Form;
    const struct {
        const DisplayObject* object;
        Form form;
        const char* name;
        const char* reads;
        const char* line;
    } rows[] = {
        {&first, Form::Said, "sign", "Keep out", "sign: \"Keep out\""},
        {&first, Form::Said, "sign", "Keep \"out\"", "sign: \"Keep \\\"out\\\"\""},
        {&first, Form::Said, "room.sign", "Keep \"out\"", "room.sign: \"Keep \\\"out\\\"\""},
        {&first, Form::Captioned, "room.sign", "Keep out", "room.sign \"Keep out\""},
        {&first, Form::Labelled, "room.sign", "off", "room.sign [off]"},
        {&first, Form::TextControl, "room.sign", "a\nb", "room.sign [\"a\\nb\"]"},
        {&second, Form::Said, "sign", "Keep out", "sign: \"Keep out\""},
        {&first, Form::Said, "sign", "Keep out", "sign: \"Keep out\""},
    };
    for (int screen = 0; screen < 2; ++screen) {
        lines.beginScreen();
        for (const auto& row : rows) EXPECT_EQ(lines.line(*row.object, row.form, row.name, row.reads), row.line);
    }
}

}  // namespace
}  // namespace qm::driver
