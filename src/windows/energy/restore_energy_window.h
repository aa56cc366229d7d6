#pragma once

#include "services/ads/ad_display.h"
#include "services/analytics/game_analytics.h"
#include "windows/framework/window.h"

class CraftManager;
class Timer;

/// Refills a building's energy for a rewarded video, as long as the player has a restore left.
class RestoreEnergyWindow : public Window {
public:
    std::vector<Ref<ui::Button>> _hide;
    Ref<ui::Text> _availableAds;
    Ref<ui::Button> _showAd;
    /// Counts down to the next restore while there is none.
    Ref<Timer> _timer;

    void Init(int buildingId) { _buildingId = buildingId; }

private:
    void Construct(std::shared_ptr<AdDisplay> ad, std::shared_ptr<CraftManager> craft,
                   std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);
    void OnCreate() override;
    void OnUpdate() override;
    Task<> Restore();

    std::shared_ptr<AdDisplay> _ad;
    std::shared_ptr<CraftManager> _craft;
    std::shared_ptr<GameAnalytics> _analytics;
    int _buildingId = 0;
    std::optional<int> _adsAmount;
};
