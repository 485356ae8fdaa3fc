#pragma once
// A level's story question: the box of the level's art (gameMc.atxt) with its three language
// boxes lang_box, lang_box2 and lang_box3 (the question and the words of its two answers,
// texts Dynamictext_1 to _3 of the level's table) and its two answer buttons. Each level
// names its buttons and says what an answer does; the box itself is the same everywhere.
//
//   StoryQuestion question(level, {"atxt", {"yes", "no"}, true});
//   question.show([&] { yesfun(); }, [&] { nofun(); });   // shown, texts filled, both armed
//   question.hide();
//
// The language boxes go to their language's variant; unless the art carries the texts
// (Arabic, Hebrew) every field gets its text by the text box rule, the last one laid out too
// or, when the level says so, only written.
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace qm {

class DisplayObject;
class LevelContainer;

struct StoryQuestionRows {
    std::string box = "atxt";              // clip of gameMc
    std::array<std::string, 2> answers{};  // the two buttons inside the box
    bool lastTextLaidOut = true;           // false: lang_box3's field gets its text only
};

class StoryQuestion {
public:
    StoryQuestion(LevelContainer& level, StoryQuestionRows rows);

    // The box shown, its texts filled and its buttons armed (arming again replaces).
    void show(std::function<void()> first, std::function<void()> second);
    void hide();
    bool showing() const;

private:
    std::shared_ptr<DisplayObject> box() const;

    LevelContainer& level_;
    StoryQuestionRows rows_;
};

}  // namespace qm
