/*
 * Plays two lessons that share one route, LeadToUpgrade, from the HUD through the collection and
 * the card's details to the upgrade window. The lessons differ in their texts, in when they are
 * due, and in the function that chooses the card. Each window reached records one step, and
 * closing a window on the way ends the route at the last step recorded.
 */
#include "minigame/ui/tutorials/card_tutorials.h"

#include "minigame/model/cards/card_catalog.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/ui/cards/card_info_ui.h"
#include "minigame/ui/cards/card_upgrade_window.h"
#include "minigame/ui/cards/cards_ui.h"
#include "minigame/ui/tutorials/guide.h"

namespace Emberfold {
namespace {

using namespace guide;
using ChooseUnit = std::function<Ref<CardUIUnit>(CardsUI&)>;

/// Ends early when the player closes a window on the way, or the collection has no such card.
Routine LeadToUpgrade(Ref<Tutorial> tutorial, std::string invitation, std::string explanation, ChooseUnit choose) {
    Dialog::Show(invitation, kTop);
    co_await Lead<GameWindow, CardsUI>([](GameWindow& hud) { return &hud.CardsButton().Button(); });
    if (IsClosed<CardsUI>()) co_return;
    tutorial->SetStep(1);

    StopAll();
    // The card is looked up before the explanation is shown, so no speech appears about a card
    // that is not there.
    if (!choose(*UI::Window::Get<CardsUI>())) co_return;
    Dialog::Show(explanation, kTop);
    co_await Lead<CardsUI, CardInfoUI>([&](CardsUI& cards) {
        // Chosen anew each frame, because the unit may be replaced or stop qualifying. Null only
        // hides the hand until a unit is found again.
        const auto unit = choose(cards);
        return unit ? &unit->Up() : nullptr;
    });
    if (IsClosed<CardInfoUI>()) co_return;
    tutorial->SetStep(2);

    Dialog::Stop();
    co_await Lead<CardInfoUI, CardUpgradeWindow>(&CardInfoUI::Upgrade);
    // Lead also ends when the details are closed, so only an open upgrade window counts as step 3.
    if (IsOpen<CardUpgradeWindow>()) tutorial->SetStep(3);
}

} // namespace

bool UpCardTutorial::IsDue() const {
    return InItsCastle() && ClearScreen() && UI::Window::Get<GameWindow>()->CardsButton().ReadyToUp();
}

Routine UpCardTutorial::Process() {
    // This is no coroutine itself: it hands on the routine of LeadToUpgrade, which takes its texts
    // and chooser by value and so does not depend on this call's temporaries.
    return LeadToUpgrade(this, "Let's find out what our Card Collection does & how to Upgrade it.",
                         "After you've found enough of Cards, you can Upgrade it. The Process is not free, so be sure "
                         "to collect as many Dragon Scales as you can.",
                         &CardsUI::GetReadyToUp);
}

bool UpPrincessCardTutorial::CanUp() const {
    const auto owned = CardsInventory::Instance()->GetCardData(_princessCard);
    const CardPtr card = CardCatalog::Instance().Get(_princessCard);
    // The order matters, since the cost is worked out from both pointers and must not be reached
    // while either is empty.
    return owned && card && UpgradeCost::Of(*card, *owned).Affordable();
}

bool UpPrincessCardTutorial::IsDue() const {
    return ClearScreen() && CanUp();
}

Routine UpPrincessCardTutorial::Process() {
    return LeadToUpgrade(this, "Lets upgrade our princes to make her even stronger!",
                         "You can find princess cards for upgrade in your card collection!",
                         [princess = _princessCard](CardsUI& cards) { return cards.GetUnit(princess); });
}

} // namespace Emberfold
