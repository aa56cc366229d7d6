/*
 * Defines the market's tiles as one template with a hook for each kind of good. Init fills the
 * shared parts, calls OnInited for the rest and only then shows the tile; Disable hides it again.
 * A tile can be given a new good at any time, so OnInited has to overwrite what the former good
 * left.
 */
#pragma once

#include "game_ui/market/market_price_display.h"
#include "game_ui/market/readable_timer.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/resources.h"
#include "state/market/market_manager.h"
#include "windows/produced/resource_unit.h"

// A declaration is enough here, as this header only holds a reference to it.
class PreviewGenerator;

/// One tile of the market.
template <class T>
class GoodDisplay : public Component {
public:
    /// Shown while the tile holds a good.
    Ref<SceneObject> _root;
    Ref<MarketPriceDisplay> _price;

    // The root is activated last, so the tile does not appear with the former good's contents.
    void Init(const std::shared_ptr<const T>& good, const OnGoodClicked& onClicked) {
        Node().SetName(good->Name);
        _price->Init(good, onClicked);
        OnInited(*good);
        _root->SetActive(true);
    }
    // Only hides the tile: its texts and its purchase listener stay until the next Init.
    void Disable() { _root->SetActive(false); }

protected:
    // Empty by default, so a kind of good with nothing to add can use GoodDisplay as it is.
    virtual void OnInited(const T&) {}
};

class GoldGoodDisplay final : public GoodDisplay<GoldGood> {
public:
    Ref<ui::Text> _amount;

private:
    void OnInited(const GoldGood& good) override;
};

class DiamondsGoodDisplay final : public GoodDisplay<DiamondsGood> {
public:
    Ref<ui::Text> _amount;
    /// Optional.
    Ref<ReadableTimer> _timer;

private:
    void Construct(std::shared_ptr<MarketManager> market) { _market = std::move(market); }
    INJECT(Construct);

    void OnInited(const DiamondsGood& good) override;

    std::shared_ptr<MarketManager> _market;
};

class NftGoodDisplay final : public GoodDisplay<NftGood> {
public:
    Ref<ui::Image> _icon;
    // One row for each recipe of the first building in the good.
    ObjectPool<ResourceUnit> _receipts;
    /// Optional.
    Ref<ReadableTimer> _timer;

private:
    void Construct(Ref<PreviewGenerator> preview, std::shared_ptr<Buildings> buildings,
                   std::shared_ptr<Resources> resources, std::shared_ptr<MarketManager> market);
    INJECT(Construct);

    void OnInited(const NftGood& good) override;

    Ref<PreviewGenerator> _preview;
    std::shared_ptr<Buildings> _buildings;
    std::shared_ptr<Resources> _resources;
    std::shared_ptr<MarketManager> _market;
};
