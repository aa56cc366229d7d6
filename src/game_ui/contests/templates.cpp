/*
 * Builds the widget trees of the contest windows, the HUD button and their shared parts, and
 * stores the widgets in the fields that the components read. A builder sets layout, fixed texts
 * and tuning values; the components fill in live data later. FillRating serves both rating
 * windows, and pools receive a container and a builder for their items. The constants near the end
 * tie window types to builders.
 */
#include "game_ui/contests/templates.h"

#include "engine/core/assets.h"
#include "game_ui/contests/competitions_avalable_window.h"
#include "game_ui/contests/competitions_button.h"
#include "game_ui/contests/contest_order_window.h"
#include "game_ui/contests/rating_world_window.h"
#include "game_ui/contests/ticket_windows.h"
#include "windows/displays/templates.h"
#include "windows/framework/dressing.h"
#include "windows/orders/order_window.h"
#include "windows/orders/templates.h"

namespace {

using kit::Tone;
namespace palette = kit::palette;

void BuildRewardBadge(RatingRewardUnit& badge) {
    auto& column = ui::BoxOf(badge).Column(0).Width(96);
    badge._image = kit::Icon(column, {}, 60);
    badge._amount = kit::Caption(column);
}

void BuildRatingRow(RatingWindowUnit& unit) {
    auto& row = kit::Card(unit).Row(16).Padding({16, 10, 24, 15});
    unit._place = kit::Heading(row).Width(70);
    unit._avatar = kit::Icon(kit::Disc(row, palette::kSky, 100), {}, 74);
    auto& names = kit::Column(row, 0).Grow();
    // The nickname is set as plain text, so that markup inside it does not format the row.
    unit._name = kit::Label(names).Left().Markup(false);
    unit._clan = kit::Caption(names).Left();

    auto& prizes = kit::Row(row, 0);
    unit._rewards._toClone = {kit::Row(prizes, 0), BuildRewardBadge};
    unit._chest = kit::Icon(prizes, "🎁", 60).Node();
    unit._points = kit::Heading(row).Width(130).Right();

    // The clan line is not listed, so it keeps the caption's colour whichever palette is applied.
    unit._colorizer = {row, {unit._place, unit._name, unit._points}};
    unit._default = {palette::kCard, palette::kInk};
    unit._prize = {palette::kPremium.Lighter(0.72f), palette::kInk};
    unit._player = {palette::kConfirm.Lighter(0.6f), palette::kInk};
}

// Takes a finished dialog, so that a spawned window and the one embedded in RatingWorldWindow get
// the same contents.
void FillRating(RatingWindow& window, const kit::DialogParts& dialog) {
    window._exit = dialog.close;
    window._timer = contests::Timer(dialog.body);
    auto& heads = kit::Row(dialog.body).Justify(kit::Align::Stretch).Padding(16, 0);
    kit::Caption(heads, "ui_rating_place");
    kit::Caption(heads, "ui_rating_points");
    window._units._toClone = {kit::List(dialog.body, kit::kSmallGap).Content(), BuildRatingRow};
}

void BuildRatingWindow(RatingWindow& window) {
    FillRating(window, dress::Dialog(window, "ui_rating", Tone::Rare));
}

void BuildRatingWorldWindow(RatingWorldWindow& window) {
    // It shrinks towards the top of the screen, clear of the host's face and speech.
    auto& screen = dress::Overlay(window, order::kDialog).Pivot({0.5f, 1});
    // The rating is a component added by hand here, not a window spawned through the manager, so
    // its dialog must be built here as well.
    window._window = kit::Stack(screen).Node().Add<RatingWindow>();
    const auto dialog = kit::Dialog(*window._window, "ui_rating_final", Tone::Rare);
    dialog.backdrop.Hidden();
    ui::BoxOf(*dialog.frame.Node().Parent()).Justify(kit::Align::Start);
    FillRating(*window._window, dialog);

    // The tap area lies over the small board and is also the dimmer: Zoom switches it off with its
    // label while the board is large, and the close button, wired to Hide, brings it back.
    window._zoom = kit::HitArea(dialog.frame).Named("Zoom");
    kit::Tag(kit::Stack(window._zoom).Pin(kit::anchor::kBottom, {0, -24}), Tone::Night, "ui_rating_zoom");
    window._dimmer = window._zoom->Node();
    // RatingWorldWindow::Init reads this scale, so it must be set before then. 0.45 replaces the
    // default of 0.7.
    window._smallScale = 0.45f;
    window._smooth = 0.1f;
}

void BuildRatingInfoWindow(RatingInfoWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_contests", Tone::Rare);
    window._exit = dialog.close;
    kit::Icon(dialog.body, "🏆", 200);
    contests::Rule(dialog.body, "🎫", "ui_contest_rule_ticket");
    contests::Rule(dialog.body, "🚚", "ui_contest_rule_orders");
    contests::Rule(dialog.body, "🎁", "ui_contest_rule_prizes");
    window._openWiki = kit::Button(dialog.body, Tone::Inform, "📖", "ui_contest_wiki");
    window._ratingWikiUrl = engine::Assets::Load("config/community_links.json")["contests"].AsString();
}

void BuildTicketButton(TicketButton& ticket) {
    auto& card = kit::Card(ticket).Row(kit::kGap);
    auto& terms = kit::Row(card).Grow();
    kit::Icon(terms, "🎫");
    ticket._price = displays::Price(terms);
    ticket._button = kit::Button(card, Tone::Confirm, "ui_contest_enter");
    // A way that the player cannot pay for yet fades, and its button still says what is missing.
    auto& dimmer = card.Node().Add<CurrencyDimmer>();
    dimmer._price = ticket._price;
    dimmer._disabled = kit::Veil(terms).Hidden().Node();
}

void BuildTicketsWindow(CompetitionsNotEnoughTicketsWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_contest_ticket", Tone::Rare);
    window._hide = {dialog.close, dialog.backdrop};
    kit::Icon(dialog.body, "🏆", 200);
    kit::Paragraph(dialog.body, "ui_contest_ticket_text");
    window._buttonsRoot = kit::Column(dialog.body, kit::kSmallGap).Node();
    // The builder itself is stored, not a finished button, so the window can make as many as it
    // needs.
    window._template = BuildTicketButton;

    auto& ads = kit::Well(dialog.body).Row(kit::kGap);
    displays::Balance(ads, CurrencyType::exposedAd);
    window._watchAd = displays::AdButton(ads, "ui_contest_watch_ad").Grow();
}

void BuildNotActivePointsWindow(CompetitionsNotActivePointsWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_contest_tokens", Tone::Premium);
    window._hide = {dialog.close, dialog.backdrop};
    auto& held = kit::CenteredRow(dialog.body, kit::kGap);
    kit::Icon(held, Global<ResourceIcons>()[CurrencyTypeExtentions::GetResourceId(CurrencyType::exposedAd)],
              kit::kLargeIcon);
    window._amount = kit::Hero(held);

    window._scrollRect = kit::List(dialog.body, kit::kSmallGap);
    contests::Rule(window._scrollRect->Content(), "📺", "ui_contest_tokens_earn");
    contests::Rule(window._scrollRect->Content(), "🎫", "ui_contest_tokens_spend");
    window._watchAd = displays::AdButton(dialog.body, "ui_contest_watch_ad");
    window._animationDuration = 0.25f;
}

void BuildAvailableWindow(CompetitionsAvalableWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_contests", Tone::Rare);
    window._exit = dialog.close;
    auto& cup = kit::Stack(dialog.body).Height(300);
    kit::Glow(cup, kit::palette::kPremium.WithAlpha(0.6f), 240);
    kit::Icon(cup, "🏆", 240);
    // This text stands for a player with a depot; Explain replaces it for the others.
    window._invitation = kit::Paragraph(dialog.body, "ui_contest_available");
    window._goToOrders = kit::Button(dialog.body, Tone::Confirm).Named("ui_contest_go_to_orders");
    // The label is a widget apart from the button, so Explain can change its key; it therefore
    // needs the button's text colour set by hand.
    window._goToOrdersLabel = kit::Heading(*window._goToOrders, "ui_contest_go_to_orders");
    window._goToOrdersLabel->SetColor(kit::TextColor(Tone::Confirm));
}

void BuildContestOrderWindow(ContestOrderWindow& window) {
    const auto dialog = dress::Dialog(window, "", Tone::Rare);
    window._close = {dialog.close, dialog.backdrop};
    window._eventName = dialog.title;

    auto& room = kit::Row(dialog.body);
    // This row and the paragraph below are alternatives: Init shows one of them, so the rating
    // button is out of reach while the player is not in a running room.
    window._existRoomRoot = room.Node();
    window._timer = contests::Timer(kit::Column(room).Grow());
    window._rating = kit::IconButton(room, Tone::Card, "🏆").Named("Rating");
    window._empyRoomRoot = kit::Paragraph(dialog.body, "ui_contest_no_room").Node();

    auto& points = kit::Heading(dialog.body).SetColor(palette::kRare);
    window._points = points.Node().Add<PointsDisplay>();
    // The component hides its own node here. That works because Init is called from outside and
    // turns the node on again for an order with points; it does no work per frame.
    window._points->_root = points.Node();
    window._points->_amount = LocalizedTextArgs::On(points, "ui_contest_order_points");

    auto& order = kit::Column(dialog.body);
    window._orderInfo = order.Node().Add<OrderWindow>();
    orders::BuildOrder(*window._orderInfo, order);
}

// RatingWorldWindow needs only its own entry, since its builder also builds the RatingWindow
// inside it; kRating is for one that is spawned alone.
const WindowTemplate<ContestOrderWindow> kOrder(BuildContestOrderWindow);
const WindowTemplate<CompetitionsAvalableWindow> kAvailable(BuildAvailableWindow);
const WindowTemplate<RatingWindow> kRating(BuildRatingWindow);
const WindowTemplate<RatingWorldWindow> kRatingWorld(BuildRatingWorldWindow);
const WindowTemplate<RatingInfoWindow> kRatingInfo(BuildRatingInfoWindow);
const WindowTemplate<CompetitionsNotEnoughTicketsWindow> kTickets(BuildTicketsWindow);
const WindowTemplate<CompetitionsNotActivePointsWindow> kNotActivePoints(BuildNotActivePointsWindow);

} // namespace

ui::Button& contests::Button(ui::Parent parent) {
    auto& tile = kit::TileButton(parent, "🏆", "ui_hud_contest");
    auto& button = tile.Node().Add<CompetitionsButton>();
    button._openWindow = tile;

    auto& running = kit::Stack(tile).Fill();
    // The points badge sits under this root with the timer, so both vanish outside the Active
    // condition.
    button._competitionsRoot = running.Node();
    button._competitionsTime = kit::Ribbon(running, Tone::Rare, "ui_contest_time");
    button._points =
        kit::OnDark(kit::Caption(kit::Badge(running).SetColor(palette::kPremium).Pin(kit::anchor::kRight, {14, 0})));

    button._scheduleTime = kit::Ribbon(tile, Tone::Night, "ui_contest_time");
    // The root is the text's parent, so that hiding it removes the ribbon with the text.
    button._scheduleRoot = *button._scheduleTime->Node().Parent();
    button._limboRoot = *kit::Ribbon(tile, Tone::Confirm, "ui_contest_open").Node().Parent();
    return tile;
}

CompetitionsTimer& contests::Timer(ui::Parent parent) {
    // The timer sits on the parent and hides only the inner row. Were it to hide its own object,
    // its updates could stop and it could not show itself again.
    auto& timer = parent->Node().Add<CompetitionsTimer>();
    auto& row = kit::Row(parent);
    kit::Icon(row, "⏳", kit::kSmallIcon);
    timer._root = row.Node();
    timer._fill = kit::Bar(row, Tone::Rare);
    // The label's key takes the formatted time as its argument. No slider is set, and the timer
    // skips a missing one.
    timer._time = {kit::Label(row, "ui_contest_time_left")};
    return timer;
}

void contests::Rule(ui::Parent parent, Sprite icon, std::string key) {
    auto& card = kit::Card(parent).Row(kit::kGap);
    kit::Icon(card, std::move(icon));
    kit::Paragraph(card, std::move(key)).Left().Grow();
}
