/*
 * Shows the account's name, avatar, balance and link state, and starts the actions on it.
 * Construct subscribes to the login and wallet data, and the display methods run from those
 * subscriptions. Actions go the other way, from a button to the login manager, another window, a
 * scene or a web page. Deleting the account first passes through the question panel, and logging
 * out through an approval window.
 */
#include "game_ui/profile/player_window.h"

#include "engine/platform/device.h"
#include "foundation/utility/text_formatting.h"
#include "game_ui/binding/bind_window.h"
#include "game_ui/profile/avatar_selection_window.h"
#include "services/analytics/events.h"
#include "windows/build_menu/buildings_inventory_window.h"
#include "windows/framework/dialogs/approve_window.h"
#include "windows/framework/windows_manager.h"

// Asking again replaces the label and callback of the question before. The callback must not be
// empty, as Answer runs it without a check.
void PlayerWindow::PopUpChoise::Init(std::string label, std::function<void(bool)> onDone) {
    _label->SetText(std::move(label));
    _onDone = std::move(onDone);
    _accept->SetListener(this, &PopUpChoise::Accept);
    for (const auto& button : _reject) button->SetListener(this, &PopUpChoise::Reject);
    _root->SetActive(true);
}

void PlayerWindow::PopUpChoise::Answer(bool accepted) {
    // Hidden first, so the callback starts with the question already off the screen.
    _root->SetActive(false);
    _onDone(accepted);
}

void PlayerWindow::Construct(std::shared_ptr<LoginManager> login, std::shared_ptr<WindowsManager> windows,
                             Ref<ISceneLoader> sceneLoader, std::shared_ptr<ProjectConfig> projectConfig,
                             std::shared_ptr<GameAnalytics> analytics) {
    _login = std::move(login);
    _windows = std::move(windows);
    _sceneLoader = std::move(sceneLoader);
    _analytics = std::move(analytics);
    _whitePaperUrl = projectConfig->Links().Whitepaper();
    _withdrawUrl = projectConfig->Links().Withdraw();

    // Ends the subscriptions of any earlier run, so that a repeated injection does not handle each
    // update twice.
    _subs.TryDispose();
    _subs.push_back(Follow(_login->Login(), this, &PlayerWindow::ShowPlayer));
    _subs.push_back(Follow(_login->Wallet(), this, &PlayerWindow::ShowWallet));
    // The form receives the name as it stands now, while the _name label follows later changes
    // through ShowPlayer.
    _user->Init(_login->Login().Current().Name,
                [this](std::string name) { _login->ChangeName(std::move(name)).Detach(); });
    WireButtons();
    _analytics->Send(PlayerWindowOpened());
}

void PlayerWindow::WireButtons() {
    CloseOn(_exit);
    for (const auto& button : _changeAvatar)
        button->SetListener(this, [this] { _windows->Spawn<AvatarSelectionWindow>(); });
    for (const auto& button : _linkAccount) button->SetListener(this, [this] { _windows->Spawn<BindWindow>(); });
    for (const auto& button : _logOut) button->SetListener(this, &PlayerWindow::LogOut);
    for (const auto& button : _resetUser) button->SetListener(this, &PlayerWindow::AskToReset);
    _nfts->SetListener(this, &PlayerWindow::GoToMerge);
    _whiteParer->SetListener(this, &PlayerWindow::OpenWhitepaper);
    _withdraw->SetListener(this, &PlayerWindow::Withdraw);
}

void PlayerWindow::ShowPlayer(const LoginData& player) {
    _name->SetText(player.Name);
    _avatar->SetSprite(Global<AvatarCatalog>()[player.Person.avatars.id].Sprite());
    // With an address linked, these buttons go dead and the flag below turns false.
    for (const auto& button : _linkAccount) button->SetInteractable(!player.EmailLinked());
    _linkState.Set(!player.EmailLinked());
    // An account that is not removable does not show the delete buttons at all.
    for (const auto& button : _resetUser) button->SetActive(player.Removable);
}

void PlayerWindow::ShowWallet(const Wallet& wallet) {
    _neutronium->SetText(TextFormatting::FormatXdotXX(wallet.Get(CurrencyType::neut)));
}

void PlayerWindow::LogOut() {
    // An approval window that is already up is used again. The callback is bound weakly because
    // that window may outlast this one.
    _windows->GetOrSpawn<LogOutApproveWindow>()->Init(engine::Weakly(this, [this] {
        Close();
        _sceneLoader->Load(SceneType::Login);
    }));
}

void PlayerWindow::AskToReset() {
    _popUpChoise.Init("Do you want to reset profile?", [this](bool accepted) {
        // Detached, so the panel's callback returns at once while the removal runs on.
        if (accepted) Reset().Detach();
    });
}

Task<> PlayerWindow::Reset() {
    // With no answer the account may well be gone, so only an outright refusal keeps the game running.
    const auto error = co_await _login->RemoveAccount();
    // A missing error and a timeout both lead to the Init scene. The loader is tested after the
    // wait, since its reference may have emptied in the meantime.
    if ((!error || ErrorExtentions::IsTimeout(error)) && _sceneLoader) _sceneLoader->Load(SceneType::Init);
}

void PlayerWindow::GoToMerge() {
    Close();
    _windows->Spawn<BuildingsInventoryWindow>()->Init();
}

void PlayerWindow::OpenWhitepaper() {
    // Sent before the page opens, while the game is still in front.
    _analytics->Send(WhitepaperOpened());
    engine::Device::OpenUrl(_whitePaperUrl);
}

void PlayerWindow::Withdraw() {
    _analytics->Send(WithdrawOpened());
    engine::Device::OpenUrl(_withdrawUrl);
}
