#include "windows/displays/scroll_snap.h"

void ScrollSnap::Snap() {
    _scrollRect->SetEnabled(false);
    ui::Box& content = _scrollRect->Content();
    const float scale = std::max(content.Node().WorldScale().y, 1e-3f);
    const float travel = content.AnchoredPosition().y;
    content.SetAnchoredPosition(
        {0, engine::SmoothDamp(travel, travel - Delta() / scale, _velocity, _smooth, Time::Delta())});
    _scrollRect->SetNormalizedPosition(_scrollRect->NormalizedPosition());
}

void ScrollSnap::Clear() {
    _velocity = 0;
    if (!_scrollRect || _scrollRect->IsEnabled()) return;
    _scrollRect->StopMovement();
    _scrollRect->SetEnabled(true);
}
