#include "game_ui/posters/templates.h"
#include "game_ui/lobby/lobby_window.h"
#include "windows/framework/dressing.h"

namespace {

void BuildLobbyWindow(LobbyWindow& window) {
    auto& screen = dress::Overlay(window, order::kDialog);
    posters::TitleScreen(screen);
    auto& panel = kit::Panel(screen).Width(920).Pin(kit::anchor::kBottom, {0, 130});
    window._regionName = kit::Heading(panel, "ui_welcome").Markup(false);
    window._start = kit::Button(panel, kit::Tone::Confirm, "ui_lobby_start").Height(160);
    window._profile = kit::Button(panel, kit::Tone::Inform, "ui_profile");
}

const WindowTemplate<LobbyWindow> kLobby(BuildLobbyWindow);

} // namespace
