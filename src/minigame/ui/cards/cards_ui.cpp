/*
 * Lists the owned cards and the missing ones as two sets of units, and builds both anew when the
 * window is enabled and at every change of the inventory. Rebuild clears the old units, fills the
 * owned list, derives the missing list from it, then arranges both.
 */
#include "minigame/ui/cards/cards_ui.h"

#include "minigame/model/cards/card_catalog.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/ui/services/analytics_sender.h"

namespace Emberfold {
namespace {

using Units = std::vector<Ref<CardUIUnit>>;

/// The list itself runs from the largest sorting order down, and the screen the other way round. The tutorials take
/// the first match in the list, so its order, ties included, is the one this exchange sort leaves.
void Arrange(Units& units) {
    // Ties may change places: A1, B1, C2 becomes C2, B1, A1, since C swaps with A, where a stable
    // sort would leave A before B.
    for (size_t i = 0; i < units.size(); ++i) {
        for (size_t j = i + 1; j < units.size(); ++j) {
            if (units[i]->SotringOrder() < units[j]->SotringOrder()) std::swap(units[i], units[j]);
        }
    }
    // Each unit is moved to the front in turn, so the last of the list ends up first on the
    // screen.
    for (const auto& unit : units) unit->Node().SetSiblingIndex(0);
}

template <class Test>
Ref<CardUIUnit> First(const Units& units, Test test) {
    const auto found = std::ranges::find_if(units, test);
    return found == units.end() ? nullptr : *found;
}

} // namespace

Ref<CardUIUnit> CardsUI::GetReadyToUp() const {
    return First(_foundedSpawnedUnits, [](const auto& unit) { return unit->ReadyToUp(); });
}

Ref<CardUIUnit> CardsUI::GetUnit(CardSignature signature) const {
    return First(_foundedSpawnedUnits, [&](const auto& unit) { return unit->CardSignature() == signature; });
}

void CardsUI::OnEnable() {
    Rebuild();
    CardsInventory::Instance()->Changed.Add(this, &CardsUI::Rebuild);
    Analytics::AnalyticsSender::Send("dragons_cards");
}

void CardsUI::OnDisable() {
    // OnEnable relies on an inventory, but here it may be absent.
    if (const auto inventory = CardsInventory::Instance()) inventory->Changed.Remove(this);
}

void CardsUI::Rebuild() {
    DestroyUnits(_foundedSpawnedUnits);
    DestroyUnits(_notFoundedSpawnedUnits);

    const CardsInventory& inventory = *CardsInventory::Instance();
    const CardCatalog& catalog = CardCatalog::Instance();
    for (const CardData& owned : inventory.GetData()) {
        // Data whose card the catalog doesn't know gets no unit.
        if (const CardPtr card = catalog.Get(owned.Signature)) {
            _foundedSpawnedUnits.emplace_back(_foundedCard.Instantiate())->Init(card, owned);
        }
    }
    for (const CardPtr& card : catalog.GetAll()) {
        // GetUnit searches the owned list, which must be full by now, or owned cards would appear
        // here as well.
        if (!GetUnit(card->Signature()))
            _notFoundedSpawnedUnits.emplace_back(_notFoundedCard.Instantiate())->Init(card);
    }
    Arrange(_foundedSpawnedUnits);
    Arrange(_notFoundedSpawnedUnits);

    _total->SetText(Format("{0}/{1}", inventory.FindedCardsCount(), catalog.GetAll().size()));
    CallAfter(0.1f, [this] { _scrollRect->SetNormalizedPosition(1); });
}

} // namespace Emberfold
