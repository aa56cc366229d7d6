#pragma once

#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

class Currency;

/// Hands over the gold that was earned while the player was away, doubled after an ad.
class ReturnWindow final : public FeatureWindow<ReturnWindow> {
public:
    Ref<ui::Text> _caslte, _awayTime, _earnedCurrency;
    Ref<ui::Button> _claim, _showAd;
    Ref<SceneObject> _loadingAdRoot;
    /// Flying icons.
    int _coins = 10;

    /// The gold waits in the currency's buffer.
    void Init(int castleNumber, const BigInteger& awayTimeMs, Currency& currency);

private:
    void OnUpdate() override;
    void Pay(int counter);

    Ref<Currency> _currency;
};

/// Decides whether an absence is worth the window, and otherwise pays at once.
class ReturnWindowSpawner final : public Component {
public:
    Ref<Currency> _currency;
    int _minimalTimeSec = 900;
    int _minLevelHumanIndex = 4;

    void SpawnWindow(const BigInteger& timeMs);
};

} // namespace Emberfold
