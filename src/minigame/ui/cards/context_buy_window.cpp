/*
 * Prices two demands, scales and subcards, shows their counts and total, and on purchase takes the
 * crystals and applies each demand. Init builds the demands that TotalPrice and Purchase then
 * walk, so it has to come first.
 */
#include "minigame/ui/cards/context_buy_window.h"

#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/money/currency.h"
#include "minigame/ui/store/no_crystals_window.h"

namespace Emberfold {
void ContextBuyWindow::WalletDemand::Apply() const {
    Currency::AddTo(_currencyType, _count);
}

int ContextBuyWindow::SubcardsDemand::GetPrice() const {
    const auto rarity = static_cast<size_t>(_cardSignature.Rarity);
    // Three subcards of rarity 2 cost 250 * 3 = 750; a rarity past the table, such as 4, costs 1
    // each.
    const int price = rarity < _prices.size() ? _prices[rarity] : _defaultPrice;
    return (BigInteger(price) * _subcardsCount).ToInt();
}

void ContextBuyWindow::SubcardsDemand::Apply() const {
    CardsInventory::Instance()->AddSubcards(_cardSignature, _subcardsCount);
}

void ContextBuyWindow::DemandUI::Show(const IDemand& demand) const {
    // A demand for nothing is hidden, and adds 0 to the price.
    _root->SetActive(demand.GetCount() > 0);
    _count->SetText(ToText(demand.GetCount()));
}

void ContextBuyWindow::Init(const BigInteger& scalesCount, CardSignature cardSignature, int subcardsCount) {
    // Without this a second Init would add its demands to those of the first.
    _demands.clear();
    _scales.Show(
        *_demands.emplace_back(std::make_unique<WalletDemand>(CurrencyType::Scales, scalesCount, _scalesPrice)));
    _subcards.Show(*_demands.emplace_back(std::make_unique<SubcardsDemand>(cardSignature, subcardsCount)));
    _crystalsCount->SetText(ToText(TotalPrice()));
    _purchase->SetListener(this, &ContextBuyWindow::Purchase);
}

BigInteger ContextBuyWindow::TotalPrice() const {
    BigInteger total;
    for (const auto& demand : _demands) total += demand->GetPrice();
    return total;
}

void ContextBuyWindow::Purchase() {
    if (!Currency::Get(CurrencyType::Crystals)) return;
    // Nothing is applied unless the payment succeeds, but the window closes either way.
    if (PayCrystals(TotalPrice())) {
        for (const auto& demand : _demands) demand->Apply();
    }
    Close();
}

} // namespace Emberfold
