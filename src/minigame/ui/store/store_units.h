/*
 * Declares the store's three kinds of card, whose widgets are assigned from outside. The chest and
 * item cards fill themselves once, in OnCreate, while the money card refreshes at each enabling
 * and whenever the purchaser signals that it is initialized.
 */
#pragma once

#include "engine/ui/widgets.h"
#include "minigame/model/lootboxes/lootbox_type.h"
#include "minigame/model/store/purchaser.h"
#include "minigame/model/store/rewards.h"

// The cards on the store's shelves.
namespace Emberfold {

/// A pack of crystals, for money.
class StoreIAPUIUnit final : public Component {
public:
    IAPID _iapID{};
    Ref<ui::Button> _purchase;
    Ref<ui::Text> _price;

private:
    void OnEnable() override;
    void OnDisable() override { Purchaser::Initialized().Remove(this); }
    void Refresh();
};

class StoreLootboxUIUnit final : public Component {
public:
    Ref<ui::Text> _name, _price;
    Ref<ui::Image> _image;
    Ref<ui::Button> _purchase;
    LootboxType _lootboxType{};
    /// In crystals.
    int _priceCount = 0;

    void Init(LootboxType lootboxType, int price);

private:
    // The type and price must be set before this runs, or the card offers the default chest for 0.
    void OnCreate() override { Init(_lootboxType, _priceCount); }
};

/// Scales or an hourglass.
class StoreUIUnit final : public Component {
public:
    Ref<ui::Text> _name, _description, _price;
    Ref<ui::Image> _image;
    Ref<ui::Button> _purchase;
    StoreUnitPtr _storeUnit;

    void Init(StoreUnitPtr storeUnit);

private:
    void OnCreate() override {
        // A card without a unit stays blank until Init is called.
        if (_storeUnit) Init(_storeUnit);
    }
};

} // namespace Emberfold
