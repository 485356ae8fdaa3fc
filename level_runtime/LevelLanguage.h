#pragma once
// The level's language and its text table: the host's language as the attach found it, the
// language's column in the table, the table itself (taken from the host at the instruction
// page and again at "game") and the text the last look-up found. The shell takes the
// language and the table; LevelTexts writes its last look-up through the shell's setter, and
// reads them all through LevelContainer::levelLanguage().
#include <string>

#include "platform/values/Value.h"

namespace qm {

struct LevelLanguage {
    std::string Language = "english";
    int col = 1;
    Value csvDatafinal;
    std::string Langvalue;
};

}  // namespace qm
