/*
 * Shows a side castle's card and chest in one of two states: a container gives the warning, while
 * a mine gives the button that closes the window, opens the chest and activates the mine.
 */
#include "minigame/ui/chests/side_castle_open_ui.h"

#include "minigame/model/cards/card_catalog.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/mines/mine_container.h"
#include "minigame/ui/chests/lootbox_open_window.h"

namespace Emberfold {

void SideCastleOpenUI::Init(MineContainer& castle) {
    Show(castle.MyData().CardSignature, castle.MyData().Lootbox, false);
}

void SideCastleOpenUI::Init(Mine& mine) {
    Show(mine.CardSignature(), mine.LootboxType(), true);
    _open->SetListener(&mine, [this, &mine] {
        Close();
        LootboxOpenWindow::Open(mine.LootboxType());
        mine.Activate();
    });
}

void SideCastleOpenUI::Show(CardSignature order, LootboxType lootbox, bool ready) {
    _lootboxUI->Init(lootbox);
    // When the catalog has no such card, the title keeps the text it had.
    if (const CardPtr card = CardCatalog::Instance().Get(order)) _orderName->SetText(card->Name());
    _warningRoot->SetActive(!ready);
    _readyToOpenRoot->SetActive(ready);
}

} // namespace Emberfold
