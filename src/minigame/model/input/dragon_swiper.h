#pragma once

#include "minigame/model/dragons/digger.h"
#include "minigame/model/input/mergable_swiper.h"

namespace Emberfold {

class DragonMergeLine;

/// Drags a dragon. Pressing it against a piece chooses the side that it will attack.
class DragonSwiper final : public MergableSwiper {
public:
    Ref<DragonMergeLine> _dragonMergeLine;
    Ref<SceneObject> _directionGfx;

    bool CanStartSwipe(const Touch& touch) const override { return static_cast<bool>(ComponentUnder<Digger>(touch)); }
    void Down(const Touch& touch) override;
    void Swipe(const Touch& touch) override;
    void Up() override;

private:
    void OnEnable() override { Reset(); }
    void Retarget(Vec2i target);
    void SetDown(Vec2i target);
    void Reset();

    Ref<Digger> _dragon;
    std::optional<Vec2i> _lastFreeGridPoint;
    /// The side that the drag has chosen.
    std::optional<Angle> _preferredAngle;
    /// The sides that the dragged and the pushed dragon had, which they exchange.
    std::optional<Angle> _firstAngle, _secondAngle;
};

} // namespace Emberfold
