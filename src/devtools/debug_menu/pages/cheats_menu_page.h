/*
 * Declares the debug menu's "Cheats" page, which shares ownership of the managers it is given and
 * keeps the values behind its controls in members, so they last from one draw to the next. Its
 * subscription `_sub` ends with the page at the latest.
 */
#pragma once

#include "devtools/debug_menu/debug_menu_page.h"

class LoginManager;
class RegionManager;
class RewardsManager;
class WindowsManager;
namespace IAP {
class ExternalPurchaser;
}

namespace DebugMenu {

class CheatsMenuPage final : public DebugMenuPage, public IDisposable {
public:
    CheatsMenuPage(std::shared_ptr<SceneObjectDIContainer> container, std::shared_ptr<LoginManager> login,
                   std::shared_ptr<RewardsManager> rewards, std::shared_ptr<WindowsManager> windows,
                   std::shared_ptr<RegionManager> region, std::shared_ptr<IAP::ExternalPurchaser> purchaser);
    // Dispose can run twice, once through IDisposable and again here, so releasing `_sub` a second
    // time has to be harmless. As the class is final, no derived override is bypassed by this
    // call.
    ~CheatsMenuPage() override { Dispose(); }

    std::string Name() const override { return "Cheats"; }
    void Draw() override;
    void Dispose() override { _sub.Dispose(); }

private:
    static void ModValue(const std::string& label, int& value, int factor);
    void DrawMoney();
    void DrawNotices();
    void SpawnPoster();
    void StartRewardScene();
    void FakeRemoveBuilding();

    std::shared_ptr<SceneObjectDIContainer> _container;
    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<RewardsManager> _rewards;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<IAP::ExternalPurchaser> _purchaser;
    Subscription _sub;
    int _amount = 100;
    int _requests = 1;
    /// For each request.
    int _notices = 8;
    int _responsedNotices = 0;
    std::string _sku;
};

} // namespace DebugMenu
