/*
 * Builds the settings and splash windows in code and fills in the references that their components
 * work with. The settings builder stacks its rows in one list: switches, graphics, language,
 * account and community links. Graphics and language each add a row with a chevron and a hidden
 * sub-panel that the chevron opens. The builders only create and assign; stored values and most
 * listeners are attached later by the windows and controls themselves.
 */
#include "game_ui/posters/templates.h"
#include "engine/core/assets.h"
#include "kit/motion.h"
#include "windows/displays/templates.h"
#include "windows/framework/dressing.h"
#include "windows/settings/link_button.h"
#include "windows/settings/settings_window.h"
#include "windows/settings/splash_screen_window.h"

namespace {

using namespace Core::UI::Windows::Settings;
using kit::Tone;

// The whole row is the hit area, so a press beside the track flips the switch too.
ButtonToggle& BuildSwitch(ui::Box& list, Sprite icon, const char* key) {
    auto& row = kit::Setting(list, std::move(icon), key);
    auto& toggle = row.Node().Add<ButtonToggle>();
    const Ref<ui::Image> track = kit::Disc(row, kit::palette::kDisabled, 84).Width(150);
    const Ref<ui::Image> knob = kit::Disc(track, kit::palette::kCard, 68);
    // One function draws every position, from 0 for off to 1 for on. The knob's travel of 33 is
    // half the track's extra width, (150 - 84) / 2, which leaves the same gap around the knob at
    // either end.
    const auto pose = [=](float on) {
        track->SetColor(Lerp(kit::palette::kDisabled, kit::palette::kConfirm, on));
        knob->SetAnchoredPosition({Lerp(-33.f, 33.f, on), 0});
    };
    toggle._enable = kit::motion::Clip(row, 0.12f, pose);
    // Runs the same pose backwards: a quarter of the way through, pose gets 0.75 and the knob
    // stands at 16.5.
    toggle._disable = kit::motion::Clip(row, 0.12f, [pose](float t) { pose(1 - t); });
    toggle._button = kit::HitArea(row);
    kit::AddClick(*toggle._button);
    return toggle;
}

/// A small dialog over the settings, hidden until a selector shows it.
kit::DialogParts BuildSubPanel(SettingsWindow& window, const char* titleKey, Ref<SceneObject>& root) {
    // Parented to the window rather than the list, so the panel is not laid out among the rows.
    // The holder's node goes back through root, because that is what the selector switches on and
    // off.
    auto& holder = kit::Stack(window).Hidden();
    root = holder.Node();
    const auto dialog = kit::Dialog(holder, titleKey);
    dialog.frame.Width(860);
    return dialog;
}

// Makes the entire row open the panel; the arrow itself is only a picture.
void BuildChevron(ui::Box& row, Ref<ui::Button>& button) {
    kit::Icon(row, kit::icons::kRight, 36).SetColor(kit::palette::kMuted);
    button = kit::HitArea(row);
    kit::AddClick(*button);
}

void BuildGraphics(SettingsWindow& window, ui::Box& list) {
    auto& row = kit::Setting(list, "🎨", "ui_graphics");
    // Sits on the window's node, unlike the language selector, because this row is switched off
    // while graphics are automatic.
    auto& selector = window.Node().Add<GraphicsSelector>();
    selector._current = kit::Label(row).SetColor(kit::palette::kInform);
    BuildChevron(row, selector._show);

    const auto panel = BuildSubPanel(window, "ui_graphics", selector._root);
    selector._hide = panel.close;
    selector._slider = kit::Slider(panel.body);
    // The five whole positions match the five names in the selector, 0 for low and 4 for high.
    // Keep the two in step when adding a preset.
    selector._slider->SetRange(0, 4);
    // Only the press is hooked up here; the selector notices the release in its own update.
    selector._slider->onPressed.Add(&selector, &GraphicsSelector::SliderDragging);
    auto& scale = kit::Row(panel.body).Justify(kit::Align::Stretch);
    // Three labels cover five positions, as the three in between share the middle name.
    for (const char* key : {"ui_low", "ui_middle", "ui_high"}) kit::Label(scale, key);
    selector._apply = kit::Button(panel.body, Tone::Confirm, "ui_apply");

    window._graphicsSelector = selector;
    window._manualGraphics = row.Node();
}

// The flag and name built here are also the source for the settings row: the selector copies the
// unit's sprite and text key when it is chosen.
LanguageSelectorUnit& BuildLanguage(ui::Box& list, SystemLanguage language, Sprite flag, const char* key) {
    auto& card = kit::CardButton(list).Row(kit::kGap).Height(140);
    auto& unit = card.Node().Add<LanguageSelectorUnit>();
    unit._language = language;
    unit._select = card;
    unit._image = kit::Icon(card, std::move(flag));
    unit._localizedName = kit::Heading(card, key).Left();
    // Hidden at first; Select shows the mark of the chosen unit.
    unit._selectedRoot = kit::Selection(card).Hidden().Node();
    return unit;
}

void BuildLanguages(SettingsWindow& window, ui::Box& list) {
    auto& row = kit::Setting(list, "🌍", "ui_language");
    auto& selector = row.Node().Add<LanguageSelector>();
    // The icon and the label start blank and are filled by the first Select.
    selector._currentImage = kit::Icon(row, {}, 64);
    selector._currentLanguage = kit::Label(row).SetColor(kit::palette::kInform);
    BuildChevron(row, selector._show);

    const auto panel = BuildSubPanel(window, "ui_language", selector._root);
    selector._hide = panel.close;
    // Order matters: the first entry is the fallback for a language that is not listed.
    selector._units = {
        BuildLanguage(panel.body, SystemLanguage::English, "art/flags/english.svg", "ui_language_english"),
        BuildLanguage(panel.body, SystemLanguage::Spanish, "art/flags/spanish.svg", "ui_language_spanish")};
    window._languageSelector = selector;
}

void BuildLinks(ui::Box& list) {
    const Json links = engine::Assets::Load("config/community_links.json");
    auto& row = kit::Row(list);
    // The name serves twice: "news" makes the text key "ui_link_news" and also looks up the
    // address in the loaded config, so both need an entry under it.
    const auto add = [&](LinkOpened::Type type, Sprite icon, const char* name) {
        auto& button = kit::Button(row, Tone::Card, std::move(icon), std::string("ui_link_") + name)
                           .Grow()
                           .Padding({12, 8, 12, 20});
        kit::TextOf(button).FontSize(36);
        auto& link = button.Node().Add<LinkButton>();
        link._button = button;
        link._type = type;
        link._link = links[name].AsString();
    };
    add(LinkOpened::Type::Twitter, "📰", "news");
    add(LinkOpened::Type::Telegram, "💬", "chat");
    add(LinkOpened::Type::TikTok, "🎬", "clips");
}

void BuildSettingsWindow(SettingsWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_settings");
    // A press outside the dialog closes it just like the close button.
    window._exit = {dialog.close, dialog.backdrop};

    auto& list = kit::List(dialog.body, 16).Content();
    window._music = BuildSwitch(list, "🎵", "ui_music");
    window._sound = BuildSwitch(list, "🔔", "ui_sound");
    window._vibration = BuildSwitch(list, "📳", "ui_vibration");
    // This switch decides whether the row built next is visible.
    window._autoGraphics = BuildSwitch(list, "✨", "ui_auto_graphics");
    BuildGraphics(window, list);
    BuildLanguages(window, list);

    kit::Section(list, "ui_account");
    window._link = kit::Button(list, Tone::Confirm, "✉️", "ui_link_email");
    auto& session = kit::Row(list);
    window._loginWithEmail = kit::Button(session, Tone::Inform, "ui_switch_account").Grow();
    window._logOut = kit::Button(session, Tone::Danger, "ui_log_out").Grow();

    kit::Section(list, "ui_community");
    BuildLinks(list);
    displays::BuildInfo(list);
}

void BuildSplashScreenWindow(SplashScreenWindow& window) {
    auto& screen = posters::TitleScreen(dress::Overlay(window, order::kPoster));
    window._progress = kit::Slider(screen, Tone::Premium).Width(800).Pin(kit::anchor::kBottom, {0, 240});
    // A slider serves as the progress bar, so input is turned off and the handle hidden.
    window._progress->SetInteractable(false);
    window._progress->_handle->SetActive(false);
}

// These objects tie each builder to its window type during static initialisation.
const WindowTemplate<SettingsWindow> kSettings(BuildSettingsWindow);
const WindowTemplate<SplashScreenWindow> kSplash(BuildSplashScreenWindow);

} // namespace
