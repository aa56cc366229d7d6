/*
 * Builds the two shortage windows and offers their produce and gem buttons as shared pieces for
 * other templates. The builders lay out the dialog and hand its parts to the window's fields.
 * Texts that depend on the shortage, such as amounts and the gem price, stay empty until the
 * window's Init fills them.
 */
#include "windows/shortage/templates.h"

#include "server/records/wallet.h"
#include "windows/displays/templates.h"
#include "windows/framework/dressing.h"
#include "windows/framework/windows_pathes.h"
#include "windows/shortage/not_enough_gems_window.h"
#include "windows/shortage/not_enough_window.h"
#include "windows/shortage/produce_button.h"

namespace {

using kit::Tone;

// The picture and the amount are left blank for the unit's Init.
void BuildMissing(NotEnoughWindowUnit& unit) {
    auto& card = kit::Card(ui::BoxOf(unit).Shrink()).MinSize(200, 0);
    unit._image = kit::Icon(card, {}, 130);
    unit._amount = kit::Heading(card).SetColor(kit::palette::kDanger);
}

void BuildNotEnoughWindow(NotEnoughWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_missing_title", Tone::Premium);
    // Both lead to Exit, so a press on the backdrop counts as not bought.
    window._close = {dialog.close, dialog.backdrop};
    kit::Paragraph(dialog.body, "ui_missing_text");
    // The pool gets a parent row and a builder instead of finished units, since their number is
    // known only once a deficit arrives.
    window._units._toClone = {kit::CenteredRow(dialog.body, 20), BuildMissing};

    auto& purse = kit::CenteredRow(dialog.body);
    kit::Caption(purse, "ui_missing_balance");
    displays::Balance(purse, CurrencyType::diamond);

    auto& ways = kit::Row(dialog.body);
    window._produce = shortage::Produce(ways);
    const auto buy = shortage::GemButton(ways, "ui_missing_buy");
    window._buy = buy.button;
    window._gemsAmount = buy.price;
}

void BuildNotEnoughGemsWindow(NotEnoughGemsWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_no_gems_title", Tone::Premium);
    dialog.frame.Width(900);
    window._exits = {dialog.close, dialog.backdrop};
    kit::Icon(dialog.body, "💎", 200);
    kit::Paragraph(dialog.body, "ui_no_gems_text");
    // The cart is green, and would vanish on a green face.
    window._openStore = kit::Button(dialog.body, Tone::Premium, "🛒", "ui_no_gems_store");
}

// Constructed during static initialisation, each with the builder for its window type.
const WindowTemplate<NotEnoughWindow> kNotEnough(BuildNotEnoughWindow);
const WindowTemplate<NotEnoughGemsWindow> kNotEnoughGems(BuildNotEnoughGemsWindow);

} // namespace

ProduceButton& shortage::Produce(ui::Parent parent) {
    auto& button = kit::Button(parent, Tone::Inform, "🏭", "ui_produce");
    // In a row the button stretches to share the width with its neighbours; in other flows it
    // keeps its own size.
    if (parent->GetStyle().flow == ui::Flow::Row) button.Grow();
    auto& produce = button.Node().Add<ProduceButton>();
    // The component sits on the very node that it switches off for currencies.
    produce._activeRoot = button.Node();
    produce._produce = button;
    return produce;
}

shortage::GemButtonParts shortage::GemButton(ui::Parent parent, std::string key) {
    auto& button = kit::Button(parent, Tone::Premium, std::move(key)).Named("Buy");
    if (parent->GetStyle().flow == ui::Flow::Row) button.Grow();
    kit::Icon(button, "💎", kit::kSmallIcon);
    // The heading is returned empty next to the button, and the caller writes the price into it.
    return {button, kit::OnDark(kit::Heading(button))};
}
