/*
 * Gives a tester quick actions: money, notices, posters, the reward scene, a region image,
 * purchases and a pretended building removal. Draw lays out the buttons in each pass and hands the
 * clicks to the managers, with tasks detached so that drawing isn't held up. Amounts, counts and
 * the sku live in fields, which ModValue or a text area edits between clicks.
 */
#include "devtools/debug_menu/pages/cheats_menu_page.h"

#include "devtools/debug_menu/pages/region_image.h"
#include "foundation/scenes/scene_loader.h"
#include "game_ui/contests/competitions_avalable_window.h"
#include "game_ui/posters/posters_window.h"
#include "services/purchases/external_purchaser.h"
#include "state/account/login_manager.h"
#include "state/contests/competitions_args.h"
#include "state/region/region_messages.h"
#include "windows/framework/windows_manager.h"

namespace DebugMenu {

// The subscription counts the test notices that arrive, for DrawNotices to show. Its callback uses
// this page, so it must not outlive it.
CheatsMenuPage::CheatsMenuPage(std::shared_ptr<SceneObjectDIContainer> container, std::shared_ptr<LoginManager> login,
                               std::shared_ptr<RewardsManager> rewards, std::shared_ptr<WindowsManager> windows,
                               std::shared_ptr<RegionManager> region, std::shared_ptr<ExternalPurchaser> purchaser)
    : _container(std::move(container)),
      _login(std::move(login)),
      _rewards(std::move(rewards)),
      _windows(std::move(windows)),
      _region(std::move(region)),
      _purchaser(std::move(purchaser)),
      _sub(_login->TestNotice().Subscribe(this, [this] { ++_responsedNotices; })) {}

void CheatsMenuPage::Draw() {
    DrawMoney();
    DrawNotices();
    if (Gui::Button("Spawn Poster")) SpawnPoster();
    if (Gui::Button("Start reward scene")) StartRewardScene();
    // Without a region id, region 0 is asked for.
    if (Gui::Button("GetServerImage"))
        SaveRegionImage(_region, _login->Login().Current().RegionId.value_or(0)).Detach();

    Gui::Space(20);
    _sku = TextArea("Sku:", _sku);
    if (Gui::Button("Purchase")) _purchaser->Purchase(_sku).Detach();

    Gui::Space(20);
    if (Gui::Button("Fake remove building")) FakeRemoveBuilding();
    if (Gui::Button("show Competitions avaliable window")) _windows->GetOrSpawn<CompetitionsAvalableWindow>();
}

void CheatsMenuPage::ModValue(const std::string& label, int& value, int factor) {
    Gui::Row({2, 1, 1}, [&] {
        Gui::Label(label);
        // Both buttons are drawn in every pass, whichever is clicked, so the row fills its three
        // columns and the control count stays the same.
        const bool up = Gui::Button("+"), down = Gui::Button("-");
        value = Stepped(value, factor, up, down);
    });
}

void CheatsMenuPage::DrawMoney() {
    const auto& currencies = engine::EnumMembers<CurrencyType>();
    Gui::Label("Gold and other:");
    if (Gui::Button("Add wipe reward")) _rewards->AddWipeReward().Detach();
    // Adds the difference to 100: a wallet with 30 gets 70, one with 130 gets -30.
    if (Gui::Button("Set all to 100")) {
        for (const auto& [currency, name] : currencies)
            _login->AddMoney(RoundToInt(100 - _login->Wallet().Current().Get(currency)), currency);
    }
    for (const auto& [currency, name] : currencies) {
        if (Gui::Button(Format("Add {0} {1}", _amount, name))) _login->AddMoney(_amount, currency);
    }
    ModValue("Amount", _amount, 10);
}

void CheatsMenuPage::DrawNotices() {
    Gui::Label("Notice tests:");
    // Widened before multiplying, as 100000 requests of 100000 notices wouldn't fit in an int of
    // 32 bits.
    if (Gui::Button(Format("Test Notices x{0} {1} (total: {2})", _requests, _notices, int64_t{_requests} * _notices))) {
        for (int sent = 0; sent < _requests; ++sent) _login->TestNotices(_notices).Detach();
        // Each batch counts from zero; replies still due from an earlier one are counted too.
        _responsedNotices = 0;
    }
    ModValue("Requests", _requests, 2);
    ModValue("Notices", _notices, 2);
    Gui::Label(Format("Total notices become: {0}", _responsedNotices));
}

void CheatsMenuPage::SpawnPoster() {
    // A second click does nothing while the poster window is still there.
    if (!_windows->Contains<PostersWindow>())
        _windows->Spawn<PostersWindow>()->HideAfter({[] { return Delay(1500); }}).Detach();
}

void CheatsMenuPage::StartRewardScene() {
    const LoginData& player = _login->Login().Current();
    // The contest is made up except for the player's id, name and avatar: the player leads with
    // 1875 points, in keeping with place 1. The arguments are complete before the windows go and
    // the scene changes.
    const CompetitionsArgs args{.Container = _container,
                                .Reward = {-1,
                                           RewardsManager::RewardType::Competitions,
                                           {.roomId = -1,
                                            .contestType = 1,
                                            .place = 1,
                                            .reward = {{"neut", 10}, {"diamond", 25}, {"gold", 100}}}},
                                .Room = {.roomId = 1, .regionId = 1, .contestType = 1},
                                .Members = {{player.UserId, player.Name, 10, 1875, 0, {player.Person.avatars.id}},
                                            {.nickname = "Bramble", .points = 1220, .person = {2}},
                                            {.nickname = "Odalys", .points = 975, .person = {4}},
                                            {.nickname = "Tamsin", .points = 655, .person = {7}},
                                            {.nickname = "Wick", .points = 175, .person = {9}}}};
    _windows->DestroyAll();
    SceneLoader::LoadSceneAsync(args).Detach();
}

void CheatsMenuPage::FakeRemoveBuilding() {
    const auto& buildings = _region->Buildings().Collection();
    // Calls the removal handler directly with a random building's id; no removal is requested
    // here. Picking needs at least one building, hence the test.
    if (!buildings.empty()) _region->OnBuildingRemoved({Random::Shared().Pick(buildings)->Current().buildingId});
}

} // namespace DebugMenu
