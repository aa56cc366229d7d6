#pragma once

#include "minigame/model/input/handlers.h"

namespace Emberfold {

/// Collects or taps the piece under the finger.
class ConsumableTapper final : public Tapper {
public:
    bool CanTap(const Touch& touch) const override;
    void Tap(const Touch& touch) override;
};

} // namespace Emberfold
