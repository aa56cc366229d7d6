#pragma once

#include "minigame/model/store/purchaser.h"
#include "minigame/model/store/rewards.h"

namespace Emberfold {

/// Grants what a bought product stands for.
class PurchaseApplyer final : public Component {
public:
    struct Unit {
        /// Only a label.
        std::string _name;
        IAPID _id{};
        std::vector<ShuffleResultPtr> _rewards;
    };

    std::vector<Unit> _units;

    /// The first unit for the product: a later one with the same id grants nothing.
    static const Unit* FindUnit(const std::vector<Unit>& units, IAPID id);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply(const IAPProduct& product) const;
};

} // namespace Emberfold
