#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "foundation/objects/animation_container.h"
#include "foundation/prelude.h"
#include "server/records/wallet.h"
#include "state/client_catalogs/resource_icons.h"
#include "windows/displays/smoothed_value.h"

/// The HUD's counter of one currency. It also marks where that currency's icons fly to.
class WalletDisplay : public SmoothedValue {
public:
    Ref<ui::Image> _image;
    Ref<ui::Button> _button;
    AnimationContainer _add, _remove;
    Ref<ui::Text> _delta;
    Ref<SceneObject> _origin;
    CurrencyType _type = CurrencyType::gold;

    void Init(const IUpdatable<Wallet>& wallet, std::function<void(WalletDisplay&)> onClick);
    CurrencyType Type() const { return _type; }

    /// The screen point of the oldest display of this currency, if there is one.
    static std::optional<Vec3> GetOrigin(CurrencyType type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnWalletChanged(const Wallet& wallet);

    std::optional<float> _previousValue;
    Subscription _sub;
};
