#pragma once

#include "minigame/model/input/handlers.h"

namespace Emberfold {

class SpellCaster;

/// Aims the princess's spell, scrolling the board while the finger is near the top or bottom of the screen.
class SpelAimSwiper final : public Swiper {
public:
    /// The height of each scrolling band, as a share of the screen.
    float _cameraMotionZone = 0.1f;
    /// World units a second at the very edge.
    float _cameraMotionSpeed = 10;

    bool CanStartSwipe(const Touch& touch) const override;
    void Down(const Touch& touch) override;
    void Swipe(const Touch& touch) override;
    void Up() override;

private:
    Ref<SpellCaster> _princessAttacker;
};

} // namespace Emberfold
