#pragma once

#include "engine/ui/widgets.h"
#include "foundation/config/project_config.h"
#include "foundation/prelude.h"
#include "foundation/widgets/localized_text_args.h"
#include "region_view/previews/preview_generator.h"
#include "server/records/building.h"
#include "state/account/login_manager.h"
#include "state/catalogs/buildings.h"
#include "state/catalogs/resources.h"

class MarketManager;
class ResourcesMarketManager;
class WindowsManager;

/// A fixed amount of a resource for gems.
class ResourcePromoutionUnit : public Component {
public:
    float _amount = 0;
    Ref<ui::Image> _icon;
    Ref<ui::Text> _amountText, _gemsPrice;
    Ref<ui::Button> _purchase;

    void Init(int resourceId);

private:
    void Construct(std::shared_ptr<Resources> resources, std::shared_ptr<WindowsManager> windows,
                   std::shared_ptr<LoginManager> login, std::shared_ptr<ResourcesMarketManager> market);
    INJECT(Construct);
    void TryPurchase();

    std::shared_ptr<Resources> _resources;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<ResourcesMarketManager> _market;
    int _resourceId = 0;
    float _gems = 0;
};

/// Stands in for the producers when the player has none: it offers the goods, and a building that makes them.
class ResourcePromoution : public Component {
public:
    Ref<SceneObject> _root;
    /// Takes the icon and the name.
    Ref<LocalizedTextArgs> _info;
    Ref<ui::Image> _buildingPreview;
    Ref<ui::Button> _goToShop;
    std::vector<Ref<ResourcePromoutionUnit>> _units;

    void Init(int resourceId);
    void Hide() { _root->SetActive(false); }

private:
    void Construct(std::shared_ptr<Resources> resources, std::shared_ptr<Buildings> buildings,
                   std::shared_ptr<MarketManager> market, Ref<PreviewGenerator> preview,
                   std::shared_ptr<ProjectConfig> config);
    INJECT(Construct);
    /// The market's first building that makes the resource, or else its very first, or else the empty record.
    Building GetBuilding(int resourceId) const;
    void OpenShop(int resourceId) const;

    std::shared_ptr<Resources> _resources;
    std::shared_ptr<Buildings> _buildings;
    std::shared_ptr<MarketManager> _market;
    Ref<PreviewGenerator> _preview;
    std::shared_ptr<ProjectConfig> _config;
};
