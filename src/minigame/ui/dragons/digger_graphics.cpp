/*
 * Makes a digger's picture follow the digger: every late update eases the shown position and
 * direction towards the real ones, while events choose the animation. The spawner picks the
 * graphics for the digger's level and replaces them when the level changes. A picture follows its
 * digger from `Init` until `Dispose`, and the spawner calls both.
 */
#include "minigame/ui/dragons/digger_graphics.h"

#include "minigame/model/common/extentions.h"
#include "minigame/model/dragons/digger.h"
#include "minigame/model/gates/giga_gate_opened.h"

namespace Emberfold {

void DiggerGraphics::Init(Digger& digger, SceneObject& graphics) {
    _digger = digger;
    _graphics = graphics;
    // Starts at the digger's own position and direction, so new graphics do not glide in from
    // elsewhere.
    _graphicsPosition = digger.GetGfxPosition();
    _goalDirection = digger.GetGoalDirection();
    Place();
    SetState(CurrentState());
    digger.DigChanged.Add(this, [this](bool) { SetState(CurrentState()); });
}

void DiggerGraphics::Dispose() {
    // The pointer is emptied at once, so a second call does nothing and `OnLateUpdate` stops
    // following.
    if (const auto digger = std::exchange(_digger, nullptr)) digger->DigChanged.Remove(this);
}

DiggerGraphics::State DiggerGraphics::CurrentState() const {
    // Winning outranks digging, so a change in `Dig` during the win does not break off its
    // animation.
    if (_winning) return State::Win;
    return _digger && _digger->Dig() ? State::Dig : State::Idle;
}

void DiggerGraphics::OnEnable() {
    GigaGateOpened::Opening().Add(this, [this] { SetWinning(true); });
    GigaGateOpened::LevelClaimed().Add(this, [this] { SetWinning(false); });
}

void DiggerGraphics::OnDisable() {
    GigaGateOpened::Opening().Remove(this);
    GigaGateOpened::LevelClaimed().Remove(this);
}

void DiggerGraphics::OnLateUpdate() {
    if (!_digger) return;
    using engine::SmoothDamp;
    _graphicsPosition = SmoothDamp(_graphicsPosition, _digger->GetGfxPosition(), _graphicsPositionVelocity,
                                   _motionSmooth, Time::Delta());
    _goalDirection =
        SmoothDamp(_goalDirection, _digger->GetGoalDirection(), _goalPositionVelocity, _rotationSmooth, Time::Delta());
    Place();
}

void DiggerGraphics::SetWinning(bool winning) {
    _winning = winning;
    SetState(CurrentState());
}

void DiggerGraphics::Place() {
    _graphics->SetPosition(_graphicsPosition).SetRotation(engine::LookRotation(_goalDirection));
}

void DiggerGraphicsAnimation::SetState(State state) {
    AnimationExtentions::SetClip(*_animation,
                                 state == State::Win   ? _win
                                 : state == State::Dig ? _attack
                                                       : _idle,
                                 _blend);
}

void DiggerGraphicsSpawner::OnEnable() {
    _digger->LevelChanged.Add(this, &DiggerGraphicsSpawner::Show);
    // The event reports later changes only, so the present level is shown by hand.
    Show(_digger->GetLevel());
}

void DiggerGraphicsSpawner::OnDisable() {
    _digger->LevelChanged.Remove(this);
    Release();
}

void DiggerGraphicsSpawner::Show(int level) {
    // After `Release` the level is unset and equals no number, so the next call always builds.
    if (_level == level) return;
    Release();
    // Stored after `Release`, which would otherwise clear it again.
    _level = level;
    // Levels beyond the list use its nearest end: with three templates, level 5 takes index 2.
    _currentGraphics =
        _templates.at(std::clamp<ptrdiff_t>(level, 0, std::ssize(_templates) - 1)).Instantiate(*_graphigsRoot);
    _currentGraphics->Init(*_digger, *_graphigsRoot);
}

void DiggerGraphicsSpawner::Release() {
    _level.reset();
    if (const auto graphics = std::exchange(_currentGraphics, nullptr)) {
        // Takes the listener off the digger while the graphics still exist.
        graphics->Dispose();
        graphics->Node().Destroy();
    }
}

} // namespace Emberfold
