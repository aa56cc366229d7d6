/*
 * Builds the start screen: a title poster with a panel at the bottom that holds the heading, the
 * region card and the two buttons, in that order. The references stored in the window are what
 * LobbyWindow::Init later fills and wires.
 */
#include "game_ui/posters/templates.h"
#include "game_ui/lobby/lobby_window.h"
#include "windows/framework/dressing.h"

namespace {

/// Shown once the region catalog knows the player's region.
void BuildRegionCard(LobbyWindow& window, ui::Box& panel) {
    // Hidden from the start, since LobbyWindow::Init activates it only after it has found the
    // player's region.
    auto& card = kit::Card(panel).Row(kit::kGap).Hidden();
    auto& region = card.Node().Add<LobbyRegion>();
    window._region = region;
    kit::Icon(card, "🗺️");
    auto& names = kit::Column(card, 0).Grow();
    // The name comes from the region's record, so markup is off and any tags in it show as plain
    // characters.
    region._name = kit::Heading(names).Left().Markup(false);
    // The window's heading already names the region, so this line need not.
    region._selectedName = kit::Caption(names, "ui_lobby_home").Left();
    kit::Icon(card, "👥", kit::kSmallIcon);
    region._players = kit::Label(card);
}

void BuildLobbyWindow(LobbyWindow& window) {
    auto& screen = dress::Overlay(window, order::kDialog);
    posters::TitleScreen(screen);
    auto& panel = kit::Panel(screen).Width(920).Pin(kit::anchor::kBottom, {0, 130});
    // Markup is off here too, because Init puts the region's name into this heading.
    window._regionName = kit::Heading(panel, "ui_welcome").Markup(false);
    BuildRegionCard(window, panel);
    window._start = kit::Button(panel, kit::Tone::Confirm, "ui_lobby_start").Height(160);
    window._profile = kit::Button(panel, kit::Tone::Inform, "ui_profile");
}

const WindowTemplate<LobbyWindow> kLobby(BuildLobbyWindow);

} // namespace
