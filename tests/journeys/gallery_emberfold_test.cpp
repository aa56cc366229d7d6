/*
 * Opens the Emberfold windows one after another in a running game and hands each to the gallery,
 * once per gallery variant. Visit spawns a window directly and VisitBy reaches it by tapping a
 * button; both wait for it, examine it and close it. Windows that lead to others are kept open
 * with Examine and closed later. All visits of a test share one game, so money, cards and broken
 * gates carry over from one to the next. At the end the gallery must have no window left unseen.
 */
#include "devtools/developer_window/developer_window.h"
#include "engine/core/type_name.h"
#include "minigame/model/cards/cards_inventory.h"
#include "minigame/model/dragons/destructable.h"
#include "minigame/model/gates/gate.h"
#include "minigame/model/gates/giga_gate.h"
#include "minigame/model/gates/giga_gate_opened.h"
#include "minigame/model/mines/mine.h"
#include "minigame/model/mines/mine_container.h"
#include "minigame/ui/cards/card_info_ui.h"
#include "minigame/ui/cards/card_upgrade_window.h"
#include "minigame/ui/cards/cards_ui.h"
#include "minigame/ui/cards/context_buy_window.h"
#include "minigame/ui/cards/side_castle_automate_window.h"
#include "minigame/ui/chests/gate_window.h"
#include "minigame/ui/chests/giga_gate_opened_claim_window.h"
#include "minigame/ui/chests/giga_gate_opened_window.h"
#include "minigame/ui/chests/lootbox_open_window.h"
#include "minigame/ui/chests/side_castle_open_ui.h"
#include "minigame/ui/hud/game_window.h"
#include "minigame/ui/map/level_map_window.h"
#include "minigame/ui/settings/no_internet_window.h"
#include "minigame/ui/settings/settings_window.h"
#include "minigame/ui/shuffle/shuffle_window.h"
#include "minigame/ui/store/buy_windows.h"
#include "minigame/ui/store/free_lootbox.h"
#include "minigame/ui/store/no_crystals_window.h"
#include "minigame/ui/store/offer_window.h"
#include "minigame/ui/store/store_window.h"
#include "minigame/ui/time/income_multiplicator_window.h"
#include "minigame/ui/time/return_window.h"
#include "minigame/ui/time/timeskip_window.h"
#include "minigame/ui/tutorials/overlays/dialog.h"
#include "minigame/ui/tutorials/overlays/hand.h"
#include "minigame/ui/tutorials/overlays/mask.h"
#include "minigame/ui/windows/plain_windows.h"
#include "support/emberfold_test.h"
#include "support/gallery.h"

namespace {

using namespace Emberfold;
using enum Money::CurrencyType;

constexpr int kHourMs = 3'600'000;

class JourneyGalleryEmberfold : public EmberfoldTest, public testing::WithParamInterface<Gallery::Variant> {
protected:
    // The gallery member is already built when this body runs, so its variant can be applied as
    // soon as the game has started and before the move to the castle.
    JourneyGalleryEmberfold() {
        StartEmberfold();
        gallery.ApplyVariant();
        GoToCastle(5);
    }

    // Deals exactly the health that is left, so it works on targets already damaged.
    static void Break(Destructable& target) { target.TakeDamage(target.Health()); }

    /// Leaves it open.
    template <class T>
    void Examine(double settleSeconds = 1) {
        // The window may open some frames after the tap or spawn, so Get is called only once it is
        // there. The type's name labels the wait.
        WaitUntil(engine::ShortTypeName(typeid(T)), [] { return UI::Window::Contains<T>(); });
        gallery.Examine(UI::Window::Get<T>(), settleSeconds);
    }

    template <class T>
    void Close() {
        UI::Window::DestroyIfOpen<T>();
        // Gives the game time to go on without the window before the next one is opened.
        Run(0.6, 0.1);
    }

    template <class T>
    void ExamineAndClose(double settleSeconds = 1) {
        Examine<T>(settleSeconds);
        Close<T>();
    }

    /// Opens the window, hands any arguments to its Init, examines it and closes it.
    template <class T, class... Args>
    void Visit(Args&&... args) {
        [[maybe_unused]] const auto window = UI::Window::Spawn<T>();
        // Without arguments Init is not called at all, even if the window has one that takes none.
        if constexpr (sizeof...(Args) > 0) window->Init(std::forward<Args>(args)...);
        ExamineAndClose<T>();
    }

    template <class T>
    void VisitBy(std::string_view button) {
        Tap(button);
        ExamineAndClose<T>();
    }

    void VisitOverlays() {
        using UI::Windows::Tutorial::DialogWindow;
        Visit<UI::Windows::SplashScreenWindow>();
        Visit<BlockerWindow>();
        // Spawned by hand because Visit has no way to pass the shorter settling time.
        UI::Window::Spawn<TranzitionWindow>()->Init([] {});
        ExamineAndClose<TranzitionWindow>(0.2);
        Visit<NoInternetWindow>();
        Visit<UI::Windows::DeveloperWindow>();
        Visit<DialogWindow>("Drag one dragon onto another to merge them.", DialogWindow::Orientation::Bottom, true);

        // MaskWindow and the hand both point at this button of the game window, which therefore
        // has to stay open throughout.
        ui::Box& button = *UI::Window::Get<Emberfold::GameWindow>()->_shopButton;
        Visit<MaskWindow>(button, false, true);
        Hand::Tap(button);
        ExamineAndClose<HandWindow>();
    }

    void VisitStore() {
        // The store stays open until the end, because the buttons tapped below belong to it.
        Tap("emberfold_store");
        Examine<StoreWindow>();
        VisitBy<StoreFreeLootboxWindow>("FreeLootbox");
        VisitBy<StoreBuyChestWindow>("Silver/Buy");
        VisitBy<StoreBuyItemWindow>("Small Hourglass/Buy");
        VisitBy<UI::Windows::OfferWindow>("Offer");
        Visit<NoCrystalsWindow>();
        Close<StoreWindow>();
    }

    void VisitCards() {
        // The subcards and crystals have to be there before the cards window is opened and the
        // purchase made.
        CardsInventory::Instance()->AddSubcards({CardType::DragonsDamage, CardRarity::Rare}, 9);
        CardsInventory::Instance()->AddSubcards({CardType::CrowOrderIncome, CardRarity::Common}, 1);
        Emberfold::Currency::AddTo(Crystals, 100);
        Tap("emberfold_cards");
        Examine<CardsUI>();
        Tap("Crow Order");
        Examine<CardInfoUI>();
        Tap("emberfold_upgrade");
        Examine<ContextBuyWindow>();
        Tap("emberfold_buy");
        // The same button is tapped twice: the first tap brings up ContextBuyWindow, and after the
        // purchase the second leads on to CardUpgradeWindow.
        Tap("emberfold_upgrade");
        Tap("Continue");
        ExamineAndClose<CardUpgradeWindow>(2);
        Close<CardInfoUI>();
        Close<CardsUI>();
    }

    void VisitRewards() {
        VisitBy<ShuffleWindow>("emberfold_shuffle");
        VisitBy<IncomeMultiplicatorWindow>("emberfold_boost");
        Screens::Instance()->TimeskipWindow(kHourMs);
        ExamineAndClose<TimeskipWindow>(2.5);
        Emberfold::Currency& gold = *Emberfold::Currency::Get(Money::CurrencyType::Gold);
        // The gold is added while the buffer is on, and the same currency object is then handed to
        // ReturnWindow along with two hours, 7,200,000 ms.
        gold.EnableBuffer();
        gold.Add(28'800);
        gold.DisableBuffer();
        Visit<ReturnWindow>(5, BigInteger(2 * kHourMs), gold);

        Screens::Instance()->LootboxOpenWindow(Emberfold::LootboxType::Royal);
        while (!Shows("emberfold_you_got")) Tap("Continue");
        ExamineAndClose<LootboxOpenWindow>();
    }

    void VisitCastle() {
        Visit<GateWindow>(*CellObject::Find<Gate>());
        const auto bastion = CellObject::FindAll<MineContainer>().back();
        Visit<SideCastleOpenUI>(*bastion);
        // The container is shown whole before it is broken; the window after it needs at least one
        // mine in the list.
        Break(*bastion->_destructable);
        Visit<SideCastleAutomateWindow>(*Mine::All().back());
        Visit<GigaGateOpenedWindow>(*CellObject::Find<GigaGate>());
        Break(*CellObject::Find<GigaGate>()->_destructable);
        // GigaGateOpened is looked up only after the gate has been broken, while the window before
        // it needs the gate still standing.
        UI::Window::Spawn<GigaGateOpenedClaimWindow>()->Init(*CellObject::Find<GigaGateOpened>());
        Tap("Continue");
        Examine<GigaGateOpenedClaimWindow>();
    }

    Gallery gallery{*this, GetParam(), "Emberfold/Windows"};
};

// VisitCastle comes last because it breaks parts of the castle and leaves its final window open.
TEST_P(JourneyGalleryEmberfold, EveryWindowLooksRight) {
    Examine<Emberfold::GameWindow>();
    VisitBy<UI::Windows::SettingsWindow>("Settings");
    // Once the castles won on the way here have fallen.
    Tap("LevelMap");
    ExamineAndClose<LevelMapWindow>(4);
    VisitOverlays();
    VisitStore();
    VisitCards();
    VisitRewards();
    VisitCastle();
    EXPECT_THAT(gallery.Unseen(), testing::IsEmpty()) << "Add these windows to the gallery";
}

INSTANTIATE_TEST_SUITE_P(, JourneyGalleryEmberfold, testing::ValuesIn(Gallery::Variants()),
                         testing::PrintToStringParamName());

} // namespace
