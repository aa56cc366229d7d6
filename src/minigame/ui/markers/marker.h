#pragma once

#include "engine/render/camera.h"
#include "engine/ui/widgets.h"
#include "minigame/model/common/singleton.h"

namespace Emberfold {

/// Differs after every tap, so that whoever kept a copy can tell that one happened.
class TapToken {
public:
    void Renew() { *this = {}; }
    bool operator==(const TapToken&) const = default;

private:
    std::shared_ptr<const char> _identity = std::make_shared<char>();
};

namespace UI {

/// A small panel that stays over a point of the world. Its box is pinned to the canvas.
class Marker : public Component {
public:
    /// In the marker's own units, y up.
    Vec2 _canvasOffset;
    Vec3 _worldOffset;

    void Follow(Ref<SceneObject> goal, Ref<engine::Camera> camera);
    void SetGoal(Ref<SceneObject> goal) { Follow(std::move(goal), _camera); }

private:
    void OnCreate() final;
    void OnLateUpdate() final;
    /// After the camera has been clamped and the dragons have moved.
    int UpdateOrder() const final { return 1; }
    void Rescale(float coefficient);

    Ref<SceneObject> _goal;
    Ref<engine::Camera> _camera;
    /// The goal's place and the camera's at the last move, since most markers stand still most of the time.
    std::optional<std::pair<Vec3, Vec3>> _placedFor;
};

} // namespace UI

/// The canvas that holds every marker.
class MarkersRoot final : public Singleton<MarkersRoot> {
public:
    template <std::derived_from<UI::Marker> T>
    static Ref<T> Spawn(const Template<T>& recipe, Ref<SceneObject> toFollow) {
        const Ref<T> marker = recipe.Instantiate(Instance()->Node());
        marker->Follow(std::move(toFollow), Instance()->_camera);
        return marker;
    }

    Ref<engine::Camera> _camera;
};

/// Sits on a piece and keeps a marker over it for as long as the piece is in play.
template <class MarkerType, class Piece>
class MarkerSpawner : public Component {
public:
    Ref<Piece> _piece;
    Template<MarkerType> _uiTemplate;
    /// Left empty, the piece's own object.
    Ref<SceneObject> _toFollow;

    const Ref<MarkerType>& Instance() const { return _uiInstance; }

protected:
    virtual const Template<MarkerType>& ChooseTemplate() const { return _uiTemplate; }

private:
    void OnEnable() final {
        _uiInstance = MarkersRoot::Spawn(ChooseTemplate(), _toFollow ? _toFollow : Ref<SceneObject>(Node()));
        _uiInstance->Init(*_piece);
    }

    /// The marker's subscriptions end with it.
    void OnDisable() final {
        if (const auto marker = std::exchange(_uiInstance, nullptr)) {
            marker->SetActive(false);
            marker->Node().Destroy();
        }
    }

    Ref<MarkerType> _uiInstance;
};

} // namespace Emberfold
