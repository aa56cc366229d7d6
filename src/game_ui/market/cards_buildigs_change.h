#pragma once

#include "engine/animation/animation_player.h"
#include "engine/ui/button.h"
#include "foundation/prelude.h"

/// A stack of pictures that shuffles itself. The one clip finds its card by name, so the names move on after each
/// swipe.
class CardsBuildigsChange : public Component {
public:
    engine::AnimationClip _swipe;
    Ref<engine::AnimationPlayer> _animation;
    std::vector<Ref<SceneObject>> _cards;
    float _calmDelay = 1;
    Ref<ui::Button> _next;
    /// How far into the swipe its card comes to the front.
    float _hierarchyChangeNormalizedTime = 0.5f;

private:
    void OnStart() override { StartRoutine(Shuffle()); }
    Routine Shuffle();
    Routine Swipe();
    void Next() { _nextTimestamp = Time::Now(); }
    void ResetAnimation();

    std::vector<std::string> _names;
    float _nextTimestamp = 0;
    int _cardIndex = 0;
};
