/*
 * Builds the flying icon and its window, and attaches watchers of gains to a scene object. Each
 * watcher gets two point providers on that same object: the last tap as the start, and the goal
 * that suits its kind of resource as the end.
 */
#include "windows/flying/templates.h"

#include "windows/flying/flying_resources.h"
#include "windows/flying/flying_resources_window.h"
#include "windows/flying/point_providers.h"
#include "windows/flying/sparks.h"
#include "windows/framework/dressing.h"
#include "windows/framework/windows_pathes.h"

namespace {

void BuildIcon(FlyingResource& icon) {
    // A box without size, so the image and the sparks share one centre, which is the point that
    // flies.
    auto& point = ui::BoxOf(icon).Size(0).Pin(kit::anchor::kCenter);
    icon._finish = point.Child<Sparks>();
    icon._finish->_color = kit::palette::kPremium.Lighter(0.3f);
    icon._image = kit::Icon(point).Pin(kit::anchor::kCenter);
    // Only the image is switched off on landing; the sparks sit beside it and can play on.
    icon._activeRoot = icon._image->Node();
    icon._midPointRelativeOffset = 0.9f;
    // The minimum stays at 0.5, so icons launched together take between 0.5 and 0.85 seconds and
    // spread out.
    icon._maxDuration = 0.85f;
}

void BuildFlyingResourcesWindow(FlyingResourcesWindow& window) {
    window._root = dress::Passive(window, order::kEffects).Node();
    window._template = BuildIcon;
}

const WindowTemplate<FlyingResourcesWindow> kFlying(BuildFlyingResourcesWindow);

template <class Watcher, class Goal>
Watcher& AddWatcher(SceneObject& object) {
    auto& watcher = object.Add<Watcher>();
    // Shared, so two watchers on one object use the same tap.
    watcher._resources._start = object.GetOrAdd<LastTapPointProvider>();
    watcher._resources._end = object.Add<Goal>();
    return watcher;
}

} // namespace

FlyingCurrencyResources& flying::AddCurrencies(SceneObject& object) {
    return AddWatcher<FlyingCurrencyResources, CurrencyPointProvider>(object);
}

FlyingWarehouseResources& flying::AddGoods(SceneObject& object) {
    return AddWatcher<FlyingWarehouseResources, WarehousePointProvider>(object);
}
