#pragma once

#include "minigame/model/store/rewards.h"
#include "minigame/ui/chests/lootbox_ui_unit.h"
#include "minigame/ui/store/no_room_notice.h"
#include "minigame/ui/windows/feature_window.h"

// The two confirmations of a purchase for crystals.
namespace Emberfold {

class StoreBuyChestWindow final : public FeatureWindow<StoreBuyChestWindow> {
public:
    Ref<LootboxUIUnit> _lootboxUI;
    Ref<ui::Text> _price;
    Ref<ui::Button> _purchase;

    void Init(LootboxType lootboxType, int price);
};

class StoreBuyItemWindow final : public FeatureWindow<StoreBuyItemWindow> {
public:
    Ref<ui::Text> _name, _decription, _price;
    Ref<ui::Image> _image;
    Ref<ui::Button> _purchase;
    /// Says why an hourglass was not sold.
    Ref<NoRoomNotice> _noRoom;

    void Init(StoreUnitPtr storeUnit);

private:
    void Purchase(const StoreUnitPtr& unit);
};

} // namespace Emberfold
