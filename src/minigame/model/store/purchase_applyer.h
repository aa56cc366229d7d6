#pragma once

#include "engine/platform/screen.h"
#include "minigame/model/store/purchaser.h"
#include "minigame/model/store/rewards.h"

namespace Emberfold {

/// Grants what a bought product stands for.
class PurchaseApplyer final : public Component {
public:
    std::map<IAPID, std::vector<ShuffleResultPtr>> _units;

private:
    void OnEnable() override { Purchaser::Purchased().Add(this, &PurchaseApplyer::Apply); }
    void OnDisable() override { Purchaser::Purchased().Remove(this); }

    void Apply(const IAPProduct& product) {
        for (const auto& reward : _units[product._IAPID]) reward->Claim({engine::Screen::Size() / 2.f, 0});
    }
};

} // namespace Emberfold
