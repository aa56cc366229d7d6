/*
 * Fills a mine's panel and turns its buttons into calls on the mine and the screens. Changes to
 * the mine, the cards or the gold lead to one full Refresh, while the income bar is read from the
 * mine every frame. Init binds the mine before anything else can work. What Refresh finds
 * affordable is kept in the level button's interactable state and in a flag, which the panel's
 * public queries read back.
 */
#include "minigame/ui/markers/mine_ui.h"

#include "minigame/model/cards/card_catalog.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/money/currency.h"
#include "minigame/model/screens.h"
#include "minigame/ui/audio/audio_player.h"
#include "minigame/ui/effects/flying_currency.h"

namespace Emberfold {

void MineUI::Init(Mine& mine) {
    _mine = mine;
    _activate->SetListener(this, [this] { Screens::Instance()->SideCastleOpenUIForMine(*_mine); });
    _automate->SetListener(this, [this] { Screens::Instance()->SideCastleAutomateWindow(*_mine); });
    _levelUp->SetListener(this, &MineUI::OnLevelUpTapped);
    _claim->SetListener(this, &MineUI::OnClaimTapped);

    mine.Updated.Add(this, &MineUI::Refresh);
    CardsInventory::Instance()->Changed.Add(this, &MineUI::Refresh);
    // Without a gold currency the panel still refreshes on the other two events.
    if (const auto gold = Currency::Get(CurrencyType::Gold)) gold->Changed.Add(this, &MineUI::Refresh);
    Refresh();
}

void MineUI::OnUpdate() {
    if (_mine) _incomeProgress->SetFillAmount(_mine->GetIncomeProgress());
}

void MineUI::Refresh() {
    if (!_mine) return;
    _nonActiveRoot->SetActive(!_mine->Activated());
    _activeRoot->SetActive(_mine->Activated());
    _nonAutomatedRoot->SetActive(!_mine->Automated());
    _automatedRoot->SetActive(_mine->Automated());
    _claimRoot->SetActive(_mine->CanClaim());
    _progressRoot->SetActive(!_mine->CanClaim());

    _currentLevel->SetText(ToText(_mine->GetLevel()));
    _income->SetText(BigIntegerExtentions::Format(_mine->GetIncome()));
    _levelProgress->SetFillAmount(_mine->GetLevelProgress());
    RefreshLevelUp();
    RefreshAutomation();
}

void MineUI::RefreshLevelUp() {
    // With three levels affordable the button reads "+3" and shows the price returned with that
    // count. With none it is disabled but still reads "+1" with the price of a single level, so
    // the player sees what to save for.
    const auto [count, price] = _mine->GetPossibleLevelUpsPrice();
    _levelUp->SetInteractable(count > 0);
    _levelUpImage->SetSprite(count > 0 ? _canLevelUp : _cannotLevelUp);
    _dimmer->SetActive(count < 1);
    _levelUpLevels->SetText(count > 0 ? Format("+{0}", count) : "+1");
    _levelUpCost->SetText(BigIntegerExtentions::Format(count > 0 ? price : _mine->GetLevelUpPrice()));
}

void MineUI::RefreshAutomation() {
    const auto card = CardCatalog::Instance().Get(_mine->CardSignature());
    if (!card) return;
    // A card the player doesn't own counts as a default CardData.
    const CardData owned = CardsInventory::Instance()->GetCardData(card->Signature()).value_or(CardData());
    const int required = _mine->RequriedCardLevel();
    // Both the subcards and the scales must suffice for the whole way from the owned level to the
    // required one.
    _automationAffordable = owned.SubcardsCount >= card->GetRequriedSubcardsCount(owned.Level, required) &&
                            Currency::GetValue(CurrencyType::Scales) >= card->GetRequriedVallet(owned.Level, required);
    _automateGfx->SetSprite(_automationAffordable ? _canAutomate : _cannotAutomate);
}

void MineUI::OnLevelUpTapped() {
    // The levels are bought while this argument is evaluated, and the result goes to the flying
    // scales. The token is renewed afterwards, so whoever sees it change finds the purchase
    // already made.
    FlyingCurrency::Spawn(*_levelUp, CurrencyType::Scales, _mine->LevelUpMany());
    _tapLevelUpCondition.Renew();
    AudioPlayer::PlayInCamera(_onUpgradeSound);
}

void MineUI::OnClaimTapped() {
    // Taken before the claim, because a refresh that follows it can hide the button's root.
    const Vec3 from = RectTransformExtentions::GetCenter(*_claim);
    _mine->Claim();
    FlyingCurrency::Spawn(from, CurrencyType::Gold, _flyingCount);
}

const Template<MineUI>& MineUISpawner::ChooseTemplate() const {
    return SamePoint(Node().Forward(), engine::kRight) ? _leftUiTemplate : _uiTemplate;
}

} // namespace Emberfold
