/*
 * Declares the profile window, its references to the widgets and the question panel inside it. The
 * public references have to be filled before Construct, which wires the buttons through them,
 * stores the services and starts the subscriptions that OnDestroy ends.
 */
#pragma once

#include "foundation/config/project_config.h"
#include "foundation/objects/animator_bool.h"
#include "foundation/scenes/scene_loader.h"
#include "game_ui/profile/lobby_user.h"
#include "services/analytics/game_analytics.h"
#include "state/account/login_manager.h"
#include "state/client_catalogs/avatar_catalog.h"
#include "windows/framework/window.h"

/// The player's profile: name, avatar, balance and everything about the account.
class PlayerWindow : public Window {
public:
    /// A yes-or-no question inside the window.
    struct PopUpChoise : Object {
        Ref<SceneObject> _root;
        Ref<ui::Text> _label;
        Ref<ui::Button> _accept;
        // Each of these counts as a no, so closing the panel can be an answer as well.
        std::vector<Ref<ui::Button>> _reject;

        void Init(std::string label, std::function<void(bool)> onDone);
        void Accept() { Answer(true); }
        void Reject() { Answer(false); }

    private:
        // Both answers end here, so the panel closes in the same way for either.
        void Answer(bool accepted);

        // Replaced by each Init and kept after the answer.
        std::function<void(bool)> _onDone;
    };

    Ref<ui::Text> _name, _neutronium;
    Ref<ui::Image> _avatar;
    Ref<LobbyUser> _user;
    // Lists, so that an action may have several buttons or none. The buttons in a list are wired
    // and updated alike.
    std::vector<Ref<ui::Button>> _changeAvatar, _logOut, _linkAccount, _resetUser;
    /// True while no e-mail address is linked.
    AnimatorBool _linkState;
    Ref<ui::Button> _withdraw, _nfts, _whiteParer, _exit;
    PopUpChoise _popUpChoise;

private:
    void Construct(std::shared_ptr<LoginManager> login, std::shared_ptr<WindowsManager> windows,
                   Ref<ISceneLoader> sceneLoader, std::shared_ptr<ProjectConfig> projectConfig,
                   std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);

    // The callbacks work on this window's widgets, so they have to stop with it.
    void OnDestroy() override { _subs.TryDispose(); }
    void WireButtons();
    void ShowPlayer(const LoginData& player);
    void ShowWallet(const Wallet& wallet);
    void LogOut();
    void AskToReset();
    Task<> Reset();
    void GoToMerge();
    void OpenWhitepaper();
    void Withdraw();

    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<WindowsManager> _windows;
    Ref<ISceneLoader> _sceneLoader;
    std::shared_ptr<GameAnalytics> _analytics;
    // Read from the project configuration in Construct and kept for the buttons.
    std::string _whitePaperUrl, _withdrawUrl;
    Subscriptions _subs;
};
