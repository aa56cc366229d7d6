/*
 * Puts chests on the board and gives them the model of their type. Init both sets the type and
 * rebuilds the model, so creation and loading of saved data take the same path.
 */
#include "minigame/model/lootboxes/board_lootboxes.h"

#include "foundation/objects/object_extentions.h"
#include "minigame/model/board/board.h"
#include "minigame/model/lootboxes/lootbox.h"
#include "minigame/model/lootboxes/lootbox_info.h"
#include "minigame/model/screens.h"

namespace Emberfold {

void LockedLootbox::Init(Emberfold::LootboxType type) {
    _lootboxType = type;
    // The old model goes even if the new type has no LootboxInfo, leaving the chest without one.
    ObjectExtentions::TryDestroySceneObject(std::exchange(_gfx, nullptr));
    if (const auto* info = LootboxInfo::Get(Lootbox::DisplayType(type)))
        _gfx = info->LockedTemplate.Instantiate(*_gfxRoot);
}

void LockedLootbox::OnCreate() {
    SealedLootboxHolder::OnCreate();
    Init(_lootboxType);
}

void UnlockedLootbox::Init(Emberfold::LootboxType type) {
    _lootboxType = type;
    // Unlike the locked chest, this one keeps its former model when no info is found.
    if (const auto* info = LootboxInfo::Get(Lootbox::DisplayType(type))) {
        ObjectExtentions::TryDestroySceneObject(_gfx);
        _gfx = info->UnlockedTemplate.Instantiate(*_gfxRoot);
    }
}

void UnlockedLootbox::Consume() {
    Screens::Instance()->LootboxOpenWindow(_lootboxType);
    Board::Instance()->DestroyObject(Piece());
}

void UnlockedLootboxSpawner::Init(int /*level*/) {
    Board& board = *Board::Instance();
    // Taken off the board first, so that the chest can have its cell; the place, facing and type
    // are still read from this component afterwards.
    board.DestroyObject(Piece());
    board.SpawnObject<UnlockedLootbox>(BoardOrigin(), Facing(), ContentType::UnlockedLootbox,
                                       [&](UnlockedLootbox& chest) { chest.Init(_lootboxType); });
}

} // namespace Emberfold
