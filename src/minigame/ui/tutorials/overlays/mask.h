#pragma once

#include "engine/input/input.h"
#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {

/// A spotlight: four strips that darken the screen around one target and take every touch beside it.
class MaskWindow final : public UI::Window {
public:
    std::vector<Ref<ui::Button>> _closeButtons;
    Ref<ui::Box> _leftMask, _rightMask, _upMask, _downMask;
    /// Drawn around the hole of a visible spotlight.
    Ref<ui::Box> _rim;
    /// Covers the hole too, for a spotlight that any tap closes.
    Ref<SceneObject> _invisBlocker;
    /// Seconds.
    float _smooth = 0.1f;
    std::vector<Ref<ui::Image>> _images;
    Color _visibleMaskColor, _invisibleMaskColor;
    /// Stands in for a target in the world, and so gives the size of its hole.
    Ref<ui::Box> _transformMaskable;

    /// The board takes no touch at all meanwhile.
    void Init(ui::Box& target, bool hideOnClick, bool visible);
    /// The board takes the touches that begin inside the hole.
    void Init(const SceneObject& target, bool hideOnClick, bool visible);

    /// Whether this point of the screen lies beside the hole.
    bool Covers(Vec2 point) const;

private:
    void OnUpdate() override;
    void Surround(const engine::Rect& hole);

    Ref<ui::Box> _goal;
    Ref<const SceneObject> _goalWorldSpace;
    /// In screen pixels. It closes in from the whole screen, and glides from one target to the next.
    std::optional<engine::Rect> _hole;
    Vec2 _minVelocity, _maxVelocity;
};

namespace UI::Windows::Tutorial::Mask {

inline void Set(ui::Box& widget, bool hideOnClick = false, bool visible = true) {
    GetOrSpawnWindow<MaskWindow>()->Init(widget, hideOnClick, visible);
}
inline void Set(const SceneObject& object, bool hideOnClick = false, bool visible = true) {
    GetOrSpawnWindow<MaskWindow>()->Init(object, hideOnClick, visible);
}
inline void Stop() {
    Window::DestroyIfOpen<MaskWindow>();
}
/// Whether the board is to ignore the touch.
inline bool OnMask(const engine::Touch& touch) {
    const auto window = Window::Get<MaskWindow>();
    return window && window->Covers(touch.position);
}

} // namespace UI::Windows::Tutorial::Mask
} // namespace Emberfold
