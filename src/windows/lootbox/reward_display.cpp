/*
 * Shows prizes on large cards. Show fills a card in and starts its entering mover, Hide starts the
 * leaving one, and each stops the other first because the two would pull the same card in
 * different directions. RewardDisplays picks which card is next.
 */
#include "windows/lootbox/reward_display.h"

#include "state/client_catalogs/reward_catalog.h"

void RewardDisplay::Mover::Start(Component& host) {
    _animation.Play();
    // The last step bypasses the curve, so the card lands exactly on its finish whatever the curve
    // gives there.
    _process.Start(TweenByFrameTime(_duration, [this](float t) { Place(t < 1 ? _motion(t) : 1); }), host);
}

void RewardDisplay::Mover::MomentumFinish() const {
    _animation.CallMomentum();
    Place(1);
}

void RewardDisplay::Mover::Place(float share) const {
    _toMove->Node().SetPosition(Lerp(_start->Node().Position(), _finish->Node().Position(), share));
}

void RewardDisplay::Show(const Common::Windows::Lootbox::Reward& reward) {
    Console::Info("Show " + Node().Name());
    IRewardData& look = Global<RewardCatalog>()[reward.Id];
    _image->SetSprite(look.Sprite());
    _shadow->SetSprite(look.Sprite());
    _background->SetSprite(look.Background());
    for (const auto& image : _coloredBackground) image->SetColor(look.BackgroundColor());
    _amount->SetColor(look.TextColor()).SetText(ToText(reward.Amount));
    _amountRoot->SetActive(reward.Amount != 1);

    _hide.Stop();
    _show.Start(*this);
    _shown = true;
}

void RewardDisplay::Hide() {
    Console::Info("Hide " + Node().Name());
    // HideAll also calls this on cards that are already away, and those must not play the leaving
    // clip again.
    if (!std::exchange(_shown, false)) return;
    _show.Stop();
    _hide.Start(*this);
}

void RewardDisplays::HideAll() {
    for (const auto& display : _displays) display->Hide();
}

void RewardDisplays::Show(const Common::Windows::Lootbox::Reward& reward) {
    _displays.at(_current)->Hide();
    // With two cards the index runs 1, 0, 1, so the first prize appears on the second card.
    _current = (_current + 1) % _displays.size();
    _displays[_current]->Show(reward);
}
