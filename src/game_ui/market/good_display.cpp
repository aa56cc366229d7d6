/*
 * Fills the parts of a market tile that differ by kind of good: an amount for currencies, and a
 * picture with recipe rows for buildings. GoodDisplay::Init calls these after the price is set and
 * before the tile is shown.
 */
#include "game_ui/market/good_display.h"

#include "region_view/previews/preview_generator.h"

void GoldGoodDisplay::OnInited(const GoldGood& good) {
    _amount->SetText(ToText(good.Resource.count));
}

void DiamondsGoodDisplay::OnInited(const DiamondsGood& good) {
    _amount->SetText(ToText(good.Resource.count));
    // A good without an elapse time passes 0 to the timer.
    if (_timer) _timer->Init(_market->TryGetElapseTimestamp(good).value_or(0));
}

void NftGoodDisplay::Construct(Ref<PreviewGenerator> preview, std::shared_ptr<Buildings> buildings,
                               std::shared_ptr<Resources> resources, std::shared_ptr<MarketManager> market) {
    _preview = std::move(preview);
    _buildings = std::move(buildings);
    _resources = std::move(resources);
    _market = std::move(market);
}

void NftGoodDisplay::OnInited(const NftGood& good) {
    if (_timer) _timer->Init(_market->TryGetElapseTimestamp(good).value_or(0));
    // A good without buildings ends here, with the icon and the rows untouched.
    if (good.Buildings.empty()) return;

    const Building& building = good.Buildings.front();
    _preview->Generate(building, _icon);
    // A building without a craft counts as one with no recipes, which sets the pool's length to 0.
    // The list is held by value because the Craft it comes from is a temporary.
    const auto recipes = _buildings->TryGetCraft(building).value_or(Craft()).recipes;
    _receipts.SetLength(recipes.size());
    for (int index = 0; const auto& recipe : recipes) {
        _receipts[index++]->Init(_resources->Get(recipe.resourceId), recipe.bonus, recipe.speed);
    }
}
