#pragma once

#include "engine/animation/animation_player.h"
#include "engine/ui/box.h"
#include "minigame/model/common/point.h"
#include "minigame/ui/windows/window.h"

namespace Emberfold {

/// A hand that acts out a tap or a drag, over and over. It takes no input.
class HandWindow final : public UI::Window {
public:
    /// With its pivot on the fingertip.
    Ref<ui::Box> _hand;
    Ref<engine::AnimationPlayer> _animation;
    engine::AnimationClip _tap, _rize;
    /// Seconds.
    float _swipeDuration = 1, _tapDuration = 0.1f;

    void Tap(const PointPtr& point) { Start(point, point, _tapDuration); }
    void Swipe(PointPtr from, PointPtr to) { Start(std::move(from), std::move(to), _swipeDuration); }

    /// The same point for a tap.
    const PointPtr& From() const { return _from; }
    const PointPtr& To() const { return _to; }

private:
    void Start(PointPtr from, PointPtr to, float duration);
    Routine Process(float duration);
    /// Hides it while a point that it needs is gone.
    void Place(const Point& towards, float share);

    PointPtr _from, _to;
    RoutineHandle _process;
};

/// A box is a widget on the screen, and a scene object something in the world.
namespace Hand {

void Tap(ui::Box& widget);
void Tap(const SceneObject& object);
void Swipe(ui::Box& from, ui::Box& to);
void Swipe(const SceneObject& from, const SceneObject& to);
inline void Stop() {
    UI::Window::DestroyIfOpen<HandWindow>();
}

} // namespace Hand
} // namespace Emberfold
