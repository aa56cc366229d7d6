#pragma once

#include "minigame/model/drops/timeskip_drop.h"
#include "minigame/model/input/mergable_swiper.h"

namespace Emberfold {

class TimeskipMergeLine;

/// Drags an hourglass to another cell, onto its like, or onto the den.
class TimeskipSwiper final : public MergableSwiper {
public:
    Ref<TimeskipMergeLine> _timeskipMergeLine;

    bool CanStartSwipe(const Touch& touch) const override {
        return static_cast<bool>(ComponentUnder<TimeskipDrop>(touch));
    }
    void Down(const Touch& touch) override;
    void Swipe(const Touch& touch) override;
    void Up() override;

private:
    static bool CanSkip(Vec2i cell);
    void SetDown();

    Ref<TimeskipDrop> _timeskip;
    Vec2i _freeGridPoint{0};
};

} // namespace Emberfold
