#include "engine/audio/audio_source.h"
#include "minigame/model/cards/card_catalog.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/mines/mine_container.h"
#include "minigame/model/screens.h"
#include "minigame/model/store/purchaser.h"
#include "minigame/ui/effects/flying_currency.h"
#include "minigame/ui/markers/mine_ui.h"
#include "minigame/ui/store/offer_window.h"
#include "minigame/ui/store/store_window.h"
#include "minigame/ui/time/timeskip_window.h"
#include "support/emberfold_test.h"

namespace {

using namespace Emberfold;
using Money::CurrencyType;
using UI::Windows::OfferWindow;
using Registry = UI::Window;

class EmberfoldLooks : public EmberfoldTest {
protected:
    void Begin() {
        StartEmberfold();
        GoToCastle(1);
        ClearBoard();
    }

    /// An activated bastion of the crow order that wants its card at level 1, and its marker.
    std::pair<Ref<Mine>, Ref<MineUI>> Bastion() {
        const auto castle = Place<MineContainer>(ContentType::MineContainer, {4, 4});
        castle->SetData({kCrow, 1, LootboxType::Iron});
        castle->_destructable->TakeDamage(castle->_destructable->Health());
        const auto mine = At<Mine>({4, 4});
        mine->Activate();
        return {mine, CellObject::Find<MineUISpawner>()->MineUI()};
    }

    static constexpr CardSignature kCrow{CardType::CrowOrderIncome, CardRarity::Common};
};

TEST_F(EmberfoldLooks, TheBastionsButtonsShowWhetherTheyCanBeUsedNow) {
    Begin();
    Currency::Get(CurrencyType::Gold)->Remove(Gold());
    Currency::Get(CurrencyType::Scales)->Remove(Currency::GetValue(CurrencyType::Scales));
    CardsInventory::Instance()->SetData({});
    const auto [mine, marker] = Bastion();
    ASSERT_NE(marker->_canLevelUp, marker->_cannotLevelUp);
    ASSERT_NE(marker->_canAutomate, marker->_cannotAutomate);

    EXPECT_FALSE(marker->CanLevelUp());
    EXPECT_EQ(marker->_levelUpImage->GetSprite().Name(), marker->_cannotLevelUp.Name());
    EXPECT_TRUE(marker->_dimmer->IsActiveSelf());
    EXPECT_EQ(marker->_levelUpLevels->GetText(), "+1");
    EXPECT_FALSE(marker->CanAutomate());
    EXPECT_EQ(marker->_automateGfx->GetSprite().Name(), marker->_cannotAutomate.Name());
    EXPECT_TRUE(marker->Automate().Interactable());

    Currency::AddTo(CurrencyType::Gold, mine->GetLevelUpPrice());
    EXPECT_TRUE(marker->CanLevelUp());
    EXPECT_EQ(marker->_levelUpImage->GetSprite().Name(), marker->_canLevelUp.Name());
    EXPECT_FALSE(marker->_dimmer->IsActiveSelf());

    const auto card = CardCatalog::Instance().Get(kCrow);
    CardsInventory::Instance()->AddSubcards(kCrow, card->GetRequriedSubcardsCount(0, 1));
    Currency::AddTo(CurrencyType::Scales, card->GetRequriedVallet(0, 1));
    EXPECT_TRUE(marker->CanAutomate());
    EXPECT_EQ(marker->_automateGfx->GetSprite().Name(), marker->_canAutomate.Name());
}

} // namespace
