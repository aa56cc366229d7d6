/*
 * Works out a building's energy from the clock in every frame and calls a subclass hook only when
 * the amount, progress or remaining seconds differ from the last ones reported. Construct supplies
 * the rates, Init the building and its cap; without a building the update does nothing.
 */
#include "windows/energy/abstract_energy.h"

#include "foundation/timing/time_utils.h"

void AbstractEnergy::Construct(std::shared_ptr<Constants> constants, std::shared_ptr<Buildings> buildings) {
    _buildings = std::move(buildings);
    _duration = constants->Catalog().Current().secsPerOneEnergy;
    _speed = constants->Catalog().Current().GetEnergyIncomeSpeed();
}

void AbstractEnergy::Init(UnitPtr<Building> building) {
    _building = std::move(building);
    _max = _buildings->GetMaxEnergy(_building->Current().schemeId);
    // Another building may hold as much under a different cap.
    _previousAmount.reset();
    OnInited();
}

int AbstractEnergy::CurrentEnergy() const {
    return _building ? _building->Current().GetCurrentEnergy(TimeUtils::UnixNowMs(), _speed, _max) : 0;
}

void AbstractEnergy::OnUpdate() {
    if (!_building) return;

    const int current = CurrentEnergy();
    // An empty previous value differs from any number, so the first frame after Init reports the
    // amount even if it is 0.
    if (std::exchange(_previousAmount, current) != current) UpdateAmount(current, _max);

    const float progress = current >= _max ? 1 : _building->Current().GetEnegryProgress(TimeUtils::UnixNowMs(), _speed);
    if (std::exchange(_previousProgress, progress) != progress) UpdateProgress(progress);

    // Rounded up, so 0 appears only at full progress: of 120 seconds, progress 0.25 leaves 90, and
    // 0.996 still shows 1.
    const int secondsLeft = CeilToInt(Lerp(static_cast<float>(_duration), 0.f, progress));
    if (std::exchange(_previousTimeLeft, secondsLeft) != secondsLeft) UpdateTimeLeft(secondsLeft);

    FrameUpdate();
}
