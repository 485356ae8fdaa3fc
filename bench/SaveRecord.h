#pragma once
// A save record of the size a player who has been through many levels carries: 402 keys, ten
// lists (the longest 102 entries), the completion map and three band maps of ten level
// states each.
#include <string>

#include "platform/values/Value.h"

namespace qm::bench {

// A level state record as a level keeps it: progress counters, inventory, puzzle flags.
inline Value levelState(int level) {
    Value state = Value::object();
    state.set("pcount", level * 3);
    state.set("hardMode", level % 2 == 0);
    Value inventory = Value::array();
    for (int i = 0; i < 6; ++i) inventory.push("item" + std::to_string(level) + "_" + std::to_string(i));
    state.set("inventory", inventory);
    for (int i = 0; i < 24; ++i) state.set("step" + std::to_string(i), i % 3);
    state.set("scene", "scene" + std::to_string(level % 4));
    return state;
}

inline Value saveRecord() {
    Value record = Value::object();
    record.set("tcoin", 1240);
    record.set("Language", "english");
    record.set("strlanguageno", 1);
    record.set("nameStr", "PLAYER001");
    record.set("server", "local");
    record.set("NewTotalHintCount", 10.0);
    record.set("NewTotalSkipCount", 1.0);
    record.set("TotalGemCount", 3.0);
    record.set("gift_opened_server_Time", 1718000000000.0);
    for (int n = 1; n <= 50; ++n) record.set("L" + std::to_string(n), 1 + n % 3);
    for (int n = 1; n <= 50; ++n) {
        for (int k = 1; k <= 3; ++k) record.set("Level" + std::to_string(n) + "star" + std::to_string(k), n <= 20);
    }
    for (int n = 1; n <= 50; ++n) record.set("levelfinish" + std::to_string(n), n <= 20);
    for (int k = 1; k <= 7; ++k) record.set("hcount" + std::to_string(k), k % 2 == 1);
    for (int i = 0; i < 120; ++i) {
        const std::string key = "setting" + std::to_string(i);
        switch (i % 3) {
            case 0:
                record.set(key, i);
                break;
            case 1:
                record.set(key, i % 2 == 0);
                break;
            default:
                record.set(key, "value " + std::to_string(i));
                break;
        }
    }

    // Ten lists, the longest with 102 entries: the empty text at index 0, then one per level.
    auto perLevel = [](int length, const Value& fill) {
        Value list = Value::array({""});
        for (int i = 1; i < length; ++i) list.push(fill);
        return list;
    };
    record.set("SpentCount", perLevel(102, 0));
    record.set("SpentCountskip", perLevel(102, 0));
    record.set("PROGRESS_COUNT", perLevel(51, 4));
    record.set("StarArray1", perLevel(51, 3));
    Value opened = Value::array();
    Value playing = Value::array();
    for (int n = 1; n <= 30; ++n) opened.push(n);
    for (int n = 1; n <= 20; ++n) playing.push(n);
    record.set("LevelOpenedArr", opened);
    record.set("PlayingLevel", playing);
    for (const char* name : {"SarrShownHint", "ZSarrShownHint_Hard", "SSKarrShownHint", "arrWalkthroughEnabled"}) {
        Value keys = Value::array();
        for (int i = 0; i < 60; ++i) keys.push(std::to_string(1 + i % 20) + "_" + std::to_string(i));
        record.set(name, keys);
    }

    Value completed = Value::object();
    for (int n = 1; n <= 20; ++n) completed.set("Game" + std::to_string(n), true);
    record.set("completed", completed);

    // Band maps of level states, the first three bands holding ten levels each.
    const char* bands[] = {"Object1to10", "Object11to20", "Object21to30", "Object31to40", "Object41to50"};
    for (int b = 0; b < 5; ++b) {
        Value band = Value::object();
        if (b < 3) {
            for (int n = b * 10 + 1; n <= b * 10 + 10; ++n) band.set("Game" + std::to_string(n), levelState(n));
        }
        record.set(bands[b], band);
    }
    return record;
}

}  // namespace qm::bench
