/*
 * Trades a rewarded video for a refill of one building's energy. OnUpdate keeps the count of
 * restores and the countdown current, and Restore runs from the button through the ad and the
 * request to closing the window. Init must supply the building before the button is pressed.
 */
#include "windows/energy/restore_energy_window.h"

#include "services/ads/ad_types.h"
#include "services/analytics/events.h"
#include "state/craft/craft_manager.h"
#include "windows/timers/timer.h"

void RestoreEnergyWindow::Construct(std::shared_ptr<AdDisplay> ad, std::shared_ptr<CraftManager> craft,
                                    std::shared_ptr<GameAnalytics> analytics) {
    _ad = std::move(ad);
    _craft = std::move(craft);
    _analytics = std::move(analytics);
}

void RestoreEnergyWindow::OnCreate() {
    CloseOn(_hide);
    _showAd->SetListener(this, &RestoreEnergyWindow::Restore);
}

void RestoreEnergyWindow::OnUpdate() {
    if (!_craft->RestoreStatus().Exists()) return;
    const CraftManager::Restore& status = _craft->RestoreStatus().Current();
    const int available = status.Current();
    // The count starts empty, so the first pass always fills in the text and sets the timer.
    if (std::exchange(_adsAmount, available) == available) return;

    _availableAds->SetText(ToText(available));
    available > 0 ? _timer->Disable() : _timer->SetTimer(status.NextUpTime());
}

Task<> RestoreEnergyWindow::Restore() {
    if (!_craft->RestoreStatus().Exists() || _craft->RestoreStatus().Current().Current() <= 0) co_return;

    // Blocks a second press while the ad and the request run. Only a failed ad enables the button
    // again, since the other path closes the window.
    _showAd->SetInteractable(false);
    if (!co_await _ad->Show(AdSource::EnergyRestore)) {
        if (_showAd) _showAd->SetInteractable(true);
        co_return;
    }

    // An unanswered restore may well have happened, so only a refusal counts as a failure.
    const auto unanswered = std::make_shared<bool>(false);
    // Subscribed before the request starts, so a loss reported while it runs is not missed.
    const Subscription watch = _craft->RestoreLost().Subscribe([unanswered] { *unanswered = true; });
    if (co_await _craft->RestoreEnergy(_buildingId) || *unanswered) _analytics->Send(EnergyRestoredEvent());
    watch.Dispose();
    if (Exists() && !IsDestroying()) Close();
}
