/*
 * Builds the market window's interface and hands each component the nodes that it will drive.
 * BuildMarketWindow makes the dialog and its scrolling list first, then the section builders add
 * their categories through BuildSection and fill them with tiles. Every tile gets its price button
 * from BuildPrice, and the tiles that show gold or gems also get an empty heading for the amount.
 * Structure and tones are settled here, while amounts and prices are left to the components.
 */
#include "windows/displays/templates.h"
#include "game_ui/market/cards_buildigs_change.h"
#include "game_ui/market/market_category.h"
#include "game_ui/market/market_window.h"
#include "windows/framework/dressing.h"
#include "windows/produced/templates.h"

namespace {

using kit::Tone;

// Also the number of gold tiles, whose heaps grow from one coin to this many. BuildHeap has
// layouts for one to three icons, so a larger value would index past its table.
constexpr int kColumns = 3;

// Puts all four looks of a price under one button and files each root under its price type. Only
// the locked and free headings are hidden here; the external and internal prices are not.
MarketPriceDisplay& BuildPrice(ui::Box& tile, Tone tone) {
    using enum MarketPrice::Type;
    auto& button = kit::Button(tile, tone).Named("Buy").Padding({8, 8, 8, 20});
    auto& price = button.Node().Add<MarketPriceDisplay>();
    price._purchase = button;
    price._canvasGroup = tile;
    price._external = kit::OnDark(kit::Heading(button));
    price._internal = displays::Price(button, displays::Look::OnButton);
    price._roots = {{Locked, kit::OnDark(kit::Heading(button, "ui_market_sold_out")).Hidden().Node()},
                    {Free, kit::OnDark(kit::Heading(button, "ui_market_free")).Hidden().Node()},
                    {External, price._external->Node()},
                    {Internal, price._internal->Node()}};
    return price;
}

/// `describe` adds what the good is, above its price. The height is fixed so that filling the tile moves nothing.
template <class Display>
Display& BuildTile(ui::Box& grid, float height, Tone tone, const std::function<void(Display&, ui::Box&)>& describe) {
    auto& card = kit::Card(grid).Height(height).Padding({16, 16, 16, 22});
    auto& tile = card.Node().template Add<Display>();
    tile._root = card.Node();
    // Runs before BuildPrice, so that the column precedes the button in the card. It also finishes
    // before BuildTile returns, which is why a callback may capture its caller's locals by
    // reference.
    describe(tile, kit::Column(card, 4).Grow().Centered());
    tile._price = BuildPrice(card, tone);
    return tile;
}

ReadableTimer& BuildTimer(ui::Box& parent) {
    return kit::Caption(parent).Node().Add<ReadableTimer>();
}

/// Up to three icons in a heap, over a glow.
void BuildHeap(ui::Box& parent, const char* emoji, int count, Color glow) {
    // Row n - 1 holds the offsets for n icons. A count of 2 takes {-30, 8} and {30, -8}, and the
    // span leaves out the unused zero place after them. The count must be from 1 to 3.
    const Vec2 places[][3] = {{{0, 0}}, {{-30, 8}, {30, -8}}, {{0, 24}, {-44, -16}, {44, -16}}};
    auto& heap = kit::Stack(parent).Size(200, 150);
    kit::Glow(heap, glow.WithAlpha(0.35f), 180).Pin(kit::anchor::kCenter);
    for (const Vec2& place : std::span(places[count - 1], count))
        kit::Icon(heap, emoji, 108).Pin(kit::anchor::kCenter, place);
}

// The category component sits on the same node that holds the heading and, later, the tiles. The
// order of calls sets both the order of sections in the panel and their order in _categories.
template <class Category>
Category& BuildSection(MarketWindow& window, std::string titleKey) {
    auto& section = kit::Column(window._contentPanel, 16);
    kit::Heading(section, std::move(titleKey)).Left();
    auto& category = section.Node().template Add<Category>();
    category._root = section.Node();
    window._categories.push_back(category);
    return category;
}

void BuildCarousel(ui::Box& parent) {
    auto& stack = kit::Stack(parent).Size(230, 170);
    auto& deck = kit::Stack(stack);
    auto& carousel = stack.Node().Add<CardsBuildigsChange>();
    for (int index = 0; const char* picture : {"🏭", "🏡", "🏰"}) {
        auto& card = kit::Card(deck)
                         .Size(130, 150)
                         .Padding(0)
                         .Centered()
                         .Pin(kit::anchor::kCenter)
                         .Named(Format("Card{0}", index));
        // Fans the cards out at 12, 1 and -10 degrees. The index advances here, after the card's
        // name has used it.
        card.Node().SetLocalRotation(Euler(0, 0, 12.0f - 11 * index++));
        kit::Icon(card, picture);
        carousel._cards.push_back(card.Node());
    }
    carousel._animation = deck.Node().Add<engine::AnimationPlayer>();
    // The sine carries the first card from 0 out to -110 at half progress and back to 0 at the
    // end. The card is found by name, so it must stay a child of the deck called Card0.
    carousel._swipe = engine::AnimationClip(0.8f, [&deck](float progress) {
        deck.Node().FindChild("Card0")->SetOffset({-110 * std::sin(progress * engine::kPi), 0, 0});
    });
    carousel._calmDelay = 2;
    carousel._next = kit::HitArea(stack);
}

void BuildSpecialOffers(MarketWindow& window) {
    auto& category = BuildSection<SpecialOfferCategory>(window, "ui_market_special");
    auto& grid = kit::Grid(category, kColumns);
    category._items.push_back(BuildTile<GoodDisplay<OfferGood>>(
        grid, 340, Tone::Premium, [](auto&, ui::Box& face) { BuildHeap(face, "🎁", 1, kit::palette::kRare); }));
    category.SetActive(false);
}

NftGoodDisplay& BuildBuildingTile(ui::Box& section, Tone tone) {
    auto& card = kit::Card(section).Height(260).Row(kit::kSmallGap).Padding({16, 8, 24, 14});
    auto& tile = card.Node().Add<NftGoodDisplay>();
    tile._root = card.Node();
    tile._icon = kit::Icon(card, {}, 230);
    tile._receipts._toClone = produced::Icons(kit::Stack(card).Grow());

    auto& terms = kit::Column(card, 6).Width(270);
    tile._price = BuildPrice(terms, tone);
    // Replaces the narrow column that BuildPrice was given, so that the price's canvas group
    // covers the whole card, icon included.
    tile._price->_canvasGroup = card;
    tile._timer = BuildTimer(terms);
    return tile;
}

void BuildBuildings(MarketWindow& window) {
    auto& category = BuildSection<NftCategory>(window, "ui_market_buildings");
    window._buildings = ui::BoxOf(category).Pivot(window._contentPanel->GetStyle().pivot);

    for (const Tone tone : {Tone::Confirm, Tone::Inform, Tone::Premium}) {
        category._items.push_back(BuildBuildingTile(ui::BoxOf(category), tone));
    }

    auto& reroll = kit::Well(category).Row(kit::kGap);
    BuildCarousel(reroll);
    window._updateNfts = displays::AdButton(reroll, "ui_market_reroll").Grow();
}

void BuildGold(MarketWindow& window) {
    auto& category = BuildSection<GoldCategory>(window, "ui_market_gold");
    auto& grid = kit::Grid(category, kColumns);
    for (int coins = 1; coins <= kColumns; ++coins) {
        category._items.push_back(
            BuildTile<GoldGoodDisplay>(grid, 400, Tone::Inform, [coins](GoldGoodDisplay& tile, ui::Box& face) {
                BuildHeap(face, "🪙", coins, kit::palette::kPremium);
                tile._amount = kit::Heading(face);
            }));
    }
}

void BuildDiamonds(MarketWindow& window) {
    struct Pack {
        const char* name;
        const char* picture;
        int count;
        // Gives the pack a timer and the Confirm tone instead of Premium.
        bool renews = false;
    };
    const Pack packs[] = {{"gems_free", "🎁", 1, true}, {"gems_video", "💎", 1, true}, {"gems_small", "💎", 2},
                          {"gems_medium", "💎", 3},     {"gems_large", "💰", 1},       {"gems_huge", "👑", 1}};

    auto& category = BuildSection<DiamondsCategory>(window, "ui_market_gems");
    auto& grid = kit::Grid(category, kColumns);
    for (const Pack& pack : packs) {
        const auto describe = [&pack](DiamondsGoodDisplay& tile, ui::Box& face) {
            BuildHeap(face, pack.picture, pack.count, kit::palette::kInform);
            auto& amount = kit::CenteredRow(face, 6);
            kit::Icon(amount, "💎", 44);
            tile._amount = kit::Heading(amount);
            if (pack.renews) tile._timer = BuildTimer(face);
        };
        const Tone tone = pack.renews ? Tone::Confirm : Tone::Premium;
        // Keyed by the pack's name, where the other categories keep a plain list in order.
        category._items._values.push_back({pack.name, BuildTile<DiamondsGoodDisplay>(grid, 430, tone, describe)});
    }
}

void BuildMarketWindow(MarketWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_market", Tone::Premium);
    window._exit = dialog.close;
    window._scroller = kit::List(dialog.body, 40);
    // Must be set before any section is built: BuildSection adds its column here, and
    // BuildBuildings reads its pivot.
    window._contentPanel = window._scroller->Content();

    BuildSpecialOffers(window);
    BuildBuildings(window);
    BuildGold(window);
    BuildDiamonds(window);
    window._updateRoot = kit::BusyVeil(dialog.body).Node();
}

const WindowTemplate<MarketWindow> kMarket(BuildMarketWindow);

} // namespace
