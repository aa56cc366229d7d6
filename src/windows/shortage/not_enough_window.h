#pragma once

#include "foundation/pools/object_pool.h"
#include "server/records/resource.h"
#include "services/analytics/game_analytics.h"
#include "state/account/login_manager.h"
#include "state/catalogs/resources.h"
#include "windows/framework/window.h"
#include "windows/producers/resource_history.h"

class ProduceButton;
class ResourcesMarketManager;
class WindowsManager;

/// One missing resource.
class NotEnoughWindowUnit : public Component {
public:
    Ref<ui::Image> _image;
    Ref<ui::Text> _amount;

    void Init(int resourceId, float amount);
};

/// Lists what an action lacks, and offers to buy all of it for gems or to go and make it.
class NotEnoughWindow : public Window {
public:
    /// Called once: with true after a purchase, with false when the window goes in any other way.
    using OnDone = std::function<void(bool bought)>;

    ObjectPool<NotEnoughWindowUnit> _units;
    Ref<ui::Text> _gemsAmount;
    Ref<ui::Button> _buy;
    Ref<ProduceButton> _produce;
    std::vector<Ref<ui::Button>> _close;

    void Init(int resourceId, float amount, ResourceHistory steps = {}, OnDone onDone = nullptr);
    /// Replaces an earlier callback without calling it.
    void Init(ResourcePairs deficit, ResourceHistory steps = {}, OnDone onDone = nullptr);

private:
    void Construct(std::shared_ptr<LoginManager> login, std::shared_ptr<WindowsManager> windows,
                   std::shared_ptr<ResourcesMarketManager> market, std::shared_ptr<Resources> resources,
                   std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);
    void OnCreate() override;
    void OnDestroy() override { Report(false); }
    void TryBuy();
    Task<> Buy();
    void Exit();
    void Report(bool bought);

    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<ResourcesMarketManager> _market;
    std::shared_ptr<Resources> _resources;
    std::shared_ptr<GameAnalytics> _analytics;
    ResourcePairs _deficit;
    OnDone _onDone;
};
