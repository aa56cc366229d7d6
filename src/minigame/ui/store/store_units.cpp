/*
 * Fills the store's cards and wires their buttons. The money card looks its product up and buys it
 * directly, while the chest and item cards only open a window that is given what to sell.
 */
#include "minigame/ui/store/store_units.h"

#include "minigame/ui/store/buy_windows.h"

namespace Emberfold {

void StoreIAPUIUnit::OnEnable() {
    Purchaser::Initialized().Add(this, &StoreIAPUIUnit::Refresh);
    Refresh();
}

void StoreIAPUIUnit::Refresh() {
    // Starts from the locked state, so the early return below leaves the button off and the
    // placeholder in the price.
    _purchase->SetInteractable(false);
    _price->SetText("Loading...");
    const auto offered = Purchaser::GetProduct(_iapID);
    if (!offered || !offered->Avalable) return;
    _price->SetText(offered->ToString());
    _purchase->SetListener(this, [this] { Purchaser::Buy(_iapID).Detach(); });
    _purchase->SetInteractable(true);
}

void StoreLootboxUIUnit::Init(LootboxType lootboxType, int price) {
    ShowChest(lootboxType, *_name, *_image);
    _price->SetText(ToText(price));
    _purchase->SetListener(this, [=] { OpenWindow<StoreBuyChestWindow>(lootboxType, price); });
}

void StoreUIUnit::Init(StoreUnitPtr storeUnit) {
    _name->SetText(storeUnit->Name());
    _description->SetText(storeUnit->GetDescription());
    _image->SetSprite(storeUnit->Sprite());
    _price->SetText(ToText(storeUnit->Price()));
    _purchase->SetListener(this, [storeUnit] { OpenWindow<StoreBuyItemWindow>(storeUnit); });
}

} // namespace Emberfold
