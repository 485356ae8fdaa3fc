#pragma once
// The legacy coin converter: a panel of the host on which the player turns old coins into
// hints, skips or videos at 5 coins a unit, choosing the coins of each row with plus and minus
// steppers. Each conversion tests its own row against the whole legacy balance and resets
// every row; the legacy balance never goes below 0 here. A host service for any caller: no
// screen of the game opens it.
#include <memory>

namespace qm {

class DisplayObject;
class Economy;
enum class Currency;

class CoinConverter {
public:
    static constexpr int kRate = 5;
    static constexpr const char* kSymbol = "convertpopupMc";
    enum class Row { Hint, Skip, Video };

    explicit CoinConverter(Economy& economy) : e_(economy) {}

    // Opens the panel, or resets it while it is open.
    void convertor();
    // The row's plus (+5 coins) and minus (-5 coins, not below 0).
    void plus(Row row);
    void minus(Row row);
    // The row's conversion, when its coins buy a unit and the legacy balance covers them.
    void convert(Row row);
    void convclose();

    const std::shared_ptr<DisplayObject>& popup() const { return convertpopup_; }

private:
    void showRows();
    void showBalances();

    Economy& e_;
    std::shared_ptr<DisplayObject> convertpopup_;
};

}  // namespace qm
