#pragma once

#include <functional>

#include "engine/prelude.h"
#include "engine/ui/widgets.h"

namespace Core::UI::Windows::Settings {

/// Picks the graphics preset on a slider that snaps to whole numbers. Nothing changes until it is applied.
class GraphicsSelector : public Component {
public:
    Ref<ui::Button> _show, _hide, _apply;
    Ref<SceneObject> _root;
    Ref<ui::Slider> _slider;
    Ref<ui::Text> _current;
    float _sliderSmooth = 0.08f;

    /// The initial preset is not reported.
    void Init(int preset, std::function<void(int)> onChanged);
    void Apply();

    void SliderDragging() { _dragging = true; }
    void SliderDeselected();

private:
    void OnUpdate() override;
    void Cancel();

    std::function<void(int)> _changed;
    bool _dragging = false;
    int _value = 0;
    float _velocity = 0;
};

} // namespace Core::UI::Windows::Settings
