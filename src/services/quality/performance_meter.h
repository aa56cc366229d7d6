#pragma once

#include "engine/prelude.h"

namespace Core::AdaptivePerfomance {

/// The frame rate, averaged over the last few seconds.
class PerformanceMeter : public Component {
public:
    /// What every sample starts as.
    int _defaultFps = 60;
    int _framesAmount = 300;

    int Average() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    static int CurrentFps();

    std::vector<int> _fpss;
    int _index = 0;
};

} // namespace Core::AdaptivePerfomance
