#pragma once

#include "engine/ui/widgets.h"
#include "foundation/objects/animation_container.h"
#include "foundation/timing/unit_routine.h"
#include "state/rewards/lootbox_reward.h"

/// The large card of one prize.
class RewardDisplay : public Component {
public:
    /// Carries the card between two anchors while a clip plays.
    struct Mover {
        AnimationContainer _animation;
        Ref<ui::Box> _toMove, _start, _finish;
        float _duration = 0;
        Curve _motion;

        void Start(Component& host);
        void Stop() { _process.Stop(); }
        void MomentumFinish() const;

    private:
        void Place(float share) const;

        UnitRoutine _process;
    };

    Mover _show, _hide;
    Ref<ui::Image> _image, _shadow, _background;
    std::vector<Ref<ui::Image>> _coloredBackground;
    Ref<SceneObject> _amountRoot;
    Ref<ui::Text> _amount;

    void Show(const Common::Windows::Lootbox::Reward& reward);
    void Hide();

private:
    void OnCreate() override { _hide.MomentumFinish(); }

    bool _shown = false;
};

/// Cards that take turns, so that one can leave while the next arrives.
class RewardDisplays : public Component {
public:
    std::vector<Ref<RewardDisplay>> _displays;

    void HideAll();
    void Show(const Common::Windows::Lootbox::Reward& reward);

private:
    size_t _current = 0;
};
