#pragma once

#include "engine/input/input.h"
#include "engine/prelude.h"

namespace engine {
class Camera;
}

namespace Core::UX {

struct UXTouch {
    /// Game time.
    float StartTime = 0;
    engine::Touch Touch;
    /// From the input's camera through the touch.
    engine::Ray Ray;
};

/// Follows one finger over the UI and the world. While there are two, there is no touch.
class UXInput : public Component {
public:
    Ref<engine::Camera> _camera;
    engine::LayerMask _layerMask = engine::kAllLayers;

    /// The `T` under a screen point. Any UI there hides the world, whether or not it carries one.
    template <class T>
    Ref<T> Raycast(Vec2 point) const {
        bool canvasBusy = false;
        const Ref<T> found = RaycastCanvas<T>(point, canvasBusy);
        return canvasBusy ? found : RaycastWorld<T>(point);
    }

    template <class T>
    Ref<T> Raycast(const engine::Touch& touch) const {
        return Raycast<T>(touch.position);
    }

    template <class T>
    Ref<T> Raycast(const std::optional<UXTouch>& touch) const {
        return touch ? Raycast<T>(touch->Touch) : nullptr;
    }

    template <class T>
    static Ref<T> RaycastCanvas(Vec2 point, bool& canvasBusy) {
        const auto hits = CanvasHits(point);
        canvasBusy = !hits.empty();
        for (const Ref<SceneObject>& hit : hits) {
            if (const Ref<T> found = hit->Get<T>()) return found;
        }
        return nullptr;
    }

    /// Only the nearest collider's own object counts.
    template <class T>
    Ref<T> RaycastWorld(Vec2 point) const {
        const Ref<SceneObject> hit = WorldHit(point);
        return hit ? hit->Get<T>() : nullptr;
    }

protected:
    /// Every frame.
    virtual void OnUpdated(const std::optional<UXTouch>& touch) = 0;

private:
    void OnUpdate() final;
    std::optional<UXTouch> ReadTouch() const;
    static std::vector<Ref<SceneObject>> CanvasHits(Vec2 point);
    Ref<SceneObject> WorldHit(Vec2 point) const;

    std::optional<UXTouch> _currentTouch;
};

} // namespace Core::UX

using Core::UX::UXTouch;
