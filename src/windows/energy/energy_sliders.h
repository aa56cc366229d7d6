#pragma once

#include "engine/ui/widgets.h"
#include "foundation/objects/animation_container.h"
#include "foundation/prelude.h"
#include "foundation/widgets/localized_text_args.h"
#include "windows/energy/abstract_energy.h"

/// "48/60", and the way to the next point.
class EnergySlider : public AbstractEnergy {
public:
    Ref<ui::Text> _amount;
    /// A bar's fill; optional.
    Ref<ui::Image> _progress;

protected:
    void UpdateAmount(int current, int max) override;
    void UpdateProgress(float progress) override;
};

/// Adds the time to the next point, and a note that tells how long each one takes.
class Energy final : public EnergySlider {
public:
    struct PopUp {
        Ref<LocalizedTextArgs> _args;
        Ref<SceneObject> _root;
        Ref<ui::Button> _show, _hide;
    };

    /// Shown while the building is not full.
    std::vector<Ref<SceneObject>> _progressRoots;
    Ref<ui::Text> _progressTime;
    Ref<LocalizedTextArgs> _progressTime2;
    PopUp _popUp;

private:
    void OnInited() override;
    void UpdateAmount(int current, int max) override;
    void UpdateTimeLeft(int secondsLeft) override;
};

/// "48/60", and bars that glide to that share.
class EnergyAmountSlider final : public AbstractEnergy {
public:
    class DynamicSlider {
    public:
        Ref<ui::Image> _slider;
        Ref<SceneObject> _nonZeroRoot;
        float _smooth = 0.3f;

        /// The first value is shown at once.
        void SetValue(float value);
        void Update();

    private:
        std::optional<float> _target;
        float _velocity = 0;
    };

    Ref<ui::Text> _amount;
    std::vector<DynamicSlider> _sliders;
    AnimationContainer _changed;

private:
    void UpdateAmount(int current, int max) override;
    void FrameUpdate() override;
};
