#pragma once

#include "foundation/prelude.h"
#include "services/quality/performance_meter.h"
#include "services/settings/settings_data.h"

namespace Core::AdaptivePerfomance {

/// Moves the stored quality preset by one whenever the frame rate has stayed beyond a target for long enough.
class PerfomanceStep : public Component {
public:
    struct Trigger {
        std::string _name;
        int _targetFps = 0;
        /// Up when the rate stays at or above the target; otherwise down when it stays at or below.
        bool _up = false;
        float _duration = 0;
        /// Unscaled time at which the condition last failed, or the trigger fired.
        float _triggerTime = 0;

        void Update(int fps);
        bool Setted() const { return Time::UnscaledNow() >= _triggerTime + _duration; }
        void Reset() { _triggerTime = Time::UnscaledNow(); }
        int Delta() const { return _up ? 1 : -1; }
    };

    Ref<PerformanceMeter> _meter;
    int _maxPreset = 4;
    /// The first that is due fires. The gap between the targets keeps the preset from see-sawing.
    std::vector<Trigger> _triggers = {{"Struggling", 24, false, 4}, {"Slow", 40, false, 12}, {"Smooth", 58, true, 45}};

    void Init(std::shared_ptr<IData<int>> graphics, std::shared_ptr<IData<bool>> automatic);

private:
    void Construct(std::shared_ptr<GraphicsData> graphics, std::shared_ptr<GraphicsAdaptiveAutoData> automatic);
    INJECT(Construct);

    void OnStart() override;
    void OnUpdate() override;
    void TryStep();

    std::shared_ptr<IData<int>> _graphics;
    std::shared_ptr<IData<bool>> _auto;
};

} // namespace Core::AdaptivePerfomance
