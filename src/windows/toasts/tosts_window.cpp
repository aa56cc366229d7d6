/*
 * Runs the queue of toasts: each frame it retires those shown for too long and then shows at most
 * one that waits. Removing first lets a freed place be filled in the same frame.
 */
#include "windows/toasts/tosts_window.h"

#include "engine/core/type_name.h"

void TostsWindow::Construct(std::shared_ptr<Tost::Fabric> fabric) {
    _fabric = std::move(fabric);
}

void TostsWindow::NoTostTemplate(const std::type_info& type) {
    throw NullReferenceError(Format("There is no tost template typeof {0}", engine::FullTypeName(type)));
}

void TostsWindow::OnUpdate() {
    RemoveOld();
    ExpandNext();
}

void TostsWindow::RemoveOld() {
    // From the newest to the oldest.
    for (auto index = _tosts.size(); index-- > 0;) {
        const Tost& tost = *_tosts[index];
        if (!tost.Expanded() || Time::Now() - tost.ExpandedTime() < _maxLifeTime) continue;
        // The toast hides and destroys itself from here on, so the list can drop it at once. Going
        // backwards keeps the indexes still to be visited valid after the erase.
        _tosts[index]->Reduce();
        _tosts.erase(_tosts.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void TostsWindow::ExpandNext() {
    if (Time::Now() - _lastExpandTime < _minExpandDelay) return;
    const auto shown = [](const Ref<Tost>& tost) { return tost->Expanded(); };
    const auto next = std::ranges::find_if_not(_tosts, shown);
    // With no free place the toast stays in the list and is tried again on a later frame.
    if (next == _tosts.end() || std::ranges::count_if(_tosts, shown) >= _maxExpandedUnits) return;
    (*next)->Expand();
    _lastExpandTime = Time::Now();
}
