#pragma once

#include "foundation/prelude.h"

namespace UI::Markers {

/// A piece of UI that floats over something in the world. MarkersManager makes, places and scales it.
class Marker : public Component {
public:
    /// Shows some objects only nearer, or only farther, than a distance from the camera.
    class Visibility {
    public:
        enum class Mode : uint8_t { Less, Greater };

        Visibility(Mode mode, float distance, std::vector<Ref<SceneObject>> roots)
            : _mode(mode), _distance(distance), _roots(std::move(roots)) {}

        void Update(float distance) { Update((distance <= _distance) == (_mode == Mode::Less)); }
        void Update(bool active);

    private:
        Mode _mode;
        float _distance;
        std::vector<Ref<SceneObject>> _roots;
        std::optional<bool> _active;
    };

    /// The marker shows between these distances from the camera.
    int _minDistance = 0;
    int _maxDistance = 170;
    /// How much distance may shrink it, from 0 to 1.
    float _distanceAffect = 1;

    /// Out of focus, every component of the marker but its texts is disabled, this one included.
    void SetFocus(bool focus);
    /// With the distance from the camera, every frame in focus.
    virtual void OnZoomChanged(float) {}

private:
    std::vector<Ref<Component>> _graphics;
    std::optional<bool> _focused;
};

} // namespace UI::Markers

/// Something in the world that carries a marker. It is an Object, and unregisters before it goes.
class IMarkerTarget {
public:
    virtual ~IMarkerTarget() = default;

    virtual engine::Bounds Bounds() const = 0;
    /// The world point that the marker follows.
    virtual Vec3 Position() const = 0;
    virtual bool ShouldShow() const = 0;
    /// `position` is in screen pixels.
    virtual Ref<UI::Markers::Marker> InstantiateMarker(Vec3 position, SceneObject& parent) = 0;
};

/// Where markers go: an object on a screen canvas.
class IMarkersRoot {
public:
    virtual ~IMarkersRoot() = default;
    virtual SceneObject& GetRoot() = 0;
};
