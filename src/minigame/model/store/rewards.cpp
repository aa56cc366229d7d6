/*
 * Hands out what the store sells and what the shuffle deals. Currency goes straight to the
 * balance, with flying icons as mere show, while hourglasses and dragon eggs go to the egg spawner
 * as a content kind and a level. CanApply asks the spawner for room before a sale; Apply and Claim
 * do not ask again.
 */
#include "minigame/model/store/rewards.h"

#include "engine/platform/screen.h"
#include "minigame/model/board/board.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/drops/timeskip_drop.h"
#include "minigame/model/eggs/egg_spawner.h"
#include "minigame/model/money/currency.h"
#include "minigame/model/screens.h"
#include "minigame/ui/effects/flying_currency.h"

namespace Emberfold {
namespace {

/// Paid for or won, so it is never dropped: without a cell it waits for one.
void SpawnByTheNest(ContentType kind, int level) {
    EggSpawner::Deliver({kind, level});
}

std::string HourglassTime(int level) {
    return BigIntegerExtentions::FormatTime(TimeskipDrop::GetTime(level), true);
}

} // namespace

void CurrencyStoreUnit::Apply() const {
    constexpr int kEffectCount = 10;
    if (!Currency::Get(_currencyType)) return;
    Currency::AddTo(_currencyType, _count);
    // A store unit has no point of its own, so the icons start from the middle of the screen, ten
    // of them whatever the count.
    FlyingCurrency::Spawn(Vec3(engine::Screen::Size() / 2.f, 0), _currencyType, kEffectCount);
}

std::string TimeskipStoreUnit::GetDescription() const {
    return HourglassTime(_level);
}

bool TimeskipStoreUnit::CanApply(int times) const {
    const auto nest = CellObject::Find<EggSpawner>();
    return nest && nest->HasRoomFor(times);
}

void TimeskipStoreUnit::Apply() const {
    SpawnByTheNest(ContentType::TimeSkip, _level);
    Screens::Instance()->CloseStoreWindow();
}

void CurrencyShuffleResult::Claim(Vec3 point) const {
    Currency::AddTo(_currencyType, _amount);
    ParticleEffect::Play(_particleEffect, point, ParticlePlace::Camera);
    FlyingCurrency::Spawn(point, _currencyType, _gfxAmount);
}

void DragonShuffleResult::Claim(Vec3) const {
    SpawnByTheNest(ContentType::EggDragon, EggLevel());
}

int DragonShuffleResult::EggLevel() const {
    constexpr int kMinLevel = 1;
    const auto nest = CellObject::Find<EggSpawner>();
    // A dragon level of 5 with a modification of -1 gives 4; at level 1 the sum is 0 and is raised
    // to 1. The level is read afresh on each call, so the description follows the spawner.
    return nest ? std::max(nest->GetDragonLevel() + _eggSpawnerLevelModification, kMinLevel) : kMinLevel;
}

std::string TimeskipShuffleResult::GetDescription() const {
    return " Skip " + HourglassTime(_level);
}

void TimeskipShuffleResult::Claim(Vec3) const {
    SpawnByTheNest(ContentType::TimeSkip, _level);
}

} // namespace Emberfold
