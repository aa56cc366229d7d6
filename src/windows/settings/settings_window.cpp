/*
 * Joins the settings controls to their stored data and the account buttons to their dialogs.
 * Injection hands each control its stored value and a callback that writes changes back, while
 * OnStart wires the buttons and follows the login record. The two subscriptions made on the way
 * last until OnDestroy.
 */
#include "windows/settings/settings_window.h"

#include "game_ui/binding/bind_window.h"
#include "services/analytics/events.h"
#include "windows/framework/dialogs/approve_window.h"
#include "windows/framework/windows_manager.h"

namespace Core::UI::Windows::Settings {
namespace {

template <class Control, class Setting>
void Connect(const Ref<Control>& control, const std::shared_ptr<Setting>& setting) {
    // The callback holds its own shared pointer, so the setting lives as long as the control keeps
    // the callback. The generic parameter lets one template serve bool, language and preset
    // settings.
    control->Init(setting->Value(), [setting](auto value) { setting->SetValue(value); });
}

} // namespace

void SettingsWindow::Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<LoginManager> login,
                               Ref<ISceneLoader> sceneLoader, std::shared_ptr<GameAnalytics> analytics) {
    _windows = std::move(windows);
    _login = std::move(login);
    _sceneLoader = std::move(sceneLoader);
    _analytics = std::move(analytics);
}

void SettingsWindow::ConstructControls(std::shared_ptr<MusicFlagData> music, std::shared_ptr<SoundFlagData> sound,
                                       std::shared_ptr<VibrationFlagData> vibration,
                                       std::shared_ptr<LanguageData> language, std::shared_ptr<GraphicsData> graphics,
                                       std::shared_ptr<GraphicsAdaptiveAutoData> autoGraphics) {
    Connect(_music, music);
    Connect(_sound, sound);
    Connect(_vibration, vibration);
    Connect(_autoGraphics, autoGraphics);
    Connect(_languageSelector, language);
    Connect(_graphicsSelector, graphics);

    const auto showManual = [this](bool automatic) { _manualGraphics->SetActive(!automatic); };
    // Drops an earlier subscription before a new one takes its place.
    _graphicsSub.Dispose();
    _graphicsSub = autoGraphics->AddListener(this, showManual);
    // Sets the row for the stored value now, without waiting for a change.
    showManual(autoGraphics->Value());
}

void SettingsWindow::OnStart() {
    CloseOn(_exit);
    _link->SetListener(this, &SettingsWindow::Bind);
    _loginWithEmail->SetListener(this, &SettingsWindow::LogOut);
    _logOut->SetListener(this, &SettingsWindow::LogOut);
    // An account that already has an email cannot link another, so the button goes dead.
    _sub = Follow(_login->Login(), this,
                  [this](const LoginData& player) { _link->SetInteractable(!player.EmailLinked()); });
    _analytics->Send(SettingsOpened());
}

void SettingsWindow::OnDestroy() {
    _sub.Dispose();
    _graphicsSub.Dispose();
}

void SettingsWindow::LogOut() {
    // Switching account and logging out share this path: the login scene loads only from the
    // callback given to the approval window.
    _windows->GetOrSpawn<LogOutApproveWindow>()->Init(engine::Weakly(this, [this] {
        Close();
        _sceneLoader->Load(SceneType::Login);
    }));
}

void SettingsWindow::Bind() {
    _windows->Spawn<BindWindow>();
}

} // namespace Core::UI::Windows::Settings
