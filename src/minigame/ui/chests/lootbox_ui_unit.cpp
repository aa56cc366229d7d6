/*
 * Fills the panel that tells what a chest may hold: the range of scales, the number of cards and
 * the rarities that are certain. `ShowChest` stands apart from the panel, so that a window with
 * its own name and picture widgets can use it too.
 */
#include "minigame/ui/chests/lootbox_ui_unit.h"

#include "foundation/utility/text_formatting.h"
#include "minigame/model/lootboxes/lootbox.h"
#include "minigame/model/lootboxes/lootbox_info.h"

namespace Emberfold {

bool ShowChest(LootboxType type, ui::Text& name, ui::Image& image) {
    const LootboxInfo* info = LootboxInfo::Get(Lootbox::DisplayType(type));
    if (!info) return false;
    name.SetText(info->Name + " chest");
    image.SetSprite(info->Sprite);
    return true;
}

void LootboxUIUnit::Init(LootboxType type) {
    const LootboxDropPtr drop = Lootbox::GetDrop(type);
    _scalesCount->SetText(TextFormatting::FormatRange(drop->MinimalScales(), drop->MaximumScales()));
    _subcardsCount->SetText(ToText(drop->CardsCount()));

    const auto certain = drop->MinimalRarities();
    // Hidden first and shown again by the first certain rarity, so a chest without one leaves no
    // empty block.
    _rarityRoot->SetActive(false);
    for (const RarityUnit& unit : _rarityUnits) {
        const auto found = std::ranges::find_if(certain, [&](const LootboxDrop::Rarity& rarity) {
            return rarity.CardRarity == unit._cardRarity && rarity.MinimalCount >= 1;
        });
        // Set in both cases, because the same unit may be filled again for another chest.
        unit._root->SetActive(found != certain.end());
        if (found == certain.end()) continue;
        unit._cardsCount->SetText(Format("x{0}", found->MinimalCount));
        _rarityRoot->SetActive(true);
    }

    if (!ShowChest(type, *_lootboxName, *_lootboxImage))
        Console::Error(Format("There is no lootboxInfo of type {0}", drop->DisplayType()));
}

} // namespace Emberfold
