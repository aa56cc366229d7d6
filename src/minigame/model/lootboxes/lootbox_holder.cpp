/*
 * Replaces a sealed chest with its opened form when its Destructable reports destruction. The new
 * piece takes over the place, facing and chest type, set through its own Init.
 */
#include "minigame/model/lootboxes/lootbox_holder.h"

#include "minigame/model/board/board.h"
#include "minigame/model/dragons/destructable.h"

namespace Emberfold {

void SealedLootboxHolder::OnCreate() {
    _destructable->Destroying.Add(this, &SealedLootboxHolder::Unseal);
}

void SealedLootboxHolder::Unseal() {
    Board::Instance()->SpawnObject<LootboxHolder>(BoardOrigin(), Facing(), _openedTemplate,
                                                  [&](LootboxHolder& opened) { opened.Init(_lootboxType); });
}

} // namespace Emberfold
