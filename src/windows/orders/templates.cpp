#include "windows/orders/templates.h"

#include "kit/motion.h"
#include "windows/displays/templates.h"
#include "windows/framework/dressing.h"
#include "windows/framework/windows_pathes.h"
#include "windows/orders/order_window.h"
#include "windows/shortage/produce_button.h"
#include "windows/shortage/templates.h"

namespace {

using kit::Tone;
namespace palette = kit::palette;

void BuildGoods(OrderWindow& window, ui::Box& column) {
    auto& row = kit::Row(column);
    auto& previous = kit::RoundButton(row, Tone::Card, kit::icons::kLeft).Named("Previous");
    auto& card = kit::Card(row).Grow();
    auto& next = kit::RoundButton(row, Tone::Card, kit::icons::kRight).Named("Next");
    window._shiftButtons = {{previous, -1}, {next, 1}};
    window._shifts = {{kit::motion::SlideIn(card, {-140, 0}), -1}, {kit::motion::SlideIn(card, {140, 0}), 1}};

    window._coloredImage = kit::Selection(card);
    window._image = kit::Icon(card, {}, 230);
    window._count = window._coloredCount = kit::Hero(card);
    window._enough = palette::kConfirm;
    window._need = palette::kDanger;
    window._price._toClone = displays::Amounts(card);
    window._price._toClone.Home()->SetName("Reward");
}

void BuildOrderWindow(OrderWindow& window) {
    const auto dialog = dress::Dialog(window, "ui_order_title");
    window._hide = {dialog.close, dialog.backdrop};
    kit::Paragraph(dialog.body, "ui_order_text");
    orders::BuildOrder(window, dialog.body);
}

const WindowTemplate<OrderWindow> kOrder(BuildOrderWindow);

} // namespace

void orders::BuildOrder(OrderWindow& window, ui::Box& column) {
    BuildGoods(window, column);

    auto& actions = kit::Row(column);
    window._produceButton = shortage::Produce(actions);
    window._apply = kit::Button(actions, Tone::Confirm, "🚚", "ui_order_ship").Grow();
    window._applyOff = kit::Button(actions, Tone::Muted, "🚚", "ui_order_ship").Grow();
    window._cancel = kit::LinkButton(column, "ui_order_cancel");
}
