#pragma once

#include "foundation/prelude.h"
#include "services/settings/settings_data.h"

namespace Core::AdaptivePerfomance {

/// Keeps the engine's quality level at the stored preset.
class PerfomanceUpdate : public Component {
private:
    void Construct(std::shared_ptr<GraphicsData> graphics);
    INJECT(Construct);

    void OnDestroy() override { _sub.Dispose(); }
    static void Apply(int preset);

    Subscription _sub;
};

} // namespace Core::AdaptivePerfomance
