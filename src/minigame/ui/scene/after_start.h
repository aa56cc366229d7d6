#pragma once

#include "engine/prelude.h"

namespace Emberfold {

/// Once a castle has loaded and the game has started, does its work, once for each load: what a stop left to be
/// shown or claimed again waits for the HUD.
class AfterStart final : public Component {
public:
    std::function<void()> _work;

    void Arm() { _armed = true; }

private:
    void OnUpdate() override;

    bool _armed = false;
};

} // namespace Emberfold
