/*
 * Runs an endless loop of swipe and pause over a stack of cards. Swipe plays the clip, brings a
 * card's place in the stack up to date halfway, and then hands the names round; the pause lasts
 * until _nextTimestamp, which a tap on the button pulls back to the present.
 */
#include "game_ui/market/cards_buildigs_change.h"

#include "foundation/objects/animation_container.h"
#include "foundation/utility/math_extentions.h"

Routine CardsBuildigsChange::Shuffle() {
    for (const auto& card : _cards) _names.push_back(card->Name());
    _next->SetListener(this, &CardsBuildigsChange::Next);
    while (true) {
        co_await Swipe();
        // Set after the swipe, so a tap made during the swipe is overwritten and shortens nothing.
        _nextTimestamp = Time::Now() + _calmDelay;
        while (Time::Now() < _nextTimestamp) co_await NextFrame();
    }
}

Routine CardsBuildigsChange::Swipe() {
    const int count = static_cast<int>(_cards.size());
    const float start = Time::Now();
    AnimationExtentions::SetClip(*_animation, _swipe);

    while (Time::Now() < start + _swipe.Length() * _hierarchyChangeNormalizedTime) co_await NextFrame();
    _cards[_cardIndex]->SetAsLastSibling();
    _cardIndex = MathExtentions::Looped(_cardIndex + 1, count);

    while (Time::Now() < start + _swipe.Length()) co_await NextFrame();
    ResetAnimation();
    for (int index = 0; index < count; ++index) {
        // Moves each name one card on. With three cards named A, B, C, the first swipe leaves
        // _cardIndex at 1, so card 0 gets Looped(-1, 3) = 2, which is C, card 1 gets A and card 2
        // gets B. Looped has to wrap negative numbers for this.
        _cards[index]->SetName(_names[MathExtentions::Looped(index - _cardIndex, count)]);
    }
}

// Brings the clip to its end and swaps the player for a new one, so that the next swipe starts on
// a fresh component.
void CardsBuildigsChange::ResetAnimation() {
    AnimationExtentions::FinishClip(*_animation, _swipe);
    _animation->Stop();
    _animation->DestroyComponent();
    _animation = _animation->Node().Add<engine::AnimationPlayer>();
}
