/*
 * Trades the old coins in TotalHintCount for hints, skips or videos. convertor() builds the panel
 * when first needed, wires its buttons and zeroes the rows; plus() and minus() change a row's
 * chosen coins, and convert() spends them and calls convertor() again. The chosen amounts live in
 * the root fields, while this object keeps only the panel.
 */
#include "economy/CoinConverter.h"

#include <cstdint>
#include <string>

#include "core/RootHost.h"
#include "core/state/RootFields.h"
#include "core/subsystems/OnlineServices.h"
#include "economy/Economy.h"
#include "economy/Wallet.h"
#include "level_runtime/Art.h"

namespace qm {

namespace {

// The member pointers let one piece of code serve each row: f.*art.coins is c1value, c2value or
// c3value, depending on the row.
struct RowArt {
    std::int32_t RootFields::*coins;
    std::int32_t RootFields::*units;
    const char* plus;
    const char* minus;
    const char* coinsText;
    const char* unitsText;
    const char* button;
    Currency currency;
};

const RowArt& rowArt(CoinConverter::Row row) {
    static const RowArt rows[3] = {
        {&RootFields::c1value, &RootFields::hvalue, "h1", "h2", "ctxt1", "htxt", "hint", Currency::Hints},
        {&RootFields::c2value, &RootFields::svalue, "s1", "s2", "ctxt2", "stxt", "skip", Currency::Skips},
        {&RootFields::c3value, &RootFields::vvalue, "v1", "v2", "ctxt3", "vtxt", "video", Currency::Videos},
    };
    // The row's number is the index, so the table must keep the order of Row: Hint, Skip, Video.
    return rows[static_cast<int>(row)];
}

constexpr CoinConverter::Row kRows[3] = {CoinConverter::Row::Hint, CoinConverter::Row::Skip, CoinConverter::Row::Video};

}  // namespace

void CoinConverter::showBalances() {
    const RootFields& f = e_.fields();
    art::counterText(art::at(convertpopup_, "TtxtCoins1"), art::number(f.NewTotalHintCount));
    art::counterText(art::at(convertpopup_, "TtxtCoins2"), art::number(f.NewTotalSkipCount));
    // Videos are counted in TotalGemCount, the field convert() raises for the Video row.
    art::counterText(art::at(convertpopup_, "TtxtCoins3"), art::number(f.TotalGemCount));
    art::counterText(art::at(convertpopup_, "TtxtCoins4"), art::number(f.TotalHintCount));
}

void CoinConverter::showRows() {
    const RootFields& f = e_.fields();
    for (Row row : kRows) {
        const RowArt& art = rowArt(row);
        art::counterText(art::at(convertpopup_, art.coinsText), std::to_string(f.*art.coins));
        art::counterText(art::at(convertpopup_, art.unitsText), std::to_string(f.*art.units));
    }
}

void CoinConverter::convertor() {
    RootHost& host = e_.host();
    RootFields& f = host.fields();
    // The panel is made once and reused. Without a root the call leaves before making anything, so
    // a later call can still build it.
    if (!convertpopup_) {
        auto root = host.instance("");
        if (!root) return;
        convertpopup_ = host.getClass(kSymbol);
        convertpopup_->setName("convertpopup");
        root->addChild(convertpopup_);
        art::onPress(art::at(convertpopup_, "buut"), "convclose", [this] { convclose(); });
    }
    convertpopup_->setVisible(true);
    showBalances();
    for (const char* name : {"txt1", "txt2", "txt3", "txt4", "hint.txt", "skip.txt", "video.txt"})
        art::label(art::at(convertpopup_, name), f.Language);
    for (Row row : kRows) {
        const RowArt& art = rowArt(row);
        // The handlers copy row, because they run after the loop variable is gone.
        art::onPress(art::at(convertpopup_, art.button), "convert", [this, row] { convert(row); });
        art::onPress(art::at(convertpopup_, art.plus), "plus", [this, row] { plus(row); });
        art::onPress(art::at(convertpopup_, art.minus), "minus", [this, row] { minus(row); });
        f.*art.coins = 0;
        f.*art.units = 0;
    }
    showRows();
}

void CoinConverter::plus(Row row) {
    RootFields& f = e_.fields();
    const RowArt& art = rowArt(row);
    // No upper bound but the integer's: the balance is tested only when converting.
    if (f.*art.coins > INT32_MAX - kRate) return;
    f.*art.coins += kRate;
    // Units are worked out afresh from the coins: three presses of plus give 15 coins and 3 units,
    // and one minus then gives 10 and 2.
    f.*art.units = f.*art.coins / kRate;
    showRows();
}

void CoinConverter::minus(Row row) {
    RootFields& f = e_.fields();
    const RowArt& art = rowArt(row);
    // Counting from the 0 set by convertor() in steps of 5, a positive amount is at least 5, so
    // the subtraction cannot pass below 0.
    if (f.*art.coins <= 0) return;
    f.*art.coins -= kRate;
    f.*art.units = f.*art.coins / kRate;
    showRows();
}

void CoinConverter::convert(Row row) {
    RootHost& host = e_.host();
    RootFields& f = host.fields();
    const RowArt& art = rowArt(row);
    const std::int32_t coins = f.*art.coins;
    const std::int32_t units = f.*art.units;
    // With 12 old coins, a row at 15 is refused and keeps its amounts; a row at 10 buys 2 units
    // and leaves 2 coins.
    if (units < 1 || !(f.TotalHintCount >= coins)) return;
    f.TotalHintCount -= coins;
    host.store(f.TotalHintCount);
    double& target = art.currency == Currency::Hints   ? f.NewTotalHintCount
                     : art.currency == Currency::Skips ? f.NewTotalSkipCount
                                                       : f.TotalGemCount;
    target += units;
    host.storeKey(Wallet::key(art.currency));
    // This redraws the balances and zeroes the rows, so it has to follow both balance changes.
    convertor();
    host.MainStorage();
    e_.wallet().updateCoins();
    host.online().CheckNetBeforeSave();
}

void CoinConverter::convclose() {
    // The panel is hidden, not dropped; the next convertor() shows the same one.
    art::visible(convertpopup_, false);
    e_.host().ClickSound();
}

}  // namespace qm
