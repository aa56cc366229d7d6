/*
 * Offers a resource for gems and points to a building that makes it. ResourcePromoution::Init
 * shows the panel, previews a building picked from the market's goods and passes the resource id
 * to its units. Each unit works out its gem price once, in Init, and keeps it, so a later click
 * buys at the price that was shown.
 */
#include "windows/producers/resource_promoution.h"

#include "engine/platform/device.h"
#include "foundation/utility/string_extentions.h"
#include "foundation/utility/text_formatting.h"
#include "server/records/resource.h"
#include "state/client_catalogs/resource_icons.h"
#include "state/market/market_good.h"
#include "state/market/market_manager.h"
#include "state/market/resources_market_manager.h"
#include "windows/framework/windows_manager.h"
#include "windows/shortage/gem_purchase.h"

void ResourcePromoutionUnit::Construct(std::shared_ptr<Resources> resources, std::shared_ptr<WindowsManager> windows,
                                       std::shared_ptr<LoginManager> login,
                                       std::shared_ptr<ResourcesMarketManager> market) {
    _resources = std::move(resources);
    _windows = std::move(windows);
    _login = std::move(login);
    _market = std::move(market);
}

void ResourcePromoutionUnit::Init(int resourceId) {
    _resourceId = resourceId;
    _gems = _resources->CalculateGemsAmount(resourceId, _amount, true);
    _icon->SetSprite(Global<ResourceIcons>()[resourceId]);
    // Only the label is rounded, with halves going to the even number: 2.5 reads x2 and 3.5 reads
    // x4. The purchase still takes the unrounded _amount and _gems.
    _amountText->SetText("x" + TextFormatting::FormatWhole(engine::RoundHalfEven(_amount)));
    _gemsPrice->SetText(TextFormatting::FormatWhole(engine::RoundHalfEven(_gems)));
    _purchase->SetListener(this, &ResourcePromoutionUnit::TryPurchase);
}

void ResourcePromoutionUnit::TryPurchase() {
    // The wallet is read at the click, not at Init, so gems gained or spent in the meantime count.
    BuyForGems(*_windows, _login->Wallet().Current(), _market, {_resourceId, _amount}, _gems);
}

void ResourcePromoution::Construct(std::shared_ptr<Resources> resources, std::shared_ptr<Buildings> buildings,
                                   std::shared_ptr<MarketManager> market, Ref<PreviewGenerator> preview,
                                   std::shared_ptr<ProjectConfig> config) {
    _resources = std::move(resources);
    _buildings = std::move(buildings);
    _market = std::move(market);
    _preview = std::move(preview);
    _config = std::move(config);
}

void ResourcePromoution::Init(int resourceId) {
    _root->SetActive(true);
    _info->SetArgs(Global<ResourceIcons>()[resourceId].Name(),
                   ResourceExtentions::GetName(_resources->Get(resourceId)));
    _preview->Generate(GetBuilding(resourceId), _buildingPreview);
    _goToShop->SetListener(this, [this, resourceId] { OpenShop(resourceId); });
    for (const auto& unit : _units) unit->Init(resourceId);
}

// Goods that are not an NftGood are skipped. The search stops at the first building with a recipe,
// while `first` remembers the earliest one seen in case none has. With A, B and C on the market,
// the result is C if only C makes the resource, and A if none does.
Building ResourcePromoution::GetBuilding(int resourceId) const {
    std::optional<Building> first;
    for (const auto& good : _market->Goods().Collection()) {
        const auto special = good->Current().As<NftGood>();
        if (!special) continue;
        for (const Building& building : special->Buildings) {
            if (_buildings->TryGetRecipe(building, resourceId)) return building;
            if (!first) first = building;
        }
    }
    return first.value_or(Building());
}

void ResourcePromoution::OpenShop(int resourceId) const {
    // The shop takes a list of ids, so a single one is still sent as a JSON array: resource 7
    // becomes [7].
    engine::Device::OpenUrl(StringExtentions::AddUrlParametr(_config->Links().BuildingsMarket(), "resources",
                                                             ToJson(std::vector{resourceId})));
}
