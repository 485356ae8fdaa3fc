#pragma once
// The language rules of the in-level art: which frame a language-dependent clip shows.
//  - A language-framed clip stops on the frame labelled with the language name.
//  - The language text box `lang_box` (five frames): 2 english, 3 arabic, 4 hebrew,
//    5 vietnamese, 1 every other language. The art of a device draws the Arabic and Hebrew
//    words on their frames; ours draws no words, so their fields get the level's text
//    table like every other language's.
//  - The font-variant text box (three or four frames): 3 thailand, 2 english, 4 (four-frame
//    boxes only) the seven languages of other scripts, 1 every other language.
#include <array>
#include <string_view>

namespace qm {

inline constexpr std::array<std::string_view, 26> kLanguages = {
    "english",    "arabic",   "french",   "german", "greek",    "italian",   "polish",    "portuguese", "russian",
    "turkish",    "chineses", "chineseT", "danish", "japanese", "korean",    "malay",     "spanish",    "swedish",
    "vietnamese", "dutch",    "czech",    "hebrew", "thailand", "hungarian", "indonesia", "hindi"};

inline int langBoxFrame(std::string_view language) {
    if (language == "english") return 2;
    if (language == "arabic") return 3;
    if (language == "hebrew") return 4;
    if (language == "vietnamese") return 5;
    return 1;
}

inline int fontVariantFrame(std::string_view language, int frames) {
    if (language == "thailand") return 3;
    if (language == "english") return 2;
    if (frames >= 4) {
        for (std::string_view other : {"chineses", "arabic", "chineseT", "hebrew", "hindi", "japanese", "korean"})
            if (language == other) return 4;
    }
    return 1;
}

// Levels 26 to 50 are the second pack of 25 and count from 1 again on their labels.
inline int packLevelNumber(int level) {
    return level >= 26 && level <= 50 ? level - 25 : level;
}

}  // namespace qm
