/*
 * Turns a card over, moves it about and pays its reward after a tap. The turn and the motion are
 * separate routines on separate nodes, so a card can flip while it flies; starting a new one of
 * either kind stops the one before. Init deals a result and can be repeated on the same card.
 * TryShow then keeps the pick in the save, and either its delayed callback or OnDestroy claims it.
 */
#include "minigame/ui/shuffle/shuffle_card.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "minigame/ui/audio/audio_player.h"
#include "minigame/ui/shuffle/shuffle_picks.h"

namespace Emberfold {

void ShuffleCard::Init(ShuffleResultPtr result, bool interactable, Ref<SceneObject> showPoint) {
    _showing = _shown = false;
    _shuffleResult = std::move(result);
    _showPoint = std::move(showPoint);
    _text->SetText(_shuffleResult->GetDescription());
    _image->SetSprite(_shuffleResult->GetSprite());
    _button->SetInteractable(interactable);
    _button->SetListener(this, &ShuffleCard::TryShow);
}

void ShuffleCard::Flip(bool front, float duration) {
    _front = front;
    _flip.Stop();
    _flip = StartRoutine(Turn(front, duration));
}

Routine ShuffleCard::Turn(bool front, float duration) {
    const auto showEdge = [this](float share) { _toRotate->SetLocalRotation(Euler(0, 90 * share, 0)); };
    co_await TweenByFrameDeltas(duration / 2, showEdge);
    // At 90 degrees the card stands edge on, so the faces swap unseen. The second half turns back
    // from 90 to 0 instead of on to 180, which would show the new face mirrored.
    _frontRoot->SetActive(front);
    _backRoot->SetActive(!front);
    co_await TweenByFrameDeltas(duration / 2, [&](float t) { showEdge(1 - t); });
}

void ShuffleCard::FlyAround(const SceneObject& center) {
    _motion.Stop();
    _motion = StartRoutine(Circle(center.LocalPosition()));
}

Routine ShuffleCard::Circle(Vec2 center) {
    const auto headingToCenter = [&] {
        const Vec2 way = center - Vec2(_toAllign->LocalPosition());
        return glm::degrees(std::atan2(way.y, way.x));
    };
    // The card sets off at a right angle to the centre, then bends towards it by at most maxTurn a
    // frame. At 7 radians a second and 60 frames that is about 6.7 degrees. The loop has no end of
    // its own: it runs until another motion stops it.
    for (float heading = headingToCenter() + 90;; co_await NextFrame()) {
        const float maxTurn = glm::degrees(_flyRotationSpeed) * Time::Delta();
        heading += std::clamp(engine::DeltaAngle(heading, headingToCenter()), -maxTurn, maxTurn);
        _toAllign->SetLocalPosition(_toAllign->LocalPosition() +
                                    Euler(0, 0, heading) * engine::kRight * _flySpeed * Time::Delta());
    }
}

// The starting pose is taken once, before the old motion stops, but the goal's pose is read at
// each step, so the card also arrives at a goal that moves.
void ShuffleCard::Allign(const SceneObject& goal, float duration) {
    const Vec3 position = _toAllign->LocalPosition(), scale = _toAllign->LocalScale();
    const Quat rotation = _toAllign->LocalRotation();
    _motion.Stop();
    _motion = StartRoutine(TweenByFrameDeltas(duration, [=, this, goal = Ref<const SceneObject>(goal)](float t) {
        _toAllign->SetLocalPosition(Lerp(position, goal->LocalPosition(), t))
            .SetLocalScale(Lerp(scale, goal->LocalScale(), t))
            .SetLocalRotation(engine::Slerp(rotation, goal->LocalRotation(), t));
    }));
}

void ShuffleCard::TryShow() {
    // A tap with two fingers could otherwise pick two cards at once.
    if (engine::Input::Touches().size() >= 2) return;
    _button->SetInteractable(false);
    _toAllign->SetAsLastSibling();
    Allign(*_showPoint, _showDuration);
    Flip(true, _showDuration);
    SoundPlayer::PlayOn(_button->Node());

    _showing = true;
    // The spin's only outcome is in the save from this frame on; the show claims it when the card has turned.
    _pick = ShufflePicks::Keep(_shuffleResult);
    CallAfter(_showDuration, [this] {
        // Emptying _pick before the claim keeps OnDestroy from claiming it again. A result that
        // the catalog does not hold has no pick and pays directly.
        if (const auto pick = std::exchange(_pick, std::nullopt)) {
            ShufflePicks::Claim(*pick, _toRotate->Position());
        } else {
            _shuffleResult->Claim(_toRotate->Position());
        }
        // This comes after the claim, because the window deals to the card again once it sees the
        // flag.
        _shown = true;
    });
}

void ShuffleCard::OnDestroy() {
    // Closed during its show: the reward comes without it.
    if (_pick) ShufflePicks::Claim(*_pick, Vec3(engine::Screen::Size() / 2.f, 0));
}

} // namespace Emberfold
