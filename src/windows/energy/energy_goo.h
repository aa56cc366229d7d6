#pragma once

#include "engine/ui/widgets.h"
#include "foundation/prelude.h"
#include "windows/energy/abstract_energy.h"

/// Liquid in a round flask, up to the height of another object.
class GooSurface : public ui::Chain<GooSurface, ui::Box> {
public:
    Ref<SceneObject> _level;
    Color _color;

    /// The height of the waves, in thousandths of the flask's.
    void SetSlosh(float slosh) { _slosh = slosh; }
    void Paint(ui::Painter& painter) override;

private:
    float _slosh = 0;
};

/// Energy as a liquid, which sloshes whenever its level changes.
class EnergyGoo final : public AbstractEnergy {
public:
    struct Smooth {
        float _smooth = 0.1f;
        float _target = 0;
        float _velocity = 0;
        float Current = 0;

        /// One frame's step; tells whether it moved.
        bool Update();
    };

    /// Jump, rather than slosh, to the first amount after each Init.
    bool _clearAfterInited = false;
    /// The level, and where it is when full and when empty.
    Ref<SceneObject> _movable, _maxPoint, _minMin;
    Ref<GooSurface> _gooMaterial;
    /// The slosh that a change from empty to full would cause, and the most that any does.
    float _paramPower = 800;
    float _paramMaxDelta = 400;
    Smooth _rectMotion, _paramMotion, _paramCalmMotion;

    void ForceReset();

private:
    void OnInited() override;
    void UpdateAmount(int current, int max) override { UpdateAmount(Share(current, max)); }
    void UpdateAmount(float normalized);
    void FrameUpdate() override;

    std::optional<float> _previousAmount;
};

/// Shows a group at once when energy is spent, and fades it out.
class EnergyGooAlpha final : public AbstractEnergy {
public:
    Ref<ui::Box> _canvasGroup;
    float _visibleDuration = 0;
    /// Disabled while nothing of them would be seen.
    std::vector<Ref<ui::Box>> _graphics;
    Ref<EnergyGoo> _goo;

private:
    void OnInited() override;
    void UpdateAmount(int current, int max) override;
    void FrameUpdate() override;

    std::optional<float> _lastChange;
    std::optional<int> _previous;
    std::optional<bool> _state;
};
