#pragma once

#include "engine/render/mesh_renderer.h"
#include "minigame/model/lootboxes/lootbox_type.h"

namespace Emberfold {

/// The name and the looks of one grade of chest.
struct LootboxInfo {
    /// Null for a type that is no grade: ask Lootbox::DisplayType first.
    static const LootboxInfo* Get(LootboxType type);
    /// Defined beside the chests' models.
    static std::vector<LootboxInfo> LoadAll();

    LootboxType Type{};
    /// "Wooden".
    std::string Name;
    /// On the board.
    Template<engine::MeshRenderer> LockedTemplate, UnlockedTemplate;
    /// The lid and the box, each drawn in place on the same square as `Sprite`.
    engine::Sprite UpperGfx, LowerGfx;
    engine::Sprite Sprite;
};

} // namespace Emberfold
