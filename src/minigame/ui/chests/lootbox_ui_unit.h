#pragma once

#include "engine/ui/widgets.h"
#include "minigame/model/cards/card_data.h"
#include "minigame/model/lootboxes/lootbox_type.h"

namespace Emberfold {

/// Shows the name and picture that a chest of this type goes by. False, with both untouched, when it has none.
bool ShowChest(LootboxType type, ui::Text& name, ui::Image& image);

/// Tells what a chest may hold.
class LootboxUIUnit final : public Component {
public:
    /// The cards of one rarity that are certain.
    struct RarityUnit {
        CardRarity _cardRarity{};
        Ref<SceneObject> _root;
        Ref<ui::Text> _cardsCount;
    };

    /// Adds one to a template.
    static LootboxUIUnit& Build(ui::Parent parent);

    Ref<ui::Text> _lootboxName;
    Ref<ui::Image> _lootboxImage;
    Ref<ui::Text> _scalesCount, _subcardsCount;
    std::vector<RarityUnit> _rarityUnits;
    Ref<SceneObject> _rarityRoot;

    void Init(LootboxType type);
};

} // namespace Emberfold
