/*
 * Shows a list of missing resources with its price in gems and carries the outcome back to the
 * caller. Init stores the deficit and callback and fills the units, the price and the produce
 * button. Buying, leaving and destruction all end in Report, which gives the callback away once.
 */
#include "windows/shortage/not_enough_window.h"

#include "foundation/utility/text_formatting.h"
#include "services/analytics/events.h"
#include "state/client_catalogs/resource_icons.h"
#include "state/market/resources_market_manager.h"
#include "windows/framework/windows_manager.h"
#include "windows/shortage/not_enough_gems_window.h"
#include "windows/shortage/produce_button.h"

void NotEnoughWindowUnit::Init(int resourceId, float amount) {
    _image->SetSprite(Global<ResourceIcons>()[resourceId]);
    _amount->SetText(TextFormatting::FormatXdotXX(amount));
}

void NotEnoughWindow::Construct(std::shared_ptr<LoginManager> login, std::shared_ptr<WindowsManager> windows,
                                std::shared_ptr<ResourcesMarketManager> market, std::shared_ptr<Resources> resources,
                                std::shared_ptr<GameAnalytics> analytics) {
    _login = std::move(login);
    _windows = std::move(windows);
    _market = std::move(market);
    _resources = std::move(resources);
    _analytics = std::move(analytics);
}

void NotEnoughWindow::OnCreate() {
    _buy->SetListener(this, &NotEnoughWindow::TryBuy);
    for (const auto& button : _close) button->SetListener(this, &NotEnoughWindow::Exit);
}

void NotEnoughWindow::Init(int resourceId, float amount, ResourceHistory steps, OnDone onDone) {
    Init(ResourcePairs{{resourceId, amount}}, std::move(steps), std::move(onDone));
}

void NotEnoughWindow::Init(ResourcePairs deficit, ResourceHistory steps, OnDone onDone) {
    _deficit = std::move(deficit);
    _onDone = std::move(onDone);

    std::vector<int> ids;
    // One unit per entry must exist before the loop indexes them.
    _units.SetLength(_deficit.size());
    for (const auto& [id, amount] : _deficit) {
        // The count of ids gathered so far doubles as the index of the next unit.
        _units[ids.size()]->Init(id, amount);
        ids.push_back(id);
    }
    _gemsAmount->SetText(ToText(_resources->CalculateGemsAmount(_deficit)));
    _produce->Init(ids, std::move(steps));
}

void NotEnoughWindow::TryBuy() {
    // The price is computed again on the press, from the same deficit that goes to the purchase.
    // Having exactly the price is enough.
    if (_login->Wallet().Current().diamond >= _resources->CalculateGemsAmount(_deficit)) return Buy().Detach();
    _windows->Spawn<NotEnoughGemsWindow>();
}

Task<> NotEnoughWindow::Buy() {
    // Blocks a second press while the purchase is under way.
    _buy->SetInteractable(false);

    // An unanswered purchase may well have happened, so only a refusal counts as a failure.
    const bool bought = co_await _market->TryInstantPurchase(_deficit) != ResourcesMarketManager::Outcome::Refused;

    if (bought) _analytics->Send(ResourcesBought(_deficit));
    // The player may have closed the window during the wait, so it is closed only if it still
    // stands.
    if (Exists() && !IsDestroying()) Close();
    Report(bought);
}

void NotEnoughWindow::Exit() {
    Close();
    Report(false);
}

void NotEnoughWindow::Report(bool bought) {
    // The callback is taken out before it runs. Exit followed by OnDestroy therefore reports once,
    // and a new callback set from inside the call is not wiped.
    if (const OnDone onDone = std::exchange(_onDone, nullptr)) onDone(bought);
}
