/*
 * Builds the prize window and the HUD tile for Emberfold. The tile is an ordinary kit button with
 * a DragonsButton added to its node; the builder hands it the widgets that it later shows, hides
 * and fills.
 */
#include "game_ui/dragons/templates.h"

#include "game_ui/dragons/dragons_button.h"
#include "game_ui/dragons/dragons_reward_window.h"
#include "kit/motion.h"
#include "windows/framework/dressing.h"

namespace {

void BuildDragonsRewardWindow(DragonsRewardWindow& window) {
    const auto dialog = dress::RisingNotice(window, "🐉", "ui_dragons_reward_title", kit::Tone::Rare);
    window._amountArgs = kit::Paragraph(dialog.body, "ui_dragons_reward_text");
    auto& prize = kit::Card(dialog.body).Row(kit::kGap).Justify(kit::Align::Center);
    kit::Icon(prize, "💎", 130);
    window._amount = kit::Hero(prize);
    window._claim = kit::Button(dialog.body, kit::Tone::Confirm, "ui_reward_collect");
}

const WindowTemplate<DragonsRewardWindow> kReward(BuildDragonsRewardWindow);

} // namespace

ui::Button& dragons::Button(ui::Parent parent) {
    auto& tile = kit::TileButton(parent, "🐉", "ui_hud_emberfold");
    tile._disabledColor = kit::palette::kGroove;
    auto& button = tile.Node().Add<DragonsButton>();
    button._button = tile;
    button._time = kit::Ribbon(tile, kit::Tone::Night, "…");
    // The Ribbon call gives back the text, so its parent is taken as the root. Hiding that hides
    // the ribbon and not just the words.
    button._timerRoot = *button._time->Node().Parent();
    button._rewardRoot = kit::Icon(tile, "🎁", 76).Pin(kit::anchor::kTopRight, {14, 22}).Node();
    kit::motion::Pulse(*button._rewardRoot, 0.15f);
    return tile;
}
