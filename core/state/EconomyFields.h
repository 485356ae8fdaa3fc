#pragma once
// Economy and rewards: the wallet, prices and store-page return codes, the lists of help
// already paid for, glitter, the spend pop-ups' working values, the daily reward, the star
// track, the free spin wheel and the rating prompts. The spend pop-ups, the store page and
// the star track's slide are display objects on GameRoot.
//
// Numbered families: p<k>success is psuccess[k] (k 1..5), Hp<k>success is Hpsuccess[k]
// (k 1..14); index 0 unused.
#include <array>
#include <cstdint>
#include <functional>

#include "platform/values/Value.h"

namespace qm {

struct EconomyFields {
    // ---- wallet (start balances; a returning player's record replaces them)
    double NewTotalHintCount = 10;
    double NewTotalSkipCount = 1;
    double TotalGemCount = 1;  // videos
    double NewTotalKeyCount = 0;
    double TotalHintCount = 0;     // legacy coins, only ever converted
    std::int32_t totalCoins = 40;  // older legacy coins, saved under "tcoin"
    std::int32_t panelvis = 0;     // 1 once the legacy conversion ran, 2 once its notice showed

    // ---- prices: the first five fixed, the last four recomputed before each use
    std::int32_t REQUIRED_OPEN_LEVEL_KEYS = 2;
    std::int32_t REQUIRED_SKIP_LEVEL_COINS = 10;
    std::int32_t REQUIRED_NEWHINT_PUZZLE_COINS1 = 10;
    std::int32_t REQUIRED_NEWVIDEO_COINS = 20;
    std::int32_t REQUIRED_GLITER_COINS = 5;
    std::int32_t REQUIRED_HINT_PUZZLE_COINS = 1;
    std::int32_t REQUIRED_SKIP_PUZZLE_COINS = 2;
    std::int32_t REQUIRED_WALKTHROUGH_COINS = 10;
    std::int32_t REQUIRED_VIDEO_PUZZLE_COINS = 1;

    // ---- store-page return codes
    static constexpr std::int32_t JUST_EARN_COINS = 0;
    static constexpr std::int32_t SKIP_PUZZLE_EARN_COINS = 1;
    static constexpr std::int32_t ENABLE_WALKTHROUGH_COINS = 5;
    static constexpr std::int32_t VIDEO_PUZZLE_EARN_COINS = 6;
    static constexpr std::int32_t HINT_PUZZLE_EARN_COINS = 7;
    static constexpr std::int32_t NEWHINT_PUZZLE_EARN_COINS = 29;
    std::int32_t selectedState = 0;
    std::int32_t LevelID = 0;

    // ---- help already paid for (entries: level number followed by the hint/puzzle id, as text)
    Value SarrShownHint = Value::array();
    Value ZSarrShownHint_Hard = Value::array();
    Value ZSarrShownHint_Medium = Value::array();
    Value ZnewSarrShownHint = Value::array();
    Value ZnewvideoShownHint = Value::array();
    Value SSKarrShownHint = Value::array();
    Value SSKarrShownHint_Hard = Value::array();    // restored only
    Value SSKarrShownHint_Medium = Value::array();  // restored only
    Value arrWalkthroughEnabled = Value::array();
    Value arrWalkthroughEnabled_Hard = Value::array();
    Value arrWalkthroughEnabled_Medium = Value::array();
    Value arrpuzzvideoEnabled_Hard = Value::array();
    Value arrpuzzvideoEnabled_Medium = Value::array();
    Value arrRewInstEnabled = Value::array();

    // Adverts removed: no interstitial is loaded or shown while it holds (saved).
    bool adsFreed = false;

    // ---- don't-ask-again flags of the spend panels
    bool dontshow_hintvar1 = false;
    bool dontshow_hintvar2 = false;
    bool dontshow_skipvar = false;
    bool dontshow_videovar = false;
    bool dontshow_puzzlevideovar = false;

    // ---- glitter
    Value arrGliterEnabled = Value::array();
    Value arrGlitercoindeducted = Value::array();
    std::int32_t freeGlow = 0;
    bool glitter_on = true;  // also a capability marker
    bool initialGliter_show = false;

    // ---- spend pop-ups' working values (reset when "Maintitle" builds the pop-ups)
    bool isEnoughCoinAvaiable_Gliter = false;
    std::int32_t HpuzzNo1 = 0;
    bool isHintEnoughCoinAvaiable = false;
    bool isHintEnoughCoinAvaiable1 = false;
    std::int32_t BZoomID1 = 0;
    bool isEnoughCoinAvaiable = false;
    std::int32_t SpuzzNo = 0;
    bool isLevelEnoughCoinAvaiable = false;
    bool isEnoughCoinAvaiable_Walkthrough = false;
    bool isEnoughCoinAvaiable1 = false;
    bool hintCHeck = false;
    std::int32_t HpuzzNo = 0;
    std::int32_t BZoomID = 0;
    bool ULskip_var1 = false;
    std::int32_t levelSkipCount = 0;   // level skips bought; saved, read by nobody
    std::int32_t walkthorughNum = 0;   // level of the walkthrough offered
    std::int32_t skippuzzleNum = 0;    // puzzle of the puzzle video offered
    std::int32_t gameIdNum = 0;        // level of the puzzle video offered
    std::int32_t gliter_levelNUM = 0;  // level of the glitter offered

    // ---- daily reward
    bool gift_Timer_checked = true;
    double gift_opened_server_Time = 0;
    bool isDailyRewardShow = false;
    bool Dayvalue4 = false;
    bool hintcollect = false;
    bool skipcollect = false;
    bool keycollect = false;
    std::int32_t rewarddays = 0;
    std::int32_t rewardmonth = 0;
    std::int32_t rewardyear = 0;
    std::int32_t RewardCountHint = 0;  // 1 each from "preloader"
    std::int32_t RewardCountSkip = 0;
    std::int32_t RewardCountKey = 0;
    std::int32_t GiftNo = -1;
    double numCurrentTime = 0;           // the server's time of the last answer
    double check_gift_waiting_Time = 0;  // seconds from the stamp to the start-up answer

    // ---- star track, free spin wheel, store page, rewarded adverts
    std::array<bool, 6> psuccess{};              // p<k>success
    std::array<bool, 15> Hpsuccess{};            // Hp<k>success
    static constexpr double PMASK_WIDTH = 1320;  // the star track's scroller viewport
    static constexpr double PMASK_HEIGHT = 1100;
    std::int32_t spincountfree = 0;
    // The free spin wheel's two angle sets (from the title set-up), the working bags their
    // draws take from, and the draws themselves (each call: the next angle of its bag).
    Value originalArrayfreeh = Value::array();
    Value originalArrayfreem = Value::array();
    Value shuffledArrayfreeh = Value::array();
    Value shuffledArrayfreem = Value::array();
    std::function<double()> rngfreeh;
    std::function<double()> rngfreem;
    std::int32_t freespinwatchadcount = 0;
    double videoadcount = 0;
    std::int32_t gemsvalue = 0;
    std::int32_t newadrewardpopupcount = 1;
    bool ExtraGet = false;
    std::int32_t GGNo = 0;
    std::int32_t LevelID1 = 0;
    std::int32_t stateNo1 = 0;
    bool clickFinG = false;
    bool videoseen = false;
    bool _pmouseOver = false;  // a drag of the star track's strip is under way
    double PDownMove = 0;      // stage x of the last press on the strip, and of the release
    double PUpMove = 0;
    std::int32_t TIME = 0;  // 5 from "Maintitle"
    double Plpanx = 0;      // star-track slide position, written only

    // ---- rating and player type
    bool ratemeshowyes = false;
    bool ULrateusstar = false;
    std::int32_t ULrateusstar11 = 0;  // choices of 1 to 3 stars on the five-star panel
    bool playertype = false;
    bool ExpertPlayer = false;
    bool BiginnerPlayer = false;
    std::int32_t stt = 0;

    // ---- the legacy coin converter's rows: coins chosen (multiples of 5) and units they buy
    std::int32_t c1value = 0, c2value = 0, c3value = 0;
    std::int32_t hvalue = 0, svalue = 0, vvalue = 0;
};

}  // namespace qm
