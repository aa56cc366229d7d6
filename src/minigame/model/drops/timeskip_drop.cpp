/*
 * Turns the hourglass's level into a length of time, passes that time to the skip window, and lets
 * the graphic glide after its cell or the dragged position.
 */
#include "minigame/model/drops/timeskip_drop.h"

#include "engine/animation/animator.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/screens.h"

namespace Emberfold {

BigInteger TimeskipDrop::GetTime(int level) {
    constexpr int kBaseTimeMs = 30'000;
    // Level 1 gives 60,000 ms and level 3 gives 240,000.
    return BigIntegerExtentions::Power(2, level) * kBaseTimeMs;
}

void TimeskipDrop::Init(int level) {
    SetLevel(level);
    _animator->SetTrigger(_initTriggerName);
}

void TimeskipDrop::Skip() const {
    Screens::Instance()->TimeskipWindow(Time());
}

void TimeskipDrop::SetLevel(int level) {
    _level = level;
    LevelChanged();
}

void TimeskipDrop::OnLateUpdate() {
    const Vec3 target = _gfxShiftedPosition.value_or(Node().Position());
    _gfxPosition = engine::SmoothDamp(_gfxPosition, target, _velocity, _gfxSmooth, engine::Time::Delta());
    _gfx->SetPosition(_gfxPosition);
}

} // namespace Emberfold
