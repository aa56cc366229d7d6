/*
 * Builds the offer window, its three views and the button that opens it. Each view builder calls
 * BuildSheet first, for the banner, price row and buttons that the base display drives, then adds
 * its own content to the column it gets back. BuildOfferWindow files the views by number, and
 * OfferWindow creates the one that an offer asks for. Texts that depend on the offer are filled in
 * later by the displays.
 */
#include "game_ui/offers/templates.h"

#include "game_ui/offers/offer_button.h"
#include "game_ui/offers/offer_window.h"
#include "kit/motion.h"
#include "windows/build_menu/building_display.h"
#include "windows/build_menu/templates.h"
#include "windows/displays/templates.h"
#include "windows/framework/dressing.h"

namespace {

using namespace Core::UI::Windows::Market;
using kit::Tone;

/// The sheet that every view shares. Gives the column for the view's own content.
ui::Box& BuildSheet(OfferDisplay& display, std::string titleKey, Sprite picture, Color light) {
    auto& panel = kit::Panel(display).Width(960).Padding({40, 40, 40, 52});
    auto& banner = kit::Stack(panel).Height(300);
    kit::motion::Pulse(kit::Glow(banner, light.WithAlpha(0.6f), 250), 0.12f);
    kit::Icon(banner, std::move(picture), 240);
    kit::Title(panel, std::move(titleKey));
    auto& content = kit::Column(panel);

    auto& sale = kit::CenteredRow(panel, kit::kGap);
    auto& price = sale.Node().Add<IAPButton>();
    // IAPButton hides this node for an empty sku, so an offer without a store price loses the
    // whole row, old price and sale tag included.
    price._root = sale.Node();
    price._oldPrice = kit::Label(sale).SetColor(kit::palette::kMuted);
    // Runs the full width at half the height, which strikes the old price through.
    kit::Divider(price._oldPrice).SetColor(kit::palette::kDanger).Anchors({0, 0.5f}, {1, 0.5f});
    price._price = kit::Title(sale);
    price._sale = kit::Tag(sale, Tone::Danger);
    display._iapInfo = price;

    display._purchase = kit::Button(panel, Tone::Confirm, "ui_offer_buy").Height(150);
    display._internalPrice = displays::Price(display._purchase, displays::Look::OnButton);
    display._hide = kit::CloseButton(panel).Pin(kit::anchor::kTopRight, {-20, -20});
    return content;
}

void BuildResourcesOffer(ResourcesOfferDisplay& display) {
    auto& content = BuildSheet(display, "ui_offer_resources", "🎁", kit::palette::kPremium);
    kit::Paragraph(content, "ui_offer_resources_text");
    auto& tiles = kit::CenteredRow(content, kit::kGap);
    // Four is the most resources that this view can show. ResourcesOfferDisplay hides the units
    // that an offer leaves unused.
    for (int tile = 0; tile < 4; ++tile) display._resources.push_back(displays::Amount(tiles, displays::Look::Tiles));
}

void BuildBuildingsOffer(ResourceBuildingOfferDisplay& display) {
    auto& content = BuildSheet(display, "ui_offer_buildings", "🏗️", kit::palette::kInform);
    auto& cards = kit::Grid(content, 2);
    for (int card = 0; card < 2; ++card) {
        auto& building = kit::Card(cards).Node().Add<BuildingDisplay>();
        build_menu::BuildDisplay(building, 280);
        display._buildings.push_back(building);
    }
    // The order matters: amounts reach the sentence by position, gold first and diamond second.
    display._resources = {"gold", "diamond"};
    display._resouceAmount = LocalizedTextArgs::On(kit::Heading(content), "ui_offer_buildings_text");
}

void BuildTransmutationOffer(TransmutationOfferDisplay& display) {
    auto& content = BuildSheet(display, "ui_offer_transmutation", "⚗️", kit::palette::kRare);
    display._beforeAndAfterAmount = LocalizedTextArgs::On(kit::Paragraph(content), "ui_offer_transmutation_text");

    auto& change = kit::Card(content).Row(kit::kGap).Justify(kit::Align::Center);
    kit::Icon(change, "💎");
    display._beforeAmount = kit::Title(change);
    kit::Icon(change, kit::icons::kArrow, kit::kSmallIcon).SetColor(kit::palette::kMuted);
    kit::Icon(change, "💎", 130);
    display._afterAmount = kit::Hero(change);

    auto& held = kit::CenteredRow(content);
    kit::Caption(held, "ui_offer_you_have");
    // The display's currency isn't set here, so this stays on its default, diamond, in line with
    // the icons above.
    display._currentAmount = displays::Amount(held);
}

void BuildOfferWindow(OfferWindow& window) {
    auto& screen = dress::Passive(window, order::kDialog);
    window._screenOverlap = window._isScreenBlock = true;
    kit::Backdrop(screen);
    auto& root = kit::Stack(screen).Pin(kit::anchor::kCenter);
    dress::PopIn(window, root);
    window._displayRoot = root.Node();
    // The keys are values of an offer's MainView, so a new view needs its own number here.
    // OfferWindow logs an error and closes for a number that isn't listed.
    window._displays = {{1, Template<ResourcesOfferDisplay>(BuildResourcesOffer)},
                        {2, Template<ResourceBuildingOfferDisplay>(BuildBuildingsOffer)},
                        {3, Template<TransmutationOfferDisplay>(BuildTransmutationOffer)}};
}

const WindowTemplate<OfferWindow> kOffer(BuildOfferWindow);

} // namespace

void offers::Button(ui::Parent parent, bool temporary) {
    auto& button = kit::Stack(parent).Node().Add<OfferButton>();
    button._tempOffer = temporary;

    auto& face = kit::Stack(button).Size(168);
    // Hiding applies to this inner face, so clearing an offer doesn't deactivate the outer node
    // that carries OfferButton.
    button._activeRoot = face.Node();
    button._frame = kit::Icon(face, {}, 168);
    kit::motion::Pulse(kit::Icon(face, temporary ? "⚗️" : "🎁", 92), 0.1f);
    auto& left = kit::Ribbon(face, Tone::Night);
    button._timer = LocalizedTextArgs::On(left, "ui_offer_time_left");
    // The parent of the text's node is switched, not the text alone, so what surrounds the text
    // disappears with it for a permanent offer.
    button._timerRoot = *left.Node().Parent();
    button._show = kit::HitArea(face).Named(temporary ? "TemporaryOffer" : "Offer");
    kit::AddClick(*button._show);
}
