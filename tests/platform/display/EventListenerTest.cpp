// Listeners under handler keys: wiring the same handler again has no effect.
#include "tests/platform/display/DisplayTestSupport.h"

namespace qm::test {
namespace {

// A registration is identified by event type and key together, so "downFun" under PointerDown and
// "downFun" under PointerUp are two separate listeners.
TEST(Listeners, TheSameKeyForTheSameEventIsKeptOnce) {
    DisplayObject item;
    std::vector<std::string> log;
    // tag is copied into the listener because the listener outlives the call that wires it; a
    // reference to the parameter would dangle by the time of the dispatch.
    auto wire = [&](const char* tag) {
        item.addEventListener(EventType::PointerDown, "downFun", [&log, tag](Event&) { log.push_back(tag); });
    };
    wire("first");
    // The earlier listener stays and the new one is dropped, not swapped in, which is why the
    // dispatch below logs "first" and no "second".
    wire("second");  // the screen wires again on its next visit
    item.addEventListener(EventType::PointerUp, "downFun", [&](Event&) { log.push_back("up"); });
    item.addEventListener(EventType::PointerDown, "glow", [&](Event&) { log.push_back("glow"); });

    Event down(EventType::PointerDown);
    item.dispatchEvent(down);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "glow"}));

    item.removeEventListener(EventType::PointerDown, "downFun");
    EXPECT_TRUE(item.hasEventListener(EventType::PointerUp, "downFun")) << "other events keep theirs";
    EXPECT_FALSE(item.hasEventListener(EventType::PointerDown, "downFun"));
    EXPECT_TRUE(item.hasEventListener(EventType::PointerDown));
    log.clear();
    Event again(EventType::PointerDown);
    item.dispatchEvent(again);
    EXPECT_EQ(log, (std::vector<std::string>{"glow"}));
    item.removeEventListener(EventType::PointerDown, "not there");  // harmless
    // Removing the key freed it, so this registration counts. It joins at the end of the order,
    // behind "glow", instead of taking back its former place.
    wire("rewired");
    log.clear();
    Event third(EventType::PointerDown);
    item.dispatchEvent(third);
    EXPECT_EQ(log, (std::vector<std::string>{"glow", "rewired"}));
}

TEST(Listeners, ChangesDuringADispatchTakeEffectAsDocumented) {
    DisplayObject item;
    std::vector<std::string> log;
    item.addEventListener(EventType::Complete, "a", [&](Event&) {
        log.push_back("a");
        // "b" stands later in the order and has not run yet, so its removal has to reach the
        // dispatch already under way.
        item.removeEventListener(EventType::Complete, "b");
        item.addEventListener(EventType::Complete, "c", [&](Event&) { log.push_back("c"); });
    });
    item.addEventListener(EventType::Complete, "b", [&](Event&) { log.push_back("b"); });
    Event e(EventType::Complete);
    item.dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"a"})) << "removed: does not run; added: waits";
    Event f(EventType::Complete);
    // Here "a" runs its changes again without effect: "b" is already gone and "c" is already
    // registered. "c" now runs once, because it was in place before this dispatch started.
    item.dispatchEvent(f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "c"}));
}

TEST(Listeners, AKeyRemovedAndWiredAgainDuringADispatchWaitsForTheNext) {
    DisplayObject item;
    std::vector<std::string> log;
    auto wireB = [&](const char* what) {
        item.addEventListener(EventType::Complete, "b", [&log, what](Event&) { log.push_back(what); });
    };
    // The listener below dispatches the same event type from inside itself. This flag makes its
    // nested run return early; without it the dispatches would recurse without end.
    bool first = true;
    item.addEventListener(EventType::Complete, "a", [&](Event&) {
        log.push_back("a");
        if (!first) return;
        first = false;
        item.removeEventListener(EventType::Complete, "b");
        EXPECT_FALSE(item.hasEventListener(EventType::Complete, "b"));
        wireB("new b");
        EXPECT_TRUE(item.hasEventListener(EventType::Complete, "b"));
        // A dispatch inside the first one already sees the new listener.
        Event inner(EventType::Complete);
        item.dispatchEvent(inner);
    });
    wireB("old b");
    Event e(EventType::Complete);
    item.dispatchEvent(e);
    // The outer "a" runs, then the inner dispatch adds "a" and "new b". Back in the outer one, the
    // old "b" is removed and the new one waits, so nothing more is logged.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "new b"}));
    log.clear();
    Event f(EventType::Complete);
    item.dispatchEvent(f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "new b"})) << "one b, the new one";
    item.removeEventListener(EventType::Complete, "b");
    EXPECT_FALSE(item.hasEventListener(EventType::Complete, "b"));
    EXPECT_TRUE(item.hasEventListener(EventType::Complete));
}

TEST(Listeners, AllRemovedByAListenerRunNoMoreInThatDispatch) {
    DisplayObject item;
    std::vector<std::string> log;
    item.addEventListener(EventType::Complete, "a", [&](Event&) {
        log.push_back("a");
        item.removeAllEventListeners();
    });
    item.addEventListener(EventType::Complete, "b", [&](Event&) { log.push_back("b"); });
    Event e(EventType::Complete);
    item.dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(item.hasEventListener(EventType::Complete));
    // Removing everything leaves the keys free for use. The log is not cleared here, so the "a"
    // expected below is still the one from the first dispatch.
    item.addEventListener(EventType::Complete, "b", [&](Event&) { log.push_back("b again"); });
    Event f(EventType::Complete);
    item.dispatchEvent(f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b again"}));
}

TEST(Listeners, OnlyPointerEventsBubbleAndPreventDefaultIsReported) {
    auto parent = std::make_shared<DisplayObject>();
    auto child = std::make_shared<DisplayObject>();
    parent->addChild(child);
    int heard = 0;
    for (EventType t : {EventType::Complete, EventType::KeyBack, EventType::Click})
        parent->addEventListener(t, "h", [&](Event& e) {
            ++heard;
            e.preventDefault();
        });
    Event complete(EventType::Complete);
    // dispatchEvent returns true unless a listener prevented the default. Complete stays on the
    // child, so the parent's listener cannot turn this into false.
    EXPECT_TRUE(child->dispatchEvent(complete));
    EXPECT_EQ(heard, 0);
    Event click(EventType::Click);
    EXPECT_FALSE(child->dispatchEvent(click));
    EXPECT_EQ(heard, 1);
    // KeyBack goes straight to the parent, as it would not bubble there from the child.
    Event back(EventType::KeyBack);
    EXPECT_FALSE(parent->dispatchEvent(back)) << "the back key's default action is suppressed";
}

}  // namespace
}  // namespace qm::test
