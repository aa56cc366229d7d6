/*
 * Moves a figure towards a goal frame by frame and completes the awaited trigger on arrival.
 */
#include "game_ui/steps/character.h"

Task<> Character::Move(Vec3 position, CancellationToken token) {
    _goal = position;
    return _trigger.Reset().Wait(token);
}

void Character::OnUpdate() {
    if (!_trigger.Waiting()) return;
    const Vec3 next = engine::MoveTowards(Node().Position(), _goal, _speed * Time::Delta());
    Node().SetPosition(next);
    // Exact equality relies on MoveTowards returning _goal itself once the rest fits into one
    // step.
    if (next == _goal) _trigger.Set();
}

void Character::OnLateUpdate() {
    const Vec3 position = Node().Position();
    // Dropping the height difference leaves only a turn about the vertical.
    Node().SetRotation(engine::LookRotation((_toFace->Position() - position) * Vec3(1, 0, 1)));
    const bool toTheRight = glm::dot(_goal - position, Node().Right()) > 0;
    _animator->SetInt(_walkBlend, !_trigger.Waiting() ? 0 : toTheRight ? 1 : -1);
}
