#pragma once

#include "engine/prelude.h"
#include "engine/ui/widgets.h"

namespace Emberfold {

/// The shuffle's spins, of which one comes back every two hours, and the bar that shows them.
class ShuffleTimer final : public Component {
public:
    static constexpr int MaxSpins = 6;

    static int Spins();
    /// Milliseconds until the next spin.
    static int64_t TimeLeft();
    /// Only the last spin to come back is free.
    static bool CanFreeSpin() { return Spins() > kAdTreshold; }
    static bool CanAdSpin() { return Spins() > 0; }
    static void Subtract();
    /// "Free" or "3/5".
    static std::string CountText();

    Ref<ui::Text> _time, _count;
    Ref<ui::Image> _progress;
    /// Seconds.
    float _progressSmooth = 0.1f;

private:
    static constexpr int kAdTreshold = 5;

    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;

    std::optional<float> _previousProgress;
    float _progressVelocity = 0;
};

} // namespace Emberfold
