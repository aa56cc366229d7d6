#include "minigame/ui/cards/context_buy_window.h"

#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/money/currency.h"
#include "minigame/ui/store/no_crystals_window.h"

namespace Emberfold {
namespace {

constexpr float kScalesPrice = 0.0625f;

int SubcardPrice(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Uncommon: return 10;
        case CardRarity::Rare: return 250;
        case CardRarity::Legendary: return 2000;
        default: return 1;
    }
}

} // namespace

void ContextBuyWindow::WalletDemand::Apply() const {
    Currency::AddTo(_currencyType, _count);
}

int ContextBuyWindow::SubcardsDemand::GetPrice() const {
    return (BigInteger(SubcardPrice(_cardSignature.Rarity)) * _subcardsCount).ToInt();
}

void ContextBuyWindow::SubcardsDemand::Apply() const {
    CardsInventory::Instance()->AddSubcards(_cardSignature, _subcardsCount);
}

void ContextBuyWindow::DemandUI::Show(const IDemand& demand) const {
    _root->SetActive(demand.GetCount() > 0);
    _count->SetText(ToText(demand.GetCount()));
}

void ContextBuyWindow::Init(const BigInteger& scalesCount, CardSignature cardSignature, int subcardsCount) {
    _demands.clear();
    _scales.Show(
        *_demands.emplace_back(std::make_unique<WalletDemand>(CurrencyType::Scales, scalesCount, kScalesPrice)));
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
    if (PayCrystals(TotalPrice())) {
        for (const auto& demand : _demands) demand->Apply();
    }
    Close();
}

} // namespace Emberfold
