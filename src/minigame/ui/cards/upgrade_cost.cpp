/*
 * Works out what a card's next level costs against what the player holds, and shows it on a panel
 * whose button leads either to the upgrade or to buying the rest. The panel's colours and the
 * button's choice come from the same calculation, run once when the panel is filled and again on a
 * tap.
 */
#include "minigame/ui/cards/upgrade_cost.h"

#include "minigame/model/common/extentions.h"
#include "minigame/model/money/currency.h"
#include "minigame/ui/cards/card_upgrade_window.h"
#include "minigame/ui/cards/context_buy_window.h"

namespace Emberfold {

UpgradeCost UpgradeCost::Of(const Card& card, const CardData& owned) {
    const int subcards = card.GetRequriedSubcardsCount(owned.GetNextLevel());
    const int scales = card.GetRequriedVallet(owned.GetNextLevel());
    // A deficit stops at zero, so a surplus still counts as affordable: 3 subcards of 10 leave 7
    // to get, while 12 of 10 give -2, which becomes 0.
    return {owned.SubcardsCount, subcards, scales,
            std::max<BigInteger>(BigInteger(subcards) - owned.SubcardsCount, 0).ToInt(),
            std::max<BigInteger>(scales - Currency::GetValue(CurrencyType::Scales), 0)};
}

void UpgradePanel::Init(CardPtr card, CardData data) {
    const auto cost = UpgradeCost::Of(*card, data);
    _currentBonus->SetText(card->GetChars(data.Level));
    _nextBonus->SetText(card->GetChars(data.GetNextLevel()));
    _subcardsCount->SetText(cost.SubcardsText()).SetColor(cost.subcardsDeficit == 0 ? _avalableColor : _notEnoughColor);
    _upgradePrice->SetText(BigIntegerExtentions::Format(cost.scalesNeeded))
        .SetColor(cost.scalesDeficit == 0 ? _avalableColor : _notEnoughColor);

    _upgrade->SetListener(this, [card, data] {
        // The balance of scales may have changed since the panel was filled, so the cost is taken
        // anew; the subcards still come from the captured data.
        const auto due = UpgradeCost::Of(*card, data);
        if (due.Affordable()) return OpenWindow<CardUpgradeWindow>(card, data);
        OpenWindow<ContextBuyWindow>(due.scalesDeficit, card->Signature(), due.subcardsDeficit);
    });
}

void RarityRibbon::Show(CardRarity rarity) const {
    _rarity->SetText(engine::EnumName(rarity));
    _ribbon->SetColor(_ribbons.at(static_cast<size_t>(rarity)));
}

} // namespace Emberfold
