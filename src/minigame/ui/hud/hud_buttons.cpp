/*
 * Keeps the HUD's buttons in step with the game and opens the windows behind them. The egg,
 * booster, shuffle and offer buttons poll in OnUpdate, and OnEnable calls it too so that their
 * first state does not wait for a frame. The cards button listens to the inventory and to the
 * scales currency instead, and recounts when either changes. Buttons that open at a certain castle
 * share ShowUnlocked, which swaps their open and locked parts and sets whether they take taps.
 */
#include "minigame/ui/hud/hud_buttons.h"

#include "minigame/model/cards/card_catalog.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/cards/income_multiplicator.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/eggs/egg_spawner.h"
#include "minigame/model/game.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/money/currency.h"
#include "minigame/ui/cards/cards_ui.h"
#include "minigame/ui/cards/upgrade_cost.h"
#include "minigame/ui/services/analytics_sender.h"
#include "minigame/ui/shuffle/shuffle_window.h"
#include "minigame/ui/store/store_window.h"
#include "minigame/ui/time/income_multiplicator_window.h"

namespace Emberfold {

bool EggSpawnerButton::CanSpawn() const {
    // False as well while no spawner has been found.
    return _eggSpawner && _eggSpawner->CanSpawn();
}

void EggSpawnerButton::OnEnable() {
    _button->SetListener(this, [this] {
        if (_eggSpawner) _eggSpawner->Spawn();
        _tapCondition.Renew();
    });
    OnUpdate();
}

void EggSpawnerButton::OnUpdate() {
    // Searched for again on each update while the reference is empty. Until one turns up, the
    // widgets keep what they last showed.
    if (!_eggSpawner) _eggSpawner = CellObject::Find<EggSpawner>();
    if (!_eggSpawner) return;

    const bool can = CanSpawn();
    _money->SetText(BigIntegerExtentions::Format(_eggSpawner->GetSpawnPrice()));
    _level->SetText(Format("LVL {0}", _eggSpawner->GetDragonLevel()));
    _button->SetInteractable(can);
    _image->SetSprite(can ? _canSpawn : _cannotSpawn);
    _dimmer->SetActive(!can);
}

void CardsButton::OnEnable() {
    _button->SetListener(this, [] { UI::Window::Spawn<CardsUI>(); });
    // Listeners are registered under this object, the key by which OnDisable removes them.
    CardsInventory::Instance()->Changed.Add(this, &CardsButton::Refresh);
    if (const auto scales = Currency::Get(CurrencyType::Scales)) scales->Changed.Add(this, &CardsButton::Refresh);
    Refresh();
}

void CardsButton::OnDisable() {
    if (const auto inventory = CardsInventory::Instance()) inventory->Changed.Remove(this);
    if (const auto scales = Currency::Get(CurrencyType::Scales)) scales->Changed.Remove(this);
}

void CardsButton::Refresh() {
    const CardsInventory& inventory = *CardsInventory::Instance();
    // Has to come before the sprite is chosen, since Unlocked reads the button's interactable
    // state.
    _button->SetInteractable(inventory.FindedCardsCount() > 0);
    _image->SetSprite(Unlocked() ? _unlocked : _locked);

    // An owned card that the catalog does not know counts as not ready. ReadyToUp reads this
    // number, so it is stored before the mark is switched.
    _readyCards = static_cast<int>(std::ranges::count_if(inventory.GetData(), [](const CardData& owned) {
        const CardPtr card = CardCatalog::Instance().Get(owned.Signature);
        return card && UpgradeCost::Of(*card, owned).Affordable();
    }));
    _ctaRoot->SetActive(ReadyToUp());
    _readyCardsCount->SetText(ToText(_readyCards));
}

void LockableButton::ShowUnlocked(bool unlocked) {
    _enableRoot->SetActive(unlocked);
    _lockedRoot->SetActive(!unlocked);
    _button->SetInteractable(unlocked);
}

void IncomeMultiplicatorButton::OnEnable() {
    _button->SetListener(this, [] { OpenWindow<IncomeMultiplicatorWindow>(); });
    OnUpdate();
}

void IncomeMultiplicatorButton::OnUpdate() {
    ShowUnlocked(Game::CurrentLevelHumanIndex() >= _minLevelHumanIndex);
    const BigInteger left = IncomeMultiplicator::GetTimeLeft();
    // With no time left the button offers x2 and shows its mark; otherwise it counts down.
    _cta->SetActive(left <= 0);
    _info->SetText(left <= 0 ? "x2" : BigIntegerExtentions::FormatTimeLong(left, true, false, true, true, false));
}

bool ShuffleButton::Active() const {
    const int castle = Game::CurrentLevelHumanIndex();
    // Castle 5 opens it whatever the mines, castle 4 needs two activated mines, and castle 3 keeps
    // it locked even with more.
    return castle >= _minLevelHumanIndex ||
           (castle >= _minLevelHumanIndexWithMines && Mine::GetActivatedCount() >= _minOpenedMinesCount);
}

bool ShuffleButton::FreeSpin() const {
    return ShuffleTimer::CanFreeSpin();
}

void ShuffleButton::OnEnable() {
    _button->SetListener(this, [] { OpenWindow<ShuffleWindow>(); });
    OnUpdate();
}

void ShuffleButton::OnUpdate() {
    ShowUnlocked(Active());
    _freeShuffle->SetActive(FreeSpin());
    _count->SetText(ShuffleTimer::CountText());
}

void UI::Windows::OfferButton::OnEnable() {
    _button->SetListener(this, [] { Window::Spawn<StoreWindow>(); });
    OnUpdate();
}

void UI::Windows::OfferButton::OnUpdate() {
    const bool unlocked = Game::CurrentLevelHumanIndex() >= _minLevelHumanIndex;
    ShowUnlocked(unlocked);
    // Updates get past this line once, when the button is open and the flag still unset. Setting
    // the flag below stops the ones that follow.
    if (!unlocked || _offerShown.Value()) return;

    _offerShown.SetValue(true);
    if (const auto product = IAPProductCatalog::Instance().Get(_IAPID)) {
        Analytics::AnalyticsSender::Send("dragons_offer",
                                         {{"OfferId", product->_name}, {"SKU", product->_id}, {"Status", "show"}});
    }
}

} // namespace Emberfold
