/*
 * Declares the settings window as a set of control references, filled from outside, and two
 * injected methods that supply its services and its stored settings. The controls are initialised
 * during injection, so their references must be set before it. Button listeners and the login
 * subscription follow in OnStart.
 */
#pragma once

#include "foundation/scenes/scene_loader.h"
#include "services/analytics/game_analytics.h"
#include "services/settings/settings_data.h"
#include "state/account/login_manager.h"
#include "windows/framework/window.h"
#include "windows/settings/button_toggle.h"
#include "windows/settings/graphics_selector.h"
#include "windows/settings/language_selector.h"

namespace Core::UI::Windows::Settings {

/// Each control writes its stored setting at once; whoever cares listens to the setting.
class SettingsWindow : public Window {
public:
    // Every button here closes the window.
    std::vector<Ref<ui::Button>> _exit;
    Ref<ButtonToggle> _music, _sound, _vibration, _autoGraphics;
    Ref<LanguageSelector> _languageSelector;
    Ref<GraphicsSelector> _graphicsSelector;
    // The manual preset's row, active only while automatic graphics are off.
    Ref<SceneObject> _manualGraphics;
    Ref<ui::Button> _link, _loginWithEmail, _logOut;

private:
    void Construct(std::shared_ptr<WindowsManager> windows, std::shared_ptr<LoginManager> login,
                   Ref<ISceneLoader> sceneLoader, std::shared_ptr<GameAnalytics> analytics);
    INJECT(Construct);
    // Takes the settings only to connect them; the window keeps none as fields.
    void ConstructControls(std::shared_ptr<MusicFlagData> music, std::shared_ptr<SoundFlagData> sound,
                           std::shared_ptr<VibrationFlagData> vibration, std::shared_ptr<LanguageData> language,
                           std::shared_ptr<GraphicsData> graphics,
                           std::shared_ptr<GraphicsAdaptiveAutoData> autoGraphics);
    INJECT(ConstructControls);

    void OnStart() override;
    void OnDestroy() override;
    void LogOut();
    void Bind();

    std::shared_ptr<GameAnalytics> _analytics;
    std::shared_ptr<WindowsManager> _windows;
    std::shared_ptr<LoginManager> _login;
    Ref<ISceneLoader> _sceneLoader;
    // The first follows the login record, the second the automatic graphics flag; both callbacks
    // use this window.
    Subscription _sub, _graphicsSub;
};

} // namespace Core::UI::Windows::Settings
