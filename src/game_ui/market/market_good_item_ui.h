/*
 * Declares empty category components and a tile that passes purchase taps to a callback and can be
 * dimmed as locked.
 */
#pragma once

#include "foundation/pools/object_pool.h"
#include "game_ui/market/readable_timer.h"
#include "windows/produced/resource_unit.h"

// What the market was built from before MarketCategory and GoodDisplay. Nothing drives these any more.

class DiamondCategoryUI : public Component {};
class GoldMarketCategoryUI : public Component {};
class NftBuildingCategoryUI : public Component {};
class SpecialMarketCategoryUI : public Component {};

class MarketGoodItemUI : public Component {
public:
    static constexpr float LockAlpha = 0.6f;

    Ref<ui::Button> _purchase;
    Ref<ui::Box> _canvasGroup;
    Ref<SceneObject> _locked, _unlocked;
    Ref<ReadableTimer> _timer;
    Ref<ui::Text> _reward, _price;
    ObjectPool<ResourceUnit> _resources;
    Ref<ui::Image> _icon;

    // The callbacks start as empty lambdas because calling a std::function that holds nothing
    // throws.
    std::function<void(MarketGoodItemUI&)> OnClickPurchase = [](MarketGoodItemUI&) {};
    std::function<void()> OnTimeElapsed = [] {};

    // Shows exactly one of the two roots and sets the opacity to 0.6 or 1. The purchase button
    // itself stays as it was.
    void InitLockedState(bool locked) {
        _locked->SetActive(locked);
        _unlocked->SetActive(!locked);
        _canvasGroup->SetGroupAlpha(locked ? LockAlpha : 1);
    }

private:
    void OnCreate() override {
        // OnClickPurchase is looked up at the tap, so a handler assigned after creation still
        // takes effect.
        _purchase->SetListener(this, [this] { OnClickPurchase(*this); });
    }
};
