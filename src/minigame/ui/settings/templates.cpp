/*
 * Builds the widgets of the settings window and the offline window, and gives each window
 * references to the parts it drives. The builders set layout and captions, while the windows
 * attach the listeners and the changing texts in OnEnable, so each reference used there has to be
 * filled here. The entries at the end tie each window type to its builder.
 */
#include "minigame/ui/settings/no_internet_window.h"
#include "minigame/ui/settings/settings_window.h"
#include "minigame/ui/windows/parts.h"

namespace Emberfold {
namespace {

using namespace kit;
using AudioSettings::MixerGroup;

void BuildSettingsWindow(UI::Windows::SettingsWindow& window) {
    const auto dialog = parts::Dialog(window, "emberfold_settings");
    const auto volume = [&](MixerGroup group, Sprite icon, std::string key) {
        auto& slider = Slider(Setting(dialog.body, std::move(icon), std::move(key))).Width(420).Grow(0);
        // This list is all that the window knows of its sliders: a group added here is read and
        // written without a change there.
        window._sliders.push_back({slider.Named(engine::EnumName(group) + "Volume"), group});
    };
    volume(MixerGroup::Music, "🎵", "emberfold_music");
    volume(MixerGroup::EnvironmentSFX, "🔥", "emberfold_world_sounds");
    volume(MixerGroup::MenuSFX, "🔔", "emberfold_menu_sounds");
    window._support = Button(dialog.body, Tone::Inform, "✉️", "emberfold_support");

    auto& info = Well(dialog.body).Row(kGap);
    auto& lines = Column(info, 8).Grow();
    window._userId = Caption(lines).Left();
    window._version = Caption(lines).Left();
    window._copyInfo = IconButton(info, Tone::Card, "📋").Named("CopyInfo");

    auto& copied = Pill(info, Tone::Confirm).Pin(anchor::kTop, {0, 20});
    OnDark(Label(copied, "emberfold_copied"));
    // The note starts out invisible, because the clip touches its alpha only while playing.
    copied.SetGroupAlpha(0);
    // The alpha reaches 1 at t = 0.125, peaks at 4 at t = 0.5 and is back to 0 at t = 1, so each
    // fade takes about 0.18 of the 1.4 seconds.
    window._copyAnimation =
        motion::Clip(copied, 1.4f, [&copied](float t) { copied.SetGroupAlpha(std::min(t, 1 - t) * 8); });
}

void BuildNoInternetWindow(NoInternetWindow& window) {
    // Over a tutorial's spotlight too, which would keep taps from it.
    const auto dialog = UI::dress::Dialog(window, "emberfold_offline_title", Tone::Danger, UI::order::kFlying + 10);
    dialog.close.Hidden();
    Icon(dialog.body, "📡", 220);
    Paragraph(dialog.body, "emberfold_offline_text");
    window._reload = Button(dialog.body, Tone::Confirm, icons::kRefresh, "emberfold_reload");
}

const UI::Window::Entry<UI::Windows::SettingsWindow> kSettings(BuildSettingsWindow);
const UI::Window::Entry<NoInternetWindow> kNoInternet(BuildNoInternetWindow);

} // namespace
} // namespace Emberfold
