/*
 * Sells a chest or a store item for crystals after the player confirms. Init fills in the offer
 * and arms the button; a tap then pays, delivers and closes, in this order, so a payment that
 * fails delivers nothing.
 */
#include "minigame/ui/store/buy_windows.h"

#include "minigame/ui/chests/lootbox_open_window.h"
#include "minigame/ui/store/no_crystals_window.h"

namespace Emberfold {

void StoreBuyChestWindow::Init(LootboxType lootboxType, int price) {
    _lootboxUI->Init(lootboxType);
    _price->SetText(ToText(price));
    _purchase->SetListener(this, [=, this] {
        if (!PayCrystals(price, engine::Weakly(this, &StoreBuyChestWindow::Close))) return;
        LootboxOpenWindow::Open(lootboxType);
        Close();
    });
}

void StoreBuyItemWindow::Init(StoreUnitPtr storeUnit) {
    _name->SetText(storeUnit->Name());
    _decription->SetText(storeUnit->GetDescription());
    _image->SetSprite(storeUnit->Sprite());
    _price->SetText(ToText(storeUnit->Price()));
    _purchase->SetListener(this, [this, storeUnit] { Purchase(storeUnit); });
}

void StoreBuyItemWindow::Purchase(const StoreUnitPtr& unit) {
    // Room is checked first, and the short circuit skips the payment when there is none, so an
    // item that doesn't fit costs nothing.
    if (!_noRoom->Check(unit) || !PayCrystals(unit->Price(), engine::Weakly(this, &StoreBuyItemWindow::Close))) return;
    unit->Apply();
    Close();
}

} // namespace Emberfold
