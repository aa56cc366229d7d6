#include "minigame/model/store/purchase_applyer.h"

#include "engine/platform/screen.h"
#include "minigame/model/save/level.h"

namespace Emberfold {

const PurchaseApplyer::Unit* PurchaseApplyer::FindUnit(const std::vector<Unit>& units, IAPID id) {
    const auto found = std::ranges::find(units, id, &Unit::_id);
    return found == units.end() ? nullptr : &*found;
}

void PurchaseApplyer::OnEnable() {
    Purchaser::Purchased().Add(this, &PurchaseApplyer::Apply);
    // A payment that an earlier run heard of, or did not, is granted once there is a board to put it on.
    if (const auto level = SaveLoadData::Level::Instance()) level->Loaded.Add(this, [] { Purchaser::SettleHeld(); });
}

void PurchaseApplyer::OnDisable() {
    Purchaser::Purchased().Remove(this);
    if (const auto level = SaveLoadData::Level::Instance()) level->Loaded.Remove(this);
}

void PurchaseApplyer::Apply(const IAPProduct& product) const {
    const Unit* unit = FindUnit(_units, product._IAPID);
    if (!unit) return;
    for (const auto& reward : unit->_rewards) reward->Claim({engine::Screen::Size() / 2.f, 0});
}

} // namespace Emberfold
