/*
 * Shows the audio volumes as sliders and offers the user ID and version that support asks for.
 * Opening reads the volumes into the sliders; from then on each frame writes the sliders' values
 * back.
 */
#include "minigame/ui/settings/settings_window.h"

#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "minigame/ui/services/analytics_sender.h"
#include "minigame/ui/services/mail_sender.h"

namespace Emberfold::UI::Windows {

void SettingsWindow::OnEnable() {
    // This has to precede the first OnUpdate, which would otherwise overwrite the current volumes
    // with the sliders' initial values.
    for (const Unit& unit : _sliders) unit._slider->SetValue(AudioSettings::GetVolume(unit._group));
    _support->SetListener(this, [] { MailSender::SendEmail({"Case: Support"}); });
    _userId->SetText(MailSender::SupportId());
    _version->SetText("v" + engine::Application::Version());
    _copyInfo->SetListener(this, &SettingsWindow::CopyInfo);
    Analytics::AnalyticsSender::Send("dragons_settingsOpen");
}

void SettingsWindow::OnUpdate() {
    for (const Unit& unit : _sliders) AudioSettings::SetVolume(unit._group, unit._slider->Value());
}

void SettingsWindow::CopyInfo() {
    engine::Device::SetClipboard("userID: " + MailSender::SupportId() + ", v" + engine::Application::Version());
    _copyAnimation.Play();
}

} // namespace Emberfold::UI::Windows
