/*
 * Wires the offer banner when the window starts and scrolls the list to a chosen block.
 */
#include "minigame/ui/store/store_window.h"

#include "minigame/ui/services/analytics_sender.h"
#include "minigame/ui/store/offer_window.h"

namespace Emberfold {

void StoreWindow::OnStart() {
    // Without a product the banner keeps its built label and its button gets no listener.
    if (const auto price = Purchaser::GetProduct(_offerId)) {
        _offerPrice->SetText(price->ToString());
        _offer->SetListener(this, [] { OpenWindow<UI::Windows::OfferWindow>(); });
    }
    Analytics::AnalyticsSender::Send("dragons_shopOpen");
}

void StoreWindow::Scroll(BlockType block) {
    const auto found = std::ranges::find(_blocks, block, &Block::BlockType);
    if (found == _blocks.end()) return;

    ui::Box& content = _scrollRect->Content();
    const float depth = -found->RectTransform->Node().LocalPosition().y;
    // In a list 2000 high with a view of 1400, a block at depth 900 scrolls by only 600. A list
    // shorter than the view gives 0.
    const float range = std::max(content.ActualSize().y - _scrollRect->ActualSize().y, 0.f);
    Console::Info(Format("{0}", block));
    Console::Info(Format("(0, {0})", depth));
    _scrollRect->StopMovement();
    content.SetAnchoredPosition({0, std::min(depth, range)});
}

} // namespace Emberfold
