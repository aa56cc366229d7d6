/*
 * Builds the HUD's tree of boxes and buttons in code and hands the window the references it works
 * with. BuildHudWindow starts with the markers' layer, then adds a top column of bar and notices,
 * and last the bottom bar. Each builder receives the box to build into, and those that make
 * something the window needs also take the window and fill its fields on the way. The tile helpers
 * return templates, which the button strip applies to its cells.
 */
#include "game_ui/contests/templates.h"
#include "engine/core/assets.h"
#include "game_ui/dragons/templates.h"
#include "game_ui/hud/hud_loop_scroll.h"
#include "game_ui/hud/hud_window.h"
#include "game_ui/hud/hud_window_wallet.h"
#include "game_ui/offers/templates.h"
#include "game_ui/quests/templates.h"
#include "kit/motion.h"
#include "windows/displays/templates.h"
#include "windows/framework/dressing.h"
#include "windows/settings/link_button.h"

namespace {

using Core::UI::Windows::Settings::LinkButton;
using kit::Tone;

// One tile and one gap make the strip's pitch: 180 + 29 = 209. Both are floats, so half a gap is
// 14.5 and loses nothing.
constexpr float kTileWidth = 180, kTileGap = 29;

// Adds a HudButton to the node of a button that already exists and points it at that button, so
// that plain kit buttons fit the window's HudButton fields.
HudButton& AsHudButton(ui::Button& button) {
    auto& hudButton = button.Node().Add<HudButton>();
    hudButton._button = button;
    return hudButton;
}

// The lambda captures by value because it outlives this call's parameters.
Template<HudButton> Tile(Sprite icon, std::string key) {
    return [=](HudButton& cell) { cell._button = kit::TileButton(cell, icon, key); };
}

// The page name is used twice: "news" gives the label key "ui_link_news" and picks the entry
// "news" from the links' config. A new page needs both.
Template<HudButton> LinkTile(Sprite icon, std::string page, LinkOpened::Type type) {
    return [=](HudButton& cell) {
        cell._button = kit::TileButton(cell, icon, "ui_link_" + page);
        auto& link = cell.Node().Add<LinkButton>();
        link._button = cell._button;
        link._link = engine::Assets::Load("config/community_links.json")[page].AsString();
        link._type = type;
    };
}

void BuildWallet(ui::Box& row) {
    // It stays in sight above the dialogs, where prices are.
    auto& canvas = row.Child<ui::Canvas>().SetSortingOrder(order::kDialog + 1);
    canvas.Row(16);
    canvas.Node().Add<HudWindowWallet>()._displays = {displays::WalletPill(canvas, CurrencyType::gold),
                                                      displays::WalletPill(canvas, CurrencyType::diamond)};
}

void BuildTopBar(HudWindow& window, ui::Box& top) {
    auto& row = kit::Row(top, 16).Padding({kit::kMargin, kit::kMargin, kit::kMargin, 0});
    BuildWallet(row);
    kit::Spacer(row);

    auto& profile = kit::RoundButton(row, Tone::Night, {}).Named("Profile");
    displays::Avatar(profile, 96).Pin(kit::anchor::kCenter, {0, 4});
    window._profile = AsHudButton(profile);
    // The badge is a child of the profile button, so it keeps its place at that button's corner
    // wherever the row puts it.
    auto& mail =
        kit::Disc(profile, kit::palette::kDanger, 56).Pin(kit::anchor::kBottomLeft, {-14, -10}).Named("LinkCta");
    kit::Icon(mail, "✉️", 38);
    kit::motion::Pulse(mail, 0.15f);
    window._linkCta = mail.Node();

    window._settings = AsHudButton(kit::RoundButton(row, Tone::Night, "⚙️").Named("Settings"));
}

void BuildNotices(ui::Box& top) {
    auto& row = kit::Row(top, 0).AlignChildren(kit::Align::Start);
    quests::Strip(row);
    kit::Spacer(row);
    auto& deals = kit::Column(row, 36).Padding({kit::kSmallGap, 40, kit::kMargin, 0});
    // The lasting offer's button is added first, the temporary one after it.
    for (const bool temporary : {false, true}) offers::Button(deals, temporary);
}

void BuildStrip(HudWindow& window, ui::Box& bar) {
    // The view is two pitches wide, 2 * 209 = 418, while four buttons are added below, so the
    // others are reached by scrolling.
    auto& scroll = bar.Child<ui::LoopScroll>().Size(2 * (kTileWidth + kTileGap), 236);
    scroll._pitch = kTileWidth + kTileGap;
    auto& strip = scroll.Node().Add<HudLoopScroll>();
    strip._scroll = scroll;
    strip._scrollDuration = 0.6f;
    window._inventory = strip.AddButton(Tile("📦", "ui_hud_storage"));
    window._market = strip.AddButton(Tile("🛒", "ui_market"));
    strip.AddButton(LinkTile("📰", "news", LinkOpened::Type::Twitter));
    strip.AddButton(LinkTile("💬", "chat", LinkOpened::Type::Telegram));
    window._buttons = strip;
    // A point without size, one pitch (209) to the left of the bar's centre. It reads the pitch
    // set above, so that assignment has to stay first.
    window._warehouseOrigin = kit::Stack(bar).Size(0).Pin(kit::anchor::kCenter, {-scroll._pitch, 0}).Node();
}

void BuildBottomBar(HudWindow& window, ui::Box& screen) {
    auto& bar = kit::Row(screen, kTileGap / 2).DockBottom(kit::kSmallGap).Justify(kit::Align::Center);
    window._buildingsInventory = kit::TileButton(bar, "🏛️", "ui_hud_buildings");
    BuildStrip(window, bar);
    auto& games = kit::Row(bar, kTileGap);
    contests::Button(games);
    dragons::Button(games);
}

void BuildHudWindow(HudWindow& window) {
    auto& screen = dress::Passive(window, order::kHud);
    // Made before the bars, so that they come later among the siblings and lie over the markers.
    window._markersRoot = kit::Stack(screen).Fill().Node();
    auto& top = kit::Column(screen, 0).DockTop();
    BuildTopBar(window, top);
    BuildNotices(top);
    BuildBottomBar(window, screen);
}

const WindowTemplate<HudWindow> kHud(BuildHudWindow);

} // namespace
