/*
 * Two watchers turn rises in the wallet and the warehouse into icons: each subscribes in Init,
 * works out the difference on a change, and passes a gain to FlyingResources::Emit, which launches
 * the icons in a shared window. The wallet watcher has to remember the last wallet itself, while
 * the warehouse collection hands over the previous item with each update. Losses launch nothing.
 */
#include "windows/flying/flying_resources.h"

#include "foundation/di/game_root.h"
#include "foundation/utility/math_extentions.h"
#include "kit/sounds.h"
#include "windows/flying/flying_resources_window.h"
#include "windows/flying/point_providers.h"
#include "windows/framework/windows_manager.h"

void FlyingResources::Emit(int resourceId, float delta) const {
    const auto window = GameRoot::Instance().Get<WindowsManager>()->GetOrSpawn<FlyingResourcesWindow>();
    const Vec3 start = _start->GetPoint(resourceId), end = _end->GetPoint(resourceId);
    for (int left = CalculateGfxCount(delta); left > 0; --left) window->Emit(resourceId, start, end);
}

int FlyingResources::CalculateGfxCount(float delta) const {
    // With the default limit of 10, a gain of 0.2 gives 1 icon, 3 gives 3 and 250 gives 10.
    return RoundToInt(MathExtentions::Clamp(delta, 1, _maxResourcesPerAction));
}

void FlyingCurrencyResources::Init(const IUpdatable<Wallet>& wallet) {
    // The old subscription goes first, so a second Init does not leave two of them reporting.
    _sub.Dispose();
    _sub = wallet.Subscribe(this, &FlyingCurrencyResources::OnChanged);
    // Later changes are measured from the wallet as it stands now.
    _previous = wallet.Current();
}

void FlyingCurrencyResources::OnChanged(const Wallet& wallet) {
    using enum CurrencyType;
    for (const auto currency : {gold, diamond, neut, hiddenAd, exposedAd}) {
        const float delta = wallet.Get(currency) - _previous.Get(currency);
        if (delta <= 0) continue;
        _resources.Emit(CurrencyTypeExtentions::GetResourceId(currency), delta);
        kit::sounds::Play(kit::sounds::Coins());
    }
    // Stored after losses too: spending 30 and then earning 10 counts as a gain of 10.
    _previous = wallet;
}

void FlyingWarehouseResources::Init(const IUpdatableCollection<WarehouseItem>& items) {
    _subs.TryDispose();
    _subs.push_back(items.UnitCreated().Subscribe(this, &FlyingWarehouseResources::OnCreated));
    _subs.push_back(items.UnitUpdated().Subscribe(this, &FlyingWarehouseResources::OnUpdated));
}

// There is no earlier amount to subtract, so the whole amount of a new item is the gain.
void FlyingWarehouseResources::OnCreated(const UnitPtr<WarehouseItem>& item) {
    _resources.Emit(item->Current().itemId, item->Current().amount);
}

void FlyingWarehouseResources::OnUpdated(const WarehouseItem& previous, const UnitPtr<WarehouseItem>& item) {
    const float delta = item->Current().amount - previous.amount;
    if (delta > 0) _resources.Emit(previous.itemId, delta);
}
