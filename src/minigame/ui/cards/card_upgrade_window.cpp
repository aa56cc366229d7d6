/*
 * Shows the card at its old level, plays the animation and, after a delay or at the first tap,
 * pays the scales, raises the card and shows the new level. UpCard does all of this, and _upped
 * records that it has.
 */
#include "minigame/ui/cards/card_upgrade_window.h"

#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/money/currency.h"
#include "minigame/ui/effects/particle_effect.h"

namespace Emberfold {

void CardUpgradeWindow::Init(CardPtr card, CardData data) {
    _card = std::move(card);
    _data = data;
    _exit->SetListener(this, &CardUpgradeWindow::Skip);
    Show();
    _animation.Play();
    CallAfter(_updateDelay, [this] { UpCard(); });
}

void CardUpgradeWindow::Show() {
    _rarity.Show(_card->Signature().Rarity);
    _cardUI->Init(_card, _data);
    _nameAndSubname->SetText(_card->Name() + " - " + _card->Subnabe());
    _level->SetText(Format("Level {0}", _data.Level));
    _chars->SetText(_card->GetChars(_data.Level));
}

void CardUpgradeWindow::UpCard() {
    // The delayed call may still come after a tap has hurried the upgrade; the flag keeps it from
    // charging twice.
    if (std::exchange(_upped, true)) return;
    // The price depends on the level before the upgrade, so it is taken before _data is replaced.
    if (const auto scales = Currency::Get(CurrencyType::Scales))
        scales->Remove(_card->GetRequriedVallet(_data.GetNextLevel()));
    CardsInventory& inventory = *CardsInventory::Instance();
    inventory.UpCard(_card->Signature());
    _data = inventory.GetCardData(_card->Signature()).value_or(_data);
    Show();

    ParticleEffect::Play(ParticleEffectType::CardUp, _cardUI->Node().Position(), ParticlePlace::Camera);
    ParticleEffect::Play(ParticleEffectType::CardUpLevel, _level->Node().Position(), ParticlePlace::Camera);
    ParticleEffect::Play(ParticleEffectType::CardUpChars, _chars->Node().Position(), ParticlePlace::Camera);
}

void CardUpgradeWindow::Skip() {
    if (_upped) return Close();
    UpCard();
    _animation.CallMomentum();
}

} // namespace Emberfold
