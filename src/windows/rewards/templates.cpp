/*
 * Builds the gift and wipe windows from one shared layout, which differs in icon, texts and tone.
 */
#include "windows/displays/templates.h"
#include "windows/framework/dressing.h"
#include "windows/rewards/reward_window.h"

namespace {

// Sets both _reward and _apply, which RewardWindow::Init uses without checking. The calls on the
// body add text, reward and button in that order.
void BuildReward(RewardWindow& window, Sprite icon, const char* titleKey, const char* textKey, kit::Tone tone) {
    const auto dialog = dress::RisingNotice(window, std::move(icon), titleKey, tone);
    kit::Paragraph(dialog.body, textKey);
    window._reward = displays::Price(dialog.body, displays::Look::Tiles);
    window._apply = kit::Button(dialog.body, kit::Tone::Confirm, "ui_reward_collect");
}

const WindowTemplate<GiftRewardWindow> kGift([](GiftRewardWindow& window) {
    BuildReward(window, "🎁", "ui_gift_title", "ui_gift_text", kit::Tone::Rare);
});

const WindowTemplate<WipeRewardWindow> kWipe([](WipeRewardWindow& window) {
    BuildReward(window, "🌅", "ui_wipe_title", "ui_wipe_text", kit::Tone::Premium);
});

} // namespace
