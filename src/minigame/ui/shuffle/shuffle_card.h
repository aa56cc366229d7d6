#pragma once

#include "engine/ui/widgets.h"
#include "minigame/model/store/rewards.h"

namespace Emberfold {

/// One card of the shuffle. It shares its parent with every place that it is sent to.
class ShuffleCard final : public Component {
public:
    Ref<SceneObject> _frontRoot, _backRoot;
    Ref<SceneObject> _toRotate, _toAllign;
    Ref<ui::Button> _button;
    Ref<ui::Text> _text;
    Ref<ui::Image> _image;
    /// Canvas units, and radians, a second.
    float _flySpeed = 1, _flyRotationSpeed = 1;
    float _showDuration = 0.5f;

    void Init(ShuffleResultPtr result, bool interactable, Ref<SceneObject> showPoint);
    void Flip(bool front, float duration);
    /// Circles the centre until it is aligned again.
    void FlyAround(const SceneObject& center);
    void Allign(const SceneObject& goal, float duration);
    /// Picks it: it comes forward, turns over and pays its reward.
    void TryShow();

    /// It was picked.
    bool Showing() const { return _showing; }
    /// Its reward has been paid.
    bool Shown() const { return _shown; }
    bool Front() const { return _front; }

private:
    void OnDestroy() override;
    Routine Turn(bool front, float duration);
    Routine Circle(Vec2 center);

    Ref<SceneObject> _showPoint;
    ShuffleResultPtr _shuffleResult;
    /// Kept in the save from the tap until its reward is claimed.
    std::optional<int> _pick;
    RoutineHandle _flip, _motion;
    bool _showing = false, _shown = false, _front = true;
};

} // namespace Emberfold
